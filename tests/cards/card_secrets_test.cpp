// Card-processor secrets: sealed with the shared database's card key in the
// file, opened for use, plain values of earlier versions read and sealed at
// the next save, and a register without the key taking the screens' reset.

#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "card_fixture.h"
#include "cards/merchantware.h"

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

TEST_F(CardSecretsTest, ARegisterThatCannotOpenTheSecretsResetsTheAccountsWhenAsked) {
    const auto sealedAccountsWithoutKey = [] {
        OpenXCharge().db().Execute("DELETE FROM XCharge");
        AddXChargeAccount("clerk1", SealCardSecret("pw1"), "M1", "/opt/xc");
        AddXChargeAccount("clerk2", SealCardSecret("pw2"), "M2", "/opt/xc");
        AddMerchantWareAccount("shop", "S1", SealCardSecret("k1"));
        QFile::remove(CardKeyFile());  // the key is out of this register's reach
    };
    sealedAccountsWithoutKey();

    // No: the program ends, nothing else said.
    AnswerQuestion("vbNo");
    screen<XCHARGE>().Load();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(ProgramEnding());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0],
              "There was an error in the X-Charge database.\r\nThis error is fixed now and will not "
              "reoccur.\r\nWould you like to retry loading the X-Charge interface?");
    ResetScreens();
    questions.clear();
    sealedAccountsWithoutKey();

    // Yes: the accounts are reset and the screen loads.
    AnswerQuestion("vbYes");
    XCHARGE& x = screen<XCHARGE>();
    x.Load();
    EXPECT_FALSE(ProgramEnding());
    EXPECT_TRUE(x.IsLoaded());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Column(OpenXCharge, "UserID"), (QStringList{"none", "none"}));
    EXPECT_EQ(Column(OpenXCharge, "Password"), (QStringList{"none", "none"}));
    EXPECT_EQ(x.Combo1->currentText(), "");
    EXPECT_EQ(x.Text5->text(), "M1");
    x.Unload();
    questions.clear();

    AnswerQuestion("vbYes");
    MerchantWare& m = screen<MerchantWare>();
    m.Load();
    EXPECT_EQ(questions,
              QStringList{"There was an error in the MerchantWare database.\r\nThis error is fixed now and "
                          "will not reoccur.\r\nWould you like to retry loading the MerchantWare interface?"});
    EXPECT_EQ(Column(OpenMerchantWARE, "AccountName"), (QStringList{"none", "none"}));
    EXPECT_EQ(Column(OpenMerchantWARE, "Key"), (QStringList{"", ""})) << "to be typed again";
    EXPECT_EQ(m.Combo1->currentText(), "none");
    EXPECT_EQ(m.Text1->text(), "S1");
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
