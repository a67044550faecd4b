/*
 * Fades four parameters of a post-process volume, with one coroutine per layer. Awake records the
 * volume's own values as defaults, so it must run before a fade changes them. Requests go through
 * SetValue, which replaces the layer's running coroutine with a new one; SetDefault is the same
 * request aimed at the recorded value.
 */
#include "game/shell/post_pos_man.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/scene/game_object.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/flash_comfort.hpp"

namespace game {

void PostPosMan::Awake() {
    instance = this;
    posVol_ = GetComponent<engine::PostProcessVolume>();
    if (!posVol_) return;
    // The order must match the Layers enum, whose values index this array.
    defaultVals_ = {posVol_->focusDistance, posVol_->chromaticAberration, posVol_->bloomIntensity,
                    posVol_->bloomThreshold};
}

void PostPosMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PostPosMan::OnEnable() {
    for (int layer = 0; layer < enumCount; ++layer) SetDefault(static_cast<Layers>(layer), 0.1f);
}

void PostPosMan::OnDisable() {
    StopAllCoroutines();
}

void PostPosMan::SetActive(bool on) {
    // Set before the SetDefault calls below, since SetValue ignores requests while this is false.
    isActive_ = on;
    DataMan::Data().postActive = on;
    if (engine::GameObject* fill = toggltBtnFill.Get()) fill->SetActive(on);
    if (posVol_) posVol_->SetEnabled(on);
    if (on && IsActiveAndEnabled())
        for (int layer = 0; layer < enumCount; ++layer)
            SetDefault(static_cast<Layers>(layer), 0.1f);
}

void PostPosMan::SetDefault(Layers layer, float timeTaken) {
    SetValue(layer, defaultVals_[layer], timeTaken);
}

void PostPosMan::SetValue(Layers layer, float val, float timeTaken) {
    if (!isActive_ || !posVol_ || layer < 0 || layer >= enumCount || !IsActiveAndEnabled()) return;
    // Bloom and aberration pulses are flashes of the whole screen; the focus is not.
    if (layer != dof) {
        const FlashComfort::Flash toned = FlashComfort::Tone(defaultVals_[layer], val, timeTaken);
        val = toned.peak;
        timeTaken = toned.rise;
    }
    // A fade never ends by itself, so the old one has to be stopped or both would write the layer
    // every frame.
    StopCoroutine(layerCoroutes_[layer]);
    layerCoroutes_[layer] = StartCoroutine(ChangeValueCroute(val, layer, timeTaken));
}

float PostPosMan::Value(Layers layer) const {
    if (!posVol_) return 0.0f;
    switch (layer) {
        case dof:
            return posVol_->focusDistance;
        case cab:
            return posVol_->chromaticAberration;
        case bloomInt:
            return posVol_->bloomIntensity;
        case bloomThr:
            return posVol_->bloomThreshold;
        default:
            return 0.0f;
    }
}

void PostPosMan::Apply(Layers layer, float value) {
    switch (layer) {
        case dof:
            posVol_->focusDistance = value;
            break;
        case cab:
            posVol_->chromaticAberration = value;
            break;
        case bloomInt:
            posVol_->bloomIntensity = value;
            break;
        case bloomThr:
            posVol_->bloomThreshold = value;
            break;
        default:
            break;
    }
}

// Fades from the current value to `val` over `timeTaken`, then keeps applying `val` every
// frame until another request on the layer replaces this one.
engine::Routine PostPosMan::ChangeValueCroute(float val, Layers layer, float timeTaken) {
    // Starting from the value now on screen lets a fade that interrupts another carry on without a
    // jump.
    const float a = Value(layer);
    float t = 0.0f;
    for (;;) {
        Apply(layer, a + (val - a) * t);
        // With timeTaken 0.1 and frames of 0.02 s, t grows by 0.2 a frame and is capped at 1. A
        // duration of zero or less skips the division: the first pass applies the old value and
        // the next one `val`.
        t = timeTaken > 0.0f ? std::min(1.0f, t + engine::Time::deltaTime / timeTaken) : 1.0f;
        co_await engine::NextFrame();
    }
}

}  // namespace game
