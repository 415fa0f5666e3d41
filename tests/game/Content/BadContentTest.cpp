// Every field of every shipped content file broken in turn, three ways:
// removed, given a value of the wrong type, and given a value out of range.
// The cases are generated from the real files, so a field added to the
// content is covered the day it lands. Each broken file must give exactly one
// error, naming the file and the field, and `rue check-content` must refuse
// it with exit status 2.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files/TemporaryFolder.h"
#include "game/Content/ContentCatalog.h"
#include "game/Content/ContentDirectory.h"
#include "game/Content/JsonDocument.h"
#include "tests/support/Figures.h"
#include "tests/support/NotInWasm.h"

extern char** environ;

namespace rue {
namespace {

enum class Breakage { Removed, WrongType, OutOfRange };

const char* NameOf(Breakage breakage) {
    switch (breakage) {
        case Breakage::Removed:
            return "removed";
        case Breakage::WrongType:
            return "wrong type";
        case Breakage::OutOfRange:
            return "out of range";
    }
    return "";
}

// One field of a content file: where it is, as a JSON pointer to change it
// by and as the path the loaders print ("generators[3].rate").
struct Field {
    Json::json_pointer pointer;
    std::string path;
    bool keyed = false;  // a key of an object (which can be removed), not a list entry
};

void CollectFields(const Json& value, const Json::json_pointer& pointer, const std::string& path,
                   std::vector<Field>& fields) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            const std::string childPath = path.empty() ? key : path + "." + key;
            fields.push_back({pointer / key, childPath, true});
            CollectFields(child, pointer / key, childPath, fields);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string childPath = path + "[" + std::to_string(i) + "]";
            if (!value[i].is_structured()) {
                fields.push_back({pointer / i, childPath, false});
            }
            CollectFields(value[i], pointer / i, childPath, fields);
        }
    }
}

// A value of another JSON type than `value`'s, which no reader takes for it
// (a text is no number here, since amounts may be written as texts).
Json WrongTypeFor(const Json& value) {
    if (value.is_boolean()) {
        return "yes";
    }
    if (value.is_array()) {
        return Json::object({{"wrong", 1}});
    }
    if (value.is_object()) {
        return Json::array({1, 2});
    }
    return true;
}

// Values that may lie outside what a field holds, tried in turn: below the
// lower bound every number in the content has (0 or more), beyond what a
// float holds, an empty text (no name or form is empty), and an empty list.
// A value is out of range for the field when the loader says so about the
// field itself; a value the field takes whose consequences show elsewhere (a
// coordinate moved off the walkable floor) is in range, and the next one is
// tried.
std::vector<Json> OutOfRangeFor(const Json& value) {
    if (value.is_number()) {
        return {-1, 1e39};
    }
    if (value.is_string()) {
        return {"", "-" + value.get<std::string>(), "not a valid value"};
    }
    if (value.is_array()) {
        return {Json::array()};
    }
    return {};
}

struct Case {
    std::string file;  // e.g. "economy.json"
    Field field;
    Breakage breakage;
    Json document;  // the whole broken file
};

struct Outcome {
    std::vector<std::string> errors;
};

class BadContentTest : public ::testing::Test {
protected:
    static std::filesystem::path ContentFolder() { return SourceDirectory() / "content"; }

    static Json Original(const ContentFileKind& kind) {
        ContentReport report(kind.FileName);
        auto document = ReadJsonFile(ContentFolder() / kind.FileName, report);
        EXPECT_FALSE(report.HasErrors()) << report.Errors().front();
        return document ? *document : Json();
    }

    static std::vector<std::string> Check(const ContentFileKind& kind, const Json& document) {
        ContentReport report("content/" + kind.FileName);
        kind.Check(document, ContentFolder(), report);
        return report.Errors();
    }
};

// Whether the message names the file and the broken field. A field removed
// may be named through what holds it instead, when that needs one of two
// fields or an entry of some kind ("links[0] must have either a \"path\" or
// a \"url\"", "shops[0].waypoints must hold a shop entry, ...").
bool Names(const std::string& error, const Case& broken) {
    const std::string prefix = "content/" + broken.file + ": ";
    if (!error.starts_with(prefix)) {
        return false;
    }
    const std::string rest = error.substr(prefix.size());
    const auto about = [&](const std::string& path) {
        return rest.starts_with(path + " ") || rest.starts_with(path + "[");
    };
    std::string path = broken.field.path;
    if (about(path)) {
        return true;
    }
    while (broken.breakage == Breakage::Removed) {
        const std::size_t cut = path.find_last_of(".[");
        if (cut == std::string::npos || cut == 0) {
            return false;
        }
        path.resize(cut);
        if (rest.starts_with(path + " ")) {
            return true;
        }
    }
    return false;
}

// Runs `rue check-content --content FOLDER`; gives its exit status and what
// it printed.
int RunCheckContent(const std::string& folder, std::string& output) {
    const std::string log = folder + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const char* argv[] = {RUE_EXECUTABLE, "check-content", "--content", folder.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, RUE_EXECUTABLE, &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fields with no message for a breakage, shown with their list indices
// left out: "street.json: shops[].waypoints[].shopExit (12)".
class Tolerated {
public:
    void Add(const std::string& file, const std::string& path) {
        std::string pattern = file + ": ";
        for (std::size_t i = 0; i < path.size(); ++i) {
            pattern += path[i];
            if (path[i] == '[') {
                i = path.find(']', i) - 1;
            }
        }
        ++_count[pattern];
        ++_total;
    }
    long long Total() const { return _total; }
    void Print(const char* what) const {
        for (const auto& [pattern, count] : _count) {
            std::printf("  %s: %s (%lld)\n", what, pattern.c_str(), count);
        }
    }

private:
    std::map<std::string, long long> _count;
    long long _total = 0;
};

// Writes the broken file beside the other real ones and runs the
// executable on that folder; it must print the one message and exit with 2.
void ExpectRefusedByTheExecutable(const engine::TemporaryFolder& scratch, long long number,
                                  const Case& broken, const std::string& error) {
    const std::string folder = scratch / ("case" + std::to_string(number));
    std::filesystem::create_directory(folder);
    for (const auto& entry : std::filesystem::directory_iterator(SourceDirectory() / "content")) {
        if (entry.path().filename() != broken.file) {
            std::filesystem::create_symlink(
                entry.path(), std::filesystem::path(folder) / entry.path().filename());
        }
    }
    std::ofstream(std::filesystem::path(folder) / broken.file) << broken.document.dump(2);
    std::string output;
    EXPECT_EQ(RunCheckContent(folder, output), 2) << output;
    const std::string line = folder + "/" + error.substr(std::string("content/").size());
    EXPECT_NE(output.find(line + "\ncontent: 1 error\n"), std::string::npos) << output;
    std::filesystem::remove_all(folder);
}

TEST_F(BadContentTest, EveryFieldBrokenGivesOneClearMessageAndStatusTwo) {
    // All of them go through the executable in a long run; a spread of them
    // (every fortieth) in the quick one, since each costs a process.
    const char* soak = std::getenv("RUE_SOAK");
    const long long processEvery = (soak != nullptr && *soak == '1') ? 1 : 40;

    engine::TemporaryFolder scratch;
    std::map<std::string, long long> casesPerFile;
    long long cases = 0;
    long long refused = 0;
    long long runs = 0;
    Tolerated optional;   // removed without a word: the field has a default
    Tolerated unbounded;  // no value tried is out of range for it
    for (const ContentFileKind& kind : ContentFiles()) {
        const Json original = Original(kind);
        ASSERT_TRUE(Check(kind, original).empty()) << kind.FileName << " is broken as shipped";
        std::vector<Field> fields;
        CollectFields(original, Json::json_pointer(), "", fields);
        ASSERT_FALSE(fields.empty()) << kind.FileName;

        for (const Field& field : fields) {
            const Json& value = original.at(field.pointer);
            std::vector<std::pair<Breakage, std::vector<Json>>> breakages;
            if (field.keyed) {
                breakages.push_back({Breakage::Removed, {}});
            }
            breakages.push_back({Breakage::WrongType, {WrongTypeFor(value)}});
            if (const auto values = OutOfRangeFor(value); !values.empty()) {
                breakages.push_back({Breakage::OutOfRange, values});
            }
            for (const auto& [breakage, values] : breakages) {
                Case broken{kind.FileName, field, breakage, original};
                std::vector<std::string> errors;
                if (breakage == Breakage::Removed) {
                    broken.document.at(field.pointer.parent_pointer()).erase(field.pointer.back());
                    errors = Check(kind, broken.document);
                    if (errors.empty()) {
                        optional.Add(kind.FileName, field.path);
                        continue;
                    }
                } else if (breakage == Breakage::WrongType) {
                    broken.document.at(field.pointer) = values.front();
                    errors = Check(kind, broken.document);
                } else {
                    bool outOfRange = false;
                    for (const Json& wrong : values) {
                        broken.document = original;
                        broken.document.at(field.pointer) = wrong;
                        errors = Check(kind, broken.document);
                        outOfRange = std::any_of(errors.begin(), errors.end(),
                                                 [&](const auto& e) { return Names(e, broken); });
                        if (outOfRange) {
                            break;
                        }
                    }
                    if (!outOfRange) {
                        unbounded.Add(kind.FileName, field.path);
                        continue;
                    }
                }
                const std::string what = breakage == Breakage::Removed
                                             ? std::string("removed")
                                             : NameOf(breakage) + std::string(" (") +
                                                   broken.document.at(field.pointer).dump() + ")";
                SCOPED_TRACE(kind.FileName + ": " + field.path + " " + what);
                ++cases;
                ++casesPerFile[kind.FileName];
                EXPECT_EQ(errors.size(), 1u)
                    << (errors.empty() ? "accepted" : ::testing::PrintToString(errors));
                if (errors.size() != 1u) {
                    continue;
                }
                EXPECT_TRUE(Names(errors.front(), broken)) << errors.front();
                if (testing::CanStartProcesses && cases % processEvery == 0) {
                    ExpectRefusedByTheExecutable(scratch, cases, broken, errors.front());
                    ++runs;
                }
                ++refused;
            }
        }
    }
    std::string perFile;
    for (const auto& [file, count] : casesPerFile) {
        perFile += (perFile.empty() ? "" : ", ") + file + " " + std::to_string(count);
    }
    testing::ReportFigure({"bad content", cases, refused, 0,
                           perFile + "; " + std::to_string(runs) + " through rue check-content; " +
                               std::to_string(optional.Total()) + " optional and " +
                               std::to_string(unbounded.Total()) + " unbounded fields"});
    optional.Print("optional");
    unbounded.Print("nothing out of range");
}

}  // namespace
}  // namespace rue
