#include "platform/web_pages.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QWebEngineProfile>

namespace qv {
namespace {
std::optional<bool> g_offlineForTest;
}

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
    return network && network->reachability() == QNetworkInformation::Reachability::Disconnected;
}

void SetNetworkOfflineForTest(std::optional<bool> offline) { g_offlineForTest = offline; }

}  // namespace qv
