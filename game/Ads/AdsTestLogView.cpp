/*
 * Rebuilds the label's text from the tail of the log, but only when the number of lines has
 * changed.
 */
#include "game/Ads/AdsTestLogView.h"

#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/UI/Label.h"

namespace rue {

AdsTestLogView::AdsTestLogView(const engine::MemoryLog& log, engine::Ref<engine::Label> label,
                               std::size_t lineCount)
    : _log(&log), _label(std::move(label)), _lineCount(lineCount) {}

void AdsTestLogView::Update() {
    const auto& lines = _log->Lines();
    engine::Label* label = _label.Get();
    // A missing label returns before _shown is updated, so nothing counts as shown.
    if (label == nullptr || lines.size() == _shown) {
        return;
    }
    _shown = lines.size();
    const std::size_t first = lines.size() > _lineCount ? lines.size() - _lineCount : 0;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (!text.empty()) {
            text += '\n';
        }
        text += lines[i].text;
    }
    label->SetText(std::move(text));
}

}  // namespace rue
