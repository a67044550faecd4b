#pragma once
// ZirudRodBeam: the trigger volume along a rod's beam, from the rod to the planet, with
// the faint line that shows the player where it lies. A player ship entering it makes the
// rod fire. It stays off until the rod has settled on its ring.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Collider;
class LineRenderer;
}  // namespace engine

namespace game {

class ZirudRod;

class ZirudRodBeam : public engine::Component {
public:
    // The rod among its ancestors, found at creation.
    engine::Ref<ZirudRod> eRod;
    // The trigger volume and the guide line (both set by the template).
    engine::Ref<engine::Collider> volume;
    engine::Ref<engine::LineRenderer> guide;

    bool Armed() const { return armed_; }
    void SetArmed(bool armed);
    // The guide line ends `length` (in the rod's own units) ahead of the rod.
    void SetGuideLength(float length);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& col) override;

private:
    bool armed_ = false;
};

}  // namespace game
