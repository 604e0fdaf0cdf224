// The pieces of the upgrade's table copy chain on their own: the tax rates
// of the old invoice lines, the steps' tables and columns, and the phrase
// tables carried into the language file.

#include <gtest/gtest.h>

#include "db/schema.h"
#include "mainscreen/passwords.h"
#include "ui/regional.h"
#include "upgrade/cross_taxes.h"
#include "upgrade/phrase_refresh.h"
#include "upgrade_fixture.h"

namespace qv {
namespace {

// Runs single pieces of the upgrade against small files made for each test. The copy tests fill
// the previous version's database, run one numbered step into the register's own database, then
// read both: the rows must have arrived converted, and the step's source table must be empty.
// MakePrevious comes before any use of Previous() in them. The phrase tests work on the language
// files instead, through RefreshPhraseTables, which takes no handles and returns the languages it
// brought.
class UpgradeChainTest : public test::UpgradeTest {
protected:
    // Step numbers start at 1 and the list at 0, so Step(7) is CopySteps().at(6). This holds only
    // while the list stays in number order without gaps, which the first test checks.
    static const CopyStep& Step(int number) { return CopySteps().at(number - 1); }
};

TEST_F(UpgradeChainTest, TheStepsAreTheChainsTwentyEight) {
    ASSERT_EQ(CopySteps().size(), 28);
    for (int n = 1; n <= 28; ++n) EXPECT_EQ(Step(n).number, n);
    // Step 18 copies no table, so code that walks the steps has to expect an empty table name, as
    // the loop below does.
    EXPECT_TRUE(Step(18).table.isEmpty());
    EXPECT_EQ(Step(1).columns.size(), 37);
    // Every table but the two this version keeps only for the upgrade is
    // one of the register's, and every named column is in it.
    for (const CopyStep& step : CopySteps()) {
        if (step.table.isEmpty() || step.table == "modifierbuttons" || step.table == "PCCharge") continue;
        const schema::Table* table = schema::FindMainTable(step.table);
        // An ASSERT, since the column loop below dereferences the pointer.
        ASSERT_TRUE(table) << step.table.toStdString();
        for (const QString& column : step.columns) {
            bool found = false;
            // SQLite matches column names without regard to case, so a step may spell a column
            // differently from the schema.
            for (const schema::Column& c : table->columns) found = found || c.name.compare(column, Qt::CaseInsensitive) == 0;
            EXPECT_TRUE(found) << step.table.toStdString() << "." << column.toStdString();
        }
    }
}

// The previous version kept rates as numbers: its Cross holds them REAL.
TEST_F(UpgradeChainTest, CrossRatesArriveAsTextWithTheLineNumberBehindTheClassRate) {
    MakePrevious();
    // tax is REAL here but tax2 has no type, so a text "1" stays text in tax2 while a text "0" put
    // into tax becomes 0.0. The classes differ in case ('DRINK' and 'drink') and must still match;
    // BUN's class has no Markup row at all.
    Run(Previous(), "DROP TABLE \"Cross\"; CREATE TABLE \"Cross\" (invoiceid INTEGER, lineid INTEGER, ItemID TEXT, "
                    "qty REAL, price REAL, tax REAL, tax2, customerid INTEGER);"
                    "INSERT INTO Inventory (ItemID, Class) VALUES ('TEA', 'DRINK'), ('BUN', 'NOCLASS');"
                    "INSERT INTO Markup (Class, tax, tax2) VALUES ('drink', 8.25, 1.5)");
    const struct {
        const char* name;
        QVariant lineid, item, tax, tax2;
        const char *expectTax, *expectTax2;
    } cases[] = {
        {"text zero", 1, "TEA", "0", "0", "0", "0"},
        {"a REAL zero", 2, "TEA", 0.0, 0.0, "0", "0"},
        {"line 3", 3, "TEA", 7.0, "1", "8.25003", "1.50003"},
        {"line 12", 12, "TEA", 7.0, 0.0, "8.250012", "0"},
        {"line 1", 1, "tea ", 7.0, 2, "8.25001", "1.50001"},
        {"line 10", 10, "TEA", 7.0, 0.0, "8.25001", "0"},
        {"line 100", 100, "TEA", 7.0, 0.0, "8.25001", "0"},
        {"an item missing from Inventory", 4, "GONE", 7.5, 0.0, "7.5", "0"},
        {"an item whose class is missing", 5, "BUN", 6.0, 0.0, "6", "0"},
        {"no rate", 6, "TEA", QVariant(), QVariant(), "<null>", "<null>"},
    };
    for (const auto& c : cases)
        Run(Previous(), "INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, tax, tax2) VALUES (1, ?1, ?2, ?3, ?4)",
            {c.lineid, c.item, c.tax, c.tax2});
    DbHandle previous = Previous(), local = Local();
    // Index 6 is step 7. It returns the number of rows copied, the ones without a rate or a known
    // item included.
    EXPECT_EQ(RunCopyStep(CopySteps().at(6), previous.db(), local.db()), qint64(std::size(cases)));
    // Rowid order has to be the order of insertion, as row i is compared with cases[i] below.
    const QStringList rows = Rows(Local(), "SELECT tax, tax2, typeof(tax) FROM \"Cross\" ORDER BY rowid");
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QStringList got = rows.at(i).split('|');
        EXPECT_EQ(got.at(0), cases[i].expectTax);
        EXPECT_EQ(got.at(1), cases[i].expectTax2);
        // typeof gives "null" for a missing rate, so only the others can be checked for text.
        if (!cases[i].tax.isNull()) {
            EXPECT_EQ(got.at(2), "text");
        }
    }
    // The readers take the rate back whole.
    EXPECT_DOUBLE_EQ(*ParseNumber(CrossTaxes::RateText(8.25 + 12 / 1e6)), 8.250012);
    // A step empties the table it copied, but not the tables it merely looks things up in.
    EXPECT_EQ(Count(Previous(), "Cross"), 0);
    EXPECT_EQ(Count(Previous(), "Inventory"), 2) << "step 7 reads them; they stay";
}

TEST_F(UpgradeChainTest, TablesOfThePreviousVersionAloneAreMadeWithTheirColumns) {
    MakePrevious();
    // The register's schema does not have this table, so the step has to make it from the previous
    // file's columns. The blob begins with a zero byte, which would be lost if it were carried as
    // a zero-terminated string.
    Run(Previous(), "CREATE TABLE modifierbuttons (Menu TEXT, button1 VARCHAR(50), Page INT, size DOUBLE, pic BLOB);"
                    "INSERT INTO modifierbuttons VALUES ('Drinks', 'Ice', 1, 2.5, x'00ff')");
    DbHandle previous = Previous(), local = Local();
    EXPECT_EQ(RunCopyStep(Step(10), previous.db(), local.db()), 1);
    EXPECT_EQ(Rows(Local(), "SELECT Menu, button1, Page, typeof(Page), size, hex(pic) FROM modifierbuttons"),
              QStringList{"Drinks|Ice|1|integer|2.5|00FF"});
    EXPECT_EQ(Count(Previous(), "modifierbuttons"), 0);
    // A file without the table gives no rows and makes none.
    EXPECT_EQ(RunCopyStep(Step(27), previous.db(), local.db()), 0);
    EXPECT_FALSE(Value(Local(), "SELECT 1 FROM sqlite_master WHERE name = 'PCCharge'").isValid());
}

TEST_F(UpgradeChainTest, ThePhraseTablesGetTheLanguagesTheyLack) {
    const QString previousPath = MapFixedPath(QString::fromLatin1(PreviousLanguageFile));
    CreateDatabaseFile(previousPath, schema::LanguageTables(), {});
    DbHandle old = OpenDatabase(previousPath);
    DbHandle target = OpenDatabase(QString::fromLatin1(LanguageDatabaseFile));
    // The target holds "Deutsch" already, and no English row in AtoB, C and FtoH.
    for (const QString& table : schema::PhraseTableNames()) {
        target.db().Execute(QStringLiteral("INSERT INTO \"%1\" (Language) VALUES ('Deutsch')").arg(table));
        if (table == "AtoB" || table == "C" || table == "FtoH")
            target.db().Execute(QStringLiteral("DELETE FROM \"%1\" WHERE Language = 'English'").arg(table));
        // Only "Français" and "Suomi" may arrive from these. "French (Beta)" is left out in either
        // spelling, " deutsch " counts as the "Deutsch" already there once trimmed and compared
        // without case, and the NULL name and second "Suomi" below add nothing.
        for (const char* language : {"French (Beta)", "FRENCH (BETA)", "Français", " deutsch ", "Suomi"})
            old.db().Execute(QStringLiteral("INSERT INTO \"%1\" (Language) VALUES (?1)").arg(table), {language});
        old.db().Execute(QStringLiteral("INSERT INTO \"%1\" (Language) VALUES (NULL), ('Suomi')").arg(table));
    }
    old.db().Execute("UPDATE AtoB SET AYSdoThis = 'Êtes-vous sûr' WHERE Language = 'Français'");
    // A phrase of blanks alone shows nothing: it takes the English one.
    old.db().Execute("UPDATE C SET Calendar = '   ' WHERE Language = 'Suomi'");
    // Taken before the refresh, to show later that the rows already held were not rewritten.
    QMap<QString, QStringList> before;
    for (const QString& table : schema::PhraseTableNames())
        before[table] = Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                             QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    old.Close();
    target.Close();
    const QList<BroughtLanguage> brought = RefreshPhraseTables();
    // The two new languages, whole: the eight tables the old rows do not go
    // to get the English texts under their names (81 phrases each), though
    // the old file holds rows of them there; the message says just that.
    ASSERT_EQ(brought.size(), 2);
    EXPECT_EQ(brought[0].name, "Français");
    EXPECT_EQ(brought[1].name, "Suomi");
    EXPECT_EQ(brought[0].englishPhrases, 81);
    // The 81 phrases of the tables not carried over, plus the blank Calendar.
    EXPECT_EQ(brought[1].englishPhrases, 82);
    for (const BroughtLanguage& language : brought) EXPECT_EQ(language.notCarried, 81) << qPrintable(language.name);
    // The message splits the total by cause: for Suomi 82 - 81 = 1 text is missing in the old
    // file. For Français the difference is 0, so that clause is left out.
    EXPECT_EQ(EnglishPhrasesMessage(brought),
              "81 of the 851 texts of the language \"Français\" are in English: they are in tables the upgrade does "
              "not carry over.\r\n82 of the 851 texts of the language \"Suomi\" are in English: the old language "
              "file has no text for 1 of them, and 81 are in tables the upgrade does not carry over.\r\nTranslate "
              "them in Setup, Regional Standards and Settings, Add/Edit Language.");
    EXPECT_EQ(Value(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                    "SELECT Calendar FROM C WHERE Language = 'Suomi'")
                  .toString(),
              "Calendar");
    const QStringList untouched = {"AtoB2", "C2", "DtoE2", "FtoH2", "L2", "P2", "S2", "UtoZ2"};
    for (const QString& table : schema::PhraseTableNames()) {
        SCOPED_TRACE(table.toStdString());
        const QStringList languages =
            Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                 QStringLiteral("SELECT Language FROM \"%1\" ORDER BY rowid").arg(table));
        if (untouched.contains(table)) {
            const QStringList rows = Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                                          QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            // The old rows must still lead the table unchanged, with the new languages appended
            // after them.
            EXPECT_EQ(rows.mid(0, before[table].size()), before[table]) << "the rows it held stay as they were";
            EXPECT_EQ(languages.mid(before[table].size()), (QStringList{"Français", "Suomi"}));
            // section('|', 1) cuts off the language name, so the rest of the row can be compared
            // with the English one.
            EXPECT_EQ(Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                           QStringLiteral("SELECT * FROM \"%1\" WHERE Language = 'Suomi'").arg(table))
                          .value(0)
                          .section('|', 1),
                      Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                           QStringLiteral("SELECT * FROM \"%1\" WHERE Language = 'English'").arg(table))
                          .value(0)
                          .section('|', 1));
            continue;
        }
        // AtoB and C lost their English row above, and the refresh puts one back, which then
        // follows "Deutsch" in rowid order. FtoH lost its row too but gets none back.
        QStringList expected = {"English", "Deutsch"};
        if (table == "AtoB" || table == "C") expected = {"Deutsch", "English"};
        if (table == "FtoH") expected = {"Deutsch"};
        expected << "Français" << "Suomi";
        EXPECT_EQ(languages, expected);
    }
    EXPECT_EQ(Value(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)),
                    "SELECT AYSdoThis FROM AtoB WHERE Language = 'Français'")
                  .toString(),
              "Êtes-vous sûr");
}

TEST_F(UpgradeChainTest, TheSettingsRowArrivesWithTheManagerPasswordHashed) {
    MakePrevious();
    Run(Previous(), "UPDATE Setup SET Managerpass = 'boss', Language = 'Deutsch', decimals = '3'");
    // A path unlike the previous file's, so that the check below can tell whether the step
    // overwrote it.
    Run(Local(), "UPDATE Setup SET databasepath = '/srv/pos/shared.mdb'");
    DbHandle previous = Previous(), local = Local();
    EXPECT_EQ(RunCopyStep(Step(1), previous.db(), local.db()), 1);
    const QStringList rows = Rows(Local(), "SELECT Managerpass, Language, decimals, databasepath FROM Setup");
    // The copied row takes the place of the register's own; a second Setup row would fail here.
    ASSERT_EQ(rows.size(), 1);
    const QStringList row = rows.first().split('|');
    // Being a hash is not enough: it must also be the hash of the old password, so that the
    // manager can still sign in with it.
    EXPECT_TRUE(IsPasswordHash(row.at(0)) && PasswordMatches(row.at(0), TypedPassword("boss"))) << row.at(0).toStdString();
    EXPECT_EQ(row.mid(1), (QStringList{"Deutsch", "3", "C:\\pos\\qv229.mdb"}));
    EXPECT_EQ(Count(Previous(), "Setup"), 0);
}

TEST_F(UpgradeChainTest, WithoutEitherLanguageFileTheRefreshDoesNothing) {
    // The current language file is present in this test; its AtoB rows must come through
    // unchanged.
    const QStringList before = Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)), "SELECT * FROM AtoB");
    RefreshPhraseTables();  // no previous language file
    EXPECT_EQ(Rows(OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)), "SELECT * FROM AtoB"), before);
}

}  // namespace
}  // namespace qv
