// Captions in a language whose words are twice as long as the English ones
// stay inside the boxes the screens give them: never over a neighbour, a
// button's caption on its button (a command button's off its edges), every
// one inside its window. Captions that fit look pixel for pixel as in
// English.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <functional>

#include "accounting/register_screen.h"
#include "accounting/report_screen.h"
#include "appointments/appointment_book.h"
#include "appointments/waiting_list.h"
#include "coupons/coupon_designer.h"
#include "coupons/coupon_printing.h"
#include "coupons/coupon_rules_screen.h"
#include "customers/customer_grid.h"
#include "customers/mailing_list.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "history/invoice_history.h"
#include "history/invoice_lines.h"
#include "inventory/barcode_labels.h"
#include "inventory/inventory_grids.h"
#include "inventory/item_editor.h"
#include "mainscreen/form1.h"
#include "menueditor/menu_editors.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "reports/close_register_form.h"
#include "reports/customized_reports_form.h"
#include "reports/profit_report_form.h"
#include "reports/report_texts.h"
#include "reports/traffic_report_form.h"
#include "staff/employee_grid.h"
#include "staff/paycheck_form.h"
#include "staff/security_form.h"
#include "staff/time_clock_grid.h"
#include "support/screen_fixture.h"
#include "support/stored_fields.h"
#include "tables/floor_designer.h"
#include "tables/phone_orders.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/click_label.h"
#include "ui/column_headings.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/screen.h"

namespace qv {
namespace {

struct ScreenCase {
    const char* name;
    std::function<Screen&()> open;
};

template <typename Form>
Screen& Opened() {
    Form& f = screen<Form>();
    f.Show();
    return f;
}

// The screens whose captions ran past their boxes in a longer language.
const ScreenCase kScreens[] = {
    {"coupon designer", Opened<Form59>},   {"coupon printing", Opened<PrintCoupons>},
    {"traffic report", Opened<Form12>},    {"customized reports", Opened<Form25>},
    {"item editor", Opened<Form2>},        {"order-menu editor", Opened<Form38>},
    {"quick-menu editor", Opened<Form37>}, {"pickup and delivery", Opened<Form55>},
    {"barcode labels", Opened<Form24>},    {"mailing list", Opened<Form64>},
    {"coupon rules", Opened<CouponRules>}, {"checkbook reports", Opened<Form57>},
    {"close register", Opened<Form13>},    {"reservations", Opened<Form22>},
    {"floor designer", Opened<Form52>},    {"security", Opened<Form10>},
    {"profit report", Opened<Form28>},
};

class CaptionsInTheirBoxesTest : public test::ScreenTest {
protected:
    void UseLanguage(const QString& name) {
        test::ChooseLanguage(name);
        // Screens that go back to the main screen when they close find it.
        test::StartMainScreenWithoutPasswords();
    }
    static void Close(Screen& s) {
        s.Unload();
        QApplication::processEvents();
    }
    // The long language on a day whose date is as long as dates get; its
    // date text.
    QString LongLanguageOnALongDate() {
        test::AddDoubledEnglishLanguage("Long");
        UseLanguage("Long");
        SetNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        return DateText(QDate(2026, 12, 18));
    }
};

QRect InWindow(const QWidget* w, const QWidget* window, const QRect& r) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

bool Shown(const QWidget* w, const QWidget* window) { return w->isVisibleTo(window); }

bool IsCaption(const QLabel* l) { return l->pixmap().isNull() && !l->text().trimmed().isEmpty(); }

// The controls a caption must leave readable: boxes, lists, buttons.
bool IsNeighbourControl(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w)) return !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QProgressBar*>(w);
}

// A command button's caption stays on its face: cut or not, it draws
// nothing on the button's left and right edges, where a caption wider than
// the button would be clipped.
void ExpectCaptionOnTheFace(QPushButton* b) {
    const ShownCaption shown = CaptionAsShown(b);
    EXPECT_TRUE(b->rect().contains(shown.rect)) << "within the button";
    const QFontMetrics fm(b->font());
    for (const QString& line : shown.lines) {
        EXPECT_LE(fm.horizontalAdvance(line), b->width());
        EXPECT_FALSE(line.trimmed().isEmpty());
    }
    if (shown.cut) {
        EXPECT_TRUE(shown.lines.last().endsWith(QChar(0x2026))) << "cut with an ellipsis";
    }
    const QImage with = b->grab().toImage();
    const QString caption = b->text();
    b->setText(QString());
    const QImage without = b->grab().toImage();
    b->setText(caption);
    ASSERT_EQ(with.size(), without.size());
    constexpr int kEdge = 2;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (x >= kEdge && x < with.width() - kEdge) continue;
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ADD_FAILURE() << "caption drawn on the edge at " << x << "," << y;
                return;
            }
        }
}

void ExpectCaptionsInsideTheirBoxes(QWidget* window) {
    struct Caption {
        const QLabel* label;
        QRect text;  // in the window's coordinates
    };
    QList<Caption> captions;
    QList<QRect> pictures;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!Shown(l, window)) continue;
        if (!l->pixmap().isNull()) pictures << InWindow(l, window, l->rect());
        if (!IsCaption(l)) continue;
        SCOPED_TRACE(l->text().toStdString());
        const ShownCaption shown = CaptionAsShown(l);
        EXPECT_TRUE(l->rect().contains(shown.rect)) << "within its box";
        const QRect text = InWindow(l, window, shown.rect);
        EXPECT_TRUE(window->rect().contains(text)) << "inside the window";
        if (shown.cut) {
            EXPECT_TRUE(shown.lines.last().endsWith(QChar(0x2026))) << "cut with an ellipsis";
        }
        for (const QString& line : shown.lines) EXPECT_FALSE(line.trimmed().isEmpty());
        captions << Caption{l, text};
    }
    ASSERT_FALSE(captions.isEmpty());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const Caption& c = captions.at(i);
        SCOPED_TRACE(c.label->text().toStdString());
        for (qsizetype j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(c.text.intersects(captions.at(j).text))
                << "over " << captions.at(j).label->text().toStdString();
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (!IsNeighbourControl(w) || !Shown(w, window)) continue;
            EXPECT_FALSE(c.text.intersects(InWindow(w, window, w->rect())))
                << "over a " << w->metaObject()->className();
        }
        // A caption lying on a picture button stays on it.
        for (const QRect& picture : pictures)
            if (c.text.intersects(picture)) {
                EXPECT_TRUE(picture.contains(c.text)) << "off its button";
            }
    }
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!Shown(b, window) || b->text().isEmpty()) continue;
        SCOPED_TRACE(b->text().toStdString());
        ExpectCaptionOnTheFace(b);
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!Shown(frame, window)) continue;
        const QString title = TitleAsShown(frame);
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(title), frame->width()) << title.toStdString();
        EXPECT_TRUE(title == frame->title() || title.endsWith(QChar(0x2026))) << title.toStdString();
    }
}

TEST_F(CaptionsInTheirBoxesTest, ALanguageTwiceAsLongAsEnglishKeepsEveryCaptionInItsBox) {
    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        Screen& s = c.open();
        ASSERT_TRUE(s.Visible());
        ExpectCaptionsInsideTheirBoxes(s.Window());
        Close(s);
    }
}

// A language whose phrases are the English texts: every caption that comes
// out as its English one and fits its box (the fitting kept its font) is
// drawn pixel for pixel as in English, in the same place.
TEST_F(CaptionsInTheirBoxesTest, CaptionsThatFitLookAsInEnglish) {
    struct Drawn {
        QString text;
        QFont font;
        QRect box;
        QImage image;
        bool caption;
    };
    const auto drawn = [](QWidget* window) {
        QList<Drawn> out;
        const QImage whole = window->grab().toImage();
        for (const QLabel* l : window->findChildren<QLabel*>())
            out << Drawn{l->text(), l->font(), l->geometry(),
                         Shown(l, window) ? whole.copy(InWindow(l, window, l->rect())) : QImage(), IsCaption(l)};
        for (const QPushButton* b : window->findChildren<QPushButton*>())
            out << Drawn{b->text(), b->font(), b->geometry(),
                         Shown(b, window) ? whole.copy(InWindow(b, window, b->rect())) : QImage(),
                         !b->text().isEmpty()};
        return out;
    };
    QHash<QString, QList<Drawn>> english;
    UseLanguage("English");
    for (const ScreenCase& c : kScreens) {
        Screen& s = c.open();
        english.insert(c.name, drawn(s.Window()));
        Close(s);
    }
    ResetScreens();
    test::AddPrefixedEnglishLanguage("Same", "");
    UseLanguage("Same");
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        Screen& s = c.open();
        const QList<Drawn> now = drawn(s.Window());
        const QList<Drawn>& was = english.value(c.name);
        ASSERT_EQ(now.size(), was.size());
        int compared = 0;
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (!was.at(i).caption || was.at(i).image.isNull() || now.at(i).text != was.at(i).text ||
                now.at(i).font != was.at(i).font)
                continue;
            SCOPED_TRACE(now.at(i).text.toStdString());
            EXPECT_EQ(now.at(i).box, was.at(i).box);
            EXPECT_TRUE(now.at(i).image == was.at(i).image) << "drawn as in English";
            ++compared;
        }
        EXPECT_GT(compared, 0);
        Close(s);
    }
}

// The prompts of the item editor's boxes show whole, in a smaller font
// where they must, or cut with an ellipsis, while the boxes hold them; the
// box's text stays the prompt.
TEST_F(CaptionsInTheirBoxesTest, APromptShowsWholeOrCutInItsBox) {
    const auto expectPrompts = [](Form2& e, bool combosCut) {
        for (QLineEdit* box : {e.Text2.get(), e.Combo1->lineEdit(), e.Combo2->lineEdit()}) {
            SCOPED_TRACE(box->text().toStdString());
            const ShownPrompt shown = PromptAsShown(box);
            QFont font = box->font();
            font.setPixelSize(shown.pixelSize);
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown.text), box->width());
            EXPECT_GE(shown.pixelSize, 7);
            if (combosCut && box != e.Text2.get()) {
                EXPECT_TRUE(shown.text.endsWith(QChar(0x2026)));
                EXPECT_TRUE(box->text().startsWith(shown.text.chopped(1)));
            } else {
                EXPECT_EQ(shown.text, box->text()) << "whole";
            }
        }
    };
    UseLanguage("English");
    Form2& e = screen<Form2>();
    e.Show();
    EXPECT_EQ(e.Combo1->currentText(), "Select or create a new class");
    expectPrompts(e, false);
    EXPECT_LT(PromptAsShown(e.Combo1->lineEdit()).pixelSize, e.Combo1->lineEdit()->font().pixelSize())
        << "smaller than the box's font";
    EXPECT_EQ(PromptAsShown(e.Text2).pixelSize, e.Text2->font().pixelSize()) << "a prompt that fits as it is";
    // Typed, or with the focus, a text is shown as the box shows it.
    e.Combo1->setEditText("Drinks");
    EXPECT_EQ(PromptAsShown(e.Combo1->lineEdit()).text, "Drinks");
    EXPECT_EQ(PromptAsShown(e.Combo1->lineEdit()).pixelSize, e.Combo1->lineEdit()->font().pixelSize());
    Close(e);

    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    Form2& l = screen<Form2>();
    l.Show();
    expectPrompts(l, true);
    Close(l);
}

// A prompt drawn smaller than the box's font leaves nothing of the box's
// own text beside it: no piece of a letter at the box's right edge.
TEST_F(CaptionsInTheirBoxesTest, NothingStandsBesideAPromptDrawnSmaller) {
    UseLanguage("English");
    Form2& e = screen<Form2>();
    e.Show();
    int smaller = 0;
    // The class's and the supplier's boxes: their edit fields have no frame
    // of their own, the ground reaches the field's edge.
    for (QLineEdit* box : {e.Combo1->lineEdit(), e.Combo2->lineEdit()}) {
        const ShownPrompt shown = PromptAsShown(box);
        if (shown.pixelSize == box->font().pixelSize()) continue;
        SCOPED_TRACE(box->text().toStdString());
        ++smaller;
        QFont font = box->font();
        font.setPixelSize(shown.pixelSize);
        // The prompt stands 2 pixels in from the box's text margin.
        const int end = 2 + box->textMargins().left() + QFontMetrics(font).horizontalAdvance(shown.text);
        const QImage image = box->grab().toImage();
        const QRgb ground = image.pixel(image.width() - 2, image.height() / 2);
        EXPECT_EQ(ground, box->palette().color(QPalette::Base).rgb());
        for (int x = end + 2; x < image.width(); ++x)
            for (int y = 2; y < image.height() - 2; ++y)
                if (image.pixel(x, y) != ground) {
                    ADD_FAILURE() << "ink beside the prompt at " << x << "," << y;
                    x = image.width();
                    break;
                }
    }
    EXPECT_GT(smaller, 0);
    Close(e);
}

// Where a control's caption leaves ink: the pixels that differ from the
// control drawn without it.
template <typename Control>
QRect InkOfCaption(Control* c) {
    const QImage with = c->grab().toImage();
    const QString text = c->text();
    c->setText(QString());
    const QImage without = c->grab().toImage();
    c->setText(text);
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A caption read whole: nothing cut, no word broken, every line within the
// room it has in the font it is drawn in, and its ink where it was laid out.
template <typename Control>
void ExpectReadWhole(Control* c, int room) {
    SCOPED_TRACE(c->text().toStdString());
    const ShownCaption shown = CaptionAsShown(c);
    EXPECT_FALSE(shown.cut);
    EXPECT_EQ(shown.lines.join(QLatin1Char(' ')), c->text().simplified()) << "every word whole";
    EXPECT_GE(QFontInfo(shown.font).pixelSize(), kSmallestFontPixels);
    for (const QString& line : shown.lines) EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(line), room);
    EXPECT_TRUE(c->rect().contains(shown.rect));
    const QRect ink = InkOfCaption(c);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(shown.rect.adjusted(-1, -1, 1, 1).contains(ink)) << "drawn where it was laid out";
}

template <typename Form>
QLabel* LabelOf(Ctl<ClickLabel> Form::*label) {
    Form& f = screen<Form>();
    f.Show();
    return (f.*label).get();
}

// The register and today's date are read whole in a smaller font, where the
// design font would have cut them after a few letters of their lead text.
TEST_F(CaptionsInTheirBoxesTest, ACaptionCarryingAValueIsReadWholeInTheLongLanguage) {
    const QString today = LongLanguageOnALongDate();
    const struct {
        const char* what;
        std::function<QLabel*()> label;
        QString value;
    } cases[] = {
        {"close register's register", [] { return LabelOf<Form13>(&Form13::Label1); }, QStringLiteral("ID~ID: 1")},
        {"close register's date", [] { return LabelOf<Form13>(&Form13::Label2); }, today},
        {"reservations' date", [] { return LabelOf<Form22>(&Form22::Label2); }, today},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLabel* label = c.label();
        EXPECT_TRUE(label->text().endsWith(c.value)) << label->text().toStdString();
        ExpectReadWhole(label, label->contentsRect().width());
        // Drawn as the label itself draws its one line in the font it was
        // measured in: no letter of it clipped by a larger font.
        const ShownCaption shown = CaptionAsShown(label);
        ASSERT_EQ(shown.lines.size(), 1);
        QLabel twin(shown.lines.first());
        twin.setFont(shown.font);
        twin.setAlignment(label->alignment());
        QPalette colours;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
            colours.setColor(role, label->palette().color(role));
        twin.setPalette(colours);
        twin.resize(label->size());
        EXPECT_TRUE(twin.grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                    label->grab().toImage().convertToFormat(QImage::Format_RGB32));
        EXPECT_LT(QFontInfo(CaptionAsShown(label).font).pixelSize(), QFontInfo(label->font()).pixelSize())
            << "too long for its font in this language";
    }
}

// Today's date on the profit, traffic and paycheck screens is read whole,
// in a smaller font where it must, where the design font cut it after the
// month and day ("12/18/…").
TEST_F(CaptionsInTheirBoxesTest, TheReportsDatesAreReadWholeInTheLongLanguage) {
    const QString today = LongLanguageOnALongDate();
    const struct {
        const char* what;
        std::function<QLabel*()> label;
    } cases[] = {
        {"profit report", [] { return LabelOf<Form28>(&Form28::Label9); }},
        {"traffic report", [] { return LabelOf<Form12>(&Form12::Label8); }},
        {"paycheck", [] { return LabelOf<Form20>(&Form20::Label5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLabel* label = c.label();
        EXPECT_TRUE(label->text().endsWith(today)) << label->text().toStdString();
        ExpectReadWhole(label, label->contentsRect().width());
        EXPECT_TRUE(CaptionAsShown(label).lines.last().endsWith(today)) << "the date on one line";
    }
}

// Every caption of the profit, traffic and Security screens reads whole as
// drawn in the long language: nothing cut, each word whole or broken over
// two lines with a hyphen, within the room it has.
TEST_F(CaptionsInTheirBoxesTest, TheReportAndSecurityCaptionsReadWholeInTheLongLanguage) {
    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    for (const ScreenCase& c : {ScreenCase{"profit report", Opened<Form28>}, ScreenCase{"traffic report", Opened<Form12>},
                                ScreenCase{"security", Opened<Form10>}}) {
        SCOPED_TRACE(c.name);
        Screen& s = c.open();
        int captions = 0;
        for (QLabel* l : s.Window()->findChildren<QLabel*>()) {
            if (!Shown(l, s.Window()) || !IsCaption(l)) continue;
            SCOPED_TRACE(l->text().toStdString());
            const ShownCaption shown = CaptionAsShown(l);
            EXPECT_FALSE(shown.cut);
            // Every letter drawn, in order (blanks and the hyphens of broken
            // words aside).
            const auto letters = [](QString text) { return text.remove(' ').remove('-'); };
            EXPECT_EQ(letters(shown.lines.join(QString())), letters(l->text()));
            EXPECT_GE(QFontInfo(shown.font).pixelSize(), kSmallestFontPixels);
            EXPECT_TRUE(l->rect().contains(shown.rect));
            ++captions;
        }
        EXPECT_GT(captions, 6);
        Close(s);
    }
}

// A caption on a picture button is fitted to the button, not to the one
// line it was given: drawn in the largest font, up to its design's, in
// which it reads whole on the button's face, so that a roomy button never
// shows it at the smallest size while a larger one fits.
TEST_F(CaptionsInTheirBoxesTest, AButtonsCaptionTakesTheLargestFontThatFitsTheButton) {
    const auto fitsAt = [](const QLabel* l, int pixels) {
        QFont f = l->font();
        f.setPixelSize(pixels);
        // Measured exactly: a word a fraction of a pixel too wide does not fit.
        const QFontMetricsF fm(f);
        const QRectF need = fm.boundingRect(QRectF(0, 0, l->contentsRect().width(), 10000),
                                            int(Qt::AlignHCenter | Qt::TextWordWrap), l->text());
        // No word wider than the line, and the lines within the box.
        for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > l->contentsRect().width()) return false;
        return need.height() <= l->contentsRect().height();
    };
    const auto expectLargest = [&](Screen& s) {
        int onButtons = 0;
        for (QLabel* l : s.Window()->findChildren<QLabel*>()) {
            const QWidget* button = ButtonUnder(l);
            if (!button || !Shown(l, s.Window()) || !IsCaption(l)) continue;
            SCOPED_TRACE(l->text().toStdString());
            ++onButtons;
            EXPECT_TRUE(button->geometry().contains(l->geometry())) << "on its button";
            const int shown = QFontInfo(CaptionAsShown(l).font).pixelSize();
            const int design = QFontInfo(l->font()).pixelSize();
            EXPECT_LE(shown, design);
            if (shown < design && shown > kSmallestFontPixels) {
                EXPECT_TRUE(fitsAt(l, shown));
                EXPECT_FALSE(fitsAt(l, shown + 1)) << shown << " px while " << shown + 1 << " px fits";
            }
        }
        EXPECT_GE(onButtons, 3);
    };
    UseLanguage("English");
    Form12& english = screen<Form12>();
    english.Show();
    expectLargest(english);
    EXPECT_EQ(QFontInfo(CaptionAsShown(english.Label22).font).pixelSize(), QFontInfo(english.Label22->font()).pixelSize())
        << "\"Calculate Report\" at its design size";
    Close(english);

    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    for (const ScreenCase& c : {ScreenCase{"profit report", Opened<Form28>}, ScreenCase{"traffic report", Opened<Form12>},
                                ScreenCase{"security", Opened<Form10>}, ScreenCase{"close register", Opened<Form13>}}) {
        SCOPED_TRACE(c.name);
        Screen& s = c.open();
        expectLargest(s);
        Close(s);
    }
    // "Sort by Total" reads whole on its button, as "Sort by Invoices" beside it.
    Form12& traffic = screen<Form12>();
    traffic.Show();
    for (QLabel* l : {traffic.Label9.get(), traffic.Label10.get()}) {
        EXPECT_FALSE(CaptionAsShown(l).cut) << l->text().toStdString();
    }
    EXPECT_GT(QFontInfo(CaptionAsShown(traffic.Label9).font).pixelSize(), kSmallestFontPixels)
        << "a roomy button's caption above the smallest size";
    Close(traffic);
}

// The shop's name on the main screen reads whole in English too, however
// long: in a smaller font over the lines its box holds, never clipped at
// its box's foot.
TEST_F(CaptionsInTheirBoxesTest, TheShopsNameReadsWholeOnTheMainScreen) {
    const QString name =
        "The Old Harbour Fish and Chips Restaurant and Oyster Bar of the Northern Quay, Family Owned Since 1912";
    for (const QString& shop : {QStringLiteral("Quay Diner"), name + " and Sons"}) {
        SCOPED_TRACE(shop.size());
        ResetScreens();
        test::SetLocalSetupField("CompanyName", shop);
        UseLanguage("English");
        QLabel* label = screen<Form1>().Label1;
        ASSERT_EQ(label->text(), shop);
        if (shop.size() < 20) {
            EXPECT_FALSE(CaptionAsShown(label).laidOut) << "drawn as designed";
            continue;
        }
        ExpectReadWhole(label, label->contentsRect().width());
        EXPECT_LE(CaptionAsShown(label).lines.size(), 3);
    }
}

// The table boxes and the bar box read whole beside their indicators, in a
// smaller font where they must, and draw nothing under the next box of
// their row; a designation typed too long for its box likewise.
TEST_F(CaptionsInTheirBoxesTest, TheFloorDesignersBoxesReadWhole) {
    const auto expectWhole = [](Form52& d) {
        for (int n = 1; n <= Form52::kBarBox; ++n) {
            SCOPED_TRACE(n);
            QCheckBox* box = d.Check(n);
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect beside = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            ExpectReadWhole(box, beside.width());
            const QRect ink = InkOfCaption(box).translated(box->pos());
            if (n % 9 != 0 && n < Form52::kBarBox) {
                EXPECT_LT(ink.right(), d.Check(n + 1)->x()) << "under the next box";
            }
        }
    };
    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    Form52& d = screen<Form52>();
    d.Show();
    EXPECT_EQ(d.Check(1)->text(), "Show~Show table~table");
    EXPECT_EQ(d.Check(Form52::kBarBox)->text(), "Show~Show BAR~BAR");
    expectWhole(d);
    // The caption the boxes share, drawn once and shown again, has the pixels
    // of one drawn on its own ground.
    const QImage shared = d.Check(2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    d.Check(2)->setAutoFillBackground(false);
    EXPECT_TRUE(d.Check(2)->grab().toImage().convertToFormat(QImage::Format_RGB32) == shared);
    Close(d);

    UseLanguage("English");
    Form52& e = screen<Form52>();
    e.Show();
    EXPECT_FALSE(CaptionAsShown(e.Check(1)).laidOut) << "drawn by the box itself, as designed";
    for (int n = 1; n < Form52::kBarBox; ++n) e.SetCaption(n, QStringLiteral("Terrace by the window %1").arg(n));
    expectWhole(e);
    Close(e);
}

// A word too long for its box is broken over two lines with a hyphen at
// the break: the long language's "Employee~Employee:" on the reservations.
TEST_F(CaptionsInTheirBoxesTest, AWordBrokenOnAScreenCarriesAHyphen) {
    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    Form22& f = screen<Form22>();
    f.Show();
    const ShownCaption shown = CaptionAsShown(f.Label15);
    ASSERT_EQ(shown.lines.size(), 2) << f.Label15->text().toStdString();
    EXPECT_TRUE(shown.lines.first().endsWith(QLatin1Char('-'))) << shown.lines.first().toStdString();
    EXPECT_EQ(shown.lines.first().chopped(1) + shown.lines.last(), f.Label15->text());
}

// The new password's caption has a phrase of its own (KtoN.NAP, the key it
// once shared, is the barcode-font sentence), filled with English where a
// language has none: a language file made before the phrase came gets it
// at the start, in English, in every language's row.
TEST_F(CaptionsInTheirBoxesTest, TheNewPasswordCaptionHasAPhraseOfItsOwn) {
    UseLanguage("English");
    Form10& english = screen<Form10>();
    english.Show();
    EXPECT_EQ(english.Label2->text(), "New Administrator Pass:");
    Close(english);
    test::AddDoubledEnglishLanguage("Long");
    test::AddMarkedLanguage("Marked", "de ");
    const struct {
        const char* language;
        const char* caption;
    } cases[] = {
        {"Long", "New~New Administrator~Administrator Pass~Pass:"},
        {"Marked", "de NAP:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ResetScreens();
        UseLanguage(QString::fromLatin1(c.language));
        Form10& f = screen<Form10>();
        f.Show();
        EXPECT_EQ(f.Label2->text(), c.caption);
        EXPECT_NE(f.Label1->text(), "Old Administrator Pass:") << "its neighbours translated";
        Close(f);
    }

    ResetScreens();
    UseLanguage("English");
    ResetScreens();
    OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)).db().Execute(R"(ALTER TABLE "N2" DROP COLUMN "NAP")");
    {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("Language", "Long");
        t->Update();
    }
    test::StartMainScreenWithoutPasswords();
    EXPECT_EQ(LanguageName, "Long") << "not gone back to English for the phrase missing";
    Form10& f = screen<Form10>();
    f.Show();
    EXPECT_EQ(f.Label2->text(), "New Administrator Pass:");
    EXPECT_EQ(f.Label1->text(), "Old~Old Administrator~Administrator Pass~Pass:");
    Close(f);
    const QList<QVariantList> rows =
        OpenDatabase(QString::fromLatin1(LanguageDatabaseFile)).db().SelectRows(R"(SELECT "Language", "NAP" FROM "N2" ORDER BY rowid)");
    ASSERT_EQ(rows.size(), 3);
    for (const QVariantList& row : rows) {
        EXPECT_EQ(row.at(1).toString(), "New Administrator Pass") << row.at(0).toString().toStdString();
    }
}

// The text a widget draws, as its painting hands it over: each piece of
// text, where it starts and the font it is drawn in.
struct DrawnText {
    QPointF at;
    QString text;
    QFont font;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(const QWidget* like) : like_(like), engine_(&drawn) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QList<DrawnText> drawn;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return like_->width();
            case PdmHeight:
                return like_->height();
            case PdmWidthMM:
                return like_->widthMM();
            case PdmHeightMM:
                return like_->heightMM();
            case PdmDpiX:
                return like_->logicalDpiX();
            case PdmDpiY:
                return like_->logicalDpiY();
            case PdmPhysicalDpiX:
                return like_->physicalDpiX();
            case PdmPhysicalDpiY:
                return like_->physicalDpiY();
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            case PdmDevicePixelRatio:
            default:
                return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QList<DrawnText>* out) : QPaintEngine(AllFeatures), out_(out) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            out_->append({transform_.map(p), item.text(), item.font()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        Type type() const override { return User; }

    private:
        QList<DrawnText>* out_;
        QTransform transform_;
    };
    const QWidget* like_;
    mutable Engine engine_;
};

// A column heading as the grid draws it: the text, its font, and the span
// its letters take, from the grid's left edge.
struct DrawnHeading {
    QString text;
    QFont font;
    double left = 0, right = 0;
};

DrawnHeading HeadingAsDrawn(QHeaderView* header, int section) {
    TextRecorder recorder(header);
    const QRect area(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
    // Drawn where it stands in the header: the positions are the header's.
    header->render(&recorder, area.topLeft(), QRegion(area));
    DrawnHeading heading;
    std::sort(recorder.drawn.begin(), recorder.drawn.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
    for (const DrawnText& piece : recorder.drawn) {
        const double right = piece.at.x() + QFontMetricsF(piece.font).horizontalAdvance(piece.text);
        if (heading.text.isEmpty()) {
            heading.font = piece.font;
            heading.left = piece.at.x();
        }
        heading.text += piece.text;
        heading.right = std::max(heading.right, right);
    }
    return heading;
}

struct GridCase {
    const char* name;
    std::function<QTableView*()> open;
};

template <typename Form>
QTableView* GridOf(Ctl<QTableView> Form::*grid) {
    Form& f = screen<Form>();
    f.Show();
    return (f.*grid).get();
}

// Every data grid of the program, with its column headings.
const GridCase kGrids[] = {
    {"sale", [] { return screen<Form1>().DataGrid1.get(); }},
    {"invoice history",
     [] {
         Form15& f = screen<Form15>();
         f.Show();
         ShowInvoiceLines(f.DataGrid1, 1);
         return f.DataGrid1.get();
     }},
    {"customers", [] { return GridOf<Form14>(&Form14::DataGrid1); }},
    {"employees", [] { return GridOf<Form16>(&Form16::DataGrid1); }},
    {"time clock", [] { return GridOf<Form18>(&Form18::DataGrid1); }},
    {"inventory", [] { return GridOf<Form3>(&Form3::DataGrid1); }},
    {"inventory to edit", [] { return GridOf<Form4>(&Form4::DataGrid1); }},
    {"register",
     [] {
         Form33& f = screen<Form33>();
         f.Show();
         f.Combo1_Click();
         return f.DataGrid1.get();
     }},
    {"waiting list", [] { return GridOf<Form63>(&Form63::DataGrid1); }},
};

// Each heading of the grid in view reads whole or is cut with an ellipsis
// at the smallest font, its letters within its column; none is clipped
// unseen at the column's sides.
struct HeadingCount {
    int inView = 0;
    int inDesignFont = 0;  // drawn whole in the header's own font
};
HeadingCount ExpectHeadingsInTheirColumns(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    HeadingCount count;
    for (int s = 0; s < header->count(); ++s) {
        const int left = header->sectionViewportPosition(s), width = header->sectionSize(s);
        if (header->isSectionHidden(s) || width == 0 || left < 0 || left + width > header->viewport()->width())
            continue;
        const QString heading = grid->model()->headerData(s, Qt::Horizontal).toString();
        if (heading.trimmed().isEmpty()) continue;  // a column without a heading
        SCOPED_TRACE(heading.toStdString());
        ++count.inView;
        const DrawnHeading drawn = HeadingAsDrawn(header, s);
        if (drawn.text.isEmpty()) {
            ADD_FAILURE() << "not drawn";
            continue;
        }
        EXPECT_GE(drawn.left, left) << drawn.text.toStdString();
        EXPECT_LE(drawn.right, left + width) << drawn.text.toStdString();
        EXPECT_GE(QFontInfo(drawn.font).pixelSize(), kSmallestFontPixels);
        if (drawn.text != heading) {
            EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026))) << drawn.text.toStdString() << ": cut with an ellipsis";
            EXPECT_TRUE(heading.startsWith(drawn.text.chopped(1))) << drawn.text.toStdString();
            EXPECT_EQ(QFontInfo(drawn.font).pixelSize(), kSmallestFontPixels) << "cut only past the smallest font";
        } else if (QFontInfo(drawn.font).pixelSize() == QFontInfo(header->font()).pixelSize()) {
            ++count.inDesignFont;
        }
    }
    EXPECT_GT(count.inView, 0);
    return count;
}

// The column headings of every grid, in English and in a language whose
// words are twice as long: each reads whole, in a smaller font where it
// must, or is cut with an ellipsis; in English, where every heading fits
// its column, the headers look as the grids drew them before.
TEST_F(CaptionsInTheirBoxesTest, EveryGridsColumnHeadingsReadWholeOrCutWithAMark) {
    UseLanguage("English");
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(g.name);
        QTableView* grid = g.open();
        QApplication::processEvents();
        QHeaderView* header = grid->horizontalHeader();
        const HeadingCount count = ExpectHeadingsInTheirColumns(grid);
        EXPECT_EQ(count.inDesignFont, count.inView) << "every heading whole in the header's font";
        const QImage kept = header->grab().toImage();
        QStyle* own = header->style();
        header->setStyle(nullptr);  // as the grid draws its headings by itself
        EXPECT_TRUE(kept == header->grab().toImage()) << "drawn as before";
        header->setStyle(own);
    }
    ResetScreens();
    test::AddDoubledEnglishLanguage("Long");
    UseLanguage("Long");
    int smaller = 0;
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(g.name);
        QTableView* grid = g.open();
        QApplication::processEvents();
        QHeaderView* header = grid->horizontalHeader();
        for (int s = 0; s < header->count(); ++s)
            if (header->sectionSize(s) > 0 && HeadingAsDrawn(header, s).font.pixelSize() < header->font().pixelSize())
                ++smaller;
        ExpectHeadingsInTheirColumns(grid);
    }
    EXPECT_GT(smaller, 0) << "headings too long for their columns in this language";
}

// A column holding the selection draws its heading bold: a heading fitted
// to its column is fitted in bold there.
TEST_F(CaptionsInTheirBoxesTest, AHeadingOverTheSelectionIsFittedInBold) {
    QWidget window;
    window.resize(400, 200);
    auto* grid = new QTableView(&window);
    grid->setGeometry(0, 0, 400, 200);
    grid->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    auto* model = new QStandardItemModel(1, 3, grid);
    model->setHorizontalHeaderLabels({"Line~Line #~#", "Description~Description", "Qty.~Qty."});
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setColumnWidth(0, 53);
    grid->setColumnWidth(1, 110);
    grid->setColumnWidth(2, 50);
    KeepHeadingsInColumns(&window);
    window.show();
    grid->setFocus();
    grid->selectRow(0);
    QApplication::processEvents();
    ExpectHeadingsInTheirColumns(grid);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(HeadingAsDrawn(grid->horizontalHeader(), s).font.bold());
    }
}

}  // namespace
}  // namespace qv
