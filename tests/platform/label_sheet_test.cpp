// Label sheets: where each label lies on the known products, the merge file
// read and written as the label programs expect it, and the sheets drawn
// into a PDF read back word by word.

#include "platform/label_sheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "support/code39_bars.h"
#include "support/pdf_words.h"

namespace qv {
namespace {

using test::PdfWord;
using test::PdfWords;

TEST(LabelSheetTest, LabelsGoAcrossThenDownThenOntoTheNextSheet) {
    const struct {
        const char* product;
        int index;  // position - 1
        int sheet;
        QRectF box;  // inches
    } cases[] = {
        {"5160", 0, 0, {0.1875, 0.5, 2.625, 1}},
        {"5160", 2, 0, {0.1875 + 2 * 2.75, 0.5, 2.625, 1}},
        {"5160", 3, 0, {0.1875, 1.5, 2.625, 1}},
        {"5160", 29, 0, {0.1875 + 2 * 2.75, 9.5, 2.625, 1}},
        {"5160", 30, 1, {0.1875, 0.5, 2.625, 1}},
        {"5160", 64, 2, {0.1875 + 2.75, 1.5, 2.625, 1}},
        {"5163", 1, 0, {0.15625 + 4.1875, 0.5, 4, 2}},
        {"5163", 9, 0, {0.15625 + 4.1875, 8.5, 4, 2}},
        {"5163", 10, 1, {0.15625, 0.5, 4, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " #" + std::to_string(c.index + 1));
        const auto product = FindLabelProduct(c.product);
        ASSERT_TRUE(product);
        const LabelPlace place = PlaceOfLabel(*product, c.index);
        EXPECT_EQ(place.sheet, c.sheet);
        EXPECT_DOUBLE_EQ(place.box.left(), c.box.left());
        EXPECT_DOUBLE_EQ(place.box.top(), c.box.top());
        EXPECT_DOUBLE_EQ(place.box.width(), c.box.width());
        EXPECT_DOUBLE_EQ(place.box.height(), c.box.height());
    }
    EXPECT_TRUE(FindLabelProduct(" 5163 ")) << "blanks around the number";
    EXPECT_FALSE(FindLabelProduct("9999"));
    EXPECT_FALSE(FindLabelProduct(""));
    EXPECT_EQ(KnownLabelProducts(), "5160, 5163");
}

class MergeFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void WriteBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir_;
};

TEST_F(MergeFileTest, FieldsAreFoundByTheHeadersNames) {
    // Another program's file: its own field order, a record short of a
    // field, a line end without CR, Windows-1252 text.
    WriteBytes("in.txt", "Price\tbarcode\tDescription\r\n$ 1.00\t*A1*\tCr\xE8me \x80 5\r\n$ 2.00\t*B2*\n");
    const auto merge = ReadMergeFile(Path("in.txt"));
    ASSERT_TRUE(merge);
    ASSERT_EQ(merge->records.size(), 2);
    EXPECT_EQ(merge->Field(0, "Barcode"), "*A1*");
    EXPECT_EQ(merge->Field(0, "Description"), QString::fromUtf8("Crème € 5"));
    EXPECT_EQ(merge->Field(1, "Price"), "$ 2.00");
    EXPECT_EQ(merge->Field(1, "Description"), "");
    EXPECT_EQ(merge->Field(0, "Quantity"), "") << "no such field";
    EXPECT_EQ(merge->Field(5, "Price"), "") << "no such record";
    EXPECT_FALSE(ReadMergeFile(Path("missing.txt")));
    WriteBytes("empty.txt", "");
    EXPECT_FALSE(ReadMergeFile(Path("empty.txt")));
}

TEST_F(MergeFileTest, AFileIsWrittenWholeOrNotAtAll) {
    MergeFile merge{{"Barcode", "Description", "Price"}, {{"*A1*", QString::fromUtf8("Café"), "$ 1.00"}}};
    const QByteArray expected = "Barcode\tDescription\tPrice\r\n*A1*\tCaf\xE9\t$ 1.00\r\n";
    EXPECT_EQ(MergeFileBytes(merge), expected);

    WriteBytes("BCMM.txt", "an older file, much longer than the new one\r\n");
    ASSERT_TRUE(WriteMergeFile(Path("BCMM.txt"), merge));
    QFile f(Path("BCMM.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);

    EXPECT_EQ(f.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser)
        << "its owner's only";

    QFile blocker(Path("no-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WriteMergeFile(Path("no-folder/BCMM.txt"), merge));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".BCMM.txt.utf-8", "BCMM.txt", "no-folder"}))
        << "the file and its UTF-8 copy, no temporary file left behind";
}

// A value pasted with a TAB or a line break never splits its record nor
// shifts the fields after it: each becomes one blank.
TEST_F(MergeFileTest, AFieldStaysOnItsLineAndInItsColumn) {
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {
        {"12 Main St\tApt 4", "12 Main St Apt 4"},
        {"12 Main St\r\nApt 4", "12 Main St Apt 4"},
        {"12 Main St\nApt 4", "12 Main St Apt 4"},
        {"12 Main St\rApt 4", "12 Main St Apt 4"},
        {"12 Main St\r\n\r\nApt 4", "12 Main St  Apt 4"},
        {"12 Main St\u2028Apt 4\u2029", "12 Main St Apt 4 "},
        {"\v\f\u0085", "   "},
        {"no break", "no break"},
    };
    MergeFile merge{{"Contact_Name", "Address", "City"}, {}};
    for (const auto& c : cases) merge.records << QStringList{"Ann", QString::fromUtf8(c.stored), "Springfield"};
    ASSERT_TRUE(WriteMergeFile(Path("MMD.txt"), merge));
    QFile file(Path("MMD.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count('\n'), qsizetype(std::size(cases)) + 1) << "one line a record";
    EXPECT_EQ(bytes.count('\t'), 2 * (qsizetype(std::size(cases)) + 1)) << "two separators a line";
    const auto read = ReadMergeFile(Path("MMD.txt"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->records.size(), qsizetype(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].written);
        EXPECT_EQ(read->Field(i, "Address"), QString::fromUtf8(cases[i].written));
        EXPECT_EQ(read->Field(i, "City"), "Springfield");
    }
}

TEST_F(MergeFileTest, EachRecordIsDrawnCentredInItsOwnLabel) {
    // Two used positions, then 31 labels: the last four on a second sheet.
    MergeFile merge{{"Barcode", "Description", "Price"}, {}};
    merge.records << QStringList{" ", " ", " "} << QStringList{" ", " ", " "};
    for (int i = 1; i <= 31; ++i)
        merge.records << QStringList{QStringLiteral("*I%1*").arg(i), QStringLiteral("Item%1").arg(i),
                                     QStringLiteral("$%1.00").arg(i)};
    const LabelLayout layout = {{"Barcode", "IDAutomationHC39M", 10}, {"Description", "Arial", 12}, {"Price", "Arial", 9}};
    const QString pdf = Path("sheet.pdf");
    {
        QPdfWriter writer(pdf);
        PaintLabelSheets(writer, *FindLabelProduct("5160"), layout, merge);
    }
    const QList<PdfWord> words = PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/setup";
    for (int i : {1, 2, 28, 29, 31}) {
        SCOPED_TRACE(i);
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const PdfWord& w) { return w.text == QStringLiteral("Item%1").arg(i); });
        ASSERT_NE(it, words.end());
        const LabelPlace place = PlaceOfLabel(*FindLabelProduct("5160"), i + 1);
        EXPECT_EQ(it->page, place.sheet);
        const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
        EXPECT_NEAR(it->box.center().x(), label.center().x(), 1) << "centred across the label";
        // Under the barcode's line (10 pt and a quarter), on the label.
        EXPECT_GT(it->box.top(), label.top() + 10);
        EXPECT_LT(it->box.bottom(), label.top() + 12.5 + 16);
        const auto price = std::find_if(words.begin(), words.end(),
                                        [&](const PdfWord& w) { return w.text == QStringLiteral("$%1.00").arg(i); });
        ASSERT_NE(price, words.end());
        EXPECT_GT(price->box.top(), it->box.top()) << "the price under the description";
    }
    EXPECT_EQ(std::max_element(words.begin(), words.end(), [](auto& a, auto& b) { return a.page < b.page; })->page, 1);
}

// A line too long for its label wraps onto further rows at its size; the
// label's text gets smaller only when the rows do not fit its height; no
// word loses its ends to the label's edges.
TEST_F(MergeFileTest, ALongLineWrapsBeforeItShrinksAndStaysWhole) {
    const struct {
        const char* what;
        QStringList lines;
        bool smaller;  // the text drawn below its size
    } cases[] = {
        {"wrapped at its size", {"Bob B Stone", "12 Long Street with a very very long name indeed Apartment 1234", "Salem"}, false},
        {"smaller when the rows fill the label",
         {"Bob B Stone", "12 Long Street with a very very long name indeed and a second floor Apartment 1234 "
                         "behind the old mill by the river",
          "Salem", "USA", "555-0101"},
         true},
        {"one word wider than the label", {"Bob", "Ødegaard-Lastrow-Christiansen-Ravnsborg-Kjeldsen", "Salem"}, false},
    };
    const LabelProduct product = *FindLabelProduct("5160");
    const LabelPlace place = PlaceOfLabel(product, 0);
    const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
    double atSize = 0;  // a word's height at 10 points
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeFile merge{{}, {c.lines}};
        LabelLayout layout;
        for (int i = 0; i < c.lines.size(); ++i) {
            merge.fields << QStringLiteral("F%1").arg(i);
            layout << LabelLine{QStringLiteral("F%1").arg(i), "Arial", 10};
        }
        const QString pdf = Path("long.pdf");
        {
            QPdfWriter writer(pdf);
            PaintLabelSheets(writer, product, layout, merge);
        }
        const QList<PdfWord> words = PdfWords(pdf);
        QStringList read;
        for (const PdfWord& w : words) {
            read << w.text;
            EXPECT_TRUE(label.contains(w.box)) << w.text.toStdString() << " whole on the label";
        }
        EXPECT_EQ(read.join(""), c.lines.join("").remove(' ')) << "every word, none cut";
        // Every line alike: at its size of 10 points, or all smaller.
        if (!c.smaller && atSize == 0) atSize = words.first().box.height();
        for (const PdfWord& w : words) {
            if (c.smaller)
                EXPECT_LT(w.box.height(), atSize * 0.95) << w.text.toStdString();
            else
                EXPECT_NEAR(w.box.height(), atSize, 0.5) << w.text.toStdString() << " wrapped, not shrunk";
        }
    }
}

// A word longer than a label's row, with no place to break, is broken
// inside it as on every other printout: each row but the last of it ends in
// a hyphen, and the pieces read as the word, whole on the label.
TEST_F(MergeFileTest, AWordLongerThanTheLabelIsBrokenWithAHyphen) {
    const QString word = "Schokoladenbuttercremetortenstueckchenverpackung";
    MergeFile merge{{"F0", "F1"}, {{"Bob", word}}};
    const LabelLayout layout = {{"F0", "Arial", 10}, {"F1", "Arial", 10}};
    const LabelProduct product = *FindLabelProduct("5160");
    const LabelPlace place = PlaceOfLabel(product, 0);
    const QRectF label(place.box.topLeft() * 72, place.box.size() * 72);
    const QString pdf = Path("word.pdf");
    {
        QPdfWriter writer(pdf);
        PaintLabelSheets(writer, product, layout, merge);
    }
    QStringList pieces;
    for (const PdfWord& w : PdfWords(pdf)) {
        EXPECT_TRUE(label.contains(w.box)) << w.text.toStdString() << " whole on the label";
        if (w.text != "Bob") pieces << w.text;
    }
    ASSERT_GE(pieces.size(), 2) << pieces.join(' ').toStdString();
    QString read;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        EXPECT_EQ(pieces[i].endsWith('-'), !last) << pieces[i].toStdString();
        read += last ? pieces[i] : pieces[i].chopped(1);
    }
    EXPECT_EQ(read.toStdString(), word.toStdString());
}

// A barcode wider than its label is narrowed to the label's width, its bars
// no narrower than a scanner reads, and one taller than what the label's
// text leaves is made shorter, the text keeping its size: every bar on the
// label, read back as its number from the drawn sheet, the text under it.
TEST_F(MergeFileTest, ABarcodeIsNarrowedAndShortenedToItsLabel) {
    constexpr int kDpi = 400;
    const LabelProduct product = *FindLabelProduct("5160");
    double textHeight = 0;
    for (const double points : {10.0, 30.0, 2160.0}) {
        SCOPED_TRACE(points);
        MergeFile merge{{"Barcode", "Description"}, {{"*000000000001*", "Cola"}, {"*000000000001*", "Tea"}}};
        const LabelLayout layout = {{"Barcode", "IDAutomationHC39M", points}, {"Description", "Arial", 10}};
        const QString pdf = Path("bars.pdf");
        {
            QPdfWriter writer(pdf);
            PaintLabelSheets(writer, product, layout, merge);
        }
        const QImage page = test::PdfPageImage(pdf, 0, kDpi);
        ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is installed by scripts/setup";
        QStringList read;
        for (const PdfWord& w : PdfWords(pdf)) {
            read << w.text;
            // The bars give way before the text does.
            if (textHeight == 0) textHeight = w.box.height();
            EXPECT_NEAR(w.box.height(), textHeight, 0.2) << w.text.toStdString() << " at its size";
        }
        EXPECT_EQ(read, (QStringList{"Cola", "Tea"}));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const QRectF box = PlaceOfLabel(product, i).box;  // inches
            const int y = int((box.top() + 0.05) * kDpi);
            EXPECT_EQ(test::DecodeCode39Row(page, y, int((box.left() - 0.1) * kDpi), int((box.right() + 0.1) * kDpi)),
                      "*000000000001*");
        }
        // No ink beside the labels or between them.
        const QRectF first = PlaceOfLabel(product, 0).box, second = PlaceOfLabel(product, 1).box;
        EXPECT_FALSE(test::InkIn(page, QRectF(0, first.top(), first.left() - 0.01, first.height()), kDpi));
        EXPECT_FALSE(test::InkIn(page, QRectF(first.right() + 0.01, first.top(), second.left() - first.right() - 0.02,
                                              first.height()), kDpi));
        EXPECT_FALSE(test::InkIn(page, QRectF(first.left(), first.bottom() + 0.01, first.width(), 0.08), kDpi))
            << "nothing under the label";
    }
}

// An item number that Code 39 cannot hold still gets its label: the number
// is printed as text where the symbol would be.
TEST_F(MergeFileTest, ABarcodeCode39CannotHoldShowsItsNumber) {
    MergeFile merge{{"Barcode", "Description"}, {{"*ÉCLAIR-1*", "Eclair"}, {"*A1*", "Cola"}}};
    const LabelLayout layout = {{"Barcode", "IDAutomationHC39M", 12}, {"Description", "Arial", 10}};
    const QString pdf = Path("codes.pdf");
    {
        QPdfWriter writer(pdf);
        PaintLabelSheets(writer, *FindLabelProduct("5160"), layout, merge);
    }
    QStringList read;
    for (const PdfWord& w : PdfWords(pdf)) read << w.text;
    EXPECT_EQ(read, (QStringList{QString::fromUtf8("ÉCLAIR-1"), "Eclair", "Cola"})) << "A1 is a symbol, not text";
}

// What the program wrote is read back with every letter as stored, by this
// run or a later one (the file written by another process); a file another
// program changed is read as it stands.
TEST_F(MergeFileTest, AMergeFileIsReadBackAsStoredAlsoAfterARestart) {
    const QString data = dir_.filePath("data");
    QProcess writer;
    writer.start(HELPER_write_document, {data, "merge"});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitCode(), 0);
    const QString path = data + "/CMM.txt";
    auto read = ReadMergeFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Field(0, "Contact_Name"), QString::fromUtf8("Łukasz Dvořák"));
    EXPECT_EQ(read->Field(0, "City"), QString::fromUtf8("Hà Nội"));
    EXPECT_EQ(RecordsNarrowedByCodePage(*read).size(), read->records.size());

    MergeFile merge{{"Contact_Name", "City"}, {{QString::fromUtf8("Łukasz Dvořák"), QString::fromUtf8("Hà Nội")}}};
    ASSERT_TRUE(WriteMergeFile(Path("MMD.txt"), merge));
    read = ReadMergeFile(Path("MMD.txt"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records, merge.records);
    WriteBytes("MMD.txt", "Contact_Name\tCity\r\nAnn Lee\tSalem\r\n");
    read = ReadMergeFile(Path("MMD.txt"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Field(0, "Contact_Name"), "Ann Lee");
    EXPECT_TRUE(RecordsNarrowedByCodePage(*read).isEmpty());
}

// A position skipped as used gets no ink, whatever the style of its lines:
// no underline or strike-through of a blank field, no symbol for a blank
// code.
TEST_F(MergeFileTest, ABlankFieldDrawsNothingWhateverItsStyle) {
    LabelLayout layout = {{"Line1", "Arial", 12}, {"Line2", "Arial", 12}, {"Line3", "Times New Roman", 14},
                          {"Line4", "IDAutomationHC39M", 12}};
    layout[0].strikeOut = true;
    layout[1].underline = true;
    layout[2].bold = layout[2].italic = layout[2].underline = true;
    layout[2].colour = Qt::red;
    MergeFile merge{{"Line1", "Line2", "Line3", "Line4"}, {}};
    for (int i = 0; i < 3; ++i) merge.records << QStringList{" ", " ", " ", " "};
    merge.records << QStringList{"STRUCK", "UNDER", "ALL", "*C1*"};
    const QString pdf = Path("used.pdf");
    {
        QPdfWriter writer(pdf);
        PaintLabelSheets(writer, *FindLabelProduct("5160"), layout, merge);
    }
    constexpr int kDpi = 100;
    const QImage page = test::PdfPageImage(pdf, 0, kDpi);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is installed by scripts/setup";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(test::InkIn(page, PlaceOfLabel(*FindLabelProduct("5160"), i).box, kDpi), i == 3);
    }
}

// The label sheet printed into a PDF file: written whole under the name the
// printer was given, owner-only, never over another file; a preview's
// drawing writes nothing.
TEST_F(MergeFileTest, ASheetPrintedToAFileIsWrittenWholeUnderItsName) {
    const MergeFile merge{{"Name"}, {{"Ann"}, {"Bob"}}};
    const LabelLayout layout = {{"Name", "Arial", 10}};
    const LabelProduct product = *FindLabelProduct("5160");
    const QString folder = Path("print");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteBytes("print/labels.pdf", "someone else's");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "/labels.pdf");

    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter* p) { EXPECT_TRUE(PrintLabelSheets(*p, product, layout, merge)); });
    preview.updatePreview();
    QCoreApplication::processEvents();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"labels.pdf"}) << "a preview writes nothing";

    preview.print();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"labels-2.pdf", "labels.pdf"}));
    QStringList words;
    for (const PdfWord& w : PdfWords(folder + "/labels-2.pdf")) words << w.text;
    EXPECT_EQ(words, (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(QFile(folder + "/labels-2.pdf").permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(printer.outputFileName(), folder + "/labels.pdf") << "the name given, for the next print";
    QFile theirs(folder + "/labels.pdf");
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), "someone else's");
}

}  // namespace
}  // namespace qv
