#include "ui/caption_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "ui/caption_fitting.h"

namespace qv {
namespace {

// ---- labels ---------------------------------------------------------------------

constexpr const char* kDrawsItself = "qvDrawsItself";

bool ShowsPlainText(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->property(kDrawsItself).toBool()) return false;
    switch (l->textFormat()) {
        case Qt::PlainText:
            return true;
        case Qt::AutoText:
            return !Qt::mightBeRichText(l->text());
        default:
            return false;
    }
}

// Where the label puts its text: inside its frame and margin, off the frame
// by its indent on the side it is aligned to (the label's own rule).
QRect TextArea(const QLabel* l, const QFontMetrics& fm) {
    const int margin = l->margin();
    QRect r = l->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

// The lines a box of `height` holds: always one, however low the box.
int LinesThatFit(const QFontMetrics& fm, int height) {
    int lines = 1;
    while (lines * fm.lineSpacing() + fm.height() <= height) ++lines;
    return lines;
}

struct Layout {
    ShownCaption shown;
    QList<QRect> lineRects;  // one per line, in the label's coordinates
};

// The caption's lines at a width, as a text layout breaks them (line
// breaks in the caption kept).
struct Lines {
    QString text;  // the caption with its line breaks as the layout takes them
    QList<QTextLine> lines;
    int widest = 0;
};

Lines BreakLines(const QString& caption, const QFont& font, int width, QTextOption::WrapMode wrap,
                 QTextLayout& layout) {
    Lines out;
    out.text = caption;
    out.text.remove(QLatin1Char('\r'));
    out.text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(out.text);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out.lines << line;
        out.widest = std::max(out.widest, qRound(line.naturalTextWidth()));
    }
    layout.endLayout();
    return out;
}

// The caption wrapped at word boundaries, a word wider than the line broken
// where it must; the text from the last line that fits on is elided.
QStringList WrapWithin(const QString& caption, const QFont& font, const QFontMetrics& fm, int width, int maxLines,
                       bool& cut) {
    QTextLayout layout;
    const Lines broken = BreakLines(caption, font, width, QTextOption::WrapAtWordBoundaryOrAnywhere, layout);
    const auto lineText = [&](const QTextLine& line) {
        QString s = broken.text.mid(line.textStart(), line.textLength());
        while (!s.isEmpty() && (s.back().isSpace() || s.back() == QChar::LineSeparator)) s.chop(1);
        return s;
    };
    QStringList lines;
    const int count = int(broken.lines.size());
    cut = count > maxLines;
    const int shown = std::min(count, maxLines);
    for (int i = 0; i < shown; ++i) {
        const QTextLine& line = broken.lines.at(i);
        if (cut && i == shown - 1) {
            QString rest = broken.text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << fm.elidedText(rest.simplified(), Qt::ElideRight, width);
        } else {
            lines << lineText(line);
        }
    }
    return lines;
}

// Lines of these widths placed in the area as the label aligns its text.
void PlaceLines(const QList<int>& widths, const QRect& area, Qt::Alignment a, const QFontMetrics& fm, Layout& out) {
    const int blockHeight = (int(widths.size()) - 1) * fm.lineSpacing() + fm.height();
    int top = area.top() + (area.height() - blockHeight) / 2;
    if (a & Qt::AlignTop)
        top = area.top();
    else if (a & Qt::AlignBottom)
        top = area.bottom() + 1 - blockHeight;
    QRect rect;
    for (const int width : widths) {
        int left = area.left();
        if (a & Qt::AlignRight)
            left = area.right() + 1 - width;
        else if (a & Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        const QRect lineRect(left, top, width, fm.height());
        out.lineRects << lineRect;
        rect |= lineRect;
        top += fm.lineSpacing();
    }
    out.shown.rect = rect;
}

// The caption wrapped within the area, as many lines as it holds, the last
// one cut where there are more; drawn no further than `clip`.
Layout WrappedWithin(const QString& text, const QFont& font, const QRect& area, Qt::Alignment a, const QRect& clip) {
    Layout out;
    const QFontMetrics fm(font);
    bool cut = false;
    const QStringList lines = WrapWithin(text, font, fm, area.width(), LinesThatFit(fm, area.height()), cut);
    QList<int> widths;
    for (const QString& line : lines) widths << std::min(fm.horizontalAdvance(line), area.width());
    PlaceLines(widths, area, a, fm, out);
    out.shown.lines = lines;
    out.shown.rect = out.shown.rect.intersected(clip);
    out.shown.laidOut = true;
    out.shown.cut = cut;
    return out;
}

Layout LayOut(const QLabel* l) {
    Layout out;
    const QFontMetrics fm(l->font());
    const QRect area = TextArea(l, fm);
    const QString text = l->text();
    const Qt::Alignment a = l->alignment();
    const int room = LinesThatFit(fm, area.height());

    // As the label draws it: kept when every line is within the width (less
    // than half a pixel over allowed: a whole pixel over would cut the stem
    // of a right-aligned caption's first letter) and the box holds them (a single line a little higher
    // than a low box included).
    QTextLayout asDrawn;
    const Lines drawn = BreakLines(text, l->font(), std::max(1, area.width()),
                                   l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap, asDrawn);
    if (!ShowsPlainText(l) || area.width() <= 0 || (drawn.widest <= area.width() && drawn.lines.size() <= room)) {
        QList<int> widths;
        for (const QTextLine& line : drawn.lines) widths << std::min(qRound(line.naturalTextWidth()), area.width());
        PlaceLines(widths, area, a, fm, out);
        out.lineRects.clear();
        out.shown.lines = QStringList{text};
        // A line a little higher than a low box loses only its blank edges.
        out.shown.rect =
            out.shown.rect.intersected(QRect(out.shown.rect.left(), 0, out.shown.rect.width(), l->height()));
        return out;
    }

    return WrappedWithin(text, l->font(), area, a, l->rect());
}

void DrawFrame(const QLabel* l, QPainter& p) {
    QStyleOptionFrame option;
    option.initFrom(l);
    option.rect = l->frameRect();
    option.frameShape = QFrame::Shape(l->frameShape());
    option.lineWidth = l->lineWidth();
    option.midLineWidth = l->midLineWidth();
    if (l->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (l->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    l->style()->drawControl(QStyle::CE_ShapedFrame, &option, &p, l);
}

// Draws a label's caption laid out in its box; false when the label draws
// it itself.
bool PaintCaption(QLabel* l) {
    const Layout layout = LayOut(l);
    if (!layout.shown.laidOut) return false;
    QPainter p(l);
    if (l->frameShape() != QFrame::NoFrame) DrawFrame(l, p);
    const int horizontal = int(l->alignment() & Qt::AlignHorizontal_Mask);
    for (qsizetype i = 0; i < layout.lineRects.size(); ++i)
        l->style()->drawItemText(&p, layout.lineRects.at(i), horizontal | Qt::AlignTop, l->palette(), l->isEnabled(),
                                 layout.shown.lines.at(i), l->foregroundRole());
    return true;
}

// ---- frames ----------------------------------------------------------------------

// What the frame draws, as it sets it up itself, with the caption given.
QStyleOptionGroupBox FrameOption(const QGroupBox* frame, const QString& title) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = title;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (frame->isFlat()) option.features |= QStyleOptionFrame::Flat;
    if (frame->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= frame->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (!title.isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    option.textColor =
        QColor::fromRgba(QRgb(frame->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, frame)));
    return option;
}

// Draws a frame with its caption cut; false when the caption fits.
bool PaintTitle(QGroupBox* frame) {
    const QString shown = TitleAsShown(frame);
    if (shown == frame->title()) return false;
    QStylePainter p(frame);
    p.drawComplexControl(QStyle::CC_GroupBox, FrameOption(frame, shown));
    return true;
}

// ---- command buttons ------------------------------------------------------------

// What the button draws, as it sets it up itself.
QStyleOptionButton ButtonOption(const QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.features = QStyleOptionButton::None;
    if (b->isFlat()) option.features |= QStyleOptionButton::Flat;
    if (b->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (b->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (b->isDown()) option.state |= QStyle::State_Sunken;
    if (b->isChecked()) option.state |= QStyle::State_On;
    if (!b->isFlat() && !b->isDown()) option.state |= QStyle::State_Raised;
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    return option;
}

// A button's caption as it reads: "&&" is an ampersand, a single "&" marks
// the key of a shortcut and is not drawn.
QString ReadCaption(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text.at(i);
    }
    return out;
}

Layout LayOut(const QPushButton* b) {
    Layout out;
    const QFontMetrics fm(b->font());
    const QStyleOptionButton option = ButtonOption(b);
    const QRect face = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QString text = ReadCaption(b->text());
    // Its own lines, each as wide as it is drawn.
    QList<int> widths;
    for (const QString& line : text.split(QLatin1Char('\n'))) widths << fm.horizontalAdvance(line);
    const bool fits = *std::max_element(widths.cbegin(), widths.cend()) <= face.width() &&
                      widths.size() <= LinesThatFit(fm, face.height());
    if (!b->icon().isNull() || text.isEmpty() || face.width() <= 0 || fits) {
        // The button centres its caption on its face itself.
        for (int& width : widths) width = std::min(width, std::max(0, face.width()));
        PlaceLines(widths, face, Qt::AlignCenter, fm, out);
        out.lineRects.clear();
        out.shown.lines = QStringList{text};
        out.shown.rect = out.shown.rect.intersected(b->rect());
        return out;
    }
    return WrappedWithin(text, b->font(), face, Qt::AlignCenter, b->rect());
}

// Draws a button with its caption laid out on its face; false when the
// button draws it itself.
bool PaintCaption(QPushButton* b) {
    const Layout layout = LayOut(b);
    if (!layout.shown.laidOut) return false;
    QStylePainter p(b);
    QStyleOptionButton option = ButtonOption(b);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    for (qsizetype i = 0; i < layout.lineRects.size(); ++i)
        p.drawItemText(layout.lineRects.at(i), Qt::AlignHCenter | Qt::AlignTop, b->palette(), b->isEnabled(),
                       layout.shown.lines.at(i), QPalette::ButtonText);
    return true;
}

// ---- boxes holding a prompt -------------------------------------------------------

constexpr const char* kPrompt = "qvPromptInBox";

QRect PromptArea(const QLineEdit* box) {
    QRect r = box->rect();
    if (box->hasFrame()) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        r.adjust(frame, frame, -frame, -frame);
    }
    // The box's own margin on both sides.
    return r.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// The box draws itself (frame, ground), then its prompt as it fits goes
// over its text; false when the box shows its text as it is.
bool PaintPrompt(QLineEdit* box, QEvent* paint) {
    const ShownPrompt shown = PromptAsShown(box);
    if (shown.text == box->text() && shown.pixelSize == box->font().pixelSize()) return false;
    static_cast<QObject*>(box)->event(paint);
    QPainter p(box);
    const QRect area = PromptArea(box);
    p.fillRect(area, box->palette().brush(QPalette::Base));
    QFont font = box->font();
    font.setPixelSize(shown.pixelSize);
    p.setFont(font);
    p.setPen(box->palette().color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(area, int(box->alignment()), shown.text);
    return true;
}

// One filter for every control kept in its box: it draws the control when
// what it would draw does not fit.
class BoxFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (auto* label = qobject_cast<QLabel*>(watched)) return PaintCaption(label);
        if (auto* frame = qobject_cast<QGroupBox*>(watched)) return PaintTitle(frame);
        if (auto* button = qobject_cast<QPushButton*>(watched)) return PaintCaption(button);
        if (auto* box = qobject_cast<QLineEdit*>(watched)) return PaintPrompt(box, event);
        return false;
    }
};

void KeepInBox(QWidget* control) {
    static QPointer<BoxFilter> filter;
    if (!filter) filter = new BoxFilter(QCoreApplication::instance());
    control->installEventFilter(filter);
    control->update();
}

}  // namespace

ShownCaption CaptionAsShown(const QLabel* label) { return LayOut(label).shown; }

void KeepCaptionInBox(QLabel* label) { KeepInBox(label); }

void KeepTitleInBox(QGroupBox* frame) { KeepInBox(frame); }

QString TitleAsShown(const QGroupBox* frame) {
    const QString title = frame->title();
    const QStyleOptionGroupBox option = FrameOption(frame, title);
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    // As far from the right edge as the caption starts from the left.
    const int room = frame->width() - 2 * std::max(0, label.left());
    const QFontMetrics fm(frame->font());
    if (fm.horizontalAdvance(title) <= room) return title;
    return fm.elidedText(title, Qt::ElideRight, room);
}

void KeepCaptionInBox(QPushButton* button) { KeepInBox(button); }

ShownCaption CaptionAsShown(const QPushButton* button) { return LayOut(button).shown; }

void KeepCaptionsInBoxes(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) KeepCaptionInBox(label);
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) KeepTitleInBox(frame);
    for (QPushButton* button : window->findChildren<QPushButton*>()) KeepCaptionInBox(button);
}

void LetLabelDrawItself(QLabel* label) { label->setProperty(kDrawsItself, true); }

void KeepPromptInBox(QLineEdit* box, const QString& prompt) {
    box->setProperty(kPrompt, prompt);
    KeepInBox(box);
}

void KeepPromptInBox(QComboBox* box, const QString& prompt) {
    if (box->lineEdit()) KeepPromptInBox(box->lineEdit(), prompt);
}

ShownPrompt PromptAsShown(const QLineEdit* box) {
    const ShownPrompt asTyped{box->font().pixelSize(), box->text()};
    const QString prompt = box->property(kPrompt).toString();
    if (prompt.isEmpty() || box->text() != prompt || box->hasFocus() || box->font().pixelSize() <= 0) return asTyped;
    const int room = PromptArea(box).width();
    const QFont font = FontToFit(box->font(), prompt, room);
    const QFontMetrics fm(font);
    if (font.pixelSize() == box->font().pixelSize() && fm.horizontalAdvance(prompt) <= room) return asTyped;
    return {font.pixelSize(), fm.elidedText(prompt, Qt::ElideRight, room)};
}

}  // namespace qv
