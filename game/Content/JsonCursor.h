#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Content/ContentReport.h"
#include "game/Content/JsonDocument.h"

namespace rue {

// A place in a parsed content file: the value found there (if any), its JSON
// path ("generators[3].rate") and the report that takes its errors. Content
// loaders read through cursors so that every error names its place, and so
// that one error does not bring a cascade of others: reading below a value
// that was already reported as wrong reports nothing more.
class JsonCursor {
public:
    // The document root.
    JsonCursor(const Json& root, ContentReport& report);

    const std::string& Path() const { return _path; }
    ContentReport& Report() const { return *_report; }

    // Whether a value is there (false for a missing key or below a broken value).
    bool IsPresent() const { return _value != nullptr; }
    const Json* Value() const { return _value; }

    // The value as written, short enough for a message: 1.5, "Bakry", a list.
    std::string Text() const;

    // Reports a problem at this place; `problem` reads on from the path
    // ("must be greater than 1, got 1"). Silent below a broken value.
    void Fail(std::string_view problem) const;

    // Reports a missing value ("... is missing: expected <expected>"); true
    // when a value is there to be read.
    bool Require(std::string_view expected) const;

    // Typed reads. Each gives nothing, after reporting, when the value is
    // missing ("... is missing: expected <expected>") or of another type
    // ("... must be <expected>, got <text>").
    std::optional<double> Number(std::string_view expected = "a number") const;
    // A number a float holds, in `range` when one is given: `range` says it
    // in words ("greater than 1", "from 0 to 1") and `inRange` tells. Reports
    // a missing value or another type ("... must be a number greater than 1,
    // got true"), a number beyond a float ("... must be a number a float can
    // hold (at most 3.4e38), got 1e39") and one outside the range ("... must
    // be greater than 1, got 1"). Without a range, any finite float.
    std::optional<float> Float(std::string_view range = {},
                               const std::function<bool(float)>& inRange = nullptr) const;
    std::optional<std::int32_t> Integer(std::string_view expected = "a whole number") const;
    std::optional<std::string> String(std::string_view expected = "a text") const;
    std::optional<std::vector<JsonCursor>> Array(std::string_view expected = "a list") const;

    // A text that must be one of the given names; gives the value paired with it.
    template <typename T>
    std::optional<T> OneOf(std::span<const std::pair<std::string_view, T>> names,
                           std::string_view expected) const {
        const auto text = String(expected);
        if (!text) {
            return std::nullopt;
        }
        for (const auto& [name, value] : names) {
            if (name == *text) {
                return value;
            }
        }
        Fail("must be " + std::string(expected) + ", got " + Text());
        return std::nullopt;
    }

private:
    friend class JsonObject;
    enum class State { Present, Missing, Silent };

    JsonCursor(const Json* value, State state, std::string path, ContentReport& report)
        : _value(value), _state(state), _path(std::move(path)), _report(&report) {}

    // Reports a missing value or a wrong type; false when nothing is to be read.
    bool Expect(bool rightType, std::string_view expected) const;

    const Json* _value;
    State _state;
    std::string _path;
    ContentReport* _report;
};

// The fields of a JSON object, taken by name. A key that was never taken is
// reported by ReportUnknownFields: a misspelt key must not be ignored while
// the value it was meant for silently keeps its old meaning.
class JsonObject {
public:
    // Reports when the cursor holds something other than an object.
    explicit JsonObject(const JsonCursor& cursor, std::string_view expected = "an object");

    // Whether the cursor held an object.
    bool IsValid() const { return _object != nullptr; }

    // The field of that name; when absent, a cursor whose reads report it missing.
    JsonCursor Field(std::string_view name);

    // Reports every key that no call to Field asked for.
    void ReportUnknownFields() const;

private:
    JsonCursor _cursor;
    const Json* _object;
    std::vector<std::string> _known;
};

}  // namespace rue
