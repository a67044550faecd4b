#pragma once
// ConstRotUI: spins an interface element clockwise, `speed` degrees a second, for icons
// that say something is under way.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class RectTransform;
}

namespace game {

class ConstRotUI : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    float speed = 20.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace game
