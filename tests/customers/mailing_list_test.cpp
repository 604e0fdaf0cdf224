// The mailing-list screen: how it opens, its options and check boxes,
// "Clear All", the menu entry that only brings an open screen to the front,
// a run through the screen into the results box and the merge file, and
// the labels: one column of the results box as edited, or the merge file on
// a sheet of labels.

#include "customers/mailing_list.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "customer_fixture.h"
#include "customers/address_labels.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "support/pdf_words.h"
#include "support/main_screen_access.h"
#include "ui/msgbox_recorder.h"
#include "ui/reset_globals.h"

namespace qv {
namespace {

// Drives the mailing-list screen, Form64, as a user would, with a fixed clock, no installed
// printers and printing recorded instead of sent out. Tests set options, check boxes and boxes,
// then run ImgCom12_Click, which fills Text12 and writes the merge file. ImgCom13_Click then
// prints Text12 as one column or, with option 9, previews the merge file as sheets of labels, so
// that path needs a run beforehand. The later tests draw labels into a PDF and read the words back
// with their positions to see which label each landed on.
class MailingListTest : public test::CustomerTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and, in TearDown, taken down last, so what this class
        // switches on lives wholly inside it.
        CustomerTest::SetUp();
        SetNow(QDateTime(QDate(2027, 2, 25), QTime(9, 0)));
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
    }
    void TearDown() override {
        RecordPrinting(false);
        // An empty list means a machine with no printers, so ending the override takes nullopt
        // instead.
        SetInstalledPrintersForTest(std::nullopt);
        CustomerTest::TearDown();
    }
    // Shows the screen and hands it back. The object belongs to the screen registry, so a test
    // must fetch it again after the screen has been unloaded rather than keep the old reference.
    static Form64& M() {
        Form64& f = screen<Form64>();
        f.Show();
        return f;
    }
    // Which of the nine options show selected, and which of the seven
    // check boxes show ticked, as "1" and "0"; each pair of pictures must
    // show exactly one of the two.
    static QString Options(Form64& f) {
        // Position i holds the picture of option i + 1, and the array of unselected pictures must
        // keep the same order, because States compares the two place by place.
        ClickLabel* on[] = {f.ImgOpt1, f.ImgOpt2, f.ImgOpt3, f.ImgOpt4, f.ImgOpt5, f.ImgOpt6, f.ImgOpt7, f.ImgOpt8, f.ImgOpt9};
        ClickLabel* off[] = {f.ImgUnOpt1, f.ImgUnOpt2, f.ImgUnOpt3, f.ImgUnOpt4, f.ImgUnOpt5,
                             f.ImgUnOpt6, f.ImgUnOpt7, f.ImgUnOpt8, f.ImgUnOpt9};
        return States(on, off);
    }
    static QString Checks(Form64& f) {
        ClickLabel* on[] = {f.ImgChk1, f.ImgChk2, f.ImgChk3, f.ImgChk4, f.ImgChk5, f.ImgChk6, f.ImgChk7};
        ClickLabel* off[] = {f.ImgUnChk1, f.ImgUnChk2, f.ImgUnChk3, f.ImgUnChk4, f.ImgUnChk5, f.ImgUnChk6, f.ImgUnChk7};
        return States(on, off);
    }
    // Taking both arrays by reference lets the compiler work out N and refuses two arrays of
    // different length.
    template <size_t N>
    static QString States(ClickLabel* (&on)[N], ClickLabel* (&off)[N]) {
        QString s;
        for (size_t i = 0; i < N; ++i) {
            // isHidden reads the picture's own flag, so the answer does not depend on whether the
            // window around it is on show. If both or neither of a pair are hidden, the test fails
            // and names the index.
            EXPECT_NE(on[i]->isHidden(), off[i]->isHidden()) << i;
            s += on[i]->isHidden() ? '0' : '1';
        }
        return s;
    }
    static QList<QLineEdit*> Boxes(Form64& f) {
        return {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text8, f.Text9, f.Text10, f.Text11};
    }
    static QString MergePath() { return MapFixedPath("C:\\MMD.txt"); }
    static QByteArray MergeBytes() {
        QFile file(MergePath());
        // A missing file gives "(none)", which a comparison can tell from a file that exists but
        // is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    static void ExpectDefaults(Form64& f) {
        // Options 2 and 8 are selected. Two can be on at once because options 1 to 7 choose whom
        // to list and 8 and 9 choose how to print.
        EXPECT_EQ(Options(f), "010000010");
        EXPECT_EQ(Checks(f), "0000100");
        for (QLineEdit* box : Boxes(f)) EXPECT_EQ(box->text(), box == f.Text11.get() ? "5160" : "") << box->objectName().toStdString();
        EXPECT_EQ(f.Text12->toPlainText(), "");
    }
};

TEST_F(MailingListTest, OpensWithItsDefaults) {
    Form64& f = M();
    ExpectDefaults(f);
    EXPECT_EQ(f.Label34->text(), " Print Label(s)");
    EXPECT_EQ(f.Label23->text(), " Main Menu");
    EXPECT_EQ(f.Label24->text(), "Calculate Report");
    EXPECT_FALSE(f.Text12->isReadOnly()) << "the results may be edited";
}

TEST_F(MailingListTest, OptionsAndCheckBoxesToggle) {
    Form64& f = M();
    // Selecting 5 clears 2 but leaves 8 alone, and further down selecting 9 clears 8 but leaves 1:
    // each group changes by itself.
    f.ImgUnOpt_Click(5);
    EXPECT_EQ(Options(f), "000010010");
    f.ImgUnOpt_Click(1);
    EXPECT_EQ(Options(f), "100000010");
    f.ImgUnOpt_Click(9);
    EXPECT_EQ(Options(f), "100000001");
    f.ImgUnOpt_Click(8);
    EXPECT_EQ(Options(f), "100000010");
    // A selected option's picture takes no click.
    emit f.ImgOpt1->clicked();
    EXPECT_EQ(Options(f), "100000010");
    // Sent as the picture's own signal instead of a call to ImgUnOpt_Click, so the connection
    // between the two is tested as well.
    emit f.ImgUnOpt3->clicked();
    EXPECT_EQ(Options(f), "001000010");
    EXPECT_EQ(f.Choice().criterion, MailingCriterion::Purchase);

    // A click on the unticked picture ticks the box, and a click on the ticked one clears it. From
    // "0000100", ticking 1 and 7 and clearing 5 gives "1000001".
    emit f.ImgUnChk1->clicked();
    emit f.ImgChk5->clicked();
    emit f.ImgUnChk7->clicked();
    EXPECT_EQ(Checks(f), "1000001");
    emit f.ImgChk1->clicked();
    emit f.ImgUnChk5->clicked();
    emit f.ImgUnChk6->clicked();
    EXPECT_EQ(Checks(f), "0000111");
}

TEST_F(MailingListTest, ClearAllRestoresTheDefaultsAndKeepsTheMergeFile) {
    StoreCustomer(1, "Ann", "Lee");
    Form64& f = M();
    f.ImgCom12_Click();
    const QByteArray merge = MergeBytes();
    ASSERT_EQ(merge, "Contact_Name\tAddress\tCity\tState\tPostal_Code\tCountry\r\nAnn Lee\tnone\tnone\tnone\tnone\tnone");
    f.ImgUnOpt_Click(7);
    f.ImgUnOpt_Click(9);
    // Box 5 starts ticked, so its ticked picture is the one to click. Each box thus ends up
    // opposite to its default, and Clear All has something to restore in all seven.
    for (ClickLabel* picture : {f.ImgUnChk1.get(), f.ImgUnChk2.get(), f.ImgUnChk3.get(), f.ImgUnChk4.get(),
                                f.ImgChk5.get(), f.ImgUnChk6.get(), f.ImgUnChk7.get()})
        emit picture->clicked();
    EXPECT_EQ(Checks(f), "1111011");
    for (QLineEdit* box : Boxes(f)) box->setText("7777");
    f.ImgCom14_Click();
    ExpectDefaults(f);
    EXPECT_EQ(MergeBytes(), merge);
}

TEST_F(MailingListTest, MailingListsBringsAnOpenScreenToTheFront) {
    // The menu entry is reached through the main screen, which has to be running before the entry
    // can be looked up and triggered.
    test::StartMainScreenWithoutPasswords();
    QAction* entry = MainMenuEntry("MLS");
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    Form64& f = screen<Form64>();
    ASSERT_TRUE(f.Visible());
    f.Text3->setText("10001");
    f.ImgUnOpt_Click(4);
    f.Text12->setPlainText("kept");
    // The second trigger finds the screen already open. Were it loaded afresh, the zip, the option
    // and the results typed above would be back at their defaults.
    entry->trigger();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Text3->text(), "10001");
    EXPECT_EQ(Options(f), "000100010");
    EXPECT_EQ(f.Text12->toPlainText(), "kept");

    f.ImgCom15_Click();
    EXPECT_FALSE(f.IsLoaded());
    // Lets the events left over from closing run before the menu entry opens the screen again.
    QApplication::processEvents();
    entry->trigger();
    ExpectDefaults(screen<Form64>());
}

TEST_F(MailingListTest, CalculateReportReadsTheScreenIntoTheResultsAndTheMergeFile) {
    StoreCustomer(1, "Ann", "Lee", {{"Zip", "10001"}, {"home", "555-0101"}, {"Email", "ann@x.com;"}});
    StoreCustomer(2, "Bo", "Ray", {{"Zip", "20002"}, {"State", "IL"}});
    StoreCustomer(3, "Cy", "Dee", {{"Zip", "10001"}, {"State", "IL"}});
    Form64& f = M();
    f.ImgUnOpt_Click(4);
    f.Text3->setText(" 10001 ");
    // Zip 10001 selects Ann and Cy, and the exclusion of "il" then drops Cy, so one entry is left.
    // It also drops Bo, so no kept customer follows Ann and her entry gets no blank line after it.
    emit f.ImgUnChk2->clicked();  // not in the state of
    f.Text9->setText("il");
    emit f.ImgChk5->clicked();
    emit f.ImgUnChk6->clicked();
    emit f.ImgUnChk7->clicked();
    // Must be gone after the run: the results replace what was in the box and are not added to it.
    f.Text12->setPlainText("an earlier list");
    f.ImgCom12_Click();
    EXPECT_EQ(f.Text12->toPlainText(), "Ann Lee\nann@x.com\n555-0101\nnone\nnone");
    EXPECT_EQ(f.Text12->font().family(), "courier");
    // At 96 pixels an inch, 12 points are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(f.Text12->font().pixelSize(), 16) << "12 points";
    EXPECT_EQ(MergeBytes(), "Contact_Name\temail\tPhone1\tPhone2\tPhone3\r\nAnn Lee\tann@x.com\t555-0101\tnone\tnone");
    // No override cursor may be left once the run is over, or the pointer would stay busy over the
    // whole program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());

    // Another choice replaces both whole.
    f.ImgCom14_Click();
    f.ImgCom12_Click();
    EXPECT_EQ(f.Text12->toPlainText(), "Ann Lee\nnone\nnone, none 10001\nnone\n\nBo Ray\nnone\nnone, IL 20002\nnone\n\n"
                                       "Cy Dee\nnone\nnone, IL 10001\nnone");
    EXPECT_TRUE(MergeBytes().endsWith("\r\nCy Dee\tnone\tnone\tIL\t10001\tnone"));
}

TEST_F(MailingListTest, AMergeFileThatCannotBeWrittenIsToldAndTheOldOneStays) {
    StoreCustomer(1, "Ann", "Lee");
    // A folder of that name makes opening the file for writing fail on any platform, without
    // changing permissions.
    ASSERT_TRUE(QDir().mkpath(MergePath()));  // a folder where the file should be
    Form64& f = M();
    f.ImgCom12_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.contains(MergePath())) << RecordedMsgBoxes()[0].prompt.toStdString();
    // The results box is filled even though the file failed, so the user still has the list on the
    // screen.
    EXPECT_EQ(f.Text12->toPlainText(), "Ann Lee\nnone\nnone, none none\nnone");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MailingListTest, OneColumnPrintsTheResultsBoxAsEdited) {
    StoreCustomer(1, "Ann", "Lee");
    Form64& f = M();
    f.ImgCom12_Click();
    // The added lines exist only in the box, not in the merge file, so finding them in print shows
    // which of the two the single column is taken from.
    f.Text12->setPlainText(f.Text12->toPlainText() + "\n\nhand-written\nlines");
    f.ImgCom13_Click();
    QStringList printed;
    // Starts below zero so that a first line at the very top of the page, y = 0, still counts as
    // lower.
    double lastY = -1;
    for (const PrintedText& t : PrintRecording().texts) {
        printed << t.text;
        EXPECT_GT(t.pos.y(), lastY) << "one line under the other";
        lastY = t.pos.y();
    }
    // The empty line typed before "hand-written" leaves no text in the recording, so six texts are
    // expected from seven lines.
    EXPECT_EQ(printed, (QStringList{"Ann Lee", "none", "none, none none", "none", "hand-written", "lines"}));
    EXPECT_EQ(PrintRecording().documentNumber, 1);
    EXPECT_EQ(PrintRecording().texts[0].pos.x(), 0);
}

// A long column of labels keeps the screen alive while it prints, under
// the busy pointer, gone once it is done.
TEST_F(MailingListTest, ALongColumnOfLabelsPrintsUnderTheBusyPointer) {
    Form64& f = M();
    QStringList lines;
    for (int i = 0; i < 40000; ++i) lines << QStringLiteral("Customer %1").arg(i);
    f.Text12->setPlainText(lines.join('\n'));
    EXPECT_GT(test::BusyTicksDuring([&] { f.ImgCom13_Click(); }), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Has to hold before the last text is looked at, and shows that no line was lost while events
    // were handled during printing.
    ASSERT_EQ(PrintRecording().texts.size(), lines.size());
    EXPECT_EQ(PrintRecording().texts.last().text, lines.last());
}

TEST_F(MailingListTest, FullSheetShowsTheMergeFileOnTheLabelProduct) {
    StoreCustomer(1, "Ann", "Lee");
    Form64& f = M();
    f.ImgUnOpt_Click(9);
    // Nothing has been calculated yet, so there is no file to put on labels: one message names the
    // path and no preview opens.
    f.ImgCom13_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1) << "no merge file yet";
    EXPECT_TRUE(RecordedMsgBoxes()[0].prompt.contains(MergePath()));
    EXPECT_FALSE(f.Window()->findChild<QPrintPreviewDialog*>());
    // Cleared so that the count of one further down stands for the new message alone.
    ClearRecordedMsgBoxes();

    f.ImgCom12_Click();
    f.Text11->setText("9999");
    f.ImgCom13_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "There is no label format \"9999\". The label formats known are 5160, 5163.");
    EXPECT_FALSE(f.Window()->findChild<QPrintPreviewDialog*>());

    // Blanks around the product number are ignored; the window title shows it without them.
    f.Text11->setText(" 5160 ");
    f.ImgCom13_Click();
    auto* preview = f.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->windowTitle(), "Labels 5160");
    preview->close();
    EXPECT_TRUE(PrintRecording().texts.isEmpty()) << "nothing printed without the user";
}

// The words on each label of the first sheet of a PDF, label by label, in
// reading order.
QList<QStringList> WordsOnLabels(const QString& pdf, const LabelProduct& product, int labels) {
    const QList<test::PdfWord> words = test::PdfWords(pdf);
    // Starts with an empty list for each label, so a label without words can be asked for and
    // comes back empty.
    QList<QStringList> onLabels(labels);
    for (const test::PdfWord& w : words)
        for (int i = 0; i < labels; ++i) {
            const LabelPlace place = PlaceOfLabel(product, i);
            // The label's place is in inches and the words' boxes are in points, so it is scaled
            // by 72: a label one inch high spans 72 points.
            const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
            // Overlap decides which label a word belongs to, and the check inside then demands
            // that the whole word lies within it. Testing only for containment would silently skip
            // a word that runs over the edge.
            if (w.page == place.sheet && label.intersects(w.box)) {
                EXPECT_TRUE(label.contains(w.box)) << w.text.toStdString() << " inside its label";
                onLabels[i] << w.text;
            }
        }
    return onLabels;
}

// A value another program stored with a line break or a TAB stays in its
// column of the merge file and on its own label: no record is split, no
// phantom label follows.
TEST_F(MailingListTest, AValueWithBreaksStaysInItsColumnAndOnItsLabel) {
    // The line break, two characters, becomes one blank, and so does the TAB. Left in, the first
    // would end the record early and the second would push the later columns one to the right.
    StoreCustomer(1, "Ann", "Lee", {{"Address", "12 Main St\r\nApt 4"}, {"city", "Spring\tfield"}});
    StoreCustomer(2, "Bo", "Ray", {{"Address", "3 Elm"}, {"city", "Salem"}});
    Form64& f = M();
    f.ImgCom12_Click();
    EXPECT_EQ(f.Text12->toPlainText(),
              "Ann Lee\n12 Main St Apt 4\nSpring field, none none\nnone\n\nBo Ray\n3 Elm\nSalem, none none\nnone");
    EXPECT_EQ(MergeBytes().count("\r\n"), 2) << "the header and the first customer's line end";
    const auto merge = ReadMergeFile(MergePath());
    ASSERT_TRUE(merge);
    ASSERT_EQ(merge->records.size(), 2);
    EXPECT_EQ(merge->Field(0, "Address"), "12 Main St Apt 4");
    EXPECT_EQ(merge->Field(0, "City"), "Spring field");
    EXPECT_EQ(merge->Field(1, "Contact_Name"), "Bo Ray");

    const LabelProduct product = *FindLabelProduct("5160");
    const QString pdf = MapFixedPath("C:\\labels.pdf");
    {
        // The writer lives in its own block so that the PDF is finished and closed before its
        // words are read.
        QPdfWriter writer(pdf);
        // The 4 is the number of lines in this layout: name, address, city line and country. It
        // decides how large the type can be.
        PaintLabelSheets(writer, product, AddressLabelLayout(true, false, false, AddressLabelPoints(product, 4)), *merge);
    }
    // Asks for one label more than there are records, so that a stray third label would be seen.
    const QList<QStringList> labels = WordsOnLabels(pdf, product, 3);
    EXPECT_EQ(labels[0], (QStringList{"Ann", "Lee", "12", "Main", "St", "Apt", "4", "Spring", "field,", "none", "none", "none"}));
    EXPECT_EQ(labels[1].mid(0, 2), (QStringList{"Bo", "Ray"}));
    EXPECT_TRUE(labels[2].isEmpty()) << "no phantom label";
}

// Names in any script print on the labels as stored, though the merge file
// for word processors keeps its code page; the customers whose entries that
// code page changes are named.
TEST_F(MailingListTest, LabelsPrintNamesAsStoredAndTheCustomersTheFileChangesAreNamed) {
    StoreCustomer(1, QString::fromUtf8("Łukasz"), QString::fromUtf8("Dvořák"));
    StoreCustomer(2, QString::fromUtf8("Thị"), QString::fromUtf8("Nguyễn"), {{"city", QString::fromUtf8("Hà Nội")}});
    // Windows-1252 has Å, Ø and ø, so this customer goes into the file unchanged and must be
    // missing from the names in the message.
    StoreCustomer(3, QString::fromUtf8("Åse"), QString::fromUtf8("Ødegaard"), {{"city", QString::fromUtf8("Tromsø")}});
    Form64& f = M();
    f.ImgCom12_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    const QString told = RecordedMsgBoxes()[0].prompt;
    EXPECT_TRUE(told.contains(MergePath())) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QString::fromUtf8("\r\n\r\nŁukasz Dvořák\r\nThị Nguyễn"))) << told.toStdString();
    EXPECT_TRUE(MergeBytes().contains("?ukasz Dvo?\xE1k")) << "the file as word processors read it";
    // The d and e of the name are written as \x64 and \x65 because both letters are hex digits:
    // straight after \xD8 they would be read as part of that escape.
    EXPECT_TRUE(MergeBytes().contains("\xC5se \xD8\x64\x65gaard")) << "Windows-1252 holds these";
    ClearRecordedMsgBoxes();

    // The labels of the full sheet, drawn into a PDF as the preview draws them.
    f.ImgUnOpt_Click(9);
    f.ImgCom13_Click();
    auto* preview = f.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
    ASSERT_TRUE(preview);
    const LabelProduct product = *FindLabelProduct("5160");
    const QString pdf = MapFixedPath("C:\\names.pdf");
    {
        QPdfWriter writer(pdf);
        const auto merge = ReadMergeFile(MergePath());
        ASSERT_TRUE(merge);
        PaintLabelSheets(writer, product, AddressLabelLayout(true, false, false, AddressLabelPoints(product, 4)), *merge);
    }
    preview->close();
    const QList<QStringList> labels = WordsOnLabels(pdf, product, 3);
    // The file's bytes hold "?ukasz", yet the label shows Ł: as long as the file is as the run
    // left it, ReadMergeFile gives back the names as stored.
    EXPECT_EQ(labels[0].mid(0, 2), (QStringList{QString::fromUtf8("Łukasz"), QString::fromUtf8("Dvořák")}));
    EXPECT_EQ(labels[1].mid(0, 2), (QStringList{QString::fromUtf8("Thị"), QString::fromUtf8("Nguyễn")}));
    EXPECT_TRUE(labels[1].contains(QString::fromUtf8("Nội,"))) << labels[1].join(' ').toStdString();
    EXPECT_EQ(labels[2].mid(0, 2), (QStringList{QString::fromUtf8("Åse"), QString::fromUtf8("Ødegaard")}));

    // A merge file changed since (by a word processor, by hand) is read as it stands.
    {
        QFile file(MergePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Begins with a line end because the last record has none; without it the new text would
        // run on in the third customer's country.
        file.write("\r\nBy Hand\tx\tx\tx\tx\tx");
    }
    const auto edited = ReadMergeFile(MergePath());
    ASSERT_TRUE(edited);
    // Once the file has been edited its own bytes count, question marks included, so that the edit
    // is not overridden. The three customers and the added record make four.
    EXPECT_EQ(edited->Field(0, "Contact_Name"), QString::fromUtf8("?ukasz Dvo?ák"));
    EXPECT_EQ(edited->records.size(), 4);
}

// Labels printed after a restart, from the merge file an earlier run wrote,
// without "Calculate Report" first: the names as stored, through the
// preview's own drawing.
TEST_F(MailingListTest, AfterARestartTheLabelsStillPrintTheStoredNames) {
    StoreCustomer(1, QString::fromUtf8("Łukasz"), QString::fromUtf8("Dvořák"));
    StoreCustomer(2, QString::fromUtf8("Thị"), QString::fromUtf8("Nguyễn"), {{"city", QString::fromUtf8("Hà Nội")}});
    M().ImgCom12_Click();
    ClearRecordedMsgBoxes();
    // The program ends; the next run opens the screen afresh.
    ResetScreens();
    // Destroys now the objects that were marked for later deletion, without waiting for an event
    // loop, so nothing of the old screen lives on into the second half.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the screens and globals reset, the stored names cannot come from the memory of the
    // first run.
    ResetGlobals();

    Form64& f = M();
    f.ImgUnOpt_Click(9);
    f.ImgCom13_Click();
    auto* preview = f.Window()->findChild<QPrintPreviewDialog*>("LabelSheetPreview");
    ASSERT_TRUE(preview);
    const QString pdf = PrintFolder() + "/restart.pdf";
    // Output to a PDF file lets the preview's printer work on a machine without printers.
    preview->printer()->setOutputFormat(QPrinter::PdfFormat);
    preview->printer()->setOutputFileName(pdf);
    // Asks the screen's own drawing code to paint, unlike the tests above that call
    // PaintLabelSheets themselves.
    emit preview->paintRequested(preview->printer());  // as the user's Print does
    preview->close();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << RecordedMsgBoxes().value(0).prompt.toStdString();
    const QList<QStringList> labels = WordsOnLabels(pdf, *FindLabelProduct("5160"), 2);
    EXPECT_EQ(labels[0].mid(0, 2), (QStringList{QString::fromUtf8("Łukasz"), QString::fromUtf8("Dvořák")}));
    EXPECT_EQ(labels[1].mid(0, 2), (QStringList{QString::fromUtf8("Thị"), QString::fromUtf8("Nguyễn")}));
    EXPECT_TRUE(labels[1].contains(QString::fromUtf8("Nội,"))) << labels[1].join(' ').toStdString();
}

// The lines of a layout as the label shows them, fields in brackets.
QStringList Lines(const LabelLayout& layout) {
    QStringList lines;
    for (const LabelLine& l : layout) {
        QString line = "[" + l.field + "]";
        // Fixed text between fields stays bare, so a city line reads "[City], [State]
        // [Postal_Code]" and a wrong comma or blank shows up in the comparison.
        for (const LabelPiece& p : l.more) line += p.field ? "[" + p.text + "]" : p.text;
        lines << line;
    }
    return lines;
}

TEST(AddressLabelLayout, HoldsTheFieldsOfTheIncludes) {
    const QStringList address = {"[Address]", "[City], [State] [Postal_Code]", "[Country]"};
    const QStringList phones = {"[Phone1]", "[Phone2]", "[Phone3]"};
    for (int mask = 0; mask < 8; ++mask) {
        // Each bit of the mask is one include, so 0 to 7 covers every combination: 5, for example,
        // is address and phones without e-mails.
        const bool a = mask & 1, e = mask & 2, p = mask & 4;
        QStringList expected{"[Contact_Name]"};
        if (a) expected << address;
        if (e) expected << "[email]";
        if (p) expected << phones;
        const LabelLayout layout = AddressLabelLayout(a, e, p, 9);
        EXPECT_EQ(Lines(layout), expected) << mask;
        for (const LabelLine& l : layout) EXPECT_EQ(l.points, 9);
        // Every line fits the label's inch of height.
        const double points = AddressLabelPoints(*FindLabelProduct("5160"), int(expected.size()));
        EXPECT_LE(points, 10);
        // With all includes there are 1 + 3 + 1 + 3 = 8 lines; at 1.2 times the type size a line,
        // they fit into 72 points up to a size of 7.5. The tiny addition allows for rounding in
        // the product.
        EXPECT_LE(expected.size() * points * 1.2, 72.0 + 1e-9) << mask;
    }
}

TEST_F(MailingListTest, LabelsTakeTheirFieldsByTheHeadersNames) {
    // Columns in another order, and no State or Address column at all.
    MergeFile merge{{"Phone1", "Postal_Code", "Contact_Name", "City", "Country"}, {}};
    // The zip's last digit follows the record number, so record 30 gets 62700 and record 31 gets
    // 62701, and a label carrying a neighbour's city line would be noticed.
    for (int i = 1; i <= 31; ++i)
        merge.records << QStringList{"555", QStringLiteral("6270%1").arg(i % 10), QStringLiteral("Name%1").arg(i),
                                     "Springfield", "USA"};
    const LabelProduct product = *FindLabelProduct("5160");
    const LabelLayout layout = AddressLabelLayout(true, false, false, AddressLabelPoints(product, 4));
    const QString pdf = MapFixedPath("C:\\labels.pdf");
    {
        QPdfWriter writer(pdf);
        PaintLabelSheets(writer, product, layout, merge);
    }
    const QList<test::PdfWord> words = test::PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/setup";
    // Takes the first two labels, one early in the sheet, and the two on either side of the step
    // from 30 to 31.
    for (int i : {1, 2, 4, 30, 31}) {
        SCOPED_TRACE(i);
        const LabelPlace place = PlaceOfLabel(product, i - 1);
        const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
        // The words on this label, line by line from the top.
        QMap<int, QStringList> lines;
        for (const test::PdfWord& w : words)
            if (w.page == place.sheet && label.intersects(w.box)) {
                EXPECT_TRUE(label.contains(w.box)) << w.text.toStdString() << " inside its label";
                // Words of one line share a rounded top, and QMap keeps its keys sorted, so the
                // values come out line by line from the top.
                lines[qRound(w.box.top())] << w.text;
            }
        // The name, an empty address line, the city with the missing state
        // and the zip code, the country.
        const QList<QStringList> expected = {{QStringLiteral("Name%1").arg(i)},
                                             {"Springfield,", QStringLiteral("6270%1").arg(i % 10)},
                                             {"USA"}};
        EXPECT_EQ(lines.values(), expected);
        // The three tops used below exist only if exactly three lines were found.
        ASSERT_EQ(lines.size(), 3);
        const QList<int> tops = lines.keys();
        // From name to city is two line heights, because the address between them is empty but
        // keeps its place, and from city to country is one. The factor 1.6 instead of 2 leaves
        // room for the rounding of the tops.
        EXPECT_GT(tops[1] - tops[0], 1.6 * (tops[2] - tops[1])) << "an empty line between name and city";
    }
    // The merge file does hold a Phone1 column with 555, so its absence shows that the layout
    // decides what is printed, not the columns present.
    EXPECT_FALSE(std::any_of(words.begin(), words.end(), [](const test::PdfWord& w) { return w.text == "555"; }))
        << "no phone line without the phones";
}

}  // namespace
}  // namespace qv
