// Whether the browser engine can start for the user running the program:
// for root only with its sandbox switched off, else the engine ends the
// whole program as soon as a page is made.

#include "platform/web_pages.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

namespace qv {
namespace {

TEST(WebEngineCanStart, ForRootOnlyWithTheSandboxSwitchedOff) {
    const struct {
        const char* name;
        bool root;
        QList<QPair<QString, QString>> environment;
        bool canStart;
    } cases[] = {
        {"an ordinary user", false, {}, true},
        {"root", true, {}, false},
        {"root, other variables", true, {{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"}}, false},
        {"root, sandbox switched off", true, {{"QTWEBENGINE_DISABLE_SANDBOX", "1"}}, true},
        // The engine goes by the variable being there, not by its value.
        {"root, the switch set to 0", true, {{"QTWEBENGINE_DISABLE_SANDBOX", "0"}}, true},
        {"root, the engine's flag", true, {{"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox"}}, true},
        {"root, a flag that only starts alike", true, {{"QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandboxing"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.environment) environment.insert(name, value);
        EXPECT_EQ(WebEngineCanStart(c.root, environment), c.canStart);
    }
}

}  // namespace
}  // namespace qv
