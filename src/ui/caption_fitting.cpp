#include "ui/caption_fitting.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/caption_box.h"
#include "ui/controls.h"

namespace qv {

double LabelFontSize(const QLabel* label) {
    const QFont f = label->font();
    return f.pixelSize() > 0 ? f.pixelSize() * 0.75 : f.pointSizeF();
}

void SetLabelFontSize(QLabel* label, double points) {
    QFont f = label->font();
    f.setPixelSize(std::max(1, int(std::lround(points * 4.0 / 3.0))));
    label->setFont(f);
}

QFont FontToFit(const QFont& design, const QString& text, int room) {
    QFont f = design;
    if (f.pixelSize() > 0)
        while (f.pixelSize() > kSmallestFontPixels && QFontMetrics(f).horizontalAdvance(text) > room)
            f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void FitBoxText(QLineEdit* box, const QString& text, const QFont& design) {
    // The box's frame and its own margins on both sides, and room for the
    // cursor.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int room = box->width() - 2 * frame - 2 * 2 - 2;
    QFont f = FontToFit(design, text, room);
    // Still too wide in the smallest font: the figures are drawn narrower,
    // never cut.
    int stretch = 100;
    for (int width = QFontMetrics(f).horizontalAdvance(text); width > room && stretch > 1;
         width = QFontMetrics(f).horizontalAdvance(text)) {
        stretch = std::clamp(std::min(stretch * room / width, stretch - 1), 1, 100);
        f.setStretch(stretch);
    }
    box->setFont(f);
    box->setText(text);
}

namespace {

constexpr int kMaxFailedSteps = 4;

// A label seen the way the fitting works on it: a box in twips, and a
// measuring mode in which the label takes the size of its caption drawn on
// one line. The fitting works on a copy of the label's caption, font, box
// and wrapping, each as the label would hold it (a box in whole pixels, a
// size in whole pixels), and gives the label the outcome once: each font
// set on the label itself would lay it out anew.
class FitLabel {
public:
    // The label as it stands, or in the box and font it was designed with.
    explicit FitLabel(QLabel* label) : FitLabel(label, label->geometry(), label->font()) {}
    FitLabel(QLabel* label, const QRect& box, const QFont& font)
        : l_(label), caption_(label->text()), font_(font), box_(box), wordWrap_(label->wordWrap()) {}

    QString Caption() const { return caption_; }
    void SetCaption(const QString& text) {
        caption_ = text;
        Follow();
    }
    float Left() const { return float(PixelsToTwips(box_.x())); }
    float Top() const { return float(PixelsToTwips(box_.y())); }
    float Width() const {
        // Measured when asked: a caption set and shrunk in between is measured once.
        if (stale_) {
            box_.setWidth(QFontMetrics(font_).horizontalAdvance(caption_));
            stale_ = false;
        }
        return float(PixelsToTwips(box_.width()));
    }
    float Height() const { return float(PixelsToTwips(lineHigh_ ? QFontMetrics(font_).height() : box_.height())); }
    void SetBox(float left, float top, float width, float height) {
        lineHigh_ = false;
        stale_ = false;
        box_ = QRect(TwipsToPixels(int(std::lround(left))), TwipsToPixels(int(std::lround(top))),
                     TwipsToPixels(int(std::lround(width))), TwipsToPixels(int(std::lround(height))));
    }
    void Measuring(bool on) {
        measuring_ = on;
        wordWrap_ = !on;
        Follow();
    }
    // Leaves measuring on one line, in the box it had: a caption still too
    // wide at the smallest size is wrapped or cut inside it when drawn.
    void OneLine(float left, float top, float width, float height) {
        measuring_ = false;
        wordWrap_ = false;
        SetBox(left, top, width, height);
    }
    double FontSize() const { return font_.pixelSize() > 0 ? font_.pixelSize() * 0.75 : font_.pointSizeF(); }
    void SetFontSize(double points) {
        font_.setPixelSize(std::max(1, int(std::lround(points * 4.0 / 3.0))));
        Follow();
    }
    QFont Font() const { return font_; }

    // One step down: true when it failed by the given test.
    bool Step(double& r, bool twoLines) {
        const double s = FontSize();
        r = s - 1;
        SetFontSize(r);
        const double after = FontSize();
        return twoLines ? after == s : after > r;
    }

    // The label takes what the fitting left.
    void Apply() {
        if (l_->text() != caption_) l_->setText(caption_);
        if (l_->wordWrap() != wordWrap_) l_->setWordWrap(wordWrap_);
        if (l_->font() != font_) l_->setFont(font_);
        Width();  // a measure still pending is taken
        QRect box = box_;
        if (lineHigh_) box.setHeight(QFontMetrics(font_).height());
        if (l_->geometry() != box) l_->setGeometry(box);
    }

private:
    // Measuring, the box is as wide as the caption on one line and as high
    // as a line.
    void Follow() {
        if (!measuring_) return;
        stale_ = true;
        lineHigh_ = true;
    }
    QLabel* l_;
    QString caption_;
    QFont font_;
    mutable QRect box_;
    mutable bool stale_ = false;  // measuring: the caption's width is yet to be taken
    bool wordWrap_;
    bool measuring_ = false;
    bool lineHigh_ = false;  // measured: the box's height is a line's
};

float Threshold(float height, int lines) {
    const float line = height / float(lines);
    return line + line * 4.0f / 100.0f;
}

// Shrinks while the test holds; returns the number of failed steps.
template <typename StillTooWide>
int Shrink(FitLabel& l, double& r, bool twoLines, StillTooWide tooWide) {
    int failed = 0;
    while (failed < kMaxFailedSteps && r > 1 && tooWide())
        if (l.Step(r, twoLines)) ++failed;
    return failed;
}

}  // namespace

namespace {

// What a label was designed with and what its fitting left, kept on the
// label: a label fitted again (its caption changed) starts from its design,
// not from a font already lowered for another caption.
struct FitRecord {
    QRect designBox;
    QFont designFont;
    QRect fittedBox;
    QFont fittedFont;
    QString fittedCaption;
};
constexpr const char* kFitRecord = "qvFitRecord";

std::optional<FitRecord> RecordOf(const QLabel* label) {
    const QVariant record = label->property(kFitRecord);
    if (!record.isValid()) return std::nullopt;
    return record.value<FitRecord>();
}

// The design a fitting starts from; a label placed or given a font since
// its last fitting has that as its design.
FitRecord DesignOf(const QLabel* label) {
    if (const std::optional<FitRecord> r = RecordOf(label);
        r && label->geometry() == r->fittedBox && label->font() == r->fittedFont)
        return *r;
    return {label->geometry(), label->font(), {}, {}, {}};
}

void NoteFitted(QLabel* label, FitRecord record) {
    record.fittedBox = label->geometry();
    record.fittedFont = label->font();
    record.fittedCaption = label->text();
    label->setProperty(kFitRecord, QVariant::fromValue(record));
}

void FitFromHere(FitLabel& l) {
    l.SetCaption(l.Caption().trimmed());
    const float x = l.Left(), y = l.Top(), w = l.Width(), h = l.Height();
    l.Measuring(true);
    // The lines of a wrapped caption follow each other at the font's line
    // spacing, which may be a little less than a line's height: a box made
    // two lines high for its caption holds two lines.
    const float lineHeight = float(PixelsToTwips(QFontMetrics(l.Font()).lineSpacing()));
    double r = l.FontSize() - 1;
    const QString caption = l.Caption();

    if (!caption.contains(QLatin1Char(' ')) || lineHeight > Threshold(h, 2)) {
        // One line: shrink until it fits the width, in its own box, so that
        // it keeps its side or its middle.
        Shrink(l, r, false, [&] { return l.Width() > w; });
        l.OneLine(x, y, w, h);
        l.Apply();
        return;
    }
    int lines = 2;
    for (int n = 3; n <= 6; ++n)
        if (lineHeight <= Threshold(h, n)) lines = n;

    // A caption that does not fit at the smallest size keeps the box all the
    // same (growing it would cover its neighbours): it is wrapped and cut
    // inside it when drawn.
    const int failed = Shrink(l, r, lines == 2, [&] { return l.Width() / float(lines) > w; });
    l.Measuring(false);
    if (failed >= kMaxFailedSteps) {
        l.SetBox(x, y, w, h);
        l.Apply();
        return;
    }

    // The longest word must fit the width on its own: the widest as drawn,
    // so that no word of the caption is left wider than its line.
    l.SetBox(x, y, w, h);
    const QStringList words = caption.split(QLatin1Char(' '));
    const QFontMetrics fm(l.Font());
    QString longest;
    int longestWidth = 0;
    for (const QString& word : words)
        if (const int width = fm.horizontalAdvance(word); width > longestWidth) {
            longest = word;
            longestWidth = width;
        }
    l.SetCaption(longest);
    l.Measuring(true);
    r = l.FontSize() - 1;
    Shrink(l, r, false, [&] { return l.Width() > w; });
    l.SetCaption(words.join(QLatin1Char(' ')).trimmed());
    l.Measuring(false);
    l.SetBox(x, y, w, h);
    l.Apply();
}

}  // namespace

namespace {

// The part of a picture button a caption may take: a few pixels in from
// its border all round, clear of its rounded corners; at least the box the
// caption was designed in.
QRect FaceOf(const QWidget* button, const QRect& designBox) {
    const QRect picture = button->geometry();
    const int across = std::min(4, picture.width() / 8), down = std::min(4, picture.height() / 8);
    return picture.adjusted(across, down, -across, -down).united(designBox).intersected(picture);
}

// A caption on a picture button that fits the box it was designed in stays
// as designed; one that does not takes the button's face, wrapped over its
// lines in the largest font that shows it whole there (the design's at
// most), and only past the smallest font cut.
void FitOnButton(QLabel* label, const QWidget* button, const FitRecord& design) {
    const QString caption = label->text().trimmed();
    if (label->text() != caption) label->setText(caption);
    if (label->font() != design.designFont) label->setFont(design.designFont);
    if (label->geometry() != design.designBox) label->setGeometry(design.designBox);
    KeepCaptionInBox(label);
    if (!CaptionAsShown(label).laidOut) return;
    label->setWordWrap(true);
    label->setGeometry(FaceOf(button, design.designBox));
    KeepValueInBox(label);
}

}  // namespace

void FitCaption(QLabel* label) {
    const FitRecord design = DesignOf(label);
    if (const QWidget* button = ButtonUnder(label)) {
        FitOnButton(label, button, design);
        NoteFitted(label, design);
        return;
    }
    // A box designed past the window's edge keeps a caption that fits the
    // part of it inside the window; any other is fitted to that part: what
    // is drawn beyond the edge is not read.
    QRect box = design.designBox;
    if (const QWidget* parent = label->parentWidget();
        parent && !parent->rect().contains(box) &&
        QFontMetrics(design.designFont).horizontalAdvance(label->text().trimmed()) > (box & parent->rect()).width())
        box &= parent->rect();
    FitLabel l(label, box.isEmpty() ? design.designBox : box, design.designFont);
    FitFromHere(l);
    NoteFitted(label, design);
    // What the fitting leaves too long for its box is drawn smaller still,
    // down to the smallest font, before it is broken or cut: read whole
    // wherever a smaller font can show it.
    KeepValueInBox(label);
}

void SetFittedCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    if (RecordOf(label)) FitCaption(label);
}

QString FittedCaption(const QLabel* label) {
    const std::optional<FitRecord> record = RecordOf(label);
    return record ? record->fittedCaption : QString();
}

namespace {
void FitThroughScratch(QWidget* control, const QString& caption, QLabel* asf, float heightTwips, float widthTwips) {
    asf->setText(caption);
    QFont f = asf->font();
    f.setFamily(control->font().family());
    asf->setFont(f);
    SetLabelFontSize(
        asf, control->font().pixelSize() > 0 ? control->font().pixelSize() * 0.75 : control->font().pointSizeF());
    f = asf->font();
    f.setBold(control->font().bold());
    asf->setFont(f);
    Place(asf, PixelsToTwips(asf->x()), PixelsToTwips(asf->y()), int(std::lround(widthTwips)),
          int(std::lround(heightTwips)));
    // Sized and given a font for this control: no design of its own to go back to.
    FitLabel l(asf);
    FitFromHere(l);
    QFont back = control->font();
    back.setFamily(asf->font().family());
    back.setPixelSize(asf->font().pixelSize());
    back.setBold(asf->font().bold());
    control->setFont(back);
}
}  // namespace

void FitFrameCaption(QGroupBox* frame, QLabel* asf) {
    const float width = float(PixelsToTwips(frame->width()));
    FitThroughScratch(frame, frame->title(), asf, 195.0f, width - width * 2.0f / 100.0f);
    KeepTitleInBox(frame);
}

void FitButtonCaption(QAbstractButton* button, QLabel* asf) {
    const float width = float(PixelsToTwips(button->width()));
    const float height = float(PixelsToTwips(button->height()));
    FitThroughScratch(button, button->text(), asf, height - height * 3.0f / 100.0f, width - width * 11.0f / 100.0f);
}

}  // namespace qv
