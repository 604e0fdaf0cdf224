#pragma once
// The printer: the installed printers, the current one, and what every print
// job does with it (font, position in twips, text, lines, pictures, pages,
// end of document), drawn on a QPaintDevice: a PDF file (of our own PDF
// printers, or one handed whole to a system printer's queue at its end), or
// in tests a recording device that keeps what was printed.
//
// Positions and sizes are twips (1440 to the inch) inside the printable area:
// x = 0, y = 0 is its top left corner, as the printer reports the margins it
// cannot print on, and the scale width and height are its size.
// A document begins with the first output after EndDoc (or the printer's
// choice), an empty line too, and ends with EndDoc, which sends it: one empty
// page when nothing was drawn on it. A printer only set up (its font, its
// position) and ended sends nothing.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/code39.h"

class QIODevice;
class QPainter;
class QPaintEngine;
class QWidget;

namespace qv {

class PendingFile;

// Our own printers, last in the list of installed printers: PDF files under
// <data folder>/print/. The receipt one is an 80 mm roll: its pages are up to
// a metre long, and each comes out as long as what was printed on it. The
// page one is a full Letter or A4 sheet, as the system's locale measures.
// Both keep a quarter-inch margin all round, as a common office printer
// does, so that a PDF shows the ink where the paper copy will have it.
inline constexpr const char* ReceiptPdfPrinterName = "Receipt (PDF)";
inline constexpr const char* PagePdfPrinterName = "Page (PDF)";

// The system's printers sorted by name, then the two PDF printers. A task's
// printer is stored as its position in this list.
QStringList InstalledPrinters();
bool IsPdfPrinter(const QString& name);
QString PrintFolder();  // <data folder>/print

// Why a printout did not reach `printer`, as the end of a sentence: it is
// not there, and the PDF file `kept` holds the printout instead (when one
// was written).
QString NotThere(const QString& printer, const QString& kept);
// `why` a printout did not come out, and that the PDF file `kept` holds it
// instead, to be printed from there.
QString KeptIn(const QString& why, const QString& kept);

class RecordingPaintDevice;

// The largest point size a printed font takes (a line 30 inches high); a
// larger size draws nothing a page can hold and makes a PDF unreadable.
inline constexpr double kLargestFontSize = 2160;

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Makes the named printer (one of InstalledPrinters()) current; a
    // document in progress is ended first. False, and nothing changes, for a
    // name not in the list.
    bool Select(const QString& name);
    // Makes the named printer current; when it is not installed, `standIn`
    // (one of our PDF printers) is made current in its place. A document the
    // stand-in ends is written to its PDF file and yet counts as one that did
    // not come out (see EndDoc): it never reached the printer it was meant
    // for, and Failure() names that printer and the file it went to.
    void SelectOrStandIn(const QString& name, const QString& standIn);
    // The printer the current one stands in for; empty when none.
    QString StandsInFor() const { return missing_; }
    QString DeviceName() const { return name_; }
    // False until a printer has been chosen with Select (the page PDF printer
    // is current then).
    bool Chosen() const { return chosen_; }

    // The name of the document in progress, or of the next one: the print
    // job's title, and what a PDF file of ours is named for ("PayCheck
    // Report" gives paycheck-report-<time>.pdf). Until it is set, and again
    // after each EndDoc, a PDF is named for its printer (receipt-<time>.pdf,
    // page-<time>.pdf).
    void SetDocName(const QString& name) { docName_ = name; }
    QString DocName() const { return docName_; }
    // The document in progress, or the next one, is the only copy of what it
    // prints: nothing else can print it again (a kitchen ticket). When its
    // queue does not take it (stopped, rejecting jobs, out of reach), it is
    // kept as a PDF file of the print folder, as for a queue that is gone,
    // and Failure() names the file. Until the document ends.
    void KeepIfNotPrinted() { keepIfNotPrinted_ = true; }

    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    double FontSize() const { return fontSize_; }  // points
    // Ignored unless above 0 and at most kLargestFontSize.
    void SetFontSize(double points);
    bool FontBold() const { return bold_; }
    void SetFontBold(bool bold);
    bool FontItalic() const { return italic_; }
    void SetFontItalic(bool italic);
    bool FontUnderline() const { return underline_; }
    void SetFontUnderline(bool underline);
    bool FontStrikethru() const { return strikeOut_; }
    void SetFontStrikethru(bool strikeOut);
    // The colour text is printed in (black until set).
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& colour);

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    // The printable area.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The whole sheet, margins included (twips): what a layout meant for a
    // sheet of paper asks of a printer.
    QSizeF PaperTwips() const;

    // Of `text` in the current font. In the barcode font, a text Code 39
    // holds is its bars' width as printed: narrowed to the printable width
    // when wider, down to bars a scanner still reads (Code39::WidthWithin);
    // one that cannot be read that narrow is printed as its text instead,
    // and measured so. The caller refuses such a barcode before printing
    // (BarcodeFitsWidth with the printable width).
    double TextWidth(const QString& text) const;
    // One line of the current font; a line of bars no higher than the
    // printable height.
    double TextHeight() const;
    // The longest beginning of `text` the current font prints no wider than
    // `width` twips; empty when not one character fits.
    QString FitText(const QString& text, double width) const;
    // `text` in lines no wider than `width` twips in the current font (see
    // WrapToWidth).
    QStringList WrapText(const QString& text, double width) const;

    // Prints `text` at the current position and ends the line: x goes to 0
    // and y down by one line, a new page's top past the page's end. A text
    // wider than the room from x to the paper's edge goes on over lines of
    // its own, each from that x: no printed text leaves the paper. Each line
    // is laid out as the screen shows its texts (IsolateRightToLeft). A line
    // of bars is drawn whole on the paper, as TextWidth measures it: one
    // wider than the room from x starts further left, at the paper's edge
    // at the furthest.
    void Print(const QString& text = QString());
    void Line(double x1, double y1, double x2, double y2);
    // At its own size in twips (15 to a screen pixel) unless a size is given.
    void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);
    void NewPage();  // position back to 0, 0
    // Ends the document, which sends it, and puts the position back to 0, 0.
    // A system printer's document is drawn into a hidden PDF file of the
    // print folder and handed to its queue only here, whole, as one job
    // titled with the document's name. False when the file could not be
    // written or the queue did not take it (nothing of it came out; see
    // Failure()), and when its printer was not there: a queue gone from the
    // server by now, or one a stand-in printed for (SelectOrStandIn); that
    // document is kept as a PDF file of the print folder, to be printed from
    // there, and Failure() names the file. True also when nothing was
    // printed.
    bool EndDoc();
    // Throws the document in progress away, as EndDoc would end it: nothing
    // of it is written or sent, on any printer.
    void AbortDoc();
    // True from a document's first output to its EndDoc or AbortDoc.
    bool InDocument() const;
    // Why the last document that did not come out did not, as the end of a
    // sentence: 'the printer "Kitchen" is stopped'. Kept until another
    // document fails.
    QString Failure() const { return failure_; }
    // How many documents did not come out since the program started: a
    // printout of several documents compares it before and after.
    int Failures() const { return failures_; }
    // Why a document begun now would not come out, as Failure() words it:
    // a system printer's queue that is stopped or rejects jobs, or a print
    // server that cannot be reached, asked before anything is drawn, so that
    // a long printout is refused at once rather than after its last page.
    // Empty when it would be taken, and always for our PDF printers.
    QString Refusal() const;

    // Ends any document and goes back to the page PDF printer, Arial 10.
    void Reset();

    // A screen printed whole, at its size on the screen (15 twips to a
    // pixel), from the top left of a page of its own; one larger than the
    // printable area is drawn smaller, keeping its shape. It is drawn as the
    // screen draws itself, so its texts stay texts and its lines lines.
    void PrintForm(QWidget& screen);

private:
    friend class RecordingPaintDevice;
    struct Device;

    QPaintDevice* MetricsDevice() const;
    QPainter& Painter();  // starts the document when needed
    void Begin();         // the document begins, with nothing drawn yet
    // Draws on the page now, or, on the receipt PDF printer, when the
    // document ends and the page's length is known; `bottom` (twips) is how
    // far down the page the drawing reaches.
    void Paint(std::function<void(QPainter&)> draw, double bottom);
    QString WriteRollPdf(QString& error);  // the file's path
    bool Failed(const QString& why);       // false, with the reason kept
    bool SendToQueue(bool drawn);
    double ToDeviceX(double twips) const;
    double ToDeviceY(double twips) const;
    QSizeF PageTwips() const;
    QFont CurrentFont() const;
    bool BarcodeFont() const;
    // The bars `text` prints as in the current font: none for a text, and
    // for a barcode text whose bars the printable width cannot take readable.
    std::optional<Code39> DrawnCode(const QString& text) const;
    void DrawBarcode(const Code39& code);

    QString name_;
    QString docName_;
    bool keepIfNotPrinted_ = false;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool bold_ = false, italic_ = false, underline_ = false, strikeOut_ = false;
    QColor foreColor_ = Qt::black;
    double x_ = 0, y_ = 0;
    bool pageUsed_ = false;
    double pageBottom_ = 0;  // twips: how far down the page printing reached
    bool chosen_ = false;
    QString missing_;  // the printer a stand-in prints for
    QString failure_;
    int failures_ = 0;
    std::unique_ptr<Device> device_;
};

// The current printer, which every print job uses. Until a printer is chosen
// it is the page PDF printer.
Printer& CurrentPrinter();

// A print job's options, as a print dialog chose them: ("copies", "2").
using JobOptions = QList<QPair<QByteArray, QByteArray>>;

// Hands a whole PDF document, read from `pdf`, to a system printer's queue
// as one job titled `title`. An empty text when the queue took it; else why
// not, as the end of a sentence naming the printer ('the printer "Bar" is
// stopped'): a stopped queue is not given it.
// `gone` (when given) tells whether it was refused because the queue is not
// there.
QString SendPdfToQueue(const QString& queue, const QString& title, QIODevice& pdf, const JobOptions& options = {},
                       bool* gone = nullptr);

// Hands a PDF document drawn into a pending file of the print folder to a
// system printer's queue, as SendPdfToQueue does, once it is whole: not when
// its drawing failed (`drawn` false) or the file could not be written, which
// the text then says ('the file could not be written in ... (the disk is
// full)'). An empty text when the queue took it.
QString SendPendingPdf(PendingFile& pdf, bool drawn, const QString& queue, const QString& title,
                       const JobOptions& options = {}, bool* gone = nullptr);

// Sends `data` as a raw job (no filtering) to a system printer's queue;
// false when the queue cannot take it (a stopped queue neither: its jobs
// would come out whenever it is started).
bool PrintRaw(const QString& printerName, const QByteArray& data);

// ---- test seams -------------------------------------------------------------

// What a recording device kept, in twips; `document` counts ended documents
// before it, `page` the new pages within its document.
struct PrintedText {
    int document = 0, page = 0;
    QPointF pos;  // top left of the text's line
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false, underline = false, strikeOut = false;
    QColor colour = Qt::black;
};
struct PrintedLine {
    int document = 0, page = 0;
    QLineF line;
};
struct PrintedRect {  // a filled rectangle, such as a barcode's bar
    int document = 0, page = 0;
    QRectF rect;
};
struct PrintedPicture {
    int document = 0, page = 0;
    QRectF rect;
    QImage image;
};

// A paint device at 1440 dots to the inch, so its units are twips, that keeps
// every text run, line, filled rectangle and picture painted on it.
class RecordingPaintDevice : public QPaintDevice {
public:
    explicit RecordingPaintDevice(QSizeF pageTwips = QSizeF(12240, 15840));
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    QSizeF PageSize() const { return page_; }
    void SetPageSize(QSizeF pageTwips) { page_ = pageTwips; }
    void NewPage() { ++pageNumber; }
    void EndDocument();
    // The document in progress is forgotten, as if it had never begun.
    void AbandonDocument();
    void Clear();

    QList<PrintedText> texts;
    QList<PrintedLine> lines;
    QList<PrintedRect> rects;
    QList<PrintedPicture> pictures;
    int documentNumber = 0, pageNumber = 0;
    // The raw jobs PrintRaw was asked for: printer name and bytes.
    QList<QPair<QString, QByteArray>> rawJobs;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF page_;
    std::unique_ptr<QPaintEngine> engine_;
};

// Replaces the system's printers (before the two PDF ones); an empty optional
// gives them back.
void SetInstalledPrintersForTest(std::optional<QStringList> names);
// While on, every printer prints to the recorder (at its own page size) and
// raw jobs are kept there instead of sent. Turning it on or off clears it and
// forgets the current printer.
void RecordPrinting(bool on);
RecordingPaintDevice& PrintRecording();

}  // namespace qv
