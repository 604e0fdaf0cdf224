#pragma once
// Screens under test: a fresh data folder, no screens loaded, messages
// recorded instead of shown, pauses that do not wait, and modal screens that
// must have an action waiting for them.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

#include "support/data_folder_fixture.h"
#include "support/test_languages.h"

class QWidget;

namespace qv::test {

class ScreenTest : public DataFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The shared file's password salt fixed, so that a password's hash is the
// same in every test (and can be made once per run: a hash takes a
// noticeable fraction of a second).
void UseFixedPasswordSalt();

// The main screen after its real start-up, the log-in passed with passwords
// switched off; the small offscreen display's warning is cleared away.
void StartMainScreenWithoutPasswords();

// The browser engine headless, as root and without a GPU: called before the
// first web page of the test executable.
void RunWebEngineHeadless();

// For its lifetime, the program runs as root with the browser engine's
// sandbox on: what a register started by root without the variables that
// switch the sandbox off meets. Everything is put back at its end.
class RunningAsRootWithSandbox {
public:
    RunningAsRootWithSandbox();
    ~RunningAsRootWithSandbox();
    RunningAsRootWithSandbox(const RunningAsRootWithSandbox&) = delete;
    RunningAsRootWithSandbox& operator=(const RunningAsRootWithSandbox&) = delete;

private:
    QByteArray disabled_, flags_;
    bool hadDisabled_, hadFlags_;
};

// Where each label of a screen stands, in the order the screen made them.
struct LabelPlace {
    QRect box;
    Qt::Alignment alignment;
};
QList<LabelPlace> LabelPlaces(const QWidget* window);
// The labels of `translated` (the same screen as `english`, loaded in another
// language) that were fitted to their captions: each shows the caption it
// was fitted to, aligned as in English; one on one line shows it whole, on
// the side or the middle its English box had.
void ExpectCaptionsInPlace(const QList<LabelPlace>& english, const QWidget* translated);

// The translation editor's slot of a phrase ("O", "OK"); -1 for none.
int PhraseSlotOf(const char* table, const char* column);

// How often a timer of a few milliseconds fired under the busy pointer while
// `job` ran: more than none when the job keeps the screen alive.
int BusyTicksDuring(const std::function<void()>& job);

}  // namespace qv::test
