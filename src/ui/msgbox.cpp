#include "ui/msgbox.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "ui/controls.h"
#include "ui/long_job.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"

namespace qv {
namespace {
bool g_recording = false;
QList<MsgBoxRecord> g_recorded;
std::function<void(const MsgBoxRecord&)> g_watch;

// Below this the box would look lost on a touch screen.
constexpr int kMinTextWidth = 420;
// Room left for a window manager's frame and title bar, if there is one.
constexpr int kFrameAllowance = 48;

QStyle::StandardPixmap IconPixmap(int icon) {
    switch (icon) {
        case vbCritical:
            return QStyle::SP_MessageBoxCritical;
        case vbQuestion:
            return QStyle::SP_MessageBoxQuestion;
        case vbExclamation:
            return QStyle::SP_MessageBoxWarning;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// The message text: wrapped at word boundaries, and anywhere inside a word
// too long for a line (a path), so that no part of it is ever cut off.
QTextEdit* MakeText(QWidget* parent, const QString& prompt) {
    auto* text = new QTextEdit(parent);
    text->setObjectName(QStringLiteral("MsgBoxText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFocusPolicy(Qt::NoFocus);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    const QFont font = ScreenFont(QStringLiteral("Tahoma"), 12, true);
    text->setFont(font);
    text->document()->setDefaultFont(font);
    text->document()->setDocumentMargin(0);
    QString plain = prompt;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text->setPlainText(plain);
    return text;
}

// A copy of the text laid out as the box lays it out, to measure it.
class TextMeasure {
public:
    explicit TextMeasure(QTextEdit* text) {
        doc_.setDefaultFont(text->font());
        doc_.setDocumentMargin(0);
        doc_.setPlainText(text->toPlainText());
    }
    // The width of the longest line when nothing is wrapped.
    int NaturalWidth() {
        SetWrap(QTextOption::NoWrap, -1);
        return int(std::ceil(doc_.idealWidth()));
    }
    int HeightAt(int width) {
        SetWrap(QTextOption::WrapAtWordBoundaryOrAnywhere, width);
        return int(std::ceil(doc_.size().height()));
    }

private:
    void SetWrap(QTextOption::WrapMode mode, int width) {
        QTextOption option = doc_.defaultTextOption();
        option.setWrapMode(mode);
        doc_.setDefaultTextOption(option);
        doc_.setTextWidth(width);
    }
    QTextDocument doc_;
};

// Sizes the text to its natural width, wrapped beyond half the screen, and
// wider still (up to the whole screen) when it would not fit the height; past
// that the text scrolls.
void FitText(QTextEdit* text, QSize room) {
    TextMeasure measure(text);
    const int widest = std::max(1, room.width());
    const int half = std::max(kMinTextWidth, widest / 2);
    int width = std::min(widest, std::clamp(measure.NaturalWidth(), kMinTextWidth, half));
    int height = measure.HeightAt(width);
    if (height > room.height() && width < widest) height = measure.HeightAt(width = widest);
    int scrollBar = 0;
    if (height > room.height()) {
        scrollBar = text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text);
        width = std::max(1, widest - scrollBar);
        height = std::max(1, room.height());
    }
    text->setLineWrapColumnOrWidth(width);
    text->setFixedSize(width + scrollBar, height);
}

// One message on screen: the icon at its own size, the text beside it, OK
// below; the box is as large as the text needs, within the screen.
class MessageWindow : public QDialog {
public:
    MessageWindow(const QString& prompt, int icon, const QString& title) {
        setObjectName(QStringLiteral("MsgBox"));
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        auto* grid = new QGridLayout(this);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        grid->setContentsMargins(20, 20, 20, 16);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(18);
        int iconWidth = 0;
        if (icon != vbNoIcon) {
            const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            auto* picture = new QLabel(this);
            picture->setObjectName(QStringLiteral("MsgBoxIcon"));
            picture->setPixmap(style()->standardIcon(IconPixmap(icon), nullptr, this).pixmap(size, size));
            picture->setFixedSize(size, size);
            grid->addWidget(picture, 0, 0, Qt::AlignTop);
            iconWidth = size + grid->horizontalSpacing();
        }
        QTextEdit* text = MakeText(this, prompt);
        grid->addWidget(text, 0, 1, Qt::AlignLeft | Qt::AlignTop);

        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("MsgBoxOK"));
        ok->setMinimumSize(160, 64);  // big enough for a finger
        ok->setFont(ScreenFont(QStringLiteral("Tahoma"), 14, true));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);

        const QRect area = Area();
        const QMargins m = grid->contentsMargins();
        const QSize room(area.width() - kFrameAllowance - m.left() - m.right() - iconWidth,
                         area.height() - kFrameAllowance - m.top() - m.bottom() - grid->verticalSpacing() -
                             ok->sizeHint().expandedTo(ok->minimumSize()).height());
        FitText(text, room);
        adjustSize();
        Centre(area);
    }

private:
    static QRect Area() {
        QWidget* active = QApplication::activeWindow();
        QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    void Centre(const QRect& area) {
        QRect r(QPoint(), size());
        r.moveCenter(area.center());
        move(std::max(r.left(), area.left()), std::max(r.top(), area.top()));
    }
};

}  // namespace

void MsgBox(const QString& prompt, int icon, const QString& title) {
    // Over a long job's progress window, which stays on top, most of the
    // message would be hidden.
    const LongJobsAside aside;
    const QString shownTitle = title.isNull() ? QStringLiteral("Restaurant Quorvel") : title;
    if (g_recording) {
        g_recorded << MsgBoxRecord{prompt, shownTitle, icon};
        if (g_watch) g_watch(g_recorded.last());
        return;
    }
    if (ProgramEnding()) return;

    MessageWindow box(prompt, icon, shownTitle);
    // Our own loop, so that ending the program leaves it too.
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();  // Enter answers it at once, with or without a window manager
    NestedLoopScope scope(&loop);
    loop.exec();
    box.hide();
}

void RecordMsgBoxes(bool on) { g_recording = on; }
QList<MsgBoxRecord> RecordedMsgBoxes() { return g_recorded; }
void ClearRecordedMsgBoxes() { g_recorded.clear(); }
void WatchRecordedMsgBoxes(std::function<void(const MsgBoxRecord&)> watch) { g_watch = std::move(watch); }

}  // namespace qv
