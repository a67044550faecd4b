#include "game/shell/pulse_alpha.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

float PulseAlpha::AlphaAt(double t) const {
    if (timeTaken <= 0.0f) return 1.0f;
    // The phase in double precision, so a long session does not make the pulse stutter.
    const double phase = std::fmod(t / static_cast<double>(timeTaken), 2.0);
    const float p = engine::PingPong(static_cast<float>(phase), 1.0f);
    return engine::SmoothStep(minAlpha, 1.0f, p);
}

void PulseAlpha::Start() {
    if (!cGrp) cGrp = gameObject().GetComponent<engine::CanvasGroup>();
}

void PulseAlpha::Update() {
    if (engine::CanvasGroup* group = cGrp.Get()) group->SetAlpha(AlphaAt(engine::Time::time));
}

}  // namespace game
