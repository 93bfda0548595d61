/*
 * Carries a Unix signal out of its handler into the event loop: the handler writes a byte to one
 * end of a socket pair, and a notifier on the other end emits quitRequested. The pair is shared by
 * the whole process, so one watcher may exist at a time.
 */
#include "app/SystemQuitWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int pipeFds[2] = {-1, -1};

// May interrupt any code, so it keeps to write, which is async-signal-safe. The non-blocking end
// keeps a full buffer from hanging it.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[0], &byte, 1);
}
} // namespace

SystemQuitWatcher::SystemQuitWatcher()
{
    // On failure no handler is installed, and the signals act as before.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0)
        return;
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(pipeFds[1], F_SETFL, O_NONBLOCK); // the reader drains without blocking
    notifier_ = new QSocketNotifier(pipeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte;
        // Signals that arrive close together are drained as one request.
        while (::read(pipeFds[1], &byte, 1) > 0) {
        }
        emit quitRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

SystemQuitWatcher::~SystemQuitWatcher()
{
    // Handlers go first, so that none writes to a closed descriptor.
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}
