/*
 * Moves a button's rectangle along a fading sine wave. Play finds or adds the component and calls
 * Begin, Update advances the shake, and Stop puts the rectangle back. The offset is added to
 * rest_, not to the current position, so frames do not accumulate drift.
 */
#include "game/shell/refusal_shake.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void RefusalShake::Play(engine::GameObject* button) {
    if (!button || !button->ActiveInHierarchy() || !button->GetComponent<engine::RectTransform>())
        return;
    auto* shake = button->GetComponent<RefusalShake>();
    if (!shake) shake = &button->AddComponent<RefusalShake>();
    shake->Begin();
}

void RefusalShake::PlayOnParentOf(const engine::Component* part) {
    if (!part) return;
    if (engine::Transform* parent = part->transform().Parent()) Play(&parent->gameObject());
}

// Half way, at 0.16 s, the amplitude has faded to 4.5 and the sine is sin(3.5π) = -1, giving -4.5.
float RefusalShake::OffsetAt(float t) {
    if (t <= 0.0f || t >= kSeconds) return 0.0f;
    const float share = t / kSeconds;
    constexpr float kTwoPi = 6.2831853f;
    return kAmplitude * (1.0f - share) * std::sin(kTwoPi * kSwings * share);
}

void RefusalShake::Begin() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // During a shake the current position is displaced; reading it here would make that the
    // resting place.
    if (!shaking_) rest_ = rect->AnchoredPosition();
    shaking_ = true;
    elapsed_ = 0.0f;
}

void RefusalShake::Update() {
    if (!shaking_) return;
    elapsed_ += engine::Time::unscaledDeltaTime;
    if (elapsed_ >= kSeconds) {
        Stop();
        return;
    }
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rest_ + engine::Vec2{OffsetAt(elapsed_), 0.0f});
}

void RefusalShake::OnDisable() {
    Stop();
}

void RefusalShake::Stop() {
    if (!shaking_) return;
    shaking_ = false;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(rest_);
}

}  // namespace game
