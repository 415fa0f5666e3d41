/*
 * Signals become one flag here: the handler sets it, TerminationRequested reads it, and no code
 * clears it again.
 */
#include "app/Session/TerminationSignal.h"

#include <csignal>

namespace rue::app {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void OnTerminationSignal(int signal) {
    if (requested != 0) {
        // Asked twice: the player wants out now.
        std::signal(signal, SIG_DFL);
        // The signal stays blocked while its own handler runs, so the default action takes effect
        // on return.
        std::raise(signal);
        return;
    }
    requested = 1;
}

}  // namespace

void InstallTerminationHandler() {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : TerminationSignals) {
        sigaction(signal, &action, nullptr);
    }
}

bool TerminationRequested() {
    return requested != 0;
}

}  // namespace rue::app
