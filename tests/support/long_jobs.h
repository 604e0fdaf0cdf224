#pragma once
// A user at a long job's progress window: what they do once it shows, while
// the job still runs. With one of these alive the window shows at the job's
// first step, so that no test waits a second for it.
//
//   AtJobProgress cancel([](QProgressDialog& d) { QueueClick(CancelButton(d)); });
//   QTest::mouseClick(screen.ImgCom13, Qt::LeftButton);  // the job runs, and is called off

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

namespace qv::test {

class AtJobProgress : public QObject {
public:
    // `act` runs once, when a job's progress window first shows.
    explicit AtJobProgress(std::function<void(QProgressDialog&)> act = {});
    ~AtJobProgress() override;

    int shown = 0;  // progress windows shown so far

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QProgressDialog&)> act_;
};

// Calls `painted` each time `widget` paints itself: what the screen showed
// while a job ran.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* widget, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> painted_;
};

// What was on screen as each message came, while one of these lives: how
// many progress windows showed (a message under one is mostly hidden) and
// whether the busy pointer was up. Messages are recorded (the screen test
// fixture); this watches them, so the test must not watch them itself.
//
//   const ScreenAtMessages screen;
//   ... a job whose end tells something ...
//   EXPECT_EQ(screen.moments.at(0).progressWindows, 0);
class ScreenAtMessages {
public:
    struct Moment {
        QString prompt;
        int progressWindows = 0;
        bool busyPointer = false;
    };
    ScreenAtMessages();
    ~ScreenAtMessages();
    ScreenAtMessages(const ScreenAtMessages&) = delete;
    ScreenAtMessages& operator=(const ScreenAtMessages&) = delete;

    QList<Moment> moments;
};

// A click of the left button in the middle of a control, queued as the
// window system queues one: press and release reach the control only when
// events next run (inside the job, or after it).
void QueueClick(QWidget* control);

// The progress window's Cancel button.
QAbstractButton* CancelButton(QProgressDialog& dialog);

}  // namespace qv::test
