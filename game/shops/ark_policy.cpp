/*
 * Decides for the autoplay when to buy Ark upgrades and when to launch. The free functions judge
 * plain values, while Pilot gathers those values from the game and presses the same buttons a
 * player would. Step is the per-frame entry: it buys first, then follows a launch under way, then
 * considers a new one, and its loss count depends on LevelEnded being told of finished levels.
 */
#include "game/shops/ark_policy.hpp"

#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game::ark_policy {

namespace {

std::vector<bool> Bought(const ArkUpgradeMan& ark) {
    std::vector<bool> bought;
    for (const ArkUpgradeMan::ArkUpgrade& u : ark.arkUpgrades) bought.push_back(u.unlocked);
    return bought;
}

void Hold(bool on) {
    if (EnemiesMan* enemies = EnemiesMan::instance) enemies->SetHoldNextLevel(on);
}

}  // namespace

std::optional<MegaInt> NextPrice(const std::vector<bool>& bought) {
    // Prices rise with the index: the first one not bought is the cheapest.
    for (std::size_t i = 0; i < bought.size(); ++i)
        if (!bought[i]) return ArkUpgradeMan::GetCostAtIndex(static_cast<int>(i));
    return std::nullopt;
}

// Stops at the first upgrade not bought even when it is too dear, since later ones cost more. At a
// price of 200, 200 settlers buy nothing and 201 do.
std::optional<int> CheapestAffordable(const std::vector<bool>& bought, MegaInt settlers) {
    for (std::size_t i = 0; i < bought.size(); ++i) {
        if (bought[i]) continue;
        if (ArkUpgradeMan::GetCostAtIndex(static_cast<int>(i)) < settlers)
            return static_cast<int>(i);
        return std::nullopt;
    }
    return std::nullopt;
}

// The closed window overrules both reasons to leave: with availableAt 10, level 10 stays and level
// 11 may go. With 300 settlers, 250 awaiting and a next price of 500, 550 is enough to launch.
// Once everything is bought, only a stall launches.
bool ShouldLaunch(const State& s) {
    if (s.level <= s.availableAt) return false;
    if (s.lossesSinceProgress >= kStallLosses) return true;
    return s.nextPrice && *s.nextPrice < s.settlers + s.awaiting;
}

// A win that does not beat the best level leaves the losses standing: after two losses, winning at
// the old best keeps the count at 2.
void Pilot::LevelEnded(bool lost, int levelNow) {
    if (lost) {
        ++losses_;
    } else if (levelNow > best_) {
        best_ = levelNow;
        losses_ = 0;
    }
}

void Pilot::BuyUpgrades(ArkUpgradeMan& ark) const {
    // Flags and settlers are read afresh on each pass because a purchase changes both. If a
    // purchase did not take, the same pick would return for ever, so the loop gives up.
    while (const auto pick = CheapestAffordable(Bought(ark), ark.Settlers())) {
        ark.SetNewSelection(*pick);
        ark.BtnAttemptBuy();
        if (!ark.Unlocked(*pick)) return;
    }
}

State Pilot::Now(const ArkUpgradeMan& ark) const {
    // Without a level manager level and availableAt both stay 0, which ShouldLaunch reads as a
    // closed window.
    State s;
    if (const LevelMan* level = LevelMan::instance) {
        s.level = level->Level();
        s.availableAt = level->ArkAvailableAt();
        s.awaiting = level->CitizensAwait();
    }
    s.settlers = ark.Settlers();
    s.nextPrice = NextPrice(Bought(ark));
    s.lossesSinceProgress = losses_;
    return s;
}

bool Pilot::Step(bool nextOffered) {
    ArkUpgradeMan* ark = ArkUpgradeMan::instance;
    const LevelMan* level = LevelMan::instance;
    if (!ark || !level || !LevelMan::Alive || level->InLevel()) return false;
    BuyUpgrades(*ark);
    if (ark->Launching()) return true;
    if (launched_) {
        // On the new planet: its levels run on again, counted afresh.
        launched_ = false;
        best_ = 0;
        losses_ = 0;
        Hold(false);
        return false;
    }
    if (!ShouldLaunch(Now(*ark))) return false;
    // The level after this one must not start while the Ark leaves.
    Hold(true);
    if (!nextOffered) return true;
    // A warning already showing counts as the first press. BtnLaunch can still refuse, so
    // launched_ is taken from the Ark itself.
    if (!ark->LaunchWarning()) ark->BtnLaunch();
    ark->BtnLaunch();
    launched_ = ark->Launching();
    return true;
}

}  // namespace game::ark_policy
