#pragma once
// How the autoplay uses the Ark. Settlers buy nothing else, so every Ark upgrade is bought
// as soon as the settlers are strictly more than its price, the cheapest first. The colony
// moves on once the launch window is open (the level above the planet's required wave) and
// either the settlers the launch banks would buy the next Ark upgrade, or this planet has
// stalled: three levels lost since the best level last rose. Staying longer only earns
// money that the launch throws away; settlers are what carries over.
#include <optional>
#include <vector>

#include "game/core/mega_int.hpp"

namespace game {

class ArkUpgradeMan;

namespace ark_policy {

inline constexpr int kStallLosses = 3;

struct State {
    int level = 0;
    int availableAt = 0;               // the launch needs a level above this
    MegaInt settlers;                  // banked
    MegaInt awaiting;                  // banked by the launch
    std::optional<MegaInt> nextPrice;  // of the cheapest upgrade not bought; none when all are
    int lossesSinceProgress = 0;
};

// The cheapest upgrade not bought that `settlers` buys (strictly more than its price).
std::optional<int> CheapestAffordable(const std::vector<bool>& bought, MegaInt settlers);
// The price of the cheapest upgrade not bought.
std::optional<MegaInt> NextPrice(const std::vector<bool>& bought);
bool ShouldLaunch(const State& s);

// The autoplay's hand on the Ark: it counts the levels lost since the best level rose, buys
// the upgrades, holds the game between levels when the colony is to move on and presses
// the launch (twice: the first press only warns).
class Pilot {
public:
    void LevelEnded(bool lost, int levelNow);
    // Each frame; `nextOffered` says the game waits between levels for the next-level
    // button. True while the autoplay must not start a level.
    bool Step(bool nextOffered);

private:
    void BuyUpgrades(ArkUpgradeMan& ark) const;
    State Now(const ArkUpgradeMan& ark) const;

    int best_ = 0;
    int losses_ = 0;
    bool launched_ = false;
};

}  // namespace ark_policy
}  // namespace game
