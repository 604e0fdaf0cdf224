#include "ui/caption_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/caption_fitting.h"

namespace qv {
namespace {

// ---- labels ---------------------------------------------------------------------

constexpr const char* kDrawsItself = "qvDrawsItself";
constexpr const char* kCarriesValue = "qvCarriesValue";
constexpr const char* kOnButton = "qvOnButton";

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
    QList<QRect> lineRects;  // where each line is drawn, in the label's coordinates
    QList<int> lineFlags;    // how it is aligned there
};

// The caption's lines at a width, as a text layout breaks them (line
// breaks in the caption kept).
struct Lines {
    QString text;  // the caption with its line breaks as the layout takes them
    QList<QTextLine> lines;
    QList<bool> hyphened;  // per line: it ends inside a word, which goes on on the next
    int widest = 0;        // the hyphens included
};

// A line ending where no line may break ends inside a word.
bool EndsInsideAWord(QTextBoundaryFinder& breaks, const QTextLine& line, qsizetype textLength) {
    const int end = line.textStart() + line.textLength();
    if (end <= 0 || end >= textLength) return false;
    breaks.setPosition(end);
    return !breaks.isAtBoundary();
}

// Where words may be broken anywhere, a line that ends inside a word is
// laid out again with the room of a hyphen kept at its end.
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
    const bool breaksWords = wrap == QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTextBoundaryFinder breaks;
    if (breaksWords) breaks = QTextBoundaryFinder(QTextBoundaryFinder::Line, out.text);
    const int hyphen = QFontMetrics(font).horizontalAdvance(QLatin1Char('-'));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        bool hyphened = breaksWords && EndsInsideAWord(breaks, line, out.text.size());
        if (hyphened) {
            line.setLineWidth(std::max(1, width - hyphen));
            // A box narrower than a letter and a hyphen shows the letter alone.
            hyphened = EndsInsideAWord(breaks, line, out.text.size()) && line.naturalTextWidth() + hyphen <= width;
        }
        out.lines << line;
        out.hyphened << hyphened;
        out.widest = std::max(out.widest, qRound(line.naturalTextWidth()) + (hyphened ? hyphen : 0));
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
            lines << lineText(line) + (broken.hyphened.at(i) ? QStringLiteral("-") : QString());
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
    // One line is drawn as the control draws a caption of its own: aligned
    // in the whole area; more lines each in its place.
    if (lines.size() == 1) {
        out.lineRects = {area};
        out.shown.rect = fm.boundingRect(area, int(a), lines.first());
    }
    for (qsizetype i = 0; i < out.lineRects.size(); ++i)
        out.lineFlags << (lines.size() == 1 ? int(a) : int(a & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    out.shown.lines = lines;
    out.shown.rect = out.shown.rect.intersected(clip);
    out.shown.font = font;
    out.shown.laidOut = true;
    out.shown.cut = cut;
    return out;
}

// The largest font below the caption's own, down to the smallest, in which
// it fits the area with no word broken; none when even the smallest does not.
std::optional<QFont> FontThatFits(const QString& text, const QFont& font, const QRect& area) {
    const auto fitsAt = [&](int pixels) {
        QFont f = font;
        f.setPixelSize(pixels);
        QTextLayout layout;
        const Lines lines = BreakLines(text, f, area.width(), QTextOption::WordWrap, layout);
        // Measured exactly: a line a fraction of a pixel too wide is broken
        // inside a word when it is drawn.
        return std::all_of(lines.lines.cbegin(), lines.lines.cend(),
                           [&](const QTextLine& line) { return line.naturalTextWidth() <= area.width(); }) &&
               lines.lines.size() <= LinesThatFit(QFontMetrics(f), area.height());
    };
    // A smaller font takes less room: halving the sizes left finds the
    // largest that fits in a few layouts.
    std::optional<int> best;
    for (int low = kSmallestFontPixels, high = QFontInfo(font).pixelSize() - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (fitsAt(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (!best) return std::nullopt;
    QFont f = font;
    f.setPixelSize(*best);
    return f;
}

// A caption that does not fit its area as it stands. One that shrinks first
// is drawn in the font it fits in whole, and only past the smallest size
// wrapped and cut, in that size.
Layout LaidOutSmaller(const QString& text, const QFont& font, const QRect& area, Qt::Alignment a, const QRect& clip) {
    if (const std::optional<QFont> fits = FontThatFits(text, font, area))
        return WrappedWithin(text, *fits, area, a, clip);
    QFont smallest = font;
    smallest.setPixelSize(std::min(QFontInfo(font).pixelSize(), kSmallestFontPixels));
    return WrappedWithin(text, smallest, area, a, clip);
}

Layout NotFitting(const QString& text, const QFont& font, bool shrinks, const QRect& area, Qt::Alignment a,
                  const QRect& clip) {
    return shrinks ? LaidOutSmaller(text, font, area, a, clip) : WrappedWithin(text, font, area, a, clip);
}

// What a caption's layout rests on: the same caption in the same box and
// font is laid out alike.
struct LayoutKey {
    QString text;
    QFont font;
    QRect area, clip;
    int alignment = 0;
    int how = 0;  // the control's own ways (wrapping, a value, a picture)
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.area.x(), k.area.y(), k.area.width(), k.area.height(), k.clip.width(),
                      k.clip.height(), k.alignment, k.how);
}

// Each caption is laid out once for its box: a screen shows the same one
// many times over (the floor designer's 54 table boxes) and draws each
// again at every repaint.
template <typename Make>
Layout Remembered(const LayoutKey& key, Make make) {
    static QHash<LayoutKey, Layout> laidOut;
    if (const auto found = laidOut.constFind(key); found != laidOut.cend()) return *found;
    const Layout layout = make();
    constexpr qsizetype kKept = 1024;
    if (laidOut.size() >= kKept) laidOut.clear();
    laidOut.insert(key, layout);
    return layout;
}

// The lines of a caption that a control draws itself, each as wide as drawn.
QList<int> OwnLineWidths(const QString& text, const QFontMetrics& fm) {
    QList<int> widths;
    for (const QString& line : text.split(QLatin1Char('\n'))) widths << fm.horizontalAdvance(line);
    return widths;
}

bool OwnLinesFit(const QList<int>& widths, const QFontMetrics& fm, const QRect& area) {
    return *std::max_element(widths.cbegin(), widths.cend()) <= area.width() &&
           widths.size() <= LinesThatFit(fm, area.height());
}

// Where a control puts a caption it draws itself.
Layout DrawnByItself(const QString& text, QList<int> widths, const QFont& font, const QRect& area, Qt::Alignment a,
                     const QRect& clip) {
    Layout out;
    for (int& width : widths) width = std::min(width, std::max(0, area.width()));
    PlaceLines(widths, area, a, QFontMetrics(font), out);
    out.lineRects.clear();
    out.shown.lines = QStringList{text};
    out.shown.rect = out.shown.rect.intersected(clip);
    out.shown.font = font;
    return out;
}

Layout LayOut(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect area = TextArea(l, fm);
    const QString text = l->text();
    const Qt::Alignment a = l->alignment();
    const bool plain = ShowsPlainText(l), value = l->property(kCarriesValue).toBool();
    return Remembered(
        {text, l->font(), area, l->rect(), int(a), int(l->wordWrap()) | int(plain) << 1 | int(value) << 2}, [&] {
            Layout out;
            const int room = LinesThatFit(fm, area.height());

            // As the label draws it: kept when every line is within the width (less
            // than half a pixel over allowed: a whole pixel over would cut the stem
            // of a right-aligned caption's first letter) and the box holds them (a single line a little higher
            // than a low box included).
            QTextLayout asDrawn;
            const Lines drawn = BreakLines(text, l->font(), std::max(1, area.width()),
                                           l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap, asDrawn);
            if (!plain || area.width() <= 0 || (drawn.widest <= area.width() && drawn.lines.size() <= room)) {
                QList<int> widths;
                for (const QTextLine& line : drawn.lines)
                    widths << std::min(qRound(line.naturalTextWidth()), area.width());
                PlaceLines(widths, area, a, fm, out);
                out.lineRects.clear();
                out.shown.lines = QStringList{text};
                // A line a little higher than a low box loses only its blank edges.
                out.shown.rect =
                    out.shown.rect.intersected(QRect(out.shown.rect.left(), 0, out.shown.rect.width(), l->height()));
                out.shown.font = l->font();
                return out;
            }

            return NotFitting(text, l->font(), value, area, a, l->rect());
        });
}

// Draws the lines of a caption laid out in its box, in the font it was laid
// out in.
void DrawLinesDirectly(QPainter& p, const QWidget* control, const Layout& layout, QPalette::ColorRole role) {
    p.setFont(layout.shown.font);
    for (qsizetype i = 0; i < layout.lineRects.size(); ++i)
        control->style()->drawItemText(&p, layout.lineRects.at(i), layout.lineFlags.at(i), control->palette(),
                                       control->isEnabled(), layout.shown.lines.at(i), role);
}

// What a caption drawn on a ground of one colour looks like.
struct DrawnKey {
    QStringList lines;
    QFont font;
    QList<QRect> rects;
    QList<int> flags;
    QRgb ink = 0, ground = 0;
    bool enabled = true;
    QSize size;
    qreal ratio = 1;
    bool operator==(const DrawnKey&) const = default;
};

size_t qHash(const DrawnKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.lines, k.font, k.ink, k.ground, k.enabled, k.size.width(), k.size.height());
}

// A control that fills its ground in one colour has a caption drawn once
// into a picture of that ground, shown again wherever the same caption
// stands in a box alike (the floor designer's 54 table boxes): the same
// pixels, the text laid out and drawn once.
void DrawLines(QPainter& p, const QWidget* control, const Layout& layout, QPalette::ColorRole role) {
    const QBrush ground = control->palette().brush(control->backgroundRole());
    if (!control->autoFillBackground() || ground.style() != Qt::SolidPattern || layout.lineRects.isEmpty())
        return DrawLinesDirectly(p, control, layout, role);
    QRect where;
    for (const QRect& r : layout.lineRects) where |= r;
    where &= control->rect();
    const qreal ratio = p.device()->devicePixelRatioF();
    const DrawnKey key{layout.shown.lines,
                       layout.shown.font,
                       layout.lineRects,
                       layout.lineFlags,
                       control->palette().color(role).rgba(),
                       ground.color().rgba(),
                       control->isEnabled(),
                       control->size(),
                       ratio};
    static QHash<DrawnKey, QPixmap> drawn;
    auto found = drawn.constFind(key);
    if (found == drawn.cend()) {
        QPixmap picture(control->size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(ground.color());
        {
            QPainter painter(&picture);
            DrawLinesDirectly(painter, control, layout, role);
        }
        constexpr qsizetype kKept = 256;
        if (drawn.size() >= kKept) drawn.clear();
        found = drawn.insert(key, picture);
    }
    const QRect source(QPoint(qRound(where.x() * ratio), qRound(where.y() * ratio)),
                       QSize(qRound(where.width() * ratio), qRound(where.height() * ratio)));
    p.drawPixmap(where, *found, source);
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
    if (!ShowsPlainText(l)) return false;
    const Layout layout = LayOut(l);
    if (!layout.shown.laidOut) return false;
    QPainter p(l);
    if (l->frameShape() != QFrame::NoFrame) DrawFrame(l, p);
    DrawLines(p, l, layout, l->foregroundRole());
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
    const QFontMetrics fm(b->font());
    const QStyleOptionButton option = ButtonOption(b);
    const QRect face = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QString text = ReadCaption(b->text());
    return Remembered({text, b->font(), face, b->rect(), int(Qt::AlignCenter), int(!b->icon().isNull())}, [&] {
        const QList<int> widths = OwnLineWidths(text, fm);
        // The button centres its caption on its face itself.
        if (!b->icon().isNull() || text.isEmpty() || face.width() <= 0 || OwnLinesFit(widths, fm, face))
            return DrawnByItself(text, widths, b->font(), face, Qt::AlignCenter, b->rect());
        return WrappedWithin(text, b->font(), face, Qt::AlignCenter, b->rect());
    });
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
    DrawLines(p, b, layout, QPalette::ButtonText);
    return true;
}

// ---- check boxes and options ------------------------------------------------------

bool IsOption(const QAbstractButton* b) { return qobject_cast<const QRadioButton*>(b) != nullptr; }

// What the check box or option draws, as it sets it up itself.
QStyleOptionButton IndicatorOption(const QAbstractButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    if (b->isDown()) option.state |= QStyle::State_Sunken;
    const auto* box = qobject_cast<const QCheckBox*>(b);
    if (box && box->checkState() == Qt::PartiallyChecked)
        option.state |= QStyle::State_NoChange;
    else
        option.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    return option;
}

// The caption stands beside the indicator, from it to the box's right edge.
Layout LayOutBeside(const QAbstractButton* b) {
    const QFontMetrics fm(b->font());
    const QStyleOptionButton option = IndicatorOption(b);
    const QRect area = b->style()->subElementRect(
        IsOption(b) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
    const QString text = ReadCaption(b->text());
    constexpr Qt::Alignment kBeside = Qt::AlignLeft | Qt::AlignVCenter;
    return Remembered({text, b->font(), area, b->rect(), int(kBeside), int(!b->icon().isNull())}, [&] {
        const QList<int> widths = OwnLineWidths(text, fm);
        if (!b->icon().isNull() || text.isEmpty() || area.width() <= 0 || OwnLinesFit(widths, fm, area))
            return DrawnByItself(text, widths, b->font(), area, kBeside, b->rect());
        return NotFitting(text, b->font(), true, area, kBeside, b->rect());
    });
}

// Draws the indicator and the caption laid out beside it; false when the
// box draws its caption itself.
bool PaintCaptionBeside(QAbstractButton* b) {
    const Layout layout = LayOutBeside(b);
    if (!layout.shown.laidOut) return false;
    QStylePainter p(b);
    QStyleOptionButton option = IndicatorOption(b);
    option.text.clear();
    p.drawControl(IsOption(b) ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, option);
    DrawLines(p, b, layout, QPalette::WindowText);
    return true;
}

// ---- boxes holding a prompt -------------------------------------------------------

constexpr const char* kPrompt = "qvPromptInBox";

// Where the box draws its text: inside its frame and text margins.
QRect TextRoom(const QLineEdit* box) {
    QRect r = box->rect();
    if (box->hasFrame()) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        r.adjust(frame, frame, -frame, -frame);
    }
    return r.marginsRemoved(box->textMargins());
}

// Where the prompt stands: off the box's own margin on both sides.
QRect PromptArea(const QLineEdit* box) { return TextRoom(box).adjusted(2, 0, -2, 0); }

// The box draws itself (frame, ground), then its prompt as it fits goes
// over its text; false when the box shows its text as it is.
bool PaintPrompt(QLineEdit* box, QEvent* paint) {
    const ShownPrompt shown = PromptAsShown(box);
    if (shown.text == box->text() && shown.pixelSize == box->font().pixelSize()) return false;
    static_cast<QObject*>(box)->event(paint);
    QPainter p(box);
    const QRect area = PromptArea(box);
    // The box's own text is covered up to its margins, where it draws too:
    // no piece of its last letter stays beside the prompt.
    p.fillRect(TextRoom(box), box->palette().brush(QPalette::Base));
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
        if (qobject_cast<QCheckBox*>(watched) || qobject_cast<QRadioButton*>(watched))
            return PaintCaptionBeside(static_cast<QAbstractButton*>(watched));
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

void KeepValueInBox(QLabel* label) {
    label->setProperty(kCarriesValue, true);
    KeepInBox(label);
}

void PlaceOnButton(QLabel* caption, QWidget* picture) {
    caption->setProperty(kOnButton, QVariant::fromValue(QPointer<QObject>(picture)));
}

QWidget* ButtonUnder(const QLabel* caption) {
    return qobject_cast<QWidget*>(caption->property(kOnButton).value<QPointer<QObject>>().data());
}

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

void KeepCaptionInBox(QCheckBox* box) { KeepInBox(box); }

void KeepCaptionInBox(QRadioButton* option) { KeepInBox(option); }

ShownCaption CaptionAsShown(const QCheckBox* box) { return LayOutBeside(box).shown; }

ShownCaption CaptionAsShown(const QRadioButton* option) { return LayOutBeside(option).shown; }

void KeepCaptionsInBoxes(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) KeepCaptionInBox(label);
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) KeepTitleInBox(frame);
    for (QPushButton* button : window->findChildren<QPushButton*>()) KeepCaptionInBox(button);
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) KeepCaptionInBox(box);
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) KeepCaptionInBox(option);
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
