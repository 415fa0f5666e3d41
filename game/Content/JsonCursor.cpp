/*
 * Walks a JSON document while keeping the path of each place, so that a problem can be reported
 * where it occurs. A cursor is Present with a value, Missing when its key was not found, or Silent
 * when the object around it was already refused, and Expect turns that state and a type test into
 * at most one message. JsonObject hands out cursors for named fields and remembers the names,
 * which later shows the keys that were not asked for. Cursors point into the document, which must
 * outlive them unchanged.
 */
#include "game/Content/JsonCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rue {
namespace {

constexpr std::size_t MaxQuotedLength = 40;

// The root's path is empty, so its fields start without a dot: "boost", then "boost.capHours".
std::string JoinPath(const std::string& path, std::string_view key) {
    std::string joined = path;
    if (!joined.empty()) {
        joined += '.';
    }
    joined += key;
    return joined;
}

}  // namespace

JsonCursor::JsonCursor(const Json& root, ContentReport& report)
    : JsonCursor(&root, State::Present, "", report) {}

std::string JsonCursor::Text() const {
    if (_value == nullptr) {
        return "nothing";
    }
    if (_value->is_object()) {
        return "an object";
    }
    if (_value->is_array()) {
        return "a list";
    }
    std::string text = _value->dump();
    if (_value->is_string() && text.size() > MaxQuotedLength) {
        // The first 36 characters, opening quote included, plus three dots and a closing quote
        // make exactly 40.
        text = text.substr(0, MaxQuotedLength - 4) + "...\"";
    }
    return text;
}

void JsonCursor::Fail(std::string_view problem) const {
    if (_state != State::Silent) {
        _report->Fail(_path, problem);
    }
}

// The state is looked at before the type, so callers can pass false when there is no value: a
// missing field is then reported as missing and not as having the wrong type.
bool JsonCursor::Expect(bool rightType, std::string_view expected) const {
    switch (_state) {
        case State::Silent:
            return false;
        case State::Missing:
            _report->Fail(_path, "is missing: expected " + std::string(expected));
            return false;
        case State::Present:
            break;
    }
    if (!rightType) {
        Fail("must be " + std::string(expected) + ", got " + Text());
        return false;
    }
    return true;
}

// For fields that accept more than one type: only presence is checked, and the caller tests the
// type itself.
bool JsonCursor::Require(std::string_view expected) const {
    return Expect(true, expected);
}

std::optional<double> JsonCursor::Number(std::string_view expected) const {
    if (!Expect(_value != nullptr && _value->is_number(), expected)) {
        return std::nullopt;
    }
    return _value->get<double>();
}

std::optional<float> JsonCursor::Float(std::string_view range,
                                       const std::function<bool(float)>& inRange) const {
    const std::string expected = range.empty() ? "a number" : "a number " + std::string(range);
    const auto number = Number(expected);
    if (!number) {
        return std::nullopt;
    }
    // The range is tested on the narrowed value, since that is the one handed out: 1.00000001
    // becomes 1.0f and fails "greater than 1".
    const auto narrowed = static_cast<float>(*number);
    if (!std::isfinite(narrowed)) {
        Fail("must be a number a float can hold (at most 3.4e38), got " + Text());
        return std::nullopt;
    }
    if (inRange && !inRange(narrowed)) {
        Fail("must be " + std::string(range) + ", got " + Text());
        return std::nullopt;
    }
    return narrowed;
}

std::optional<std::int32_t> JsonCursor::Integer(std::string_view expected) const {
    if (!Expect(_value != nullptr && _value->is_number(), expected)) {
        return std::nullopt;
    }
    // 25 and 25.0 are the same whole number; 2.5 and values beyond 32 bits are not.
    const double number = _value->get<double>();
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // The library stores numbers as floating point, unsigned or signed, and each kind is checked
    // in its own type. This branch lets 25.0 through and refuses 2.5.
    if (_value->is_number_float() &&
        (std::floor(number) != number || number < low || number > high)) {
        Fail("must be " + std::string(expected) + ", got " + Text());
        return std::nullopt;
    }
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
        Fail("must be " + std::string(expected) + ", got " + Text());
        return std::nullopt;
    }
    // is_number_integer is also true for unsigned values, hence the second test. Negative whole
    // numbers such as -3 end up here.
    if (_value->is_number_integer() && !_value->is_number_unsigned()) {
        const auto whole = _value->get<std::int64_t>();
        if (whole < static_cast<std::int64_t>(low) || whole > static_cast<std::int64_t>(high)) {
            Fail("must be " + std::string(expected) + ", got " + Text());
            return std::nullopt;
        }
        return static_cast<std::int32_t>(whole);
    }
    // Reached by unsigned and floating-point values already found to be whole and within 32 bits,
    // so the cast loses nothing.
    return static_cast<std::int32_t>(number);
}

std::optional<std::string> JsonCursor::String(std::string_view expected) const {
    if (!Expect(_value != nullptr && _value->is_string(), expected)) {
        return std::nullopt;
    }
    return _value->get<std::string>();
}

// Each element gets the list's path plus its index, so a field read from it is reported as, for
// example, generators[3].rate.
std::optional<std::vector<JsonCursor>> JsonCursor::Array(std::string_view expected) const {
    if (!Expect(_value != nullptr && _value->is_array(), expected)) {
        return std::nullopt;
    }
    std::vector<JsonCursor> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i) {
        elements.push_back(JsonCursor(&(*_value)[i], State::Present,
                                      _path + "[" + std::to_string(i) + "]", *_report));
    }
    return elements;
}

// A value that is not an object is reported once, here. `_object` then stays null, which makes
// Field hand out silent cursors.
JsonObject::JsonObject(const JsonCursor& cursor, std::string_view expected)
    : _cursor(cursor), _object(nullptr) {
    if (cursor.Expect(cursor._value != nullptr && cursor._value->is_object(), expected)) {
        _object = cursor._value;
    }
}

JsonCursor JsonObject::Field(std::string_view name) {
    std::string path = JoinPath(_cursor._path, name);
    if (_object == nullptr) {
        return JsonCursor(nullptr, JsonCursor::State::Silent, std::move(path), *_cursor._report);
    }
    // Noted even if the key turns out to be absent. A misspelt key therefore gives two messages:
    // the right name is missing and the wrong one is unknown.
    _known.emplace_back(name);
    const auto found = _object->find(std::string(name));
    if (found == _object->end()) {
        return JsonCursor(nullptr, JsonCursor::State::Missing, std::move(path), *_cursor._report);
    }
    return JsonCursor(&*found, JsonCursor::State::Present, std::move(path), *_cursor._report);
}

// Must come after the last Field call, because a key that has not been asked for by then counts as
// unknown.
void JsonObject::ReportUnknownFields() const {
    if (_object == nullptr) {
        return;
    }
    for (const auto& item : _object->items()) {
        const std::string& key = item.key();
        if (std::find(_known.begin(), _known.end(), key) != _known.end()) {
            continue;
        }
        std::string problem = "is not a known field (known: ";
        for (std::size_t i = 0; i < _known.size(); ++i) {
            problem += i == 0 ? "" : ", ";
            problem += _known[i];
        }
        problem += ")";
        _cursor._report->Fail(JoinPath(_cursor._path, key), problem);
    }
}

}  // namespace rue
