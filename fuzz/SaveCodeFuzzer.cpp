// Save codes pasted from anywhere. Whatever the text, decoding must either
// refuse it with one line saying why, or give the one save whose code is
// the text without its blanks; and a save it gives must be checked as a
// slot is without crashing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/MemoryFileSystem.h"
#include "game/SaveSystem/SaveCode.h"
#include "game/SaveSystem/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rue;
    using namespace rue::fuzzing;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::byte> save;
    try {
        save = SaveCode::Decode(text);
    } catch (const SaveCodeError& error) {
        const std::string line = error.what();
        if (line.empty() || line.find('\n') != std::string::npos) {
            Fail("the reason is not one line");
        }
        return 0;
    }
    std::string canonical;
    for (const char c : text) {
        if (std::string_view(" \t\n\r\f\v").find(c) == std::string_view::npos) {
            canonical += c;
        }
    }
    if (SaveCode::Encode(save) != canonical) {
        Fail("a code decoded to a save whose code is another text");
    }
    try {
        const DecodedSave decoded = SaveSystem::CheckSaveBytes(save);
        if (decoded.size != static_cast<std::int64_t>(save.size())) {
            Fail("the checked save is not the decoded one");
        }
    } catch (const SaveFormatError& error) {
        if (std::string(error.what()).find('\n') != std::string::npos) {
            Fail("the save's reason is not one line");
        }
    }
    return 0;
}
