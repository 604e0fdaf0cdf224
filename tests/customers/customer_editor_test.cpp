// The customer records editor's screen: its layouts and states, the e-mail
// list, the picture, Clear All, Main Menu, the menu entry and the captions
// in another language.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>

#include "customer_fixture.h"
#include "dialogs/file_pickers.h"
#include "ui/controls.h"
#include "support/main_screen_access.h"
#include "ui/keyboard_target.h"
#include "ui/language.h"

namespace qv {
namespace {

using test::CustomerTest;

// The state in which the other tests of this screen begin: a new customer, Individual layout,
// specials unticked.
TEST_F(CustomerTest, OpensAddingAnIndividual) {
    EXPECT_TRUE(Adding());
    EXPECT_FALSE(Business());
    // Options and check boxes are pairs of pictures, of which one is shown. isHidden asks for the
    // widget's own state, so the answer does not depend on whether the window is on screen.
    EXPECT_FALSE(E().ImgOpt1->isHidden());
    EXPECT_TRUE(E().ImgChk1->isHidden()) << "the specials box starts unticked";
    EXPECT_EQ(E().Label2->text(), "Last Name:");
    // At 15 twips to a pixel, 9000 / 15 = 600 and 10620 / 15 = 708.
    EXPECT_EQ(E().Window()->size(), QSize(600, 708)) << "9000 x 10620 twips";
    EXPECT_EQ(E().Text2->geometry(), QRect(400, 56, 153, 21));
    EXPECT_TRUE(E().Text4->isReadOnly());
    // The order of the Tab key, the customer number last.
    QList<QWidget*> order{E().Text1, E().Text12, E().Text2, E().Text9, E().Text8, E().Text13, E().Text14,
                          E().Text15, E().Text3, E().Text5, E().Text7, E().Combo1, E().Text16, E().Text17,
                          E().Text6, E().Text10, E().Text11, E().Text4};
    // Steps along Qt's focus chain to the next widget the Tab key would stop at. The chain also
    // holds labels and other widgets without tab focus, and inner widgets that hand their focus on
    // through a proxy, such as the edit line of a combo box; both are passed over.
    const auto nextTabStop = [](QWidget* w) {
        // The step comes before the test, since w is itself a tab stop and would otherwise be
        // returned at once.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy());
        return w;
    };
    // Compares neighbours, from the pair Text1 and Text12 on; the printed index is the position of
    // the box that was expected.
    for (int i = 1; i < order.size(); ++i) EXPECT_EQ(nextTabStop(order.at(i - 1)), order.at(i)) << i;
}

TEST_F(CustomerTest, BusinessLayoutHidesThePersonalBoxesAndIndividualEmptiesTheFirstName) {
    // Three boxes are filled to tell apart what the change of layout does: the first name is
    // overwritten and later emptied, while the middle name and the birthday are just hidden and
    // come back.
    E().Text1->setText("Ann");
    E().Text12->setText("Q");
    E().Text16->setText("1/2/1980");
    E().ImgUnOpt2_Click();
    EXPECT_TRUE(Business());
    // The boxes and labels are of different classes, and a braced list needs one element type,
    // hence the casts to QWidget.
    for (QWidget* c : {static_cast<QWidget*>(E().Text12.get()), static_cast<QWidget*>(E().Text16.get()),
                       static_cast<QWidget*>(E().Label1.get()), static_cast<QWidget*>(E().Label14.get()),
                       static_cast<QWidget*>(E().Label18.get())})
        EXPECT_TRUE(c->isHidden());
    EXPECT_EQ(E().Text1->text(), "BUSINESS");
    EXPECT_EQ(E().Label2->text(), "Business");
    // In twips 1440 / 15 = 96, 840 / 15 = 56 and 4000 / 15 = 266.67, rounded to 267.
    EXPECT_EQ(E().Text2->geometry(), QRect(96, 56, 267, 21)) << "1440, 840, 4000 wide";
    EXPECT_EQ(E().Label2->x(), 0);

    E().ImgUnOpt1_Click();
    EXPECT_FALSE(Business());
    // A first name of BUSINESS selects the Business layout, so leaving it in the box would
    // contradict the option just chosen.
    EXPECT_EQ(E().Text1->text(), "") << "BUSINESS does not stay as a first name";
    EXPECT_EQ(E().Text12->text(), "Q");
    EXPECT_EQ(E().Text16->text(), "1/2/1980");
    EXPECT_EQ(E().Text2->geometry(), QRect(400, 56, 153, 21));
    EXPECT_EQ(E().Label2->text(), "Last Name:");
}

// Letter case and blanks around the word do not matter, and the box is rewritten as plain
// BUSINESS.
TEST_F(CustomerTest, AFirstNameOfBusinessSelectsTheBusinessLayout) {
    for (const char* typed : {"business", "  bUsiness", "BUSINESS"}) {
        SCOPED_TRACE(typed);
        // Going back to Individual empties the first name, so each word is typed into an empty box
        // and has to select the layout anew.
        E().ImgUnOpt1_Click();
        Type(E().Text1, typed);
        EXPECT_TRUE(Business());
        EXPECT_EQ(E().Text1->text(), "BUSINESS");
    }
    E().ImgUnOpt1_Click();
    // setText brings no key press, so the layout has to follow the text of the box and not just
    // the typing.
    E().Text1->setText(" Business ");  // written by another screen
    EXPECT_TRUE(Business());
    EXPECT_EQ(E().Text1->text(), "BUSINESS");
}

TEST_F(CustomerTest, CheckBoxTicksAndUnticks) {
    E().ImgUnChk1_Click();
    EXPECT_TRUE(E().SpecialsTicked());
    // The unticked picture has to go as the ticked one comes, or both would show for one box.
    EXPECT_TRUE(E().ImgUnChk1->isHidden());
    E().ImgChk1_Click();
    EXPECT_FALSE(E().SpecialsTicked());
}

TEST_F(CustomerTest, EmailAddKeepsTheListSortedAndAddsNothingTwice) {
    const struct {
        const char* typed;
        QStringList list;  // afterwards
        const char* left;  // the text left in the box
    } steps[] = {
        {"zed@x.org", {"zed@x.org"}, ""},
        {"Amy@x.org", {"Amy@x.org", "zed@x.org"}, ""},
        {"bob@x.org", {"Amy@x.org", "bob@x.org", "zed@x.org"}, ""},
        {"bob@x.org", {"Amy@x.org", "bob@x.org", "zed@x.org"}, "bob@x.org"},  // there already: it stays typed
        {"BOB@x.org", {"Amy@x.org", "bob@x.org", "BOB@x.org", "zed@x.org"}, ""},
        {" amy@x.org ", {"Amy@x.org", "amy@x.org", "bob@x.org", "BOB@x.org", "zed@x.org"}, ""},
        {"   ", {"Amy@x.org", "amy@x.org", "bob@x.org", "BOB@x.org", "zed@x.org"}, "   "},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        E().Combo1->setEditText(s.typed);
        E().ImgCom3_Click();
        EXPECT_EQ(Entries(E().Combo1), s.list);
        // An emptied box tells the user that the address was taken; one refused as a duplicate
        // stays in it.
        EXPECT_EQ(E().Combo1->currentText(), s.left);
    }
}

TEST_F(CustomerTest, EmailDeleteRemovesTheFirstEqualEntryAndEmptiesTheBox) {
    // Added out of order; the list is a, b, c when the deletes begin.
    for (const char* a : {"b@x.org", "a@x.org", "c@x.org"}) {
        E().Combo1->setEditText(a);
        E().ImgCom3_Click();
    }
    const struct {
        const char* typed;
        QStringList list;
        const char* left;
    } steps[] = {
        {"B@x.org", {"a@x.org", "b@x.org", "c@x.org"}, ""},  // no entry equal: the box is emptied
        {" b@x.org", {"a@x.org", "b@x.org", "c@x.org"}, ""},
        {"b@x.org", {"a@x.org", "c@x.org"}, ""},
        {"  ", {"a@x.org", "c@x.org"}, "  "},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        E().Combo1->setEditText(s.typed);
        E().ImgCom5_Click();
        EXPECT_EQ(Entries(E().Combo1), s.list);
        EXPECT_EQ(E().Combo1->currentText(), s.left);
    }
}

TEST_F(CustomerTest, PicturePathShowsThePictureAndOnlyAnEmptyBoxClearsIt) {
    const QString picture = FilePath("face.png"), notAPicture = FilePath("notes.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    QFile bad(notAPicture);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is no image, so this path exists and fails only when
    // the picture is loaded.
    bad.write("not a picture");
    bad.close();

    // The steps run on one box, and what counts is what the step before left shown. After the
    // first, the next four name no usable picture and the old one stays; the empty text takes it
    // down, and the last step shows that it can come back.
    const struct {
        QString text;
        bool shown;
    } steps[] = {
        {"  " + picture + " ", true},  // blanks around the path
        {"none", true},                 // leaves the picture shown
        {FilePath("missing.jpg"), true},
        {notAPicture, true},
        {"   ", true},
        {"", false},
        {picture, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text.toStdString());
        E().Text17->setText(s.text);
        // A null pixmap means that no picture is shown. The check does not tell which picture it
        // is.
        EXPECT_EQ(!E().Image1->pixmap().isNull(), s.shown);
    }
}

TEST_F(CustomerTest, EveryPictureFormatTheBrowserListsIsShown) {
    // The smallest GIF there is: Qt reads GIF but does not write it.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    QFile gifFile(FilePath("face.gif"));
    ASSERT_TRUE(gifFile.open(QIODevice::WriteOnly));
    gifFile.write(gif);
    gifFile.close();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // gif is left out of this list because its file was written above from bytes. Qt handles
    // several of these formats through plugins, so a missing one already fails at the save.
    for (const char* format : {"jpg", "bmp", "ico", "tif"})
        ASSERT_TRUE(image.save(FilePath(QStringLiteral("face.%1").arg(format)))) << format;
    for (const char* format : {"jpg", "gif", "bmp", "ico", "tif"}) {
        SCOPED_TRACE(format);
        // Emptying the box takes the last picture down. Without it, a format that cannot be read
        // would leave the one before on show and pass.
        E().Text17->clear();
        E().Text17->setText(FilePath(QStringLiteral("face.%1").arg(format)));
        EXPECT_FALSE(E().Image1->pixmap().isNull());
    }
}

TEST_F(CustomerTest, BrowseFillsThePicturePathAndCancelKeepsIt) {
    const QString folder = Folder();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(folder + "/a.jpg"));
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);  // the picker opens on the current folder
    // A text to lose: Cancel has to leave it as it is, and Select has to replace it.
    E().Text17->setText("kept.jpg");

    E().ImgCom9_Click();
    // The click returns with the picker open, so the test can drive it directly, without a handler
    // registered beforehand.
    Form66& picker = screen<Form66>();
    ASSERT_TRUE(picker.IsLoaded());
    picker.ImgCom2_Click();  // Cancel
    EXPECT_EQ(E().Text17->text(), "kept.jpg");
    EXPECT_FALSE(picker.IsLoaded());

    // Opened a second time after Cancel, which shows that the picker can be used again.
    E().ImgCom9_Click();
    ASSERT_TRUE(picker.IsLoaded());
    const auto files = picker.File1->findItems("a.jpg", Qt::MatchExactly);
    ASSERT_EQ(files.size(), 1);
    picker.File1->setCurrentItem(files.first());
    picker.ImgCom1_Click();  // Select
    EXPECT_EQ(E().Text17->text(), folder + "/a.jpg");
    // Writing the path into the box is enough to show the picture, as when it is typed.
    EXPECT_FALSE(E().Image1->pixmap().isNull());
    EXPECT_FALSE(picker.IsLoaded());
    QDir::setCurrent(before);
}

TEST_F(CustomerTest, ClearAllEmptiesEverythingAndOffersSubmit) {
    // Stored with an e-mail address, specials and a phone, so that the lookup fills more than the
    // name and Clear All has something to empty in each.
    StoreCustomer(5, "Ann", "Lee", {{"Email", "a@x.org;"}, {"specialssent", 1}, {"home", "555"}});
    E().Text1->setText("Ann");
    E().Text2->setText("Lee");
    // Runs the lookup by name. Clear All then starts from a found customer, with Update offered,
    // and has to lead back to adding.
    E().Text2_LostFocus();
    ASSERT_TRUE(Found());
    // Changes the layout too, so that the return to Individual is really tested.
    E().ImgUnOpt2_Click();
    E().Text6->setPlainText("note");
    E().ImgCom6_Click();
    EXPECT_TRUE(Adding());
    EXPECT_FALSE(Business());
    EXPECT_FALSE(E().SpecialsTicked());
    for (QLineEdit* box : {E().Text1.get(), E().Text2.get(), E().Text3.get(), E().Text4.get(), E().Text17.get()})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(E().Text6->toPlainText(), "");
    EXPECT_EQ(E().Combo1->count(), 0);
    // An editable combo box keeps its text apart from its entries, so an empty list does not by
    // itself mean an empty box.
    EXPECT_EQ(E().Combo1->currentText(), "");
    EXPECT_TRUE(Messages().isEmpty()) << "Clear All asks nothing and says nothing";
}

// The limit has to hold on both ways into the box: text set in one go, cut from 300 to 250, and
// text typed key by key, where the last 10 of 260 are dropped.
TEST_F(CustomerTest, CommentsAreCutAt250Characters) {
    for (QPlainTextEdit* box : {E().Text6.get(), E().Text10.get(), E().Text11.get()}) {
        box->setPlainText(QString(300, 'x'));
        EXPECT_EQ(box->toPlainText().size(), 250);
        box->clear();
        box->setFocus();
        Type(box, QString(260, 'y'));
        EXPECT_EQ(box->toPlainText(), QString(250, 'y'));
    }
}

TEST_F(CustomerTest, EveryBoxBecomesTheKeyboardTarget) {
    // A sample of the kinds of box, among them the read-only customer number and the combo box,
    // which is to be the target itself and not its inner edit line.
    for (QWidget* box : {static_cast<QWidget*>(E().Text1.get()), static_cast<QWidget*>(E().Text4.get()),
                         static_cast<QWidget*>(E().Text11.get()), static_cast<QWidget*>(E().Text17.get()),
                         static_cast<QWidget*>(E().Combo1.get())}) {
        // The focus event is sent by hand, so the test does not depend on the window system making
        // the window active.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &in);
        EXPECT_EQ(KeyboardTarget.data(), box);
    }
}

TEST_F(CustomerTest, MenuEntryOpensTheEditorAndMainMenuLeavesIt) {
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("ci");
    ASSERT_TRUE(entry->isEnabled());
    // The second round shows that the editor opens again from the same menu entry after Main Menu
    // has unloaded it, ready to add and not in a state left from the first.
    for (int round = 0; round < 2; ++round) {
        entry->trigger();
        ASSERT_TRUE(screen<Form21>().Visible()) << round;
        EXPECT_TRUE(Adding());
        E().Text1->setText("left behind");
        E().ImgCom4_Click();
        EXPECT_FALSE(screen<Form21>().IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        // Objects given to deleteLater wait for an event loop, and none runs between the rounds.
        // Sending the pending deletions here has them gone before the editor opens again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CustomerTest, CaptionsInAnotherLanguage) {
    LanguageName = "Deutsch";
    // There are 26 phrases for the 29 labels checked below: "C.Comments" captions three of them
    // and "DtoE.Delete" two.
    const struct {
        const char* key;
        const char* phrase;
    } phrases[] = {
        {"C.customerid", "Kundennummer"}, {"S.SSBE", "Angebote per E-Mail"}, {"I.Individual", "Privat"},
        {"AtoB.Business", "Firma"},       {"FtoH.FirstName", "Vorname:"},      {"KtoN.Middle", "Mitte:"},
        {"KtoN.Ln", "Nachname:"},         {"S.Street", "Strasse:"},            {"C.city", "Ort:"},
        {"S.State", "Land/Provinz:"},     {"UtoZ.ZPC", "PLZ:"},                {"C.Country", "Staat:"},
        {"FtoH.home", "Privat Tel.:"},    {"C.Cell", "Handy:"},                {"UtoZ.work", "Buero Tel.:"},
        {"DtoE.Email", "E-Mail:"},        {"AtoB.birth", "Geburtstag:"},      {"C.customersPicture", "Bild:"},
        {"C.Comments", "Notizen:"},       {"AtoB.Add", "Dazu"},                {"DtoE.Delete", "Weg"},
        {"AtoB.Browse", "Suchen"},        {"C.ClearAll", "Alles leeren"},      {"UtoZ.Update", "Aendern"},
        {"KtoN.MainMenu", "Hauptmenue"},  {"S.Submit", "Speichern"},
    };
    // The phrases have to be in the table before the editor is first used in this test, since its
    // captions are compared right after. fromUtf8 is used here and in the comparison, so both
    // sides are converted alike.
    for (const auto& p : phrases) PhraseTable.insert(p.key, QString::fromUtf8(p.phrase));
    Form21& e = E();
    const struct {
        ClickLabel* label;
        const char* text;
    } expected[] = {
        {e.Label4, "Kundennummer"}, {e.Label10, "Angebote per E-Mail"}, {e.Label20, "Privat"},
        {e.Label21, "Firma"},       {e.Label1, "Vorname:"},            {e.Label14, "Mitte:"},
        {e.Label2, "Nachname:"},    {e.Label11, "Strasse:"},           {e.Label9, "Ort:"},
        {e.Label17, "Land/Provinz:"}, {e.Label16, "PLZ:"},             {e.Label15, "Staat:"},
        {e.Label3, "Privat Tel.:"}, {e.Label7, "Handy:"},              {e.Label8, "Buero Tel.:"},
        {e.Label5, "E-Mail:"},      {e.Label18, "Geburtstag:"},        {e.Label19, "Bild:"},
        {e.Label6, "Notizen:"},     {e.Label12, "Notizen:"},           {e.Label13, "Notizen:"},
        {e.Label26, "Dazu"},        {e.Label22, "Weg"},                {e.Label38, "Weg"},
        {e.Label23, "Suchen"},      {e.Label35, "Alles leeren"},       {e.Label36, "Aendern"},
        {e.Label39, "Hauptmenue"},  {e.Label24, "Speichern"},
    };
    EXPECT_EQ(std::size(expected), 29u);
    for (const auto& x : expected) EXPECT_EQ(x.label->text(), QString::fromUtf8(x.text));
    // Clear All sets the Individual layout again, and with it the caption of the last name.
    e.ImgCom6_Click();
    EXPECT_EQ(e.Label2->text(), "Last Name:") << "every change of layout writes the English caption";
}

}  // namespace
}  // namespace qv
