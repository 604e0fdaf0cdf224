#include "ui/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QTimer>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/caption_box.h"
#include "ui/column_headings.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/phrases.h"
#include "ui/screen_behind.h"
#include "ui/single_line_boxes.h"

namespace qv {
namespace {

struct RegistryData {
    std::unordered_map<std::type_index, std::unique_ptr<Screen>> byType;
    QList<Screen*> made;
    QList<Screen*> loaded;
    QHash<const Screen*, Screen*> behind;  // a screen hidden behind another: the one in front
};

RegistryData& Registry() {
    static RegistryData data;
    return data;
}

QHash<const Screen*, Screen*>& Behind() { return Registry().behind; }

bool g_ending = false;
int g_exitStatus = 0;
bool g_unattended = false;
bool g_lastScreenCheckPending = false;
QStringList g_unexpectedModal;
QMap<QString, std::deque<std::function<void(Screen&)>>> g_modalActions;
std::vector<QEventLoop*> g_loops;  // nested loops, innermost last (null for a pause)
QEventLoop* g_mainLoop = nullptr;

void CheckForLastScreen();

// The program ends when no screen is left on view. The check waits until
// control is back in the main loop, so that a screen unloaded on the way to
// the next one (the splash before the log-in) does not end it.
void ScheduleLastScreenCheck() {
    if (g_ending) return;
    g_lastScreenCheckPending = true;
    if (g_loops.empty()) QTimer::singleShot(0, qApp, CheckForLastScreen);
}

void CheckForLastScreen() {
    if (!g_lastScreenCheckPending || g_ending) return;
    if (!g_loops.empty()) return;  // looked at again when the nested loops are left
    g_lastScreenCheckPending = false;
    for (Screen* s : Registry().loaded)
        if (s->Visible()) return;
    EndProgram();
}

}  // namespace

// The window of a screen: a close request goes to the screen's handler
// instead of hiding a window whose screen would stay loaded.
class ScreenWindow : public QWidget {
public:
    explicit ScreenWindow(Screen* owner) : owner_(owner) {}

    // A window its screen has let go of (unloaded, waiting to be deleted).
    bool Retired() const { return owner_->window_ != this; }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Screen* owner = owner_;
        if (!Retired()) RunHandler([owner] { owner->Form_CloseRequest(); });
    }

private:
    Screen* owner_;
};

bool IsLiveControl(const QObject* control) {
    const auto* widget = qobject_cast<const QWidget*>(control);
    if (!widget) return true;  // a menu action and the like
    const auto* window = dynamic_cast<const ScreenWindow*>(widget->window());
    return !window || !window->Retired();
}

// ---- Screen -------------------------------------------------------------

Screen::Screen(const char* name) : name_(QString::fromLatin1(name)) {}

Screen::~Screen() { delete window_.data(); }

void Screen::Load() {
    // A screen that is unloading stays unloaded: its own unload (a focus-leave
    // handler run by the hiding of its window) touches the controls still there.
    if (loaded_ || unloading_) return;
    loaded_ = true;
    auto* w = new ScreenWindow(this);
    w->setObjectName(name_);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    switch (Style()) {
        case WindowStyle::Fixed:
            w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
            break;
        case WindowStyle::Borderless:
            w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            break;
        case WindowStyle::Captioned:
            w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
            break;
    }
    w->setAutoFillBackground(true);
    w->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    window_ = w;
    ScreenRegistry::NoteLoaded(this);
    BuildControls();
    KeepBoxesSingleLine(w);
    // A grid's headings, English or translated, stay within their columns.
    KeepHeadingsInColumns(w);
    RunHandler([this] { Form_Load(); });
    // In another language the captions are longer than the boxes made for
    // the English ones: each keeps inside its box (the load set them).
    if (window_ && !LanguageIsEnglish()) KeepCaptionsInBoxes(window_);
}

void Screen::Show() {
    if (g_ending || unloading_) return;
    Behind().remove(this);
    Load();
    if (!loaded_ || !window_ || g_ending) return;  // the Load handler unloaded it, or ended the program
    window_->show();
    window_->raise();
    // A window that must not take the focus (the floating keyboard) is only shown.
    if (!window_->testAttribute(Qt::WA_ShowWithoutActivating)) window_->activateWindow();
    RunHandler([this] { Form_Activate(); });
}

void Screen::ShowModal() {
    if (g_ending || unloading_) return;
    Behind().remove(this);
    Load();
    if (!loaded_ || !window_ || g_ending) return;
    modal_ = true;
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
    RunHandler([this] { Form_Activate(); });
    if (!loaded_) {
        modal_ = false;
        return;
    }

    QEventLoop loop;
    loop_ = &loop;
    auto actions = g_modalActions.find(name_);
    if (actions != g_modalActions.end() && !actions->empty()) {
        auto action = std::move(actions->front());
        actions->pop_front();
        QTimer::singleShot(0, &loop, [this, action] { RunHandler([&] { action(*this); }); });
    } else if (g_unattended) {
        g_unexpectedModal << name_;
        QTimer::singleShot(0, &loop, [this] { Unload(); });
    }
    {
        NestedLoopScope scope(&loop);
        if (loaded_ && !g_ending) loop.exec();
    }
    loop_ = nullptr;
    modal_ = false;
}

void Screen::Hide() {
    Behind().remove(this);
    if (window_) window_->hide();
}

void HideBehind(Screen& back, Screen& front) {
    if (&front == &back || !front.Visible() || !back.Visible()) return;
    back.Hide();
    Behind().insert(&back, &front);
}

bool HiddenBehindAnother(const Screen& s) { return Behind().contains(&s); }

void Screen::Unload() {
    if (!loaded_ || unloading_) return;
    unloading_ = true;
    RunHandler([this] { Form_Unload(); });
    if (loop_) loop_->exit();
    // Handlers that the hiding runs (the focus leaving a box) still find the
    // screen loaded with its controls, and do not load it again.
    QPointer<QWidget> window = window_;
    if (window) window->hide();
    loaded_ = false;
    window_ = nullptr;
    unloading_ = false;
    if (window) window->deleteLater();  // once control is back in the event loop
    Behind().remove(this);
    ScreenRegistry::NoteUnloaded(this);
    // A screen hidden behind this one is in view again.
    for (Screen* s : ScreenRegistry::Loaded())
        if (Behind().value(s) == this) s->Show();
}

bool Screen::Visible() const { return loaded_ && window_ && window_->isVisible(); }

QWidget* Screen::Window() {
    if (!loaded_ || !window_) Load();
    return window_.data();
}

int Screen::Left() { return PixelsToTwips(Window()->x()); }
int Screen::Top() { return PixelsToTwips(Window()->y()); }
int Screen::Width() { return PixelsToTwips(Window()->width()); }
int Screen::Height() { return PixelsToTwips(Window()->height()); }

void Screen::Move(int left, int top) { Window()->move(TwipsToPixels(left), TwipsToPixels(top)); }

void Screen::Resize(int width, int height) {
    QWidget* w = Window();
    const QSize size(TwipsToPixels(width), TwipsToPixels(height));
    if (Style() == WindowStyle::Fixed) {
        w->setFixedSize(size);
    } else {
        w->resize(size);
    }
}

// ---- registry -------------------------------------------------------------

Screen& ScreenRegistry::Get(std::type_index type, const std::function<Screen*()>& make) {
    RegistryData& r = Registry();
    auto it = r.byType.find(type);
    if (it != r.byType.end()) return *it->second;
    Screen* s = make();
    r.byType.emplace(type, std::unique_ptr<Screen>(s));
    r.made << s;
    return *s;
}

QList<Screen*> ScreenRegistry::All() { return Registry().made; }
QList<Screen*> ScreenRegistry::Loaded() { return Registry().loaded; }

void ScreenRegistry::NoteLoaded(Screen* s) {
    if (!Registry().loaded.contains(s)) Registry().loaded << s;
}

void ScreenRegistry::NoteUnloaded(Screen* s) {
    Registry().loaded.removeAll(s);
    ScheduleLastScreenCheck();
}

void ScreenRegistry::DestroyAll() {
    RegistryData& r = Registry();
    for (Screen* s : QList<Screen*>(r.loaded)) s->Unload();
    r.loaded.clear();
    r.behind.clear();
    // Windows waiting for the event loop go now, with their screens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.made.clear();
    r.byType.clear();
}

// ---- unloading and ending -------------------------------------------------

Screen* FindScreen(const QString& name) {
    for (Screen* s : ScreenRegistry::All())
        if (s->Name() == name) return s;
    return nullptr;
}

namespace {
void UnloadVisible(bool keepMain) {
    QList<Screen*> going;
    for (Screen* s : ScreenRegistry::Loaded()) {
        // Print pages and other hidden screens stay loaded; one hidden only
        // behind another goes with the rest.
        if (!s->Visible() && !HiddenBehindAnother(*s)) continue;
        if (keepMain && s->Name() == QLatin1String("Form1")) continue;
        going << s;
    }
    // None of them comes back into view when the one in front of it goes.
    for (Screen* s : going) Behind().remove(s);
    for (Screen* s : going) s->Unload();
}
}  // namespace

void UnloadAllForms() { UnloadVisible(false); }
void UnloadAllButMain() { UnloadVisible(true); }

void EndProgram(int exitStatus) {
    if (g_ending) return;
    g_ending = true;
    g_exitStatus = exitStatus;
    for (QEventLoop* loop : g_loops)
        if (loop) loop->exit();
    // Not QCoreApplication::exit: it would also stop every event loop that
    // starts later in this process.
    if (g_mainLoop) g_mainLoop->exit();
}

void RunMainLoop() {
    if (g_ending) return;
    QEventLoop loop;
    g_mainLoop = &loop;
    loop.exec();
    g_mainLoop = nullptr;
}

bool ProgramEnding() { return g_ending; }
int ProgramExitStatus() { return g_exitStatus; }

NestedLoopScope::NestedLoopScope(QEventLoop* loop) { g_loops.push_back(loop); }

NestedLoopScope::~NestedLoopScope() {
    g_loops.pop_back();
    if (g_loops.empty() && g_lastScreenCheckPending) QTimer::singleShot(0, qApp, CheckForLastScreen);
}

int NestedLoopDepth() { return int(g_loops.size()); }

// ---- test seams -------------------------------------------------------------

void WhenModal(const QString& screenName, std::function<void(Screen&)> action) {
    g_modalActions[screenName].push_back(std::move(action));
}

void SetUnattended(bool unattended) { g_unattended = unattended; }

QStringList UnexpectedModalScreens() { return g_unexpectedModal; }

void ResetScreens() {
    ScreenRegistry::DestroyAll();
    g_modalActions.clear();
    g_unexpectedModal.clear();
    g_lastScreenCheckPending = false;
    g_ending = false;
    g_exitStatus = 0;
}

}  // namespace qv
