#pragma once
// A short sideways shake of a button whose press was refused, beside the refusal's sound.
// It runs on real time, so it shows while the game is paused or slowed too. The button
// goes back exactly to where it rested: the resting place is taken when a shake starts
// (a second refusal during a shake only starts it over) and restored at its end or when
// the button is switched off.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class RefusalShake : public engine::Component {
public:
    static constexpr float kSeconds = 0.32f;
    static constexpr float kAmplitude = 9.0f;  // canvas units
    static constexpr float kSwings = 3.5f;     // back-and-forth over the shake

    // Shakes `button` (one with a rectangle); the component is added on first use.
    static void Play(engine::GameObject* button);
    // Shakes the button that `part` (its label, say) sits on.
    static void PlayOnParentOf(const engine::Component* part);

    bool Shaking() const { return shaking_; }
    void Begin();
    // Sideways offset `t` seconds into a shake.
    static float OffsetAt(float t);

    void Update() override;
    void OnDisable() override;

private:
    void Stop();

    bool shaking_ = false;
    float elapsed_ = 0.0f;
    engine::Vec2 rest_{0.0f};
};

}  // namespace game
