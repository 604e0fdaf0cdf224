#pragma once
// Screens: every window of the program is a Screen. The object is made at its
// first use and lives for the whole run; Load() builds its window and controls
// and runs its Load handler; Unload() hides the window and destroys it once
// control is back in the event loop, never under a running handler. Members
// other than controls are the screen's variables and survive Unload.
//
// Controls are Ctl<> members: touching one while the screen is unloaded loads
// the screen first, as the program has always done. A screen that is
// unloading is not loaded again by its own unload (a focus-leave handler run
// by the hiding of its window), and the late events of an unloaded window
// reach no handler.
//
//   class Form43 : public Screen {
//   public:
//       Form43() : Screen("Form43") {}
//       Ctl<QLineEdit> Text1{this};
//   protected:
//       void BuildControls() override;   // makes Text1 and the others
//       void Form_Load() override;       // the Load handler
//   };
//   screen<Form43>().ShowModal();

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeindex>

class QEventLoop;

namespace qv {

class Screen;

// A control of a screen: a guarded pointer that loads its screen when used
// while the screen is not loaded.
template <typename T>
class Ctl {
public:
    explicit Ctl(Screen* owner) : owner_(owner) {}
    Ctl& operator=(T* widget) {
        ptr_ = widget;
        return *this;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    T* get() const;
    operator T*() const { return get(); }
    // The widget if it exists, without loading the screen.
    T* peek() const { return ptr_.data(); }

private:
    Screen* owner_;
    QPointer<T> ptr_;
};

enum class WindowStyle {
    Fixed,       // fixed single border, no title bar or window buttons
    Borderless,  // no border at all (the log-in screen)
    Captioned,   // an ordinary captioned window (the floating keyboard)
};

class Screen {
public:
    explicit Screen(const char* name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& Name() const { return name_; }

    void Load();
    void Show();
    // Shows the screen modally: returns when it is unloaded (or the program ends).
    void ShowModal();
    void Hide();
    void Unload();

    bool IsLoaded() const { return loaded_; }
    bool Visible() const;
    bool IsModal() const { return modal_; }

    // The window; loads the screen when it is not loaded.
    QWidget* Window();

    // Position and size of the window in twips (pixels x 15).
    int Left();
    int Top();
    int Width();
    int Height();
    void Move(int left, int top);
    void Resize(int width, int height);

protected:
    // Makes the controls as designed, on Window(). Runs at every load.
    virtual void BuildControls() {}
    // The screen's Load handler, after BuildControls.
    virtual void Form_Load() {}
    // The screen's Unload handler, before the window goes.
    virtual void Form_Unload() {}
    // Runs each time the window has been shown (its frame is known by then).
    virtual void Form_Activate() {}
    // The window's look; set before the window is made.
    virtual WindowStyle Style() const { return WindowStyle::Fixed; }
    // A close request from the window system (the screens have no close box
    // of their own): unloads the screen unless a screen says otherwise.
    virtual void Form_CloseRequest() { Unload(); }

private:
    friend class ScreenRegistry;
    friend class ScreenWindow;
    QString name_;
    QPointer<QWidget> window_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    QEventLoop* loop_ = nullptr;
};

template <typename T>
T* Ctl<T>::get() const {
    if (!owner_->IsLoaded() || !ptr_) owner_->Load();
    return ptr_.data();
}

// False for a control of a window that its screen has unloaded (the window
// waits for the event loop to delete it): the focus leaving it as the next
// window comes up, and any other late event of it, reaches no handler.
bool IsLiveControl(const QObject* control);

// The registry of screen objects; screen<T>() is the one accessor.
class ScreenRegistry {
public:
    static Screen& Get(std::type_index type, const std::function<Screen*()>& make);
    static QList<Screen*> All();     // every screen object, in the order made
    static QList<Screen*> Loaded();  // the loaded ones, in the order loaded
    static void NoteLoaded(Screen* s);
    static void NoteUnloaded(Screen* s);
    static void DestroyAll();
};

template <typename T>
T& screen() {
    return static_cast<T&>(ScreenRegistry::Get(std::type_index(typeid(T)), [] { return new T(); }));
}

// The screen object of that name, if it was made; nullptr otherwise.
Screen* FindScreen(const QString& name);

// Unloads every visible screen; hidden ones (print pages) stay loaded.
void UnloadAllForms();
// The same, but the main screen "Form1" stays loaded.
void UnloadAllButMain();

// Ends the program: every nested loop (modal screens, message boxes, pauses)
// is left and the application quits. Code after the call should return at
// once; screens no longer load or show once the program is ending. A program
// that cannot go on ends with a non-zero exit status.
void EndProgram(int exitStatus = 0);
bool ProgramEnding();
int ProgramExitStatus();

// The program's main loop: runs until the program ends.
void RunMainLoop();

// Local event loops (modal screens, message boxes, pauses) register here so
// that EndProgram can leave them and the program can tell when it is back in
// its main loop.
class NestedLoopScope {
public:
    explicit NestedLoopScope(QEventLoop* loop = nullptr);
    ~NestedLoopScope();
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;
};
int NestedLoopDepth();

// ---- test seams ---------------------------------------------------------

// "When this screen opens modally, do this": the action runs once the
// screen's own loop is running. Actions for one screen are used in the order
// given, one per opening.
void WhenModal(const QString& screenName, std::function<void(Screen&)> action);
// In tests, a modal screen that opens with no action waiting is unloaded at
// once and noted here instead of waiting for a user who is not there.
void SetUnattended(bool unattended);
QStringList UnexpectedModalScreens();

// Unloads and destroys every screen, forgets modal actions and the ending
// flag: a clean slate between tests.
void ResetScreens();

}  // namespace qv
