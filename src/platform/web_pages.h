#pragma once
// What the program's embedded web pages share: a profile that keeps nothing
// on this machine, and whether the network is down.

#include <QString>
#include <optional>

class QProcessEnvironment;
class QWebEngineProfile;

namespace qv {

// One profile for every embedded page of the run: no cookies and no cache
// on disk.
QWebEngineProfile* PrivateWebProfile();

// True when the system reports the network as disconnected. Without a
// backend that can tell, the register counts as online and the page itself
// shows what cannot be reached.
bool NetworkOffline();

// Tests set the answer (an empty optional gives the system's back).
void SetNetworkOfflineForTest(std::optional<bool> offline);

// Whether the browser engine can start: it refuses to run its sandbox for
// the system's administrator (root) and then ends the whole program as soon
// as a page is made, unless the sandbox is switched off in the environment
// (QTWEBENGINE_DISABLE_SANDBOX set to anything, or --no-sandbox among
// QTWEBENGINE_CHROMIUM_FLAGS; the program's own command line does not).
bool WebEngineCanStart(bool runningAsRoot, const QProcessEnvironment& environment);

// Empty when this run can show web pages; otherwise why not, in words for
// the user. Nothing of the browser engine is started here.
QString WebPagesRefusal();

// Tests say whether the program runs as root (an empty optional gives the
// system's answer back).
void SetRunningAsRootForTest(std::optional<bool> root);

}  // namespace qv
