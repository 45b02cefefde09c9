#include "platform/EndSignals.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#ifndef _WIN32
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

struct EndState {
    std::mutex lock;
    std::function<void()> lastWords;
    bool inBox = false;
    bool installed = false;
    int forkingPid = 0; // the process that last forked, for its child
    std::atomic<int> requested{0};
};

EndState& State() {
    static EndState state;
    return state;
}

#ifndef _WIN32

sigset_t EndSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

// Waits for the signals for the life of the process. While a box holds the
// main thread, the game's last words end it from here; without any, the
// process ends as the signal would have ended it.
void Watch() {
    const sigset_t set = EndSet();
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0)
            continue;
        EndState& state = State();
        std::function<void()> lastWords;
        bool inBox = false;
        {
            const std::lock_guard<std::mutex> hold(state.lock);
            state.requested = signal;
            inBox = state.inBox;
            lastWords = state.lastWords;
        }
        if (!inBox)
            continue;
        if (lastWords)
            lastWords();
        std::_Exit(128 + signal);
    }
}

// A process forked by the game (SDL draws its message boxes on X11 in one)
// would inherit the blocked signals, and without the watching thread it
// could not be asked to end: it takes them as any process does, and ends
// with the game, so that a box is never left behind on the desktop.
void BeforeFork() {
    State().forkingPid = getpid();
}

void InForkedChild() {
    const sigset_t set = EndSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != State().forkingPid)
        _exit(1); // the parent ended before the line above
#endif
}

#endif

} // namespace

void EndSignals::Install() {
#ifndef _WIN32
    EndState& state = State();
    if (state.installed)
        return;
    state.installed = true;
    const sigset_t set = EndSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_atfork(BeforeFork, nullptr, InForkedChild);
    std::thread(Watch).detach();
#endif
}

void EndSignals::SetLastWords(std::function<void()> lastWords) {
    const std::lock_guard<std::mutex> hold(State().lock);
    State().lastWords = std::move(lastWords);
}

int EndSignals::Requested() {
    return State().requested;
}

bool EndSignals::BoxOpening() {
    EndState& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    if (state.requested != 0)
        return false;
    state.inBox = true;
    return true;
}

void EndSignals::BoxClosed() {
    const std::lock_guard<std::mutex> hold(State().lock);
    State().inBox = false;
}
