#pragma once
// The program's version.

#include <QString>

namespace qv {

// The program's version, shown by the About and splash screens and written to
// the register's settings.
extern const QString ProgramVersion;

}  // namespace qv
