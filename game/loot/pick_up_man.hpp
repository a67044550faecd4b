#pragma once
// PickUpMan: one piece of loot from a wreck. It bursts out with a random heading, impulse
// and spin, tumbles for one to two seconds, then homes in on the planet faster and faster
// and is collected when it reaches the loot collector (layer 13) or, at the latest, two
// seconds after it started homing: exactly once. Collected, it sits at the planet's centre
// with its collider off while its trail fades, and is destroyed three seconds later. The
// kinds say what a collection does (Collect).
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/loot/tumble_body.hpp"

namespace engine {
class Collider;
class MeshRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class PickUpMan : public engine::Component {
public:
    // Seconds of tumbling before homing, drawn from this range.
    static constexpr float kTumbleMin = 1.0f, kTumbleMax = 2.0f;
    // Homing this long without reaching the collector collects the item anyway.
    static constexpr float kHomingLimit = 2.0f;
    // A collected item stays this long (its trail fading) before it is destroyed.
    static constexpr float kDestroyDelay = 3.0f;
    // Homing: speed grows by this per second; the item moves speed × kHomingPace per second.
    static constexpr float kSpeedGrowth = 0.09f;
    static constexpr float kHomingPace = 200.0f;

    // --- Configured by the template.
    TumbleBody rb;
    float speed = 0.012f;  // the homing speed factor at the start of homing

    bool pickupActive = false;  // homing and collectable

    // Collects the item once: to the planet's centre, collider off, then Collect().
    void PickedUp();
    // What the kind does when collected.
    virtual void Collect();
    // The kind's class name, for the log.
    virtual std::string ClassName() const { return "PickUpMan"; }
    // Collected already (or on its way out).
    bool Collected() const { return collected_; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& col) override;

protected:
    // The colour of the item and of its trail's head.
    void SetColour(engine::Color c);
    engine::Color Colour() const;

private:
    engine::Routine StartMoving();
    engine::Routine DestroyAfterDelay();

    engine::Ref<engine::MeshRenderer> model_;
    engine::Ref<engine::TrailRenderer> trail_;
    bool collected_ = false;
};

}  // namespace game
