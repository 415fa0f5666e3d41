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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Content/ContentCatalog.h"
#include "game/Content/ContentDirectory.h"
#include "game/Content/JsonDocument.h"
#include "tests/support/Figures.h"
#include "tests/support/TempFolder.h"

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

// Values outside what a field may hold, tried in order until one is refused:
// every number in the content has a lower bound of 0 or more, every text a
// form or a list of names (an empty text fits none), and every list at least
// one entry.
std::vector<Json> OutOfRangeFor(const Json& value) {
    if (value.is_number()) {
        return {-1};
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
// may be named through its object instead, when the object needs one of two
// fields ("links[0] must have either a \"path\" ... or a \"url\"").
bool Names(const std::string& error, const Case& broken) {
    const std::string prefix = "content/" + broken.file + ": ";
    if (!error.starts_with(prefix)) {
        return false;
    }
    const std::string rest = error.substr(prefix.size());
    const std::string& path = broken.field.path;
    if (rest.starts_with(path + " ") || rest.starts_with(path + "[")) {
        return true;
    }
    const std::size_t dot = path.rfind('.');
    return broken.breakage == Breakage::Removed && dot != std::string::npos &&
           rest.starts_with(path.substr(0, dot) + " ");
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

TEST_F(BadContentTest, EveryFieldBrokenGivesOneClearMessageAndStatusTwo) {
    // All of them go through the executable in a long run; a spread of them
    // (every twentieth) in the quick one, since each costs a process.
    const char* soak = std::getenv("RUE_SOAK");
    const std::size_t processEvery = (soak != nullptr && *soak == '1') ? 1 : 20;

    testing::TempFolder scratch;
    std::map<std::string, long long> casesPerFile;
    long long cases = 0;
    long long refused = 0;
    long long runs = 0;
    std::vector<std::string> freeFields;  // lists that may be empty, texts that take anything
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
                } else {
                    for (const Json& wrong : values) {
                        broken.document = original;
                        broken.document.at(field.pointer) = wrong;
                        errors = Check(kind, broken.document);
                        if (!errors.empty()) {
                            break;
                        }
                    }
                }
                const std::string what = breakage == Breakage::Removed
                                             ? std::string("removed")
                                             : NameOf(breakage) + std::string(" (") +
                                                   broken.document.at(field.pointer).dump() + ")";
                SCOPED_TRACE(kind.FileName + ": " + field.path + " " + what);
                if (breakage == Breakage::OutOfRange && errors.empty() && !value.is_number()) {
                    // A label, or a list that may be empty: nothing is out
                    // of range there.
                    freeFields.push_back(kind.FileName + ": " + field.path);
                    continue;
                }
                ++cases;
                ++casesPerFile[kind.FileName];
                EXPECT_EQ(errors.size(), 1u)
                    << (errors.empty() ? "accepted" : ::testing::PrintToString(errors));
                if (errors.size() != 1u) {
                    continue;
                }
                EXPECT_TRUE(Names(errors.front(), broken)) << errors.front();

                if (cases % static_cast<long long>(processEvery) == 0 ||
                    field.path.find('[') == std::string::npos) {
                    // The same through the executable, on a folder holding
                    // the broken file beside the other real ones.
                    const std::string folder = scratch / ("case" + std::to_string(cases));
                    std::filesystem::create_directory(folder);
                    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder())) {
                        if (entry.path().filename() != kind.FileName) {
                            std::filesystem::create_symlink(
                                entry.path(),
                                std::filesystem::path(folder) / entry.path().filename());
                        }
                    }
                    std::ofstream(std::filesystem::path(folder) / kind.FileName)
                        << broken.document.dump(2);
                    std::string output;
                    const int status = RunCheckContent(folder, output);
                    ++runs;
                    EXPECT_EQ(status, 2) << output;
                    const std::string line =
                        folder + "/" + errors.front().substr(std::string("content/").size());
                    EXPECT_NE(output.find(line + "\ncontent: 1 error\n"), std::string::npos)
                        << output;
                    std::filesystem::remove_all(folder);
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
                               std::to_string(freeFields.size()) +
                               " fields with no out-of-range value"});
    for (const std::string& free : freeFields) {
        std::printf("  nothing out of range for %s\n", free.c_str());
    }
}

}  // namespace
}  // namespace rue
