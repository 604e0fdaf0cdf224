#pragma once
// What the program's embedded web pages share: a profile that keeps nothing
// on this machine, and whether the network is down.

#include <optional>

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

}  // namespace qv
