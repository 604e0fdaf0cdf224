/*
 * Opens a pseudo-terminal pair and collects what a program writes to its far end. The object keeps
 * its own handle on that end, so the near end does not report a hang-up when the program closes
 * the device.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace qv::test {

PseudoTerminal::PseudoTerminal() {
    char name[256];
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        // Keeps IsOpen false and leaves the destructor nothing to close.
        master_ = slave_ = -1;
        return;
    }
    // No echo and no line editing, as on a serial line.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLatin1(name);
}

PseudoTerminal::~PseudoTerminal() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

QByteArray PseudoTerminal::Received(int firstWaitMs) {
    QByteArray got;
    pollfd p{master_, POLLIN, 0};
    // Only the first wait uses firstWaitMs; after that, 20 ms of silence ends the reading.
    for (int wait = firstWaitMs; poll(&p, 1, wait) > 0; wait = 20) {
        char buf[256];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, n);
    }
    return got;
}

}  // namespace qv::test
