#include "game/UI/UnlockIndicatorView.h"

#include <algorithm>
#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace rue {
namespace {

using Controller = engine::AnimatorController;

Controller::State Effect(const char* name) {
    Controller::State state;
    state.name = name;
    state.length = UnlockIndicatorView::Length;
    state.loop = false;
    Controller::Transition back;
    back.destination = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    state.transitions.push_back(back);
    return state;
}

Controller::Transition On(const char* trigger) {
    Controller::Transition t;
    t.destination = trigger;
    t.conditions.push_back({Controller::ConditionMode::If, trigger, 0});
    t.canTransitionToSelf = true;
    return t;
}

}  // namespace

std::shared_ptr<const Controller> UnlockIndicatorView::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        engine::AnimatorController::Definition d;
        d.name = "UnlockIndicator";
        for (const char* trigger : {"Profit", "Speed", "SpeedAndProfit"}) {
            d.parameters.push_back(
                {trigger, engine::AnimatorController::ParameterType::Trigger, 0});
        }
        engine::AnimatorController::Layer layer;
        layer.name = "Base";
        layer.stateMachine.name = "Indicator";
        engine::AnimatorController::State idle;
        idle.name = "Idle";
        layer.stateMachine.states.push_back(idle);
        for (const char* trigger : {"Profit", "Speed", "SpeedAndProfit"}) {
            layer.stateMachine.states.push_back(Effect(trigger));
            layer.stateMachine.anyStateTransitions.push_back(On(trigger));
        }
        layer.stateMachine.defaultState = "Idle";
        d.layers.push_back(std::move(layer));
        return engine::AnimatorController::Create(std::move(d));
    }();
    return controller;
}

void UnlockIndicatorView::Wake() {
    SetResting(false);
}

void UnlockIndicatorView::LateUpdate() {
    const engine::Animator* animator = _animator.Get();
    engine::CanvasGroup* group = _group.Get();
    if (animator == nullptr || group == nullptr) {
        return;
    }
    // States are told apart by their names' hashes, worked out once.
    static const int kIdle = engine::Animator::StringToHash("Idle");
    static const int kProfit = engine::Animator::StringToHash("Profit");
    static const int kSpeed = engine::Animator::StringToHash("Speed");
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (animator->CurrentStateName().empty() || info.shortNameHash == kIdle) {
        // Hidden until an indicator plays again: only a trigger leaves Idle,
        // and the indicators wake the view when they pull one.
        group->SetAlpha(0.0f);
        SetResting(true);
        return;
    }
    const float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    // Pops in, holds, then fades while it rises.
    const float in = std::min(1.0f, t / 0.12f);
    const float out = t < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f);
    group->SetAlpha(in * out);
    if (engine::RectTransform* body = _body.Get()) {
        body->SetAnchoredPosition({0.0f, 40.0f * t});
    }
    if (engine::Label* caption = _caption.Get()) {
        if (info.shortNameHash == kProfit) {
            caption->SetText("Profit up!");
        } else if (info.shortNameHash == kSpeed) {
            caption->SetText("Speed up!");
        } else {
            caption->SetText("Speed & profit up!");
        }
    }
}

}  // namespace rue
