#pragma once
// Table service under test: the real main screen started with passwords
// switched off, the floor layout and the open order lines written straight
// into the shared file, and the messages shown read back.

#include <QCoreApplication>
#include <QLabel>

#include "db/table_openers.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "ui/language.h"

namespace qv::test {

class TablesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartMainScreenWithoutPasswords();
    }

    static void Sql(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenTableGrid();
        t.db().Execute(sql, params);
    }

    // The layout row: every field "none" but those given.
    static void SetFloor(const QMap<QString, QVariant>& fields) {
        QStringList sets;
        QVariantList values;
        for (int n = 1; n <= 54; ++n) sets << QStringLiteral("t%1 = 'none'").arg(n);
        for (int n = 1; n <= 13; ++n) sets << QStringLiteral("b%1 = 'none'").arg(n);
        Sql("UPDATE Floor SET " + sets.join(", "));
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            Sql(QStringLiteral("UPDATE Floor SET %1 = ?1").arg(it.key()), {it.value()});
    }
    // The 67 fields of the layout row, t1..t54 then b1..b13.
    static QStringList FloorRow() {
        QStringList columns;
        for (int n = 1; n <= 54; ++n) columns << QStringLiteral("t%1").arg(n);
        for (int n = 1; n <= 13; ++n) columns << QStringLiteral("b%1").arg(n);
        auto t = OpenFloor();
        QStringList values;
        for (const QVariant& v :
             t.db().SelectRows("SELECT " + columns.join(", ") + " FROM Floor ORDER BY rowid").value(0))
            values << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        return values;
    }
    // Every field "none", with the given positions in use.
    static QStringList EmptyFloorWith(const QMap<int, QString>& tables, bool bar = false) {
        QStringList row;
        for (int n = 1; n <= 54; ++n) row << tables.value(n, "none");
        for (int n = 1; n <= 13; ++n) row << (bar ? QStringLiteral("b%1").arg(n) : QStringLiteral("none"));
        return row;
    }

    static void AddOrderLine(const QVariant& designation, const QString& qty = "1", const QString& item = "BEER",
                             const QVariant& waiter = "W1") {
        Sql("INSERT INTO TableGrid (itemno, \"table\", qty, ItemID, waiter) VALUES ('1', ?1, ?2, ?3, ?4)",
            {designation, qty, item, waiter});
    }

    static QStringList Messages() { return MessageTexts(); }
    static bool Shown(QWidget* w) { return !w->isHidden(); }

    // Another language, with the phrases the table screens use.
    static void UseAnotherLanguage() {
        LanguageName = "Deutsch";
        const std::pair<const char*, const char*> phrases[] = {
            {"AtoB.Bar", "T H E K E"},
            {"M2.mtbo", "Weitere Bestellungen"},
            {"KtoN.MainMenu", "Hauptmenü"},
            {"AtoB.Available", "Frei"},
            {"O.Occupied", "Besetzt"},
            {"S.Showtable", "Tisch zeigen"},
            {"S.ShowBar", "Theke zeigen"},
            {"C.ClearAll", "Alles löschen"},
            {"S.SubmitChanges", "Speichern"},
            {"DtoE.ETT", "Tischnummer eingeben"},
            {"DtoE.DatabaseSuccesfully", "Datenbank gespeichert"},
            {"O.OPENORDERS", "OFFENE BESTELLUNGEN :"},
            {"AtoB.AddNew", "Neue Bestellung"},
            {"UtoZ.VEO", "Bestellung ansehen"},
            {"I.ITTB", "Tisch oder Name eingeben:"},
            {"AtoB.Back", "Zurück"},
            {"DtoE.Delivery", "Lieferung"},
            {"PtoPl_G.PickUp", "Abholung"},
            {"Pl_ItoPl.PITG", "Telefonnummer des Gastes:"},
            {"PtoPl_G.phone", "Telefon"},
        };
        for (const auto& [key, phrase] : phrases) PhraseTable.insert(QString::fromUtf8(key), QString::fromUtf8(phrase));
    }
};

}  // namespace qv::test
