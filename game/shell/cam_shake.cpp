/*
 * Turns the stored trauma into a local position and rotation for the object. The setters only
 * change the level, clamped to 0..1; Update does the moving, scaling noise by amplitude and trauma
 * before it lowers the trauma.
 */
#include "game/shell/cam_shake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

namespace game {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void CamShake::SetTrauma(float value) {
    trauma_ = Clamp01(value);
}

void CamShake::MinTrauma(float m) {
    trauma_ = Clamp01(std::max(trauma_, m));
}

void CamShake::Awake() {
    instance = this;
}

void CamShake::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Vec3 CamShake::GetVec3() const {
    const float t = timeCounter_;
    return {(engine::PerlinNoise(1.0f, t) - 0.5f) * 2.0f,
            (engine::PerlinNoise(10.0f, t) - 0.5f) * 2.0f,
            traumaDepthMag * (engine::PerlinNoise(100.0f, t) - 0.5f) * 2.0f};
}

void CamShake::Update() {
    const float dt = engine::Time::deltaTime;
    engine::Transform& t = transform();
    if (camShakeAcive && trauma_ > 0.0f) {
        timeCounter_ += traumaMult * dt * std::pow(trauma_, 0.3f);
        const engine::Vec3 p = GetVec3() * Amplitude() * trauma_;
        t.SetLocalPosition(p);
        t.SetLocalRotation(engine::Euler(p * traumaRotMag));
        // The added 0.3 lets the trauma reach zero: at the default decay it falls 1.69 a second at
        // full and 0.39 near nothing.
        trauma_ = Clamp01(trauma_ - dt * traumaDecay * (trauma_ + 0.3f));
    } else {
        // With no shake to play, the leftover offset eases back to the centre instead of snapping.
        const engine::Vec3 p = engine::Lerp(t.LocalPosition(), engine::Vec3(0.0f), Clamp01(dt));
        t.SetLocalPosition(p);
        t.SetLocalRotation(engine::Euler(p * traumaRotMag));
    }
}

}  // namespace game
