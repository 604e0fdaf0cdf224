#include "platform/clock.h"

namespace qv {
namespace {
QDateTime g_fixed;
}

QDateTime Now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }

void SetNow(const QDateTime& now) { g_fixed = now; }

}  // namespace qv
