#pragma once

#include <string>
#include <string_view>

namespace rue::engine {

// A fresh folder under the system's temporary directory (TMPDIR), named
// after `prefix` ("rue-simulate-k3J9xQ"), removed with everything in it when
// the object goes away: a data folder for a run that must not read or change
// the player's saves, or the scratch space of a test. Throws FileError when
// no folder can be made.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "rue");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    // The path of `name` inside the folder.
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

}  // namespace rue::engine
