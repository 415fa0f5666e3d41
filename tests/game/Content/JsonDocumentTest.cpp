/*
 * Checks the JSON reading step by itself: repeated keys, too deep nesting and an oversized file
 * are refused, each with one message in the report. The first two are fed in as text, the last as
 * a file on disk.
 */
#include "game/Content/JsonDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files/TemporaryFolder.h"

namespace rue {
namespace {

std::vector<std::string> ErrorsOf(const std::string& text) {
    ContentReport report("content/economy.json");
    ParseJson(text, report);
    return report.Errors();
}

// Nested(2) is "[[]]": valid JSON whose only feature is its depth.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDocumentTest, DuplicateKeysAreNamedByTheirFullPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The paths count list positions from zero. In the second text the repeated z sits in the
    // object at position 1 of y, itself inside position 1 of list, hence list[1].y[1].z.
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", "content/economy.json: a is written twice in the same object"},
        {R"({"list": [{"x": 1}, {"y": [0, {"z": 1, "z": 2}]}]})",
         "content/economy.json: list[1].y[1].z is written twice in the same object"},
        {R"({"one": {"two": {"k": 1}}, "three": [[], [{"k": 1, "k": 1}]]})",
         "content/economy.json: three[1][0].k is written twice in the same object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorsOf(c.text), std::vector<std::string>{c.error});
    }
}

TEST(JsonDocumentTest, NestingDeeperThanContentNeedsIsRefusedInOneLine) {
    const std::string refused =
        "content/economy.json: nests objects and arrays more than 64 deep; content needs a "
        "handful of levels";
    // 64 levels are the last accepted and 65 the first refused.
    struct Case {
        int depth;
        bool refused;
    };
    // A hundred thousand levels cost memory with the square of the depth
    // while every level kept its whole path.
    for (const Case c : {Case{64, false}, Case{65, true}, Case{100'000, true}}) {
        SCOPED_TRACE(c.depth);
        const auto errors = ErrorsOf(Nested(c.depth));
        EXPECT_EQ(errors,
                  c.refused ? std::vector<std::string>{refused} : std::vector<std::string>{});
    }
}

TEST(JsonDocumentTest, AFileLargerThanAnyContentIsRefusedUnread) {
    engine::TemporaryFolder folder;
    const std::string path = folder / "economy.json";
    std::ofstream(path) << "{}";
    // Grows the two-byte file to one byte past the limit. The valid {} is then followed by zeros,
    // but the single error must be about the size.
    std::filesystem::resize_file(path, MaxJsonFileSize + 1);  // sparse
    ContentReport report("content/economy.json");
    EXPECT_FALSE(ReadJsonFile(path, report));
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].find("is larger than 16777216 bytes"), std::string::npos)
        << report.Errors()[0];
}

}  // namespace
}  // namespace rue
