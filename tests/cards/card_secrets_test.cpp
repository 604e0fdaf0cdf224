// Card-processor secrets: sealed with the shared database's card key in the
// file, opened for use, plain values of earlier versions read and sealed at
// start and at the next save, and a register without its key changing no
// saved account.

#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "card_fixture.h"
#include "cards/card_accounts.h"
#include "cards/merchantware.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class CardSecretsTest : public test::CardTest {
protected:
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void ReplaceKey(const QByteArray& key) {
        QFile file(CardKeyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(key);
    }
    static void AddMerchantWareAccount(const QString& name, const QString& site, const QString& storedKey) {
        auto t = OpenMerchantWARE();
        t->AddNew();
        t->SetValue("AccountName", name);
        t->SetValue("SiteID", site);
        t->SetValue("Key", storedKey);
        t->SetValue("ForcedDuplicates", false);
        t->Update();
    }
};

TEST_F(CardSecretsTest, ASealedSecretOpensOnlyWithTheKeyBesideTheDatabase) {
    EXPECT_FALSE(QFileInfo::exists(CardKeyFile()));
    const QString sealed = SealCardSecret("Tr0ub4dor&3");
    // Made with the first seal, beside the shared database, private.
    EXPECT_EQ(CardKeyFile(), FilePath("qv229.mdb.cardkey"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(CardKeyFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);

    EXPECT_TRUE(IsSealedCardSecret(sealed));
    EXPECT_FALSE(sealed.contains("Tr0ub4dor"));
    EXPECT_NE(SealCardSecret("Tr0ub4dor&3"), sealed) << "a fresh nonce each time";
    EXPECT_EQ(OpenCardSecret(sealed), "Tr0ub4dor&3");
    EXPECT_EQ(OpenCardSecret("plain old"), "plain old") << "an earlier version's value";

    // A damaged value, another key, no key: never a wrong secret.
    QString damaged = sealed;
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_THROW(OpenCardSecret(damaged), CardSecretError);
    const QByteArray key = FileBytes(CardKeyFile());
    ReplaceKey(QByteArray(key.size(), 'k'));
    EXPECT_THROW(OpenCardSecret(sealed), CardSecretError);
    ReplaceKey("short");
    EXPECT_THROW(OpenCardSecret(sealed), CardSecretError);
    EXPECT_THROW(SealCardSecret("x"), CardSecretError) << "a damaged key is never replaced";
    QFile::remove(CardKeyFile());
    EXPECT_THROW(OpenCardSecret(sealed), CardSecretError);
}

TEST_F(CardSecretsTest, SavedSecretsAreSealedInTheFileAndOpenedForUse) {
    UseProcessor("X-Charge");
    SetPauseScale(0.1);
    // An account from an earlier version, its password in the clear, is read
    // and used as it stands.
    AddXChargeAccount("old", "plainpw", "M1", HELPER_xcharge_standin);
    RingTicket();
    StandIn("approved");
    WhenXCharge([](XCHARGE& x) {
        EXPECT_EQ(x.Text4->text(), "plainpw");
        // A new account: its password sealed, the earlier one sealed on the way.
        x.Combo1->setEditText("new");
        x.Text4->setText("n3w-pw");
        x.Text5->setText("M2");
        x.Command2_Click();
        x.ImgCom7_Click();
    });
    TenderByCard();
    EXPECT_EQ(Messages(), QStringList{"Done: Operation Completed!"});
    const QStringList stored = Column(OpenXCharge, "Password");
    ASSERT_EQ(stored.size(), 2);
    for (const QString& s : stored) EXPECT_TRUE(IsSealedCardSecret(s)) << s.toStdString();
    EXPECT_EQ(OpenCardSecret(stored[0]), "plainpw");
    EXPECT_EQ(OpenCardSecret(stored[1]), "n3w-pw");
    // Never on disk in the clear (the database and its write-ahead log).
    EXPECT_FALSE((FileBytes(FilePath("qv229.mdb")) + FileBytes(FilePath("qv229.mdb-wal"))).contains("n3w-pw"));
    // The program got the password opened.
    ASSERT_EQ(Starts().size(), 1);
    EXPECT_EQ(Starts().first().last(), "/PASSWORD:n3w-pw");

    // MerchantWARE keys the same way.
    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    m.Combo1->setEditText("shop");
    m.Text1->setText("S1");
    m.Text2->setText(" k3y-value ");
    m.Command1_Click();
    const QString key = Column(OpenMerchantWARE, "Key").last();
    EXPECT_TRUE(IsSealedCardSecret(key));
    EXPECT_EQ(OpenCardSecret(key), "k3y-value");
    m.Unload();
    m.Load();
    EXPECT_EQ(m.Text2->text(), "k3y-value");
    EXPECT_EQ(m.Text2->echoMode(), QLineEdit::Password);
}

TEST_F(CardSecretsTest, WithoutItsCardKeyARegisterChangesNoSavedAccount) {
    OpenXCharge().db().Execute("DELETE FROM XCharge");
    AddXChargeAccount("clerk1", SealCardSecret("pw1"), "M1", "/opt/xc");
    AddXChargeAccount("clerk2", SealCardSecret("pw2"), "M2", "/opt/xc");
    AddXChargeAccount("old", "plainpw", "M3", "/opt/xc");  // an earlier version's, in the clear
    AddMerchantWareAccount("shop", "S1", SealCardSecret("k1"));
    const auto rows = [] {
        QStringList all;
        for (const char* table : {"XCharge", "MerchantWARE"})
            for (const QVariantList& row :
                 OpenXCharge().db().SelectRows(QString("SELECT * FROM %1 ORDER BY rowid").arg(table)))
                for (const QVariant& value : row) all << value.toString();
        return all;
    };
    const QStringList before = rows();
    const QByteArray key = FileBytes(CardKeyFile());
    const QString keyFile = FilePath("qv229.mdb.cardkey");  // its real path, not the settings' C:\pos form

    const struct {
        const char* name;
        std::function<void()> breakKey;
        const char* problem;
    } cases[] = {
        {"moved away", [] { QFile::rename(CardKeyFile(), CardKeyFile() + ".away"); }, "is missing."},
        {"damaged", [] { ReplaceKey("short"); }, "is damaged."},
        {"another key", [&key] { ReplaceKey(QByteArray(key.size(), 'k')); }, "does not open a saved card account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakKey();
        const QString said = "The card key file \"" + keyFile + "\" " + c.problem;

        // The screens open and say so, once; the password and key boxes stay empty.
        XCHARGE& x = screen<XCHARGE>();
        x.Load();
        EXPECT_TRUE(x.IsLoaded());
        EXPECT_FALSE(ProgramEnding());
        EXPECT_TRUE(questions.isEmpty()) << "no reset offered";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.startsWith(said)) << RecordedMsgBoxes()[0].prompt.toStdString();
        EXPECT_EQ(RecordedMsgBoxes()[0].title, "X-Charge");
        EXPECT_EQ(x.Combo1->currentText(), "clerk1");
        EXPECT_EQ(x.Text4->text(), "");
        // Picking, saving and removing change no row either.
        x.Combo1->setEditText("clerk2");
        x.Combo1_Click();
        EXPECT_EQ(x.Text4->text(), "");
        x.Combo1->setEditText("clerk9");
        x.Text4->setText("pw9");
        x.Text5->setText("M9");
        x.Command2_Click();  // Save Account
        x.Combo1->setEditText("clerk1");
        x.Text4->setText("pw1");
        x.Text5->setText("M1");
        x.Command1_Click();  // Remove Account
        x.Unload();
        EXPECT_EQ(RecordedMsgBoxes().size(), 3) << "the pick and the save said it too";
        for (const MsgBoxRecord& m : RecordedMsgBoxes()) EXPECT_TRUE(m.prompt.startsWith(said));

        MerchantWare& m = screen<MerchantWare>();
        m.Load();
        EXPECT_EQ(m.Text2->text(), "");
        EXPECT_EQ(m.Combo1->currentText(), "shop");
        m.Unload();
        ASSERT_EQ(RecordedMsgBoxes().size(), 4);
        EXPECT_TRUE(RecordedMsgBoxes()[3].prompt.startsWith(said));

        SealPlainCardSecrets();  // as at start-up
        EXPECT_EQ(rows(), before);
        ClearRecordedMsgBoxes();

        // Back in place, everything is usable again.
        QFile::remove(CardKeyFile());
        QFile::rename(CardKeyFile() + ".away", CardKeyFile());
        if (!QFileInfo::exists(CardKeyFile())) ReplaceKey(key);
        x.Load();
        EXPECT_EQ(x.Text4->text(), "pw1");
        x.Unload();
        m.Load();
        EXPECT_EQ(m.Text2->text(), "k1");
        m.Unload();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        EXPECT_EQ(rows(), before);
    }
    // And the plain password is sealed at the next start.
    SealPlainCardSecrets();
    const QStringList passwords = Column(OpenXCharge, "Password");
    EXPECT_TRUE(IsSealedCardSecret(passwords.last()));
    EXPECT_EQ(OpenCardSecret(passwords.last()), "plainpw");
}

TEST_F(CardSecretsTest, SecretsLeftInTheClearAreSealedAtStart) {
    AddXChargeAccount("old", "plainpw", "M1", "/opt/xc");
    AddXChargeAccount("nolog", "none", "M2", "/opt/xc");  // no password: stays "none"
    AddMerchantWareAccount("shop", "S1", "plainkey");
    RestartMainScreen();
    const QStringList passwords = Column(OpenXCharge, "Password");
    ASSERT_EQ(passwords.size(), 2);
    EXPECT_TRUE(IsSealedCardSecret(passwords[0]));
    EXPECT_EQ(OpenCardSecret(passwords[0]), "plainpw");
    EXPECT_EQ(passwords[1], "none");
    const QString key = Column(OpenMerchantWARE, "Key").first();
    EXPECT_TRUE(IsSealedCardSecret(key));
    EXPECT_EQ(OpenCardSecret(key), "plainkey");
}

TEST_F(CardSecretsTest, AnAccountWithAMissingValueIsResetAndTheLoadGoesThrough) {
    // A row whose user id or first merchant id is missing: the reset gives
    // every field the load reads a value, so the retry loads.
    {
        auto t = OpenXCharge();
        t->AddNew();
        t->SetValue("UserID", Null());
        t->SetValue("Password", "pw");
        t->SetValue("MerchantID", Null());
        t->SetValue("xcpath", "/opt/xc");
        t->Update();
    }
    AnswerQuestion("vbYes");
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(x.IsLoaded());
    EXPECT_EQ(Column(OpenXCharge, "UserID"), QStringList{"none"});
    EXPECT_EQ(Column(OpenXCharge, "MerchantID"), QStringList{""});

    // MerchantWARE: a first account without a site id.
    AddMerchantWareAccount("shop", "S1", "k1");
    OpenMerchantWARE().db().Execute("UPDATE MerchantWARE SET SiteID = NULL");
    questions.clear();
    AnswerQuestion("vbYes");
    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_EQ(Column(OpenMerchantWARE, "AccountName"), QStringList{"none"});
    EXPECT_EQ(Column(OpenMerchantWARE, "SiteID"), QStringList{""});
    EXPECT_EQ(m.Text2->text(), "k1");
}

}  // namespace
}  // namespace qv
