#include "game/Content/JsonDocument.h"

#include <new>
#include <set>
#include <string>
#include <vector>

#include "engine/Files/FileSystem.h"

namespace rue {
namespace {

std::string JoinKey(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// Raised from the parser's callback when the document nests too deep.
struct TooDeep {};

// Follows the parser's events to know the JSON path of every key, so that a
// key written twice can be named precisely. Each open object or array keeps
// only its own key or index; a path is put together only when a duplicate
// is reported, so memory grows with the depth, not with its square.
class DuplicateKeyFinder {
public:
    explicit DuplicateKeyFinder(ContentReport& report) : _report(report) {}

    void OnEvent(int depth, nlohmann::json::parse_event_t event, const Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                if (depth >= MaxJsonDepth) {
                    throw TooDeep{};
                }
                StartChild();
                _frames.push_back({event == Event::array_start, {}, {}, -1});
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
                StartChild();
                break;
        }
    }

private:
    struct Frame {
        bool isArray;
        std::set<std::string> keys;
        std::string currentKey;
        int index;  // of the current element of an array
    };

    // A value starts in the innermost frame: an array moves on one element.
    void StartChild() {
        if (!_frames.empty() && _frames.back().isArray) {
            ++_frames.back().index;
        }
    }

    // The path of the innermost open object or array.
    std::string PathOf(std::size_t frames) const {
        std::string path;
        for (std::size_t i = 0; i + 1 < frames; ++i) {
            const Frame& frame = _frames[i];
            path = frame.isArray ? path + "[" + std::to_string(frame.index) + "]"
                                 : JoinKey(path, frame.currentKey);
        }
        return path;
    }

    void OnKey(const std::string& key) {
        if (_frames.empty()) {
            return;
        }
        Frame& frame = _frames.back();
        if (!frame.keys.insert(key).second) {
            _report.Fail(JoinKey(PathOf(_frames.size()), key),
                         "is written twice in the same object");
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
            [&finder](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
                finder.OnEvent(depth, event, parsed);
                return true;
            },
            /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const TooDeep&) {
        report.FailFile("nests objects and arrays more than " + std::to_string(MaxJsonDepth) +
                        " deep; content needs a handful of levels");
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        report.FailFile("is too large to read into memory");
        return std::nullopt;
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
    engine::PosixFileSystem files;
    std::vector<std::byte> bytes;
    try {
        const auto file = files.OpenRead(path.string());
        if (!engine::ReadAtMost(*file, MaxJsonFileSize, bytes)) {
            report.FailFile("is larger than " + std::to_string(MaxJsonFileSize) +
                            " bytes, far more than any content (" + path.string() + ")");
            return std::nullopt;
        }
    } catch (const engine::FileError& failure) {
        report.FailFile("cannot be read (" + std::string(failure.what()) + ")");
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        report.FailFile("is too large to read into memory (" + path.string() + ")");
        return std::nullopt;
    }
    return ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     report);
}

}  // namespace rue
