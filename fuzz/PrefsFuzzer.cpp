// The preference store reading a file it did not write (damaged, cut short,
// edited by hand): whatever the bytes, it must not crash, and what it then
// writes must read back as the same preferences.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Prefs/Prefs.h"
#include "fuzz/MemoryFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rue;
    using namespace rue::fuzzing;
    engine::MemoryLog log;
    MemoryFileSystem memory;
    const engine::Files files(memory, "/data");
    memory.Put(files.PathOf(engine::Prefs::DefaultFileName), AsBytes(data, size));
    engine::Prefs prefs(files, log);
    prefs.GetInt("Terms");
    prefs.GetFloat("MusicVolume", 0.5f);
    const std::string written = prefs.Serialize();

    MemoryFileSystem again;
    const engine::Files filesAgain(again, "/data");
    const auto bytes = reinterpret_cast<const std::byte*>(written.data());
    again.Put(filesAgain.PathOf(engine::Prefs::DefaultFileName), {bytes, written.size()});
    const engine::Prefs reread(filesAgain, log);
    if (reread.Serialize() != written) {
        Fail("written preferences do not read back the same");
    }
    return 0;
}
