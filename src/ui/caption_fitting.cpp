#include "ui/caption_fitting.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>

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
// one line.
class FitLabel {
public:
    explicit FitLabel(QLabel* label) : l_(label) {}

    QString Caption() const { return l_->text(); }
    void SetCaption(const QString& text) {
        l_->setText(text);
        Follow();
    }
    float Left() const { return float(PixelsToTwips(l_->x())); }
    float Top() const { return float(PixelsToTwips(l_->y())); }
    float Width() const { return float(PixelsToTwips(l_->width())); }
    float Height() const { return float(PixelsToTwips(l_->height())); }
    void SetBox(float left, float top, float width, float height) {
        Place(l_, int(std::lround(left)), int(std::lround(top)), int(std::lround(width)), int(std::lround(height)));
    }
    void Measuring(bool on) {
        measuring_ = on;
        l_->setWordWrap(!on);
        Follow();
    }
    // Leaves measuring on one line, in the box it had: a caption still too
    // wide at the smallest size is wrapped or cut inside it when drawn.
    void OneLine(float left, float top, float width, float height) {
        measuring_ = false;
        l_->setWordWrap(false);
        SetBox(left, top, width, height);
    }
    double FontSize() const { return LabelFontSize(l_); }
    void SetFontSize(double points) {
        SetLabelFontSize(l_, points);
        Follow();
    }

    // One step down: true when it failed by the given test.
    bool Step(double& r, bool twoLines) {
        const double s = FontSize();
        r = s - 1;
        SetFontSize(r);
        const double after = FontSize();
        return twoLines ? after == s : after > r;
    }

private:
    void Follow() {
        if (!measuring_) return;
        const QFontMetrics fm(l_->font());
        l_->resize(fm.horizontalAdvance(l_->text()), fm.height());
    }
    QLabel* l_;
    bool measuring_ = false;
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
constexpr const char* kDesignBox = "qvFitDesignBox";
constexpr const char* kDesignFont = "qvFitDesignFont";
constexpr const char* kFittedBox = "qvFitFittedBox";
constexpr const char* kFittedFont = "qvFitFittedFont";
constexpr const char* kFittedCaption = "qvFitFittedCaption";

void BackToDesign(QLabel* label) {
    const QVariant box = label->property(kDesignBox);
    // A label placed or given a font since its last fitting has that as its design.
    if (box.isValid() && label->geometry() == label->property(kFittedBox).toRect() &&
        label->font() == label->property(kFittedFont).value<QFont>()) {
        label->setGeometry(box.toRect());
        label->setFont(label->property(kDesignFont).value<QFont>());
        return;
    }
    label->setProperty(kDesignBox, label->geometry());
    label->setProperty(kDesignFont, label->font());
}

void NoteFitted(QLabel* label) {
    label->setProperty(kFittedBox, label->geometry());
    label->setProperty(kFittedFont, label->font());
    label->setProperty(kFittedCaption, label->text());
}

void FitFromHere(QLabel* label) {
    FitLabel l(label);
    l.SetCaption(l.Caption().trimmed());
    const float x = l.Left(), y = l.Top(), w = l.Width(), h = l.Height();
    l.Measuring(true);
    // The lines of a wrapped caption follow each other at the font's line
    // spacing, which may be a little less than a line's height: a box made
    // two lines high for its caption holds two lines.
    const float lineHeight = float(PixelsToTwips(QFontMetrics(label->font()).lineSpacing()));
    double r = l.FontSize() - 1;
    const QString caption = l.Caption();

    if (!caption.contains(QLatin1Char(' ')) || lineHeight > Threshold(h, 2)) {
        // One line: shrink until it fits the width, in its own box, so that
        // it keeps its side or its middle.
        Shrink(l, r, false, [&] { return l.Width() > w; });
        l.OneLine(x, y, w, h);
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
        return;
    }

    // The longest word must fit the width on its own: the widest as drawn,
    // so that no word of the caption is left wider than its line.
    l.SetBox(x, y, w, h);
    const QStringList words = caption.split(QLatin1Char(' '));
    const QFontMetrics fm(label->font());
    QString longest;
    for (const QString& word : words)
        if (fm.horizontalAdvance(word) > fm.horizontalAdvance(longest)) longest = word;
    l.SetCaption(longest);
    l.Measuring(true);
    r = l.FontSize() - 1;
    Shrink(l, r, false, [&] { return l.Width() > w; });
    l.SetCaption(words.join(QLatin1Char(' ')).trimmed());
    l.Measuring(false);
    l.SetBox(x, y, w, h);
}

}  // namespace

void FitCaption(QLabel* label) {
    BackToDesign(label);
    FitFromHere(label);
    NoteFitted(label);
    KeepCaptionInBox(label);
}

void SetFittedCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    if (label->property(kFittedCaption).isValid()) FitCaption(label);
}

QString FittedCaption(const QLabel* label) { return label->property(kFittedCaption).toString(); }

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
    FitFromHere(asf);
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
