/*
 * Maps achievement indices to service identifiers and reports unlocks. Awake fills the table from
 * the identifier settings, UnlockAchi looks an index up there, and CheckAchis feeds it the income
 * achievements the current money has earned. No record of earlier unlocks is kept, so the same
 * index can be reported again and again.
 */
#include "game/progression/achi_man.hpp"

#include <cctype>
#include <string>
#include <string_view>

#include "game/core/mega_int.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/halcyra_gpgs_ids.hpp"
#include "game/progression/level_man.hpp"

namespace game {

namespace {

using Ids = HalcyraGPGSIds;

// Achievement a is entry a: the eight structure kinds in the shop's order, the four
// planets after the first, the story's four milestones, the nine income thresholds, then
// the former's last upgrade, the Ark's income upgrade and the shipyard's last repair step.
const std::array<const std::string*, AchiMan::kAchievementCount> kServiceIds{
    &Ids::achievement_machine_gun,
    &Ids::achievement_photon_blaster,
    &Ids::achievement_flak_cannon,
    &Ids::achievement_missile_silo,
    &Ids::achievement_tesla_array,
    &Ids::achievement_hive,
    &Ids::achievement_laser_relay,
    &Ids::achievement_tri_beam,
    &Ids::achievement_machina,
    &Ids::achievement_draco,
    &Ids::achievement_radient,
    &Ids::achievement_lux,
    &Ids::achievement_vivoz,
    &Ids::achievement_zirud,
    &Ids::achievement_vendetta,
    &Ids::achievement_goodbye,
    &Ids::achievement_a_little_loot,
    &Ids::achievement_a_little_more_loot,
    &Ids::achievement_a_lot_more_loot,
    &Ids::achievement_a_whole_lot_more_loot,
    &Ids::achievement_a_boatload_of_loot,
    &Ids::achievement_a_heck_ton_of_loot,
    &Ids::achievement_an_absurd_amount_of_loot,
    &Ids::achievement_when_is_it_too_much_loot,
    &Ids::achievement_loooooooot,
    &Ids::achievement_duct_tape_unlocked,
    &Ids::achievement_whats_inflation,
    &Ids::achievement_a_veritable_armada,
};

// "achievement_hive" → "ACH_HIVE", the usual shape of a desktop store's names.
std::string SteamName(std::string_view serviceName) {
    constexpr std::string_view kPrefix = "achievement_";
    // A name without the prefix is kept whole, so "hive" also becomes "ACH_HIVE".
    if (serviceName.starts_with(kPrefix)) serviceName.remove_prefix(kPrefix.size());
    std::string out = "ACH_";
    for (const char c : serviceName)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The strings are copied out, so an identifier changed after Awake does not reach `achiIDs` until
// the table is built again.
std::array<AchiMan::achiID, AchiMan::kAchievementCount> AchiMan::DefaultIDs() {
    std::array<achiID, kAchievementCount> ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = {SteamName(*kServiceIds[i]), *kServiceIds[i]};
    return ids;
}

void AchiMan::Awake() {
    instance = this;
    achiIDs = DefaultIDs();
}

void AchiMan::UnlockAchi(int _index) {
    // An index outside the table is dropped silently: nothing is reported and no listener hears of
    // it.
    if (_index < 0 || _index >= kAchievementCount) return;
    GoogleManager::ReportAchievement(achiIDs[static_cast<std::size_t>(_index)].androidID);
    achievementUnlocked.Invoke(_index);
}

// Each call starts again from the lowest threshold and reports every one passed, not just the
// newest.
void AchiMan::CheckAchis() {
    if (!LevelMan::instance) return;
    const MegaInt money = LevelMan::instance->Money();
    constexpr int kFirst = 16, kLast = 24;
    for (int a = kFirst; a <= kLast; ++a) {
        // The threshold is built as text because the larger ones exceed the built-in integers: a =
        // 16 gives a 1 with 6 zeros, a = 24 a 1 with 54.
        const MegaInt threshold(std::string("1") +
                                std::string(static_cast<std::size_t>(6 * (a - kFirst + 1)), '0'));
        // Thresholds only grow, so once one is not exceeded the later ones cannot be either.
        // Exactly 1000000 does not earn achievement 16.
        if (!(money > threshold)) return;
        UnlockAchi(a);
    }
}

}  // namespace game
