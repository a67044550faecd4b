#include "game/shell/fps_display.hpp"

#include <string>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

namespace game {

void FpsDisplay::Update() {
    // Real time: the paused world's creep must not read as twenty times the frame rate.
    Count(engine::Time::unscaledDeltaTime);
}

void FpsDisplay::Count(float deltaTime) {
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += deltaTime;
        ++m_frameCounter;
        return;
    }
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    // Truncated, forgiving the rounding of the summed frame times (30 frames of 1/60 s
    // add up to a hair over half a second).
    constexpr float kRoundingSlack = 1e-3f;
    if (fpsText)
        fpsText->text =
            "FPS: " + std::to_string(static_cast<int>(m_lastFramerate + kRoundingSlack));
    m_frameCounter = 0;
    m_timeCounter = 0.0f;
}

}  // namespace game
