#pragma once
// A pseudo-terminal standing for a serial device (pole display, scale): the
// program opens its far end by path, the test reads and writes the near end.

#include <QByteArray>
#include <QString>

namespace qv::test {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsOpen() const { return master_ >= 0; }
    // The device path the program opens.
    QString Path() const { return path_; }
    int Master() const { return master_; }
    // What the program wrote since the last look (waits a little for the first byte).
    QByteArray Received(int firstWaitMs = 200);

private:
    int master_ = -1, slave_ = -1;
    QString path_;
};

}  // namespace qv::test
