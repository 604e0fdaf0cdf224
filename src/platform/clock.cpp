#include "platform/clock.h"

#include <algorithm>

namespace qv {
namespace {
QDateTime g_fixed;
constexpr qint64 kSecondsPerDay = 86400;
}  // namespace

QDateTime Now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }

void SetNow(const QDateTime& now) { g_fixed = now; }

QTimeZone ShopTimeZone() { return QTimeZone::systemTimeZone(); }

QList<qint64> WallClockMoments(const QDate& day, const QTime& time, const QTimeZone& zone) {
    const auto offsetAt = [&zone](qint64 moment) {
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, Qt::UTC));
    };
    const qint64 asUtc = QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
    // The offsets in force around that time; each is right where the
    // moment it gives has that offset itself.
    QList<int> offsets;
    for (const qint64 around : {asUtc - kSecondsPerDay, asUtc, asUtc + kSecondsPerDay})
        if (!offsets.contains(offsetAt(around))) offsets << offsetAt(around);
    QList<qint64> moments;
    for (const int offset : offsets)
        if (offsetAt(asUtc - offset) == offset && !moments.contains(asUtc - offset)) moments << asUtc - offset;
    if (moments.isEmpty()) moments << asUtc - offsets.first();  // skipped: the offset of the day before
    std::sort(moments.begin(), moments.end());
    return moments;
}

}  // namespace qv
