#pragma once
// The planet's reactor: its total health and regeneration, which follow the three reactor
// upgrade levels kept in the save, and the slider that trades the planet's resistance
// against the damage enemies take. The reactor menu's buttons and labels arrive with the
// menu; the values and their loading are here because the level controller runs on them.
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "game/core/mega_int.hpp"

namespace game {

class ReactorUpgradeMan : public engine::Component {
public:
    enum class ReactorUpgradeTypes : int {
        HealthTotal = 0,
        HealthRegen = 1,
        HealthRegenAtLevel = 2
    };
    static constexpr int kTypeCount = 3;

    static inline ReactorUpgradeMan* instance = nullptr;

    MegaInt totalHealth;           // the planet's maximum health
    MegaInt healthRegenPerSecond;  // added to the planet's health every eleventh tick

    // The saved levels, indexed by ReactorUpgradeTypes (always three entries).
    static std::vector<int>& ReactorLevels();
    static int Level(ReactorUpgradeTypes type);

    // Price of the next level: 1380 × 1.65^(L × (3u + 1)) + u + addition.
    static MegaInt UpgradeCost(ReactorUpgradeTypes selectedUpgrade, int addition);
    // The same price at level `level` of the type.
    static MegaInt CostAtLevel(ReactorUpgradeTypes type, int level, int addition);
    // Total health from the HealthTotal level: UpgradeCost(0, addition) × 0.54.
    static MegaInt GetTotalHealth(int addition);
    // Regeneration in percent: 0.5 at level 0, 2.0 at the cap.
    static float HealthRegen();
    // Percent of the total health restored after a won level: 5 at level 0, 45 at the cap.
    static float HealthRegenPerLevel();

    // Whether `type` has reached its level cap (the total health has none).
    static bool AtCap(ReactorUpgradeTypes type);

    void SetValues();
    void SetTotalHealth();
    void SetHealthRegenPerSecond();

    // One more level of `type` for its price, when the money is strictly more than the price
    // and the type is below its cap: the values follow, the satellite shows it, and a new
    // level of total health also heals half the new total. Says whether it was bought; the
    // menu's buy button and the autoplay both buy through it.
    bool BuyUpgrade(ReactorUpgradeTypes type);
    // The reactor satellite's look: the three levels against the sum of the caps.
    void UpdateModel();

    // The slider position v: saved (truncated), and both the damage enemies take and the
    // damage the planet takes become 1 + v / 100.
    void SetReactorSlider(float v);

    // Brings the values and the planet's health in line with the saved levels: a new game
    // or planet starts at full health, a continued one at its saved health.
    void Load(bool newLoad);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
