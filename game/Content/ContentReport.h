#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rue {

// The errors found in one content file. Loading goes on after an error so
// that one run lists every problem of the file; each message names the file,
// the place inside it and what was expected:
//   content/economy.json: generators[3].rate must be greater than 1, got 1
class ContentReport {
public:
    // `fileName` is the file as the designer knows it, e.g. "content/economy.json".
    explicit ContentReport(std::string fileName) : _fileName(std::move(fileName)) {}

    // An error at a place inside the file; `path` is a JSON path such as
    // "generators[3].rate" and `problem` reads on from it ("must be ...").
    void Fail(std::string_view path, std::string_view problem);

    // An error about the file as a whole (unreadable, not JSON).
    void FailFile(std::string_view problem);

    const std::string& FileName() const { return _fileName; }
    const std::vector<std::string>& Errors() const { return _errors; }
    bool HasErrors() const { return !_errors.empty(); }

private:
    std::string _fileName;
    std::vector<std::string> _errors;
};

}  // namespace rue
