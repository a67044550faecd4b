#pragma once
// Debris of a destroyed enemy: a piece pushed off with a random kick and spin that darkens,
// shrinks away during its last second and is then destroyed.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class DestroyEffect : public engine::Component {
public:
    float timer = 0.0f;
    float timerStart = 0.0f;
    engine::Ref<engine::Renderer> rnd;
    engine::Color startCol{1.0f};

    void Start() override;
    void Update() override;
};

}  // namespace game
