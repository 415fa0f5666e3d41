/*
 * Runs an Xvfb child process on behalf of one object. Start spawns the server with the write end
 * of a pipe, waits for it to report the display number it picked, and only then points this
 * process's DISPLAY at it. The process id kept on the way is what the destructor later signals and
 * reaps.
 */
#include "app/Frontend/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace rue::frontend {

bool XvfbDisplay::Start(int width, int height, std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = "cannot make a pipe for Xvfb";
        return false;
    }
    // Xvfb writes the number of the display it picked to this descriptor.
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                  screen, "-nolisten",  "tcp", "-noreset"};
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn
    // has read them.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before the reading starts: while it is open, a
    // server that dies gives no end of file, and the loop below sits out its timeout.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        error = "Xvfb is not installed (apt-get install xvfb)";
        return false;
    }
    _pid = pid;
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    // The ten seconds count anew for each byte. "99" and a newline make the display ":99"; end of
    // file before any digit leaves `number` empty, which counts as a failed start.
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
        error = "Xvfb did not start";
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        return false;
    }
    _display = ":" + number;
    setenv("DISPLAY", _display.c_str(), 1);
    return true;
}

XvfbDisplay::~XvfbDisplay() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
}

}  // namespace rue::frontend
