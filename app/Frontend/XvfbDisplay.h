#pragma once

#include <sys/types.h>
#include <string>

namespace rue::frontend {

// A private virtual X display for machines with no screen (CI, a server):
// starts Xvfb, points DISPLAY at it, and stops it again when destroyed.
class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Starts Xvfb with a screen of `width` x `height`; false with `error`
    // filled when it is not installed or does not come up.
    bool Start(int width, int height, std::string& error);
    bool Running() const { return _pid > 0; }
    const std::string& Display() const { return _display; }
    // The server's process id (-1 when not running).
    pid_t Pid() const { return _pid; }

private:
    pid_t _pid = -1;
    std::string _display;
};

}  // namespace rue::frontend
