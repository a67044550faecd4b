#pragma once
// The planet's atmosphere: a tinted halo sprite that always turns to face the camera. The
// planet's model gives it the colour of its sky; the glow stays faint whatever the colour.
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

class AtmosphereMan : public engine::Component {
public:
    static inline AtmosphereMan* instance = nullptr;

    // Opacity of the halo whatever colour it is given.
    static constexpr float kAlpha = 0.1f;

    // The halo takes the colour's red, green and blue at opacity kAlpha.
    void ChangeColour(engine::Color colour);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

// Puts the atmosphere manager on the halo sprite the backdrop built, keeping the halo's
// brightness at the manager's fixed opacity.
AtmosphereMan& AttachAtmosphere(engine::GameObject& halo);

}  // namespace game
