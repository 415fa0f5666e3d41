#include "game/Content/JsonDocument.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rue {
namespace {

std::string JoinKey(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// Follows the parser's events to know the JSON path of every key, so that a
// key written twice can be named precisely.
class DuplicateKeyFinder {
public:
    explicit DuplicateKeyFinder(ContentReport& report) : _report(report) {}

    void OnEvent(nlohmann::json::parse_event_t event, const Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                _frames.push_back({event == Event::array_start, ChildPath(), {}, {}, 0});
                break;
            case Event::object_end:
            case Event::array_end:
                if (!_frames.empty()) {
                    _frames.pop_back();
                }
                break;
            case Event::key:
                OnKey(parsed.get<std::string>());
                break;
            case Event::value:
                ChildPath();
                break;
        }
    }

private:
    struct Frame {
        bool isArray;
        std::string path;
        std::set<std::string> keys;
        std::string currentKey;
        int nextIndex;
    };

    // The path of the value that starts now, moving an array on by one element.
    std::string ChildPath() {
        if (_frames.empty()) {
            return "";
        }
        Frame& parent = _frames.back();
        if (parent.isArray) {
            return parent.path + "[" + std::to_string(parent.nextIndex++) + "]";
        }
        return JoinKey(parent.path, parent.currentKey);
    }

    void OnKey(const std::string& key) {
        if (_frames.empty()) {
            return;
        }
        Frame& frame = _frames.back();
        if (!frame.keys.insert(key).second) {
            _report.Fail(JoinKey(frame.path, key), "is written twice in the same object");
        }
        frame.currentKey = key;
    }

    ContentReport& _report;
    std::vector<Frame> _frames;
};

// nlohmann's messages start with an internal tag such as
// "[json.exception.parse_error.101] "; the rest is meant for people.
std::string_view WithoutTag(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string_view::npos) {
            return what.substr(end + 2);
        }
    }
    return what;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, ContentReport& report) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        report.FailFile("is empty: expected a JSON object");
        return std::nullopt;
    }
    DuplicateKeyFinder finder(report);
    try {
        return Json::parse(
            text.begin(), text.end(),
            [&finder](int, nlohmann::json::parse_event_t event, Json& parsed) {
                finder.OnEvent(event, parsed);
                return true;
            },
            /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const nlohmann::json::parse_error& error) {
        report.FailFile("is not valid JSON: " + std::string(WithoutTag(error.what())));
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond what a double holds (2E2222): valid JSON that the
        // parser cannot represent.
        report.FailFile("has a number too large to read: " + std::string(WithoutTag(error.what())));
        return std::nullopt;
    }
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, ContentReport& report) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        report.FailFile("is missing (looked for " + path.string() + ")");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        report.FailFile("cannot be read (" + path.string() + ")");
        return std::nullopt;
    }
    return ParseJson(text.str(), report);
}

}  // namespace rue
