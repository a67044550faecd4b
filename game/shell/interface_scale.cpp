/*
 * Applies a percentage to the canvases of a scene and records how much layout space a canvas must
 * keep for its panels. The order of calls matters: Apply fills an unset fitSize with the reference
 * resolution and KeepWhole only ever raises it, so a canvas that should keep just its panels whole
 * needs KeepWhole first.
 */
#include "game/shell/interface_scale.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace game::interface_scale {

int Held(int percent) {
    return std::clamp(percent, kMinPercent, kMaxPercent);
}

int NearestStep(int percent) {
    int best = 0;
    // The steps rise, so `<=` lets the larger one win a tie: 95 is 5 away from both 90 and 100 and
    // gives index 2.
    for (int i = 1; i < static_cast<int>(kStepPercents.size()); ++i)
        if (std::abs(kStepPercents[static_cast<std::size_t>(i)] - percent) <=
            std::abs(kStepPercents[static_cast<std::size_t>(best)] - percent))
            best = i;
    return best;
}

std::string StepName(int percent) {
    return std::to_string(percent) + "%";
}

void Apply(engine::Scene& scene, int percent) {
    const float scale = static_cast<float>(Held(percent)) / 100.0f;
    for (engine::Canvas* canvas : scene.FindObjectsOfType<engine::Canvas>(true)) {
        if (canvas->fitSize.x <= 0.0f || canvas->fitSize.y <= 0.0f)
            canvas->fitSize = canvas->referenceResolution;
        canvas->SetInterfaceScale(scale);
    }
}

void KeepWhole(engine::Canvas& canvas, engine::Vec2 size, engine::Vec2 anchor) {
    constexpr float kMargin = 24.0f;
    // Off the centre, the panel's nearer edge reaches the screen's first.
    const engine::Vec2 room = engine::Vec2{1.0f} - 2.0f * glm::abs(anchor - engine::Vec2{0.5f});
    // An anchor at x = 0.75 leaves room for 1 - 2 * 0.25 = 0.5 of the width, so a panel 400 wide
    // needs (400 + 48) / 0.5 = 896. The floor of 0.1 keeps an anchor on the very edge from
    // dividing by zero.
    const engine::Vec2 needed =
        (size + engine::Vec2{2.0f * kMargin}) / glm::max(room, engine::Vec2{0.1f});
    canvas.fitSize = glm::max(canvas.fitSize, needed);
}

}  // namespace game::interface_scale
