#pragma once
// One ship of the fleet's ring. It takes a few hits, is knocked out when they run out
// (no hit sphere, the dark hull, no flames) and repairs itself one point per repair
// period, coming back to the fight with its first point. It wears the model, texture and
// thrusters the ship upgrades select, and squashes a little every time it fires.
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

namespace game {

class ShipMan;

class ShipIndevidual : public engine::Component {
public:
    static constexpr float kHitRadius = 0.6f;

    int currentHealth = 0;
    bool alive = true;
    bool repairing = false;
    engine::Ref<engine::SphereCollider> spCollider;
    float repairTimer = 0.0f;
    // The ship's model, the child "Model".
    engine::Ref<engine::GameObject> currentShip;
    engine::Vec3 startScale{1.0f};
    float tweenTo = 1.25f;  // the widest point of the firing squash

    // Seconds per restored point: a larger fleet repairs each ship more slowly.
    float TimeToRepair() const;
    // One hit (ignored while the planet's shield is up).
    void TakeHit();
    void SetAlive(bool a);
    // Swaps in the model of the current cargo-space level, with its thrusters.
    void UpdateShipModel();
    // The hull texture of the current hits-taken level.
    void UpdateTexture();
    // The firing squash: wider and flatter for a moment, then back.
    void Squish();

    void Awake() override;
    void Update() override;

private:
    engine::Routine SquishCroute();

    engine::Ref<ShipMan> shipMan_;
    engine::RoutineHandle squish_;
};

}  // namespace game
