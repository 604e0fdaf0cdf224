#pragma once
// A private X server for the tests that need real windows: Xvfb started as
// xvfb-run starts it, with a cookie of its own, on a display number that the
// server picks itself, so that test processes running side by side never
// clash and none relies on a server already running. Without a window
// manager, windows are activated by the program itself (Qt sets the X input
// focus); the focus events that follow are the X server's own.

#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace qv::test {

class PrivateXServer {
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts the server and points DISPLAY and XAUTHORITY of this process at
    // it. False, with the reason, when it could not be started.
    bool Start(QString* error);

private:
    void Stop();
    QTemporaryDir dir_;
    pid_t pid_ = -1;
};

// Input as the X server's own devices give it (the XTEST extension): the
// pointer moved to a point of the display and its left button clicked
// there, so that the window system, not the test, decides which window gets
// the click and what it does to the focus.
void XClickAt(QPoint global);
// The mouse wheel turned over `global`: notches toward the user (down) when
// positive, away (up) when negative.
void XScrollAt(QPoint global, int notches);
// Keys pressed and released on the X server's keyboard: lower-case letters,
// digits and "\r" for Enter. They go wherever the X input focus is.
void XTypeKeys(const QString& text);

}  // namespace qv::test
