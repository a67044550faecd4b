#pragma once
// The game playing itself (--autoplay): the autopilot flies the fleet (and is switched
// back on when a boss's arrival turns it off), levels follow one another without the
// hold at their end, the next-level button is pressed whenever the game offers it (the
// first level, after a failure, after a story) and the dialogue box is read through at a
// reader's pace. Between levels it first keeps the planet able to survive the next level
// (the reactor policy: health, repair, regeneration), sells whatever is in the cargo hold,
// buys the former's refits that pay as well as the structures (the former policy), then
// spends the rest on the fleet (ship upgrades and shipyard steps, the fleet policy)
// and on structures (the spending policy), whichever adds more damage for the money. It
// buys the Ark's upgrades with the settlers and launches to the next planet by the Ark
// policy, holding the game between levels for the launch. In a level it uses the powerups
// by the powerup policy. A
// level lost sends it one level back through the collider,
// as a player builds up on a level they can win before trying the hard one again. During a
// level it turns the ring onto an augment orb that can still be reached and shoots it,
// unless the planet is in danger (the orb hunt); in a story boss's fight it shoots what the
// boss's hints point at (orbs of the shield, the lit rod, diving drones) and keeps the
// ring out of the beams they name.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "game/core/mega_int.hpp"
#include "game/enemies/boss_fight_hints.hpp"
#include "game/fleet/orb_hunt.hpp"
#include "game/shops/ark_policy.hpp"
#include "game/shops/fleet_policy.hpp"
#include "game/shops/reactor_policy.hpp"
#include "game/shops/spending_policy.hpp"

namespace game {

class AutoPlay : public engine::Component {
public:
    // Seconds a line of the dialogue box stays before the next tap.
    static constexpr float kReadingTime = 1.5f;
    // Levels lost in a row before the collider steps one back.
    static constexpr int kLossesBeforeStepDown = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // The autopilot on, through the menu when there is one (so its button shows it).
    void SwitchOn();
    // Adds up the health the planet loses during a level (regeneration is not counted
    // against it).
    void WatchDamage();
    // Points the autopilot at the orb worth hunting, or lets it fight on.
    void HuntOrbs();
    // In a story boss's fight, aims where the boss's hints say and keeps out of its beams.
    void FollowBossHints();
    // A level ended: what it dealt goes into the estimate.
    void LevelEnded(bool lost);
    // Buys what the reactor policy and then the spending policy pick until they pick nothing.
    void Spend();
    void SpendOnReactor();
    reactor_policy::State ReactorState() const;
    fleet_policy::State FleetState(MegaInt structureValue) const;
    // Buys what the fleet policy picks; whether it bought.
    static bool BuyForFleet(const fleet_policy::Offer& offer);
    // Buys the former's refits the former policy picks against the shop's best offer.
    void SpendOnFormer(const spending_policy::ShopState& shop);

    float readTimer_ = 0.0f;
    // A round of shopping runs while no level does; its reserve is set when it starts.
    bool shopping_ = false;
    MegaInt reserve_;

    reactor_policy::DamageEstimate damage_;
    bool watching_ = false;  // a level is running and its damage is being added up
    int levelPlayed_ = 0;
    MegaInt levelDamage_;
    MegaInt lastHealth_;
    float shareDone_ = 0.0f;  // of the level's enemies, destroyed so far
    int lossesInARow_ = 0;
    ark_policy::Pilot ark_;
    // Kept between frames so the hunt allocates nothing once the lists have grown.
    std::vector<orb_hunt::Orb> orbs_;
    orb_hunt::Fleet fleet_;
    BossFightHints bossHints_;
    engine::EventToken winToken_ = 0, failToken_ = 0;
};

}  // namespace game
