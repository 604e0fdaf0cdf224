// Screens through real windows offscreen: their lifetime, modal loops and the
// seams that drive them, the program's end, and the picture-button press.

#include "ui/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "ui/controls.h"
#include "db/db_error.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "support/screen_fixture.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::ScreenTest;

// A screen with a picture button, its caption and a text box.
class TestForm : public Screen {
public:
    TestForm() : Screen("TestForm") {}
    // A Ctl is tied to its screen by the this it is given, so going through -> on an unloaded
    // screen first builds the window again.
    Ctl<ClickLabel> ImgCom1{this};
    Ctl<ClickLabel> ClkImgCom1{this};
    Ctl<ClickLabel> LblCom1{this};
    Ctl<QLineEdit> Text1{this};

    int loads = 0;  // a screen-level variable: kept across unloads
    int clicks = 0;
    bool pressedSeen = false;
    // Runs last in the click, after the press's pause and the count. Tests put an Unload here so
    // that it happens inside a running handler; it may stay empty.
    std::function<void()> onClick;

    // The pause lets queued events run before the click is counted, so whatever a test queued
    // beforehand still sees the old value of clicks.
    void ImgCom1_Click() {
        PressButtonPause(ImgCom1, ClkImgCom1);
        ++clicks;
        if (onClick) onClick();
    }

protected:
    // Runs for each load, because an unload destroys the window with its controls. The assignments
    // below point the Ctl members at the new widgets.
    void BuildControls() override {
        QWidget* w = Window();
        auto b = MakePictureButton(w, 120, 120, 1575, 630);
        ImgCom1 = b.normal;
        ClkImgCom1 = b.pressed;
        // ImgCom1 is passed as the picture that receives the caption's clicks, so it has to be
        // assigned before this call.
        LblCom1 = MakeCaption(w, "OK", 240, 325, 1335, 255, ImgCom1);
        Text1 = new QLineEdit(w);
        Place(Text1, 120, 900, 3000, 285);
        // Capturing this stays valid over reloads: the screen object outlives its windows, and the
        // handler is attached anew to each new picture.
        OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    }
    void Form_Load() override {
        ++loads;
        // Sizes are in twips like the places above; the first test reads this 4200 back through
        // Width().
        Resize(4200, 1605);
    }
};

// Stands for the main screen: the unload helpers know it by its name.
class MainStandIn : public Screen {
public:
    MainStandIn() : Screen("Form1") {}
};

// A second plain screen: the next one to go to, and a modal one for which no test action is
// waiting.
class OtherForm : public Screen {
public:
    OtherForm() : Screen("OtherForm") {}
};

// Loaded but not shown by the tests, so it stands for a hidden screen that the unload helpers
// leave and that does not keep the program running.
class PrintPage : public Screen {
public:
    PrintPage() : Screen("PrintPage") {}
};

// Its name is the key WhenModal matches, as with InnerModal below; the two are used to stack one
// modal loop on another.
class OuterModal : public Screen {
public:
    OuterModal() : Screen("OuterModal") {}
};

class InnerModal : public Screen {
public:
    InnerModal() : Screen("InnerModal") {}
};

// Stands for the return to the main loop. Called outside a loop, processEvents leaves objects
// marked by deleteLater alone, so their deletion is sent by hand, and second, to include windows
// that the first call's handlers gave up.
void RunQueued() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ScreenTest, LoadShowHideAndUnloadKeepScreenVariables) {
    TestForm& f = screen<TestForm>();
    EXPECT_FALSE(f.IsLoaded());
    f.Show();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Width(), 4200);
    f.Hide();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    // Typed before the unload so that the empty box read afterwards proves a new control and not
    // the old one kept.
    f.Text1->setText("typed");
    f.Unload();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.loads, 1);

    // Touching a control of an unloaded screen loads it afresh, as designed.
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.loads, 2) << "screen-level variables survive unload";
    EXPECT_EQ(&screen<TestForm>(), &f) << "one object per screen";
}

TEST_F(ScreenTest, UnloadInsideAHandlerKeepsTheWindowUntilBackInTheLoop) {
    TestForm& f = screen<TestForm>();
    f.Show();
    // A QPointer turns null when its widget is destroyed, so the test can ask whether the window
    // is gone without touching it.
    QPointer<QWidget> window = f.Window();
    bool stillThere = false;
    f.onClick = [&] {
        f.Unload();
        QCoreApplication::processEvents();  // a pause in the same handler
        stillThere = !window.isNull();
    };
    // The click is delivered directly and returns once the handler is through, pause included, so
    // stillThere is settled by the next line.
    QTest::mouseClick(f.ImgCom1.peek(), Qt::LeftButton);
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(f.IsLoaded());
    RunQueued();
    EXPECT_TRUE(window.isNull());
}

// As on a till's display: hiding a window takes the focus from its box, and
// the box's focus-leave handler runs while the window goes.
class FocusLeavesOnHide : public QObject {
public:
    // The filter sits on the window, since that is what receives the Hide event. It belongs to one
    // load of the screen: a reload makes another window, which needs a filter of its own.
    explicit FocusLeavesOnHide(QWidget* box) : box_(box) { box->window()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The focus event is sent directly, so the box's handler has run to its end before the
        // window goes on hiding.
        if (event->type() == QEvent::Hide && box_) {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(box_, &out);
        }
        // False lets the Hide event carry on to the window; the filter adds to the hiding and does
        // not stop it.
        return false;
    }

private:
    // Guarded because the window, and the box with it, is deleted while this filter still exists.
    QPointer<QWidget> box_;
};

TEST_F(ScreenTest, AHandlerRunByTheUnloadDoesNotLoadTheScreenAgain) {
    screen<MainStandIn>().Show();  // the program goes on while the screen comes and goes
    TestForm& f = screen<TestForm>();
    // The second round starts from a screen that has been unloaded once, so it shows that a reload
    // is as well protected as the first load.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        f.Show();
        ASSERT_TRUE(f.Visible());
        FocusLeavesOnHide hiding(f.Text1);
        QStringList seen;
        OnLostFocus(f.Text1, [&] {
            // What a focus-leave handler does: read its boxes and its window.
            seen << f.Text1->text() + (f.Window()->isVisible() ? " shown" : " hidden");
        });
        f.Text1->setText(QStringLiteral("typed %1").arg(round));
        // Taken before the unload, since reaching through f.Text1-> afterwards would load the
        // screen again and spoil the test.
        QPointer<QWidget> box = f.Text1.peek();
        f.Unload();
        // In round 1 the list must be exactly "typed 1 hidden". A second call of the handler would
        // add a '|' and fail here, and a reload inside it would give an empty text.
        EXPECT_EQ(seen.join('|'), QStringLiteral("typed %1 hidden").arg(round)) << "the handler saw the screen going";
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_EQ(f.loads, round) << "not loaded again by its own unload";

        // A late focus event of the window that went reaches no handler.
        QFocusEvent late(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        // The box must still exist to be sent an event: its deletion waits for RunQueued below.
        ASSERT_FALSE(box.isNull());
        QCoreApplication::sendEvent(box, &late);
        EXPECT_EQ(seen.size(), 1);
        EXPECT_FALSE(f.IsLoaded());
        RunQueued();
        EXPECT_TRUE(box.isNull()) << "the window went once back in the loop";
    }
    // Opened a third time: a fresh window with working controls.
    f.Show();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text1->window(), f.Window());
}

TEST_F(ScreenTest, AScreenMarkedLoadedAlwaysHasItsWindow) {
    screen<MainStandIn>().Show();
    TestForm& f = screen<TestForm>();
    f.Show();
    // Unload leaves the old window waiting for deletion, and the next line builds a new one, so
    // for a while both exist.
    f.onClick = [&] {
        f.Unload();
        f.Text1->setText("after");  // touched again within the same handler: loads it afresh
    };
    QTest::mouseClick(f.ImgCom1.peek(), Qt::LeftButton);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_NE(f.Window(), nullptr);
    // Deletes the old window. That must not clear the members that by now point into the new one.
    RunQueued();
    ASSERT_NE(f.Text1.peek(), nullptr) << "the new window's controls outlive the old window";
    EXPECT_EQ(f.Text1->text(), "after");
    f.Show();
    EXPECT_TRUE(f.Visible());
}

TEST_F(ScreenTest, ACaptionForwardsOneClickWithThePressAnimation) {
    TestForm& f = screen<TestForm>();
    f.Show();
    // Queued before the tap: it runs inside the press's pause.
    QTimer::singleShot(0, [&] { f.pressedSeen = f.ClkImgCom1.peek()->isVisible() && !f.ImgCom1.peek()->isVisible(); });
    // The tap is on the caption, so the count of 1 shows that it reaches the picture's handler
    // once and not twice.
    QTest::mouseClick(f.LblCom1.peek(), Qt::LeftButton);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.pressedSeen);
    // Once the pause is over the two pictures have changed places again: normal shown, pressed
    // hidden.
    EXPECT_TRUE(f.ImgCom1->isVisible());
    EXPECT_FALSE(f.ClkImgCom1->isVisible());
}

TEST_F(ScreenTest, AModalScreenIsDrivenByItsWaitingAction) {
    TestForm& f = screen<TestForm>();
    QString seen;
    // The action has to be registered before ShowModal, which returns only when its loop has
    // ended. It then runs inside that loop, where IsModal() is true.
    WhenModal("TestForm", [&](Screen&) {
        EXPECT_TRUE(f.IsModal());
        f.Text1->setText("20");
        f.onClick = [&] {
            seen = f.Text1->text();
            // Unloading the screen is what ends its modal loop and lets ShowModal below return.
            f.Unload();
        };
        QTest::mouseClick(f.ImgCom1.peek(), Qt::LeftButton);
    });
    f.ShowModal();
    EXPECT_EQ(seen, "20");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(f.IsModal());
}

TEST_F(ScreenTest, UnloadAllLeavesHiddenScreensAndTheMainScreenAsAsked) {
    screen<MainStandIn>().Show();
    screen<TestForm>().Show();
    screen<PrintPage>().Load();  // loaded, never shown
    UnloadAllButMain();
    EXPECT_TRUE(screen<MainStandIn>().IsLoaded());
    EXPECT_FALSE(screen<TestForm>().IsLoaded());
    EXPECT_TRUE(screen<PrintPage>().IsLoaded());

    screen<MainStandIn>().Hide();
    UnloadAllButMain();
    EXPECT_TRUE(screen<MainStandIn>().IsLoaded()) << "the main screen stays, shown or hidden";

    screen<MainStandIn>().Show();
    // Unlike UnloadAllButMain this takes the main screen too, yet the loaded page that was never
    // shown stays.
    UnloadAllForms();
    EXPECT_FALSE(screen<MainStandIn>().IsLoaded());
    EXPECT_TRUE(screen<PrintPage>().IsLoaded());
}

TEST_F(ScreenTest, TheProgramEndsWhenItsLastScreenGoes) {
    screen<TestForm>().Show();
    screen<PrintPage>().Load();  // a hidden page does not keep the program alive
    // The unload merely leads to a later check: the program is marked as ending once the queued
    // events have run.
    screen<TestForm>().Unload();
    EXPECT_FALSE(ProgramEnding()) << "not under a running handler";
    RunQueued();
    EXPECT_TRUE(ProgramEnding());
}

TEST_F(ScreenTest, AScreenUnloadedOnTheWayToTheNextDoesNotEndTheProgram) {
    screen<TestForm>().Show();
    {
        // While this scope is open, running the queue with no screen shown does not end the
        // program. OtherForm is up before it closes, so the later check finds a visible screen.
        NestedLoopScope pause;  // as inside a pause or a modal box
        screen<TestForm>().Unload();
        RunQueued();
        screen<OtherForm>().Show();
    }
    RunQueued();
    EXPECT_FALSE(ProgramEnding());
    // Shows that the end was put off and not lost: when this screen goes too, the program ends.
    screen<OtherForm>().Unload();
    RunQueued();
    EXPECT_TRUE(ProgramEnding());
}

TEST_F(ScreenTest, EndProgramLeavesNestedModalLoops) {
    bool afterInner = false;
    // The outer action runs in the outer loop and opens the inner one, whose action ends the
    // program. The inner ShowModal then returns, afterInner is set, and the outer ShowModal
    // returns in turn.
    WhenModal("OuterModal", [&](Screen&) {
        screen<InnerModal>().ShowModal();
        afterInner = true;
    });
    WhenModal("InnerModal", [&](Screen&) { EndProgram(); });
    screen<OuterModal>().ShowModal();  // returns: both loops were left
    EXPECT_TRUE(afterInner);
    EXPECT_TRUE(ProgramEnding());
    screen<OtherForm>().Show();
    EXPECT_FALSE(screen<OtherForm>().Visible()) << "nothing shows once the program is ending";
}

TEST_F(ScreenTest, AModalScreenWithNobodyToAnswerItIsNotedNotWaitedFor) {
    // No action was registered under this name, so the call returns at once and puts the name in
    // the list instead of blocking the test run.
    screen<OtherForm>().ShowModal();
    EXPECT_EQ(UnexpectedModalScreens(), QStringList{"OtherForm"});
    ResetScreens();  // the fixture checks the list is empty
}

TEST_F(ScreenTest, AWindowCloseRequestUnloadsTheScreen) {
    TestForm& f = screen<TestForm>();
    f.Show();
    f.Window()->close();
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(ScreenTest, HandlerFailuresAreShownNotThrown) {
    // RunHandler catches the DbError and shows its text in a message box, which the recorder
    // keeps, so nothing leaves this line.
    RunHandler([] { throw DbError(ErrFileNotFound, "Could not find the database file 'x'."); });
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes()[0].prompt, "Could not find the database file 'x'.");
    EXPECT_EQ(RecordedMsgBoxes()[0].title, "Error");
    EXPECT_EQ(RecordedMsgBoxes()[0].icon, vbCritical);
}

TEST_F(ScreenTest, KeyPressCanChangeOrSwallowAKeyAndChangeSeesCodeToo) {
    TestForm& f = screen<TestForm>();
    f.Show();
    QList<int> codes;
    int changes = 0;
    // The key comes by reference: what the handler leaves in it is typed, and 0 drops it. 'a' (97)
    // becomes 65, 'A'; '1' is noted in codes and then dropped; Return arrives as 13.
    OnKeyPress(f.Text1, [&](int& key) {
        codes << key;
        if (key >= 'a' && key <= 'z') key -= 32;  // upper-case letters
        if (key >= '0' && key <= '9') key = 0;    // no digits
    });
    OnChange(f.Text1, [&] { ++changes; });
    QTest::keyClicks(f.Text1.peek(), "ab1c");
    QTest::keyClick(f.Text1.peek(), Qt::Key_Return);
    EXPECT_EQ(f.Text1->text(), "ABC");
    EXPECT_EQ(codes, (QList<int>{'a', 'b', '1', 'c', 13}));
    // The count so far is the base, so the test asks only that one setText from code brings one
    // change.
    const int typed = changes;
    f.Text1->setText("set by code");
    EXPECT_EQ(changes, typed + 1);
}

// A one-line box takes one line however the text comes: pasted, dropped in
// by insert, written by code, typed with the Tab key (which leaves the box).
TEST_F(ScreenTest, AOneLineBoxTurnsTabsAndLineBreaksIntoBlanks) {
    TestForm& f = screen<TestForm>();
    f.Show();
    QStringList changes;
    // Keeps the text at each change, so a handler that saw the tab or break before it was replaced
    // would be caught, even if the final text is right.
    OnChange(f.Text1, [&] { changes << f.Text1->text(); });
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> put;
        const char* shown;
    } cases[] = {
        {"pasted", [](QLineEdit* b) { QApplication::clipboard()->setText("12 Main St\r\nApt 4\tRear"); b->paste(); },
         "12 Main St Apt 4 Rear"},
        {"inserted after typed text",
         [](QLineEdit* b) {
             // The typed "Ann" shows that insert cleans what it adds and keeps what was there. The
             // newline and the paragraph separator each become a blank: "Ann Lee ".
             QTest::keyClicks(b, "Ann");
             b->insert("\nLee\u2029");
         },
         "Ann Lee "},
        {"written by code", [](QLineEdit* b) { b->setText("a\tb\rc\vd"); }, "a b c d"},
        {"typed", [](QLineEdit* b) { QTest::keyClicks(b, "x\ty"); }, "xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.Text1->clear();
        // Comes after clear(), which may itself report a change that does not belong to the case.
        changes.clear();
        c.put(f.Text1);
        EXPECT_EQ(f.Text1->text(), QString::fromUtf8(c.shown));
        // With an empty list the loop below would pass without checking anything.
        ASSERT_FALSE(changes.isEmpty());
        for (const QString& seen : changes) EXPECT_FALSE(seen.contains(QRegularExpression("[\\t\\r\\n]"))) << seen.toStdString();
    }
    f.Text1->setText("a\tb");
    f.Text1->setCursorPosition(1);
    // "\r\n" counts as one break and gives one blank: "a b" with the cursor at 1 becomes "a  b",
    // the cursor at 2.
    f.Text1->insert("\r\n");
    EXPECT_EQ(f.Text1->text(), "a  b");
    EXPECT_EQ(f.Text1->cursorPosition(), 2) << "the cursor after what was put in";
}

TEST_F(ScreenTest, PauseLetsQueuedEventsRunOnceWhateverItsLength) {
    // No length, a negative one and a real one: even a pause that lasts no time must let the queue
    // run before it returns.
    for (double seconds : {0.0, -1.0, 0.02}) {
        SCOPED_TRACE(seconds);
        int ran = 0;
        QTimer::singleShot(0, [&] { ++ran; });
        Pause(seconds);
        EXPECT_EQ(ran, 1);
    }
    // At scale 1 a pause takes its full time: 0.05 seconds is 50 ms, and 49 is accepted because
    // the timer counts whole milliseconds.
    SetPauseScale(1);
    QElapsedTimer timer;
    timer.start();
    Pause(0.05);
    EXPECT_GE(timer.elapsed(), 49);
}

TEST(Helpers, CenteredOffsetRoundsTheDifferenceThenHalvesTowardZero) {
    struct Case {
        double display, form;
        int offset;
    };
    // 16361 - 15360 is 1001, halved to 500; -101 gives -50, not -51. 1001.5 is rounded to 1002
    // first and gives 501, where halving first would have left 500.
    const Case cases[] = {
        {15360, 15360, 0}, {16361, 15360, 500}, {15259, 15360, -50}, {1000.5, 0, 500},
        {1001.5, 0, 501},  {-100.5, 0, -50},    {0, 15360, -7680},
    };
    for (const Case& c : cases) EXPECT_EQ(CenteredOffset(c.display, c.form), c.offset) << c.display - c.form;
}

TEST_F(ScreenTest, CenterFormPutsTheScreenInTheMiddleOfTheDisplay) {
    TestForm& f = screen<TestForm>();
    f.Load();
    CenterForm(f);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    // Compares middles, not corners. The 15 twips allowed are one pixel at 96 dots an inch, as a
    // window stands on whole pixels.
    EXPECT_NEAR(f.Left() + f.Width() / 2, PixelsToTwips(display.width()) / 2, 15);
    EXPECT_NEAR(f.Top() + f.Height() / 2, PixelsToTwips(display.height()) / 2, 15);
}

TEST_F(ScreenTest, FileAndFolderTestsTellThemApart) {
    const QString file = FilePath("quorvel.ini");
    struct Case {
        QString path;
        bool file, folder;
    };
    // An empty path is neither file nor folder, and a blank after the name is not trimmed away, so
    // that path names nothing.
    const Case cases[] = {
        {file, true, false},        {Folder(), false, true},
        {"", false, false},         {FilePath("nothing.txt"), false, false},
        {file + " ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(FolderExists(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(ScreenTest, FocusAndDoubleClickReachTheirHandlers) {
    TestForm& f = screen<TestForm>();
    f.Show();
    QStringList seen;
    OnGotFocus(f.Text1, [&] { seen << "got"; });
    OnLostFocus(f.Text1, [&] { seen << "lost"; });
    OnDblClick(f.LblCom1, [&] { seen << "double"; });
    // Sent straight to the box, so the test does not depend on the offscreen platform giving its
    // window the focus.
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QCoreApplication::sendEvent(f.Text1.peek(), &in);
    QCoreApplication::sendEvent(f.Text1.peek(), &out);
    QTest::mouseDClick(f.LblCom1.peek(), Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{"got", "lost", "double"}));
}

TEST(Helpers, LineSpacingRulesSetTheSelectedParagraphs) {
    struct Case {
        int rule, spacing;
        double height;
        int type;
    };
    // The meaning of height follows the type: percent for proportional, pixels otherwise. Rule 5
    // counts 20 as a full line, so 40 gives 200; rule 1 gives 150 with a spacing of 0; rule 4
    // turns 300 twips into 20 pixels.
    const Case cases[] = {
        {5, 20, 100, QTextBlockFormat::ProportionalHeight}, {5, 40, 200, QTextBlockFormat::ProportionalHeight},
        {1, 0, 150, QTextBlockFormat::ProportionalHeight},  {4, 300, 20, QTextBlockFormat::FixedHeight},
        {3, 150, 10, QTextBlockFormat::MinimumHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new box for each case, so no format is left over from the rule before.
        QTextEdit box;
        box.setPlainText("first\nsecond");
        SetLineSpacing(&box, c.rule, c.spacing);  // the cursor stands in the first paragraph
        const QTextBlockFormat first = box.document()->firstBlock().blockFormat();
        EXPECT_DOUBLE_EQ(first.lineHeight(), c.height);
        EXPECT_EQ(first.lineHeightType(), c.type);
        // The second paragraph is outside the selection and must keep its single height.
        EXPECT_EQ(box.document()->lastBlock().blockFormat().lineHeightType(), QTextBlockFormat::SingleHeight);
    }
}

}  // namespace
}  // namespace qv
