/*
 * Holds the one profile the web pages share and answers two separate questions: WebPagesRefusal()
 * judges by the user and the environment, NetworkOffline() by the system's network state. Each
 * takes a test's answer first when one is set.
 */
#include "platform/web_pages.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QProcessEnvironment>
#include <QWebEngineProfile>

namespace qv {
namespace {
std::optional<bool> g_offlineForTest;
std::optional<bool> g_rootForTest;
}

// Made at the first call, so the application object must exist by then; as its parent, that object
// also deletes the profile.
QWebEngineProfile* PrivateWebProfile() {
    // A profile without a storage name is off the record.
    static QWebEngineProfile* profile = new QWebEngineProfile(qApp);
    return profile;
}

bool NetworkOffline() {
    if (g_offlineForTest) return *g_offlineForTest;
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only Disconnected counts: an unknown, local or site-only reachability gives false, as does a
    // missing backend.
    return network && network->reachability() == QNetworkInformation::Reachability::Disconnected;
}

void SetNetworkOfflineForTest(std::optional<bool> offline) { g_offlineForTest = offline; }

bool WebEngineCanStart(bool runningAsRoot, const QProcessEnvironment& environment) {
    if (!runningAsRoot) return true;
    // The engine takes the variable's presence as the switch, whatever it holds.
    if (environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"))) return true;
    // Whole words are compared: "--no-sandbox --mute-audio" matches, "--no-sandbox=1" does not.
    return environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts)
        .contains(QStringLiteral("--no-sandbox"));
}

QString WebPagesRefusal() {
    // The effective user decides, so a set-uid root program counts as root whoever starts it.
    const bool root = g_rootForTest ? *g_rootForTest : ::geteuid() == 0;
    if (WebEngineCanStart(root, QProcessEnvironment::systemEnvironment())) return QString();
    return QStringLiteral("Web pages cannot be shown to this user: the program runs as the system's administrator "
                          "(root), for whom the web browser it uses does not start. Run the program as an ordinary "
                          "user.");
}

void SetRunningAsRootForTest(std::optional<bool> root) { g_rootForTest = root; }

}  // namespace qv
