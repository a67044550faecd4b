#pragma once
// The frame-rate counter: frames counted over half a second of real time, shown as
// "FPS: 60". The settings show or hide its object.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

class FpsDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> fpsText;
    float m_refreshTime = 0.5f;

    float LastFramerate() const { return m_lastFramerate; }

    // Counts a frame of `deltaTime` real seconds.
    void Count(float deltaTime);
    void Update() override;

private:
    int m_frameCounter = 0;
    float m_timeCounter = 0.0f;
    float m_lastFramerate = 0.0f;
};

}  // namespace game
