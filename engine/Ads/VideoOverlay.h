#pragma once

#include <functional>
#include <string>

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace rue::engine

namespace rue::engine::ads {

// The full-screen "video" of the simulated network, as UI objects the front
// end draws over everything else: a dark backdrop that swallows taps, a
// moving picture with the ad's name, a progress bar and countdown, a
// "learn more" control, and a close control that skips the video (no
// reward) until it has run and closes it (reward kept) after.
class VideoOverlay {
public:
    // Sorting order of the overlay's canvas: above every game canvas.
    static constexpr int SortingOrder = 10000;

    // Builds the overlay, hidden, under `parent`. The controls call
    // `onClose` and `onClick`.
    void Build(Transform& parent, std::function<void()> onClose, std::function<void()> onClick);

    // Shows or hides it; while shown, `elapsed` of `length` seconds have run
    // and `network` is the name shown on the picture.
    void Hide();
    void Show(float elapsed, float length, const std::string& network);

    bool IsShown() const;
    // The controls, for whoever presses them without a pointer.
    Button* CloseButton() const { return _close.Get(); }
    Button* LearnMoreButton() const { return _learnMore.Get(); }
    // The countdown text the player reads.
    std::string CountdownText() const;
    std::string CloseText() const;

private:
    Ref<GameObject> _root;
    Ref<Image> _picture;
    Ref<Label> _title;
    Ref<Image> _progress;
    Ref<Label> _countdown;
    Ref<Button> _close;
    Ref<Label> _closeCaption;
    Ref<Button> _learnMore;
};

}  // namespace rue::engine::ads
