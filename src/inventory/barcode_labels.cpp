// The barcode label screen: its design and load, the kept settings, the
// font sizes of the preview, the printing format, list mode and the list,
// and Back. Printing is in barcode_label_print.cpp.

#include "inventory/barcode_labels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>

#include "db/db_error.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "platform/code39.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/list_rows.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);

QLineEdit* MakeBox(QWidget* parent, const QString& text, int left, int top, int width, int height = 315) {
    auto* box = new QLineEdit(text, parent);
    Place(box, left, top, width, height);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, Qt::white);
    SetForeColor(box, Qt::black);
    return box;
}

ClickLabel* MakeText(QWidget* parent, const QString& text, int left, int top, int width, int height,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double points = 8.25) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, height, ScreenFont(kTahoma, points, true));
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

// A font size typed in a box: any number a screen font can take.
std::optional<double> FontSizeOf(const QString& text) {
    const auto n = BoxNumber(text);
    // Zero, negative sizes and anything above 1638 count as no size, just like text that is not a
    // number; 1638 itself passes.
    if (!n || *n <= 0 || *n > 1638) return std::nullopt;
    return n;
}

void SetFontSize(QLineEdit* box, const QString& sizeText) {
    // Text that gives no usable size changes nothing, so the preview keeps its last font while a
    // size box is emptied and typed again.
    if (const auto points = FontSizeOf(sizeText)) {
        // Works on a copy of the box's own font, so only the size changes: the barcode family
        // BuildPreview gives Text1 survives each change of size.
        QFont f = box->font();
        // Points become pixels at 96 to the inch against 72 points: 10 points give 13.33, rounded
        // to 13. A size such as 0.2 would round to 0, which Qt refuses as a pixel size, hence the
        // floor of 1.
        f.setPixelSize(std::max(1, int(std::lround(*points * 4 / 3))));
        box->setFont(f);
    }
}

// The load steps go on past a step that fails.
template <typename Step>
void PassOver(Step&& step) {
    // Only a DbError is swallowed, and whatever the step did before it stays done. Other
    // exceptions still leave the load.
    try {
        step();
    } catch (const DbError&) {
    }
}

}  // namespace

QString Form24::ItemPrompt() { return Tr(QStringLiteral("Choose an Item ID"), QStringLiteral("C.caii")); }

// ---- design -------------------------------------------------------------------

void Form24::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildSettings();
    BuildFormat();
    BuildList();
    BuildPreview();
    // Comes last because it uses the boxes, toggles, buttons and lists that the four builders
    // before it create.
    ConnectHandlers();
}

void Form24::BuildSettings() {
    QWidget* w = Window();
    // Each row ties a label and a box to their caption and first text, so the loop can create both
    // and store them through the member pointers. The table's order is the order on the screen.
    const struct {
        Ctl<ClickLabel>* label;
        Ctl<QLineEdit>* box;
        const char* caption;
        const char* text;
    } rows[] = {
        {&Label2, &Text5, "Size of barcode font :", ""},
        {&Label10, &Text4, "Size of description font :", ""},
        {&Label11, &Text6, "Size of price font :", ""},
        {&Label1, &Text7, "Number of labels needed for printing:", "1"},
        {&Label6, &Text8, "Vertical spacing between labels:", "1"},
    };
    // Rows start at 120 and step by 420, so the fifth stands at 1800 and its box ends at 2115,
    // clear of the format frame that starts at 2280. A sixth row would run into that frame.
    int top = 120;
    for (const auto& r : rows) {
        *r.label = MakeText(w, QString::fromLatin1(r.caption), 120, top, 3840, 315, Qt::AlignRight | Qt::AlignVCenter);
        *r.box = MakeBox(w, QString::fromLatin1(r.text), 4080, top, 1095);
        top += 420;
    }
    // Stays hidden. TranslateCaptions hands it to FitFrameCaption together with each frame whose
    // title it fits.
    ASF = MakeText(w, QStringLiteral("ASF"), 0, 0, 1000, 195);
    ASF->hide();
}

void Form24::BuildFormat() {
    QWidget* w = Window();
    auto* frame = new QGroupBox(QStringLiteral("Printing Format:"), w);
    Place(frame, 120, 2280, 5655, 1815);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Frame4 = frame;
    // An option is two pictures, one for chosen and one for not chosen. Which of them is hidden is
    // the whole state: no separate flag is kept, and SheetFormat() and ListMode() read it from
    // there.
    const PictureToggle column = MakePictureOption(frame, 120, 300, 255, 255);
    ImgOpt8 = column.on;
    ImgUnOpt8 = column.off;
    Label8 = MakeText(frame, QStringLiteral("One column of labels"), 450, 270, 5000, 315);
    Label7 = MakeText(frame, QStringLiteral("Prints directly to your label printer."), 450, 540, 5000, 255,
                      Qt::AlignLeft | Qt::AlignVCenter, 7.5);
    const PictureToggle sheet = MakePictureOption(frame, 120, 900, 255, 255);
    ImgOpt9 = sheet.on;
    ImgUnOpt9 = sheet.off;
    Label9 = MakeText(frame, QStringLiteral("Full Sheet"), 450, 870, 5000, 315);
    Label4 = MakeText(frame, QStringLiteral("Opens the sheet in a print preview, for different label formats."), 450,
                      1140, 5100, 255, Qt::AlignLeft | Qt::AlignVCenter, 7.5);
    Label5 = MakeText(frame, QStringLiteral("Label format:"), 120, 1440, 1300, 255, Qt::AlignRight | Qt::AlignVCenter);
    Text11 = MakeBox(frame, QStringLiteral("5160"), 1500, 1410, 855);
    Label12 = MakeText(frame, QStringLiteral("(Already used sheet?) Start at position:"), 2400, 1380, 2580, 375,
                       Qt::AlignRight | Qt::AlignVCenter, 7.5);
    Text9 = MakeBox(frame, QStringLiteral("1"), 5040, 1410, 495);

    const PictureToggle list = MakePictureCheckBox(w, 120, 4200, 255, 255);
    ImgChk4 = list.on;
    ImgUnChk4 = list.off;
    Label47 = MakeText(w, QStringLiteral("Add multiple products/items to this print job."), 450, 4170, 5300, 315);
}

void Form24::BuildList() {
    QWidget* w = Window();
    auto* frame = new QGroupBox(QStringLiteral("List of labels to be printed:"), w);
    // The frame shares its top, 4560, with the barcode preview box. It can only be shown after the
    // preview has moved down by kListModeGrowth: 4560 + 2375 = 6935, just below the frame's end at
    // 6815.
    Place(frame, 120, 4560, 5655, 2255);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Frame1 = frame;
    auto* combo = new QComboBox(frame);
    // Must be set before setEditText, which has no effect on a combo box without an edit line. A
    // number can then be typed as well as picked, and NoInsert keeps typed text out of the
    // choices.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Its width stays as designed: measuring 100,000 item numbers would stall
    // the screen.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // FillItemChoice and ImgChk4_Click cast the combo box's model to QStringListModel without a
    // check, so the model has to stay of this type.
    combo->setModel(new QStringListModel(combo));
    combo->setFont(ScreenFont(kTahoma, 9.75, true));
    Place(combo, 120, 300, 2400, 345);
    // Has to match the English text of ItemPrompt(), since Command1_Click compares the two to tell
    // that nothing was chosen.
    combo->setEditText(QStringLiteral("Choose an Item ID"));
    Combo1 = combo;
    Label15 = MakeText(frame, QStringLiteral("Number of labels needed for printing:"), 2580, 270, 2340, 405,
                       Qt::AlignRight | Qt::AlignVCenter, 7.5);
    Text10 = MakeBox(frame, QStringLiteral("1"), 4980, 300, 495);
    auto button = [frame](const QString& text, int left) {
        auto* b = new QPushButton(text, frame);
        Place(b, left, 780, 1095, 375);
        b->setFont(ScreenFont(kTahoma, 8.25, true));
        return b;
    };
    Command1 = button(QStringLiteral("Add"), 120);
    Command9 = button(QStringLiteral("Clear"), 1320);
    Label14 = MakeText(frame, QStringLiteral("Item ID"), 2640, 720, 1815, 255);
    Label13 = MakeText(frame, QStringLiteral("Qty."), 4500, 720, 1035, 255);
    auto list = [frame](int left, int width) {
        auto* l = new QListWidget(frame);
        Place(l, left, 1000, width, 1135);
        l->setFont(ScreenFont(kTahoma, 8.25, true));
        return l;
    };
    // List1 and List2 are parallel: row i of one holds the item number and row i of the other its
    // quantity. Whatever adds or removes a row must do it in both.
    List1 = list(2640, 1815);
    List2 = list(4500, 1035);
    // Lines are selected in List1 alone, so the two lists cannot show different selections.
    List2->setSelectionMode(QAbstractItemView::NoSelection);
    List3 = list(0, 0);
    List4 = list(0, 0);
    List3->hide();
    List4->hide();
    // The screen starts outside list mode, in step with the unticked picture that Form_Load shows.
    frame->hide();
}

void Form24::BuildPreview() {
    QWidget* w = Window();
    Text1 = MakeBox(w, QStringLiteral(" "), 240, 4560, 5415, 615);
    Text2 = MakeBox(w, QStringLiteral(" "), 240, 5235, 5415, 375);
    Text3 = MakeBox(w, QStringLiteral(" "), 240, 5670, 5415, 375);
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get()}) {
        box->setAlignment(Qt::AlignCenter);
        // Replaces the font MakeBox gave. The size boxes change these sizes later through
        // SetFontSize.
        box->setFont(ScreenFont(QStringLiteral("Arial"), 10));
    }
    // Without a barcode font installed the box shows the text itself, as
    // the load message tells; the printer draws the symbol.
    QFont barcode = Text1->font();
    barcode.setFamily(QString::fromLatin1(BarcodeFontName));
    Text1->setFont(barcode);
    Label3 = MakeText(w,
                      QStringLiteral("Depending on your printer's settings, the above preview window may not reflect "
                                     "the exact printed size of the barcode label."),
                      240, 6105, 5415, 435, Qt::AlignCenter, 7.5);
    // Fills three members: the two button pictures and the caption over them. MoveForListMode has
    // to move all three together.
    MakeCaptionedButton(w, {1200, 6660}, QStringLiteral("Print Label(s)"), ImgCom6, ClkImgCom6, Label34,
                        [this] { ImgCom6_Click(); });
    MakeCaptionedButton(w, {3600, 6660}, QStringLiteral("< Back"), ImgCom1, ClkImgCom1, Label35,
                        [this] { ImgCom1_Click(); });
}

void Form24::ConnectHandlers() {
    OnChange(Text4, [this] { Text4_Change(); });
    OnChange(Text5, [this] { Text5_Change(); });
    OnChange(Text6, [this] { Text6_Change(); });
    MakeKeyboardTargets({Text4, Text5, Text6, Text7, Text8, Text9, Text11});
    // Of the two format options only the pictures for "not chosen" react, so a click on the chosen
    // one changes nothing. List mode is a check box and needs a handler on both of its pictures.
    OnClick(ImgUnOpt8, [this] { ImgUnOpt8_Click(); });
    OnClick(ImgUnOpt9, [this] { ImgUnOpt9_Click(); });
    OnClick(ImgUnChk4, [this] { ImgUnChk4_Click(); });
    OnClick(ImgChk4, [this] { ImgChk4_Click(); });
    OnClick(Command1, [this] { Command1_Click(); });
    OnClick(Command9, [this] { Command9_Click(); });
    // The two lists scroll together.
    QScrollBar* one = List1->verticalScrollBar();
    QScrollBar* two = List2->verticalScrollBar();
    // The two connections do not chase each other: setValue signals only a real change, so the
    // answer coming back with the same value ends it. The lists need equal row counts, as a
    // shorter one would clamp the value and pull the other back.
    QObject::connect(one, &QScrollBar::valueChanged, two, &QScrollBar::setValue);
    QObject::connect(two, &QScrollBar::valueChanged, one, &QScrollBar::setValue);
}

// ---- load -----------------------------------------------------------------------

void Form24::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    // Comes before the defaults below, which then repair whatever the stored text left empty or
    // unreadable. If the read fails, the design texts go through the same checks.
    PassOver([this] { LoadSettings(); });
    // Asks only for a number, not for a usable size. The range is checked by FontSizeOf when the
    // size is applied.
    for (QLineEdit* box : {Text4.get(), Text5.get(), Text6.get()})
        if (!BoxNumber(box->text().trimmed())) box->setText(QStringLiteral("10"));
    for (QLineEdit* box : {Text7.get(), Text8.get()})
        if (!BoxNumber(box->text().trimmed())) box->setText(QStringLiteral("1"));
    // The label product is taken as text, so only a blank one is replaced.
    if (Text11->text().trimmed().isEmpty()) Text11->setText(QStringLiteral("5160"));
    // Gives the barcode line the size now standing in Text5; with the default of 10 that is 13
    // pixels.
    Text5_Change();
    // Each load starts with one column of labels and list mode off. Neither choice is among the
    // settings ImgCom1_Click stores.
    ImgOpt8->show();
    ImgUnOpt8->hide();
    ImgOpt9->hide();
    ImgUnOpt9->show();
    ImgChk4->hide();
    ImgUnChk4->show();
    // One sentence: its lines are broken where the message box's width
    // wants them, not in mid-sentence.
    const QString blank = QStringLiteral(" ");
    MsgBox(LanguageIsEnglish()
               ? QStringLiteral("If you do not see barcodes initially in the label(s) shown on your screen, not a "
                                "problem, this only means your PC is missing a barcode font, but your printer will "
                                "still print barcodes on the labels if you have a printer that is capable of printing "
                                "barcodes.")
               : Phrase(QStringLiteral("I.IYDN")) + blank + Phrase(QStringLiteral("KtoN.NAP")) + blank +
                     Phrase(QStringLiteral("UtoZ.WSP")),
           vbInformation, QStringLiteral("Restaurant Quorvel"));
}

void Form24::LoadSettings() {
    auto t = OpenLocalSetup();
    // Without a Setup row the text is empty, the same as a row with nothing stored.
    const QString stored = t->Eof() ? QString() : t->Text(QStringLiteral("barcodefont"));
    t.Close();
    if (stored.isEmpty()) return;  // no parts at all: every box keeps its design text
    const QStringList parts = stored.split(QLatin1Char('/'));
    // This order is the storage format and must match the joining in ImgCom1_Click.
    // "10/24/12/1/5/5160" sets description size 10, barcode size 24, price size 12, 1 label,
    // spacing 5 and product 5160. A shorter text such as "10/24" sets the first two boxes and
    // leaves the rest; parts after the sixth are ignored.
    QLineEdit* boxes[] = {Text4, Text5, Text6, Text7, Text8, Text11};
    for (int i = 0; i < 6 && i < parts.size(); ++i) boxes[i]->setText(parts[i]);
}

void Form24::TranslateCaptions() {
    auto p = [](const char* key) { return Phrase(QString::fromLatin1(key)); };
    const QString colon = QStringLiteral(":");
    Frame1->setTitle(p("L2.LOLT") + colon);
    // Uses the phrase key of ItemPrompt(), so that Command1_Click still recognises the prompt in
    // another language.
    Combo1->setEditText(p("C.caii"));
    Label2->setText(p("S.SOBF") + colon);
    Label10->setText(p("S.SODF") + colon);
    Label11->setText(p("S.SOPF") + colon);
    Label1->setText(p("KtoN.NOL") + colon);
    Label15->setText(p("KtoN.NOL") + colon);
    Label6->setText(p("UtoZ.VSB") + colon);
    Frame4->setTitle(p("PmtoR.printingFormat"));
    Label8->setText(p("O.OCO"));
    Label9->setText(p("FtoH.FullSheet"));
    Label7->setText(p("PmtoR.Printsdirectly"));
    Label4->setText(p("DtoE.Does"));
    Label5->setText(p("KtoN.Label") + colon);
    Label3->setText(p("DtoE.Depending"));
    Label34->setText(p("PmtoR.PrintLabel"));
    Label35->setText(QStringLiteral("<") + p("AtoB.Back"));
    Label12->setText(QStringLiteral("(") + p("AtoB.AUS") + QStringLiteral("?) ") + p("S.SAP") + colon);
    Label13->setText(p("PmtoR.qty"));
    Label14->setText(p("I.ItemID"));
    Label47->setText(p("AtoB.AMPI") + QStringLiteral("."));
    // Fitting follows after the texts are set, because it has to work on the translated captions.
    // A label given a translation above belongs in this list too.
    for (QLabel* l : {Label15.get(), Label47.get(), Label14.get(), Label13.get(), Label12.get(), Label2.get(),
                      Label10.get(), Label11.get(), Label1.get(), Label6.get(), Label8.get(), Label9.get(),
                      Label7.get(), Label4.get(), Label5.get(), Label3.get(), Label34.get(), Label35.get()})
        FitCaption(l);
    FitFrameCaption(Frame4, ASF);
    FitFrameCaption(Frame1, ASF);
}

// ---- settings boxes -----------------------------------------------------------

void Form24::Text4_Change() { SetFontSize(Text2, Text4->text()); }
// The numbers do not pair up: Text4 sizes Text2 (description), Text5 sizes Text1 (barcode) and
// Text6 sizes Text3 (price).
void Form24::Text5_Change() { SetFontSize(Text1, Text5->text()); }
void Form24::Text6_Change() { SetFontSize(Text3, Text6->text()); }

// Swaps both pairs at once, so that exactly one option shows as chosen. From here SheetFormat() is
// false.
void Form24::ImgUnOpt8_Click() {
    ImgOpt8->show();
    ImgUnOpt8->hide();
    ImgOpt9->hide();
    ImgUnOpt9->show();
}

// The mirror of ImgUnOpt8_Click: SheetFormat() is true afterwards.
void Form24::ImgUnOpt9_Click() {
    ImgOpt9->show();
    ImgUnOpt9->hide();
    ImgOpt8->hide();
    ImgUnOpt8->show();
}

// ---- list mode ------------------------------------------------------------------

void Form24::MoveForListMode(int by) {
    // `by` is in twips, positive to make room for the list frame and negative to take it back.
    Resize(Width(), Height() + by);
    // Everything below the list frame's top must be named here, down to both pictures and the
    // caption of each button. A control left out would stay behind and overlap the frame.
    for (QWidget* c : {static_cast<QWidget*>(Text1.get()), static_cast<QWidget*>(Text2.get()),
                       static_cast<QWidget*>(Text3.get()), static_cast<QWidget*>(Label3.get()),
                       static_cast<QWidget*>(Label34.get()), static_cast<QWidget*>(Label35.get()),
                       static_cast<QWidget*>(ImgCom6.get()), static_cast<QWidget*>(ImgCom1.get()),
                       static_cast<QWidget*>(ClkImgCom6.get()), static_cast<QWidget*>(ClkImgCom1.get())})
        c->move(c->x(), c->y() + TwipsToPixels(by));
    // The height has changed, so the window is centred anew.
    CenterForm(*this);
}

void Form24::ImgUnChk4_Click() {
    ImgUnChk4->hide();
    ImgChk4->show();
    Frame1->show();
    MoveForListMode(kListModeGrowth);
    // Last because it reads the database: the toggle, frame and layout already agree if the query
    // fails. The numbers are read on each entry, so items added since the last one appear.
    FillItemChoice();
}

void Form24::ImgChk4_Click() {
    ImgChk4->hide();
    ImgUnChk4->show();
    // Only the frame is hidden. The lines in List1 and List2 stay and are there again when list
    // mode is switched back on.
    Frame1->hide();
    MoveForListMode(-kListModeGrowth);
    auto* model = static_cast<QStringListModel*>(Combo1->model());
    // Drops the item numbers, which the next entry into list mode reads afresh.
    model->setStringList({});
    // The edit line is left empty rather than with the prompt; Command1_Click turns both away.
    Combo1->setEditText(QString());
}

// Every item number, in stored order, read in one query and handed to the
// combo box's model at once.
void Form24::FillItemChoice() {
    QStringList ids;
    {
        auto t = OpenInventory();
        const auto rows = t.db().SelectRows(QStringLiteral("SELECT ItemID FROM Inventory ORDER BY rowid"));
        ids.reserve(rows.size());
        for (const QVariantList& row : rows) ids << row.value(0).toString();
    }
    // Resetting the model and the index can blank the edit line, so the text is kept aside and put
    // back last. The index of -1 leaves no item chosen, where the first number might otherwise
    // seem picked.
    const QString text = Combo1->currentText();
    auto* model = static_cast<QStringListModel*>(Combo1->model());
    model->setStringList(ids);
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(text);
}

// ---- the list ---------------------------------------------------------------------

void Form24::Command1_Click() {
    const QString item = Combo1->currentText().trimmed();
    // A quantity BoxCount does not accept, an empty number or the untouched prompt ends the click
    // without a message.
    if (!BoxCount(Text10->text()) || item.isEmpty() || item == ItemPrompt()) return;
    // Both sides go through KeyOf, so spellings it makes equal count as the same item. A repeated
    // number leaves the line and its quantity as they were; to change a quantity, the line is
    // removed and added again.
    for (int i = 0; i < List1->count(); ++i)
        if (KeyOf(List1->item(i)->text()) == KeyOf(item)) return;
    // A label is for an item: a number no item has would print a barcode
    // with no description and no price.
    bool stored = false;
    {
        // The block ends the table's life before the message box below waits for the user.
        auto t = OpenInventory();
        stored = t->FindFirstKey(QStringLiteral("ItemID"), item);
    }
    if (!stored) {
        MsgBox(QStringLiteral("No item has the item number \"%1\": it was not added to the list.").arg(item),
               vbCritical, QStringLiteral("Barcode Labels"));
        return;
    }
    // Both lists get their row together, after every check has passed, which keeps the row numbers
    // paired. The quantity is kept as trimmed text.
    List1->addItem(item);
    List2->addItem(Text10->text().trimmed());
}

// Both lists are handed over, so a number and its quantity go together; a row taken from one alone
// would shift every later quantity to the wrong item.
void Form24::Command9_Click() { RemoveSelectedOrAll(List1, {List1, List2}); }

// ---- Back -------------------------------------------------------------------------

void Form24::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // With no number as the barcode size nothing is written, and the settings stored earlier stay.
    // The other boxes are stored as typed; Form_Load puts defaults where a number is needed and
    // missing.
    if (BoxNumber(Text5->text())) {
        const QString slash = QStringLiteral("/");
        auto t = OpenLocalSetup();
        // The row is opened for editing, changed and then written by Update; the new text does not
        // reach the table before that.
        t->Edit();
        t->SetValue(QStringLiteral("barcodefont"), Text4->text() + slash + Text5->text() + slash + Text6->text() +
                                                        slash + Text7->text() + slash + Text8->text() + slash +
                                                        Text11->text());
        t->Update();
        t.Close();
    }
    // Outside the condition, so Back closes the screen whether or not the settings were stored.
    Unload();
}

}  // namespace qv
