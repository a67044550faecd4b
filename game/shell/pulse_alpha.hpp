#pragma once
// Breathes a canvas group's alpha between `minAlpha` and 1, one way in `timeTaken` seconds
// of game time and back, eased at both ends; the attention glows pulse with it.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class PulseAlpha : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cGrp;
    float minAlpha = 0.4f;
    float timeTaken = 0.5f;

    // The alpha at game time `t`.
    float AlphaAt(double t) const;

    void Start() override;
    void Update() override;
};

}  // namespace game
