#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rue::engine {

class Log;

// Hands a web address to the system's web browser. The desktop front end
// implements it with the windowing library (which starts the browser
// directly, never through a shell); headless runs use one that only records.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens `url`, already checked by Application; false when the system
    // could not.
    virtual bool Open(const std::string& url) = 0;
};

// An opener that only remembers what it was asked to open: headless runs and
// tests, where no browser may start.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

// What the running application offers the game beyond the scene: for now,
// opening a web page. Reachable from components as a scene service.
class Application {
public:
    // `opener` and `log` must outlive the application object.
    Application(UrlOpener& opener, Log& log) : _opener(&opener), _log(&log) {}

    // Opens `url` in the system's web browser. Only absolute https addresses
    // with a host, written in printable ASCII without blanks, are opened;
    // anything else is refused with a log line. Returns whether the address
    // was handed to the browser.
    bool OpenURL(std::string_view url);

    // Whether OpenURL would pass `url` on.
    static bool IsOpenableUrl(std::string_view url);

private:
    UrlOpener* _opener;
    Log* _log;
};

}  // namespace rue::engine
