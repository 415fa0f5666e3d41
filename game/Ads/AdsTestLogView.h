#pragma once

#include <cstddef>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Label;
class MemoryLog;
}  // namespace rue::engine

namespace rue {

// Shows the newest lines of a log in a label, newest last, so the ads test
// screen's messages can be read in the window as they come.
class AdsTestLogView final : public engine::Component {
public:
    static constexpr std::size_t DefaultLineCount = 18;

    // `log` must outlive the view.
    AdsTestLogView(const engine::MemoryLog& log, engine::Ref<engine::Label> label,
                   std::size_t lineCount = DefaultLineCount);

    void Update() override;

private:
    const engine::MemoryLog* _log;
    engine::Ref<engine::Label> _label;
    std::size_t _lineCount;
    std::size_t _shown = static_cast<std::size_t>(-1);
};

}  // namespace rue
