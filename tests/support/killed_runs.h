#pragma once
// A register killed while it works, for the tests that its data survive it.

#include <QString>
#include <QStringList>

namespace qv::test {

// Runs a helper program and kills it, as a power cut would, at a random
// moment soon after its first line of output: somewhere in its first pieces
// of work, at a different moment each run. False when it did not start or
// did not end.
bool RunKilledAtARandomMoment(const QString& program, const QStringList& args);

}  // namespace qv::test
