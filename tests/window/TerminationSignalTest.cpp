/*
 * Forks a child for each signal, which raises it on itself and reports through its exit status
 * whether it became a request.
 */
#include "app/Session/TerminationSignal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace rue::app {
namespace {

// Each signal in a child of its own: the request, once made, stays made.
TEST(TerminationSignalTest, EveryQuitSignalBecomesAQuitRequestNotAnEnd) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallTerminationHandler();
            // Read before the raise, so a request that was already set fails the child.
            const bool before = TerminationRequested();
            ::raise(signal);
            ::_exit(!before && TerminationRequested() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child killed by the signal has no exit status to read.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of asking to quit";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
}  // namespace rue::app
