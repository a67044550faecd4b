#pragma once
// The three kinds of loot a wreck scatters and what each does when it is collected: a coin
// pays its value, a mineral goes into the cargo hold, a powerup pickup adds a charge to one
// of the powerups that can take one. The dropping enemy fills in their fields right after
// creating them (Enemy::SpawnLoot).
#include <string>

#include "engine/core/static_reset.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/loot/pick_up_man.hpp"

namespace game {

class EnemiesMan;
class Powerup;
class PowerupMan;

class PickupCoin : public PickUpMan {
public:
    // Coins collected since the run began.
    static inline int collectedCount = 0;

    engine::Ref<EnemiesMan> enm;
    MegaInt coinValue;

    // What each coin of a kill pays: (the structures' damage per tick × 4.5 + the enemy's
    // maximum health × 1.1) × the Ark's coin factor.
    static MegaInt CoinValue(MegaInt damagePerTick, MegaInt maxHealth);

    void Collect() override;
    std::string ClassName() const override { return "PickupCoin"; }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { collectedCount = 0; });
};

class PickupMineral : public PickUpMan {
public:
    // Minerals collected since the run began (a full hold refuses them, they still count).
    static inline int collectedCount = 0;

    engine::Ref<EnemiesMan> enm;
    int minIndex = 0;  // the mineral kind: the dropping enemy's level

    void Start() override;
    void Collect() override;
    std::string ClassName() const override { return "PickupMineral"; }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { collectedCount = 0; });
};

class PickupPower : public PickUpMan {
public:
    engine::Ref<PowerupMan> man;
    // The powerup this pickup charges, chosen on the first frame.
    engine::Ref<Powerup> p;

    // Without a powerup that can take a charge, the pickup is removed at once.
    void Start() override;
    void Collect() override;
    std::string ClassName() const override { return "PickupPower"; }
};

}  // namespace game
