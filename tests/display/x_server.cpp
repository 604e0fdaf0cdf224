#include "display/x_server.h"

#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <random>

namespace qv::test {
namespace {

// Long enough for a loaded two-core machine; a server that is not up by then
// is reported, never waited for without end.
constexpr int kStartTimeoutMs = 30000;
constexpr int kStopTimeoutMs = 5000;

// One authority entry that fits any display of this machine (the family
// "wild" and an empty display number), so that it can be written before the
// server has chosen its number: server and clients read the same file.
QByteArray WildCookieEntry() {
    const QByteArray name("MIT-MAGIC-COOKIE-1");
    QByteArray cookie(16, '\0');
    std::random_device random;
    for (char& c : cookie) c = char(random() & 0xff);
    const auto field = [](const QByteArray& bytes) {
        QByteArray out;
        out.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
        return out;
    };
    return QByteArray("\xff\xff", 2) + field({}) + field({}) + field(name) + field(cookie);
}

QByteArray ReadLine(int fd, int timeoutMs) {
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    while (!line.endsWith('\n')) {
        const int left = timeoutMs - int(timer.elapsed());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, left) <= 0) return {};
        char c;
        if (read(fd, &c, 1) != 1) return {};  // the server ended before it was ready
        line.append(c);
    }
    return line.trimmed();
}

// Starts Xvfb; it writes its display number to `readyFd` once it takes
// connections.
pid_t Spawn(int readyFd, const QByteArray& auth, const QByteArray& log) {
    const QByteArray fd = QByteArray::number(readyFd);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the tests, even when they crash
    fcntl(readyFd, F_SETFD, 0);
    const int out = open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-auth",
           auth.constData(), static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

PrivateXServer::~PrivateXServer() { Stop(); }

bool PrivateXServer::Start(QString* error) {
    const auto fail = [error](const QString& why) {
        *error = why;
        return false;
    };
    if (!dir_.isValid()) return fail(QStringLiteral("no temporary folder for the X server"));
    const QString auth = dir_.filePath(QStringLiteral("auth"));
    const QString log = dir_.filePath(QStringLiteral("xvfb.log"));
    QFile authFile(auth);
    if (!authFile.open(QIODevice::WriteOnly) || authFile.write(WildCookieEntry()) < 0)
        return fail(QStringLiteral("cannot write ") + auth);
    authFile.close();

    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return fail(QStringLiteral("no pipe for the X server"));
    pid_ = Spawn(ready[1], QFile::encodeName(auth), QFile::encodeName(log));
    close(ready[1]);
    const QByteArray number = pid_ > 0 ? ReadLine(ready[0], kStartTimeoutMs) : QByteArray();
    close(ready[0]);
    if (number.isEmpty()) {
        Stop();
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        return fail(QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(f.readAll()));
    }
    qputenv("DISPLAY", ":" + number);
    qputenv("XAUTHORITY", QFile::encodeName(auth));
    return true;
}

void PrivateXServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (timer.elapsed() > kStopTimeoutMs) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            break;
        }
        usleep(10000);
    }
    pid_ = -1;
}

namespace {

// The pointer moved to `global` and `button` pressed and released there
// `times` times.
void PressButtonAt(QPoint global, xcb_button_t button, int times) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(global.x()), int16_t(global.y()), 0);
    for (int i = 0; i < times; ++i) {
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    // A round trip: the server has dealt the presses out to the windows when it answers.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

}  // namespace

void XClickAt(QPoint global) { PressButtonAt(global, 1, 1); }

void XScrollAt(QPoint global, int notches) {
    // Buttons 4 and 5 are the wheel turned away and toward the user.
    PressButtonAt(global, notches < 0 ? 4 : 5, std::abs(notches));
}

namespace {

// The key that gives `keysym` without a modifier, 0 when none does.
xcb_keycode_t KeycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t found = 0;
    for (int k = 0; k < count && !found; ++k)
        if (syms[k * map->keysyms_per_keycode] == keysym) found = xcb_keycode_t(first + k);
    free(map);
    return found;
}

}  // namespace

void XTypeKeys(const QString& text) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    for (const QChar ch : text) {
        const xcb_keysym_t keysym = ch == QLatin1Char('\r') ? 0xff0d : xcb_keysym_t(ch.toLower().unicode());
        const xcb_keycode_t key = KeycodeOf(c, keysym);
        if (!key) continue;
        xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

}  // namespace qv::test
