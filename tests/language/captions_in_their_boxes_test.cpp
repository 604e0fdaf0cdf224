// Captions in a language whose words are twice as long as the English ones
// stay inside the boxes the screens give them: never over a neighbour, a
// button's caption on its button, every one inside its window. Captions
// that fit look pixel for pixel as in English.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <functional>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_printing.h"
#include "customers/mailing_list.h"
#include "db/table_openers.h"
#include "inventory/barcode_labels.h"
#include "inventory/item_editor.h"
#include "language/translation.h"
#include "menueditor/menu_editors.h"
#include "reports/customized_reports_form.h"
#include "reports/traffic_report_form.h"
#include "support/screen_fixture.h"
#include "tables/phone_orders.h"
#include "ui/caption_box.h"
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
};

class CaptionsInTheirBoxesTest : public test::ScreenTest {
protected:
    void UseLanguage(const QString& name) {
        LanguageName = name;
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("Language", name);
        t->Update();
        t.Close();
        LoadLanguagePhrases();
        // Screens that go back to the main screen when they close find it.
        test::StartMainScreenWithoutPasswords();
    }
    static void Close(Screen& s) {
        s.Unload();
        QApplication::processEvents();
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

}  // namespace
}  // namespace qv
