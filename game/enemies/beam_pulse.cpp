/*
 * Runs a beam's pulse as a routine that changes the width a little each frame, with one call of
 * burn between widening and narrowing.
 */
#include "game/enemies/beam_pulse.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"

namespace game {

namespace {

constexpr float kRate = 0.5f;  // width per second

}  // namespace

void SetBeamWidth(engine::LineRenderer* line, float w) {
    if (!line) return;
    line->startWidth = w;
    line->endWidth = w;
}

engine::Routine BeamPulse(engine::Ref<engine::LineRenderer> line, float fullWidth,
                          std::function<void()> burn) {
    // A fullWidth of zero or less skips both loops, yet burn still runs, so the caller must always
    // pass a callable.
    float w = 0.0f;
    while (w < fullWidth) {
        w += engine::Time::deltaTime * kRate;
        SetBeamWidth(line.Get(), w);
        co_await engine::NextFrame();
    }
    burn();
    while (w > 0.0f) {
        w -= engine::Time::deltaTime * kRate;
        // The last step can take w below zero, so the width is clamped.
        SetBeamWidth(line.Get(), std::max(w, 0.0f));
        co_await engine::NextFrame();
    }
    SetBeamWidth(line.Get(), 0.0f);
}

}  // namespace game
