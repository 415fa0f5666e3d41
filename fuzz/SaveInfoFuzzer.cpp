// `rue save-info` decoding a file it did not write: whatever the bytes, it
// must either give the whole report (as text and as JSON) or one line saying
// why and where the file cannot be read, and never crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/MemoryFileSystem.h"
#include "game/SaveSystem/SaveReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rue;
    using namespace rue::fuzzing;
    MemoryFileSystem files;
    files.Put("/data_0.qel", AsBytes(data, size));
    try {
        const SaveReport report = SaveReport::Read(files, "/data_0.qel", "data_0.qel");
        const std::string text = report.ToText();
        const std::string json = report.ToJson().dump(2);
        if (text.empty() || json.empty()) {
            Fail("an empty report");
        }
    } catch (const SaveReportError& error) {
        const std::string line = error.what();
        if (line.rfind("data_0.qel: ", 0) != 0 || line.find('\n') != std::string::npos) {
            Fail("the reason is not one line naming the file");
        }
    }
    return 0;
}
