#pragma once
// ConstantRotate: turns its object steadily about its own axes, `m_update` degrees per
// second (Euler angles) times `mult`, after starting from the tilt `m_start`.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ConstantRotate : public engine::Component {
public:
    engine::Vec3 m_start{0.0f};
    engine::Vec3 m_update{0.0f};
    float mult = 1.0f;

    // Back to no rotation, then tilted by m_start.
    void Init();
    void Init(engine::Vec3 start, engine::Vec3 update);

    void Update() override;
};

}  // namespace game
