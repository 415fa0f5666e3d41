/*
 * Turns a script's text into steps, and the steps into input frame by frame. Load reads a whole
 * file for Parse, which splits each line with Words, reads it with ReadStep and checks it against
 * the steps already accepted; the first bad line ends the parse with no script. InputTimeline
 * copies the steps, and its Advance appends the actions due by a given time, keeping a press that
 * spans calls in `_held` and `_gesture`. ToWindowEvents maps one action to pixel events. Advance
 * looks only at the next step, so it relies on the time order Parse enforces.
 */
#include "engine/Input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace rue::engine {
namespace {

// Frame times summed in floating point fall a hair short of round figures:
// a step at 1.0 s happens in the frame that ends at 0.99999 s.
constexpr double kTimeTolerance = 1e-4;

// The words are views into the caller's text, which must outlive them. A carriage return counts as
// a blank, so a line ending in CR LF leaves no stray character on its last word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Accepts a word only when from_chars consumes all of it: "0.5s" stops at the 's' and is refused,
// and so is "+1", as from_chars takes no plus sign. It does read "inf" and "nan", so isfinite
// turns them away here; a NaN would slip through range checks such as `< 0.0 || > 1.0`, being
// false for both.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

// Reads one line's step; a message saying what is wrong otherwise.
std::string ReadStep(const std::vector<std::string_view>& words, InputStep& step) {
    // `words` must hold at least one word; Parse skips blank lines before calling.
    if (words[0] != "at") {
        return "a step begins with 'at T', got '" + std::string(words[0]) + "'";
    }
    if (words.size() < 3) {
        return "a step is 'at T WHAT ...' (tap, drag, wheel, key or quit)";
    }
    const auto at = Number(words[1]);
    if (!at || *at < 0.0) {
        return "the time must be seconds from 0, got '" + std::string(words[1]) + "'";
    }
    step.at = *at;
    const std::string_view what = words[2];
    // Cannot wrap below zero, since fewer than three words were refused above.
    const std::size_t given = words.size() - 3;
    // The first `count` values as fractions of the window: from, then to.
    auto points = [&](std::size_t count, const char* usage) -> std::string {
        // Callers compare `given` with the expected number first, so words[3 + i] exists. With a
        // count of 2 the last two values stay 0, which leaves `to` at the origin.
        float values[4] = {};
        for (std::size_t i = 0; i < count; ++i) {
            const auto value = Number(words[3 + i]);
            if (!value || *value < 0.0 || *value > 1.0) {
                return std::string(usage) +
                       ": coordinates are fractions of the window from 0 to 1, got '" +
                       std::string(words[3 + i]) + "'";
            }
            values[i] = static_cast<float>(*value);
        }
        step.from = {values[0], values[1]};
        step.to = {values[2], values[3]};
        return {};
    };
    if (what == "tap") {
        step.kind = InputStep::Kind::Tap;
        if (given != 2) {
            return "tap takes X Y, got " + std::to_string(given) + " values";
        }
        return points(2, "tap X Y");
    }
    if (what == "drag") {
        step.kind = InputStep::Kind::Drag;
        if (given != 5) {
            return "drag takes X1 Y1 X2 Y2 D, got " + std::to_string(given) + " values";
        }
        if (std::string error = points(4, "drag X1 Y1 X2 Y2 D"); !error.empty()) {
            return error;
        }
        // Words 3 to 6 are the two points, so D is word 7. It must be above 0 because Advance
        // divides by it.
        const auto duration = Number(words[7]);
        if (!duration || *duration <= 0.0) {
            return "drag's duration D must be seconds above 0, got '" + std::string(words[7]) + "'";
        }
        step.duration = *duration;
        return {};
    }
    if (what == "wheel") {
        step.kind = InputStep::Kind::Wheel;
        if (given != 3) {
            return "wheel takes X Y DY, got " + std::to_string(given) + " values";
        }
        if (std::string error = points(2, "wheel X Y DY"); !error.empty()) {
            return error;
        }
        const auto notches = Number(words[5]);
        if (!notches || *notches == 0.0 || std::abs(*notches) > 100.0) {
            return "wheel's DY must be notches from -100 to 100, not 0, got '" +
                   std::string(words[5]) + "'";
        }
        step.notches = static_cast<float>(*notches);
        return {};
    }
    if (what == "key") {
        step.kind = InputStep::Kind::Key;
        if (given != 1) {
            return "key takes one NAME (Escape, Back, Return, Space, F3...), got " +
                   std::to_string(given) + " values";
        }
        const auto key = KeyFromName(words[3]);
        if (!key) {
            return "no key is called '" + std::string(words[3]) +
                   "' (Escape, Back, Return, Space, Tab, Backspace, Left, Right, Up, Down, "
                   "F1-F12)";
        }
        step.key = *key;
        return {};
    }
    if (what == "quit") {
        step.kind = InputStep::Kind::Quit;
        if (given != 0) {
            return "quit takes no values, got " + std::to_string(given);
        }
        return {};
    }
    return "unknown step '" + std::string(what) + "' (tap, drag, wheel, key or quit)";
}

bool IsGesture(const InputStep& step) {
    return step.kind == InputStep::Kind::Tap || step.kind == InputStep::Kind::Drag;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view name,
                                              std::string& error) {
    InputScript script;
    // Indexes into the steps: the last tap or drag, and the quit.
    std::optional<std::size_t> lastGesture;
    std::optional<std::size_t> quit;
    int lineNumber = 0;
    std::size_t start = 0;
    auto fail = [&](const std::string& why) {
        error = std::string(name) + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++lineNumber;
        std::string_view line = text.substr(start, end - start);
        // Steps over the newline. On the last line `end` is the text's size, so `start` lands one
        // past it and ends the loop: for "a\nb" it goes 0, 2, 4.
        start = end + 1;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const auto words = Words(line);
        if (words.empty()) {
            continue;
        }
        InputStep step;
        step.line = lineNumber;
        if (std::string why = ReadStep(words, step); !why.empty()) {
            return fail(why);
        }
        // Blank and comment lines never get this far, so they may still follow a quit.
        if (quit) {
            return fail("nothing can follow the quit of line " +
                        std::to_string(script._steps[*quit].line));
        }
        // Equal times pass, and such steps play in the order they are written.
        if (!script._steps.empty() && step.at < script._steps.back().at) {
            return fail("steps come in time order: " + Seconds(step.at) + " is before the " +
                        Seconds(script._steps.back().at) + " of line " +
                        std::to_string(script._steps.back().line));
        }
        if (IsGesture(step) && lastGesture) {
            const InputStep& held = script._steps[*lastGesture];
            // Only a drag's end is known here; a tap lasts until the next frame, whose time the
            // script cannot tell. A drag at 2.0 for 0.4 s refuses a tap at 2.3 and takes one at
            // 2.4. A key or wheel at 2.3 is accepted too, but Advance plays it only after the
            // release.
            if (held.kind == InputStep::Kind::Drag && step.at < held.at + held.duration) {
                return fail("the drag of line " + std::to_string(held.line) + " is held until " +
                            Seconds(held.at + held.duration));
            }
        }
        if (IsGesture(step)) {
            // The index the push_back below will give this step. An index stays valid when the
            // vector grows, where a pointer would not.
            lastGesture = script._steps.size();
        } else if (step.kind == InputStep::Kind::Quit) {
            quit = script._steps.size();
        }
        script._steps.push_back(step);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path,
                                             std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    // An empty file reaches Parse as empty text and gives a script without steps.
    return Parse(text.str(), path.string(), error);
}

void InputTimeline::Advance(double seconds, std::vector<ScriptedInput>& out) {
    using Kind = ScriptedInput::Kind;
    // A press from an earlier call is dealt with before new steps start, so a tap's press and
    // release never fall in the same call. Two taps at 0.5 give move and press in one call,
    // release, move and press in the next, then the last release.
    if (_held == Held::Tap) {
        out.push_back({Kind::Release, _steps[_gesture].from});
        _held = Held::None;
    } else if (_held == Held::Drag) {
        const InputStep& drag = _steps[_gesture];
        // Measured from the step's written time, not from the call that pressed. If a 0.4 s drag
        // at 2.0 is first reached at 2.5, that call presses at the start and the next one goes
        // straight to the end.
        const double progress = (seconds - drag.at) / drag.duration;
        // Here the tolerance is a share of the drag's duration, not seconds. Ending on `drag.to`
        // itself makes the release land exactly on the written point.
        if (progress + kTimeTolerance >= 1.0) {
            out.push_back({Kind::Move, drag.to});
            out.push_back({Kind::Release, drag.to});
            _held = Held::None;
        } else {
            // Progress can be slightly negative, because a step may start up to the tolerance
            // before its time. For a drag from x 0.8 to 0.2 over 0.4 s from 2.0, the call at 2.1
            // has t = 0.25 and moves to x = 0.65.
            const float t = static_cast<float>(std::max(0.0, progress));
            out.push_back({Kind::Move, drag.from + (drag.to - drag.from) * t});
        }
    }
    // Plays each step that is due, until one presses the pointer. What follows a press waits for a
    // later call, even keys and quit, which keeps the order when a long frame covers several
    // steps.
    while (_held == Held::None && _next < _steps.size() &&
           _steps[_next].at <= seconds + kTimeTolerance) {
        const InputStep& step = _steps[_next];
        switch (step.kind) {
            case InputStep::Kind::Tap:
            case InputStep::Kind::Drag:
                out.push_back({Kind::Move, step.from});
                out.push_back({Kind::Press, step.from});
                _held = step.kind == InputStep::Kind::Tap ? Held::Tap : Held::Drag;
                // Must be taken before `_next` moves on, as later calls find the held step through
                // it.
                _gesture = _next;
                break;
            case InputStep::Kind::Wheel:
                out.push_back({Kind::Move, step.from});
                out.push_back({Kind::Wheel, step.from, step.notches});
                break;
            case InputStep::Kind::Key:
                out.push_back({Kind::Key, {0.0f, 0.0f}, 0.0f, step.key});
                break;
            case InputStep::Kind::Quit:
                out.push_back({Kind::Quit});
                break;
        }
        ++_next;
    }
}

std::vector<WindowEvent> ToWindowEvents(const ScriptedInput& input, int width, int height) {
    WindowEvent event;
    // Script y counts down from the top edge, while the event's position counts up from the
    // bottom: on a 720 pixel high screen, y = 0.25 becomes 540.
    event.position = {input.point.x * static_cast<float>(width),
                      (1.0f - input.point.y) * static_cast<float>(height)};
    switch (input.kind) {
        case ScriptedInput::Kind::Press:
            event.type = WindowEvent::Type::MouseDown;
            break;
        case ScriptedInput::Kind::Move:
            event.type = WindowEvent::Type::MouseMove;
            break;
        case ScriptedInput::Kind::Release:
            event.type = WindowEvent::Type::MouseUp;
            break;
        case ScriptedInput::Kind::Wheel:
            event.type = WindowEvent::Type::Wheel;
            event.wheel = {0.0f, input.notches};
            break;
        case ScriptedInput::Kind::Key: {
            event.type = WindowEvent::Type::KeyDown;
            event.key = input.key;
            // Copied once the key is set, so both events name the same key; the press comes first
            // in the result.
            WindowEvent up = event;
            up.type = WindowEvent::Type::KeyUp;
            return {event, up};
        }
        case ScriptedInput::Kind::Quit:
            event.type = WindowEvent::Type::Quit;
            break;
    }
    return {event};
}

}  // namespace rue::engine
