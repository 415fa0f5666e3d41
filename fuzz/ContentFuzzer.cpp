// A content loader reading a file a designer (or a disk) got wrong: whatever
// the text, it must either accept it or refuse it with messages that name the
// file, and never crash. Built once per content file; RUE_FUZZ_CONTENT names
// which.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/MemoryFileSystem.h"
#include "game/Content/ContentCatalog.h"
#include "game/Content/JsonDocument.h"

namespace {

const rue::ContentFileKind& Kind() {
    static const rue::ContentFileKind* kind = [] {
        for (const rue::ContentFileKind& candidate : rue::ContentFiles()) {
            if (candidate.FileName == RUE_FUZZ_CONTENT) {
                return &candidate;
            }
        }
        rue::fuzzing::Fail("no such content file: " RUE_FUZZ_CONTENT);
    }();
    return *kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rue;
    const ContentFileKind& kind = Kind();
    const std::string name = "content/" + kind.FileName;
    ContentReport report(name);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto document = ParseJson(text, report)) {
        kind.Check(*document, std::filesystem::path(RUE_SOURCE_DIR) / "content", report);
    }
    for (const std::string& error : report.Errors()) {
        if (error.rfind(name + ": ", 0) != 0) {
            fuzzing::Fail("a content message that does not name its file");
        }
    }
    return 0;
}
