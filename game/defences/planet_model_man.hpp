#pragma once
// PlanetModelMan dresses a planet model on its first frame: the globe starts to spin, its
// rim and the atmosphere take the planet's air colour and the sun takes the colour of this
// planet's star.
//
// Only the globe spins: the slots of the structures ("StructureHolder") stay where they
// are, around the visible rim, so the defences keep facing the enemies' plane.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

class PlanetModelMan : public engine::Component {
public:
    static inline const engine::Vec3 kTilt{10.0f, 0.0f, 20.0f};
    static inline const engine::Vec3 kSpin{0.0f, 5.0f, 0.0f};

    engine::Color atmosphereCol{0.35f, 0.62f, 1.0f, 0.55f};
    engine::Color sunCol{1.0f, 0.94f, 0.86f, 1.0f};
    // The part that turns (the model itself when empty) and the surface whose rim glows.
    engine::Ref<engine::GameObject> globe;
    engine::Ref<engine::Renderer> surface;

    void Start() override;
};

}  // namespace game
