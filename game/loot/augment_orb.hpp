#pragma once
// AugmentOrb: now and then a wreck leaves one. It grows for 0.7 s (not yet collectable),
// floats for 7.5 s while a player bullet can collect it, which starts its augment on the
// fleet's weapon, and shrinks away over 0.7 s, shot or not. Each orb wears the skin of the
// augment it grants.
#include <span>
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class WeaponMan;

class AugmentOrb : public engine::Component {
public:
    static constexpr float kGrowTime = 0.7f;
    // Scale at the end of the growth; the model is authored this much smaller.
    static constexpr float kFullScale = 5.0f;

    bool active = false;  // collectable
    engine::Ref<WeaponMan> wMan;
    float timer = 0.0f;
    int augIndex = 0;  // the augment it grants
    std::string shotSound = "augment_orb_burst";

    // The orbs in the field, oldest first (the autopilot looks for them here).
    static std::span<AugmentOrb* const> All() { return all_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A player bullet collects a live orb; the bullet flies on.
    void OnTriggerEnter(engine::Collider& col) override;

private:
    engine::Routine LifespanCroute();
    void SetSize(float t);

    static inline std::vector<AugmentOrb*> all_;
    static inline bool reset_ = engine::StaticReset::Add([] { all_.clear(); });
};

}  // namespace game
