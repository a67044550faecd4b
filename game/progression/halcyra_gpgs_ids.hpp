#pragma once
// The game service's identifiers of the achievements and the leaderboard, by the names the
// service issues them under. They are settings: a build for an online service sets the
// values it was given; the local profile keys its records by the names themselves.
#include <string>

namespace game {

struct HalcyraGPGSIds {
    static inline std::string achievement_machine_gun = "achievement_machine_gun";
    static inline std::string achievement_photon_blaster = "achievement_photon_blaster";
    static inline std::string achievement_laser_relay = "achievement_laser_relay";
    static inline std::string achievement_flak_cannon = "achievement_flak_cannon";
    static inline std::string achievement_missile_silo = "achievement_missile_silo";
    static inline std::string achievement_hive = "achievement_hive";
    static inline std::string achievement_tri_beam = "achievement_tri_beam";
    static inline std::string achievement_tesla_array = "achievement_tesla_array";
    static inline std::string achievement_machina = "achievement_machina";
    static inline std::string achievement_draco = "achievement_draco";
    static inline std::string achievement_radient = "achievement_radient";
    static inline std::string achievement_lux = "achievement_lux";
    // Vivoz's defeat, the first story boss, which the service's list had no name for.
    static inline std::string achievement_vivoz = "achievement_vivoz";
    static inline std::string achievement_zirud = "achievement_zirud";
    static inline std::string achievement_vendetta = "achievement_vendetta";
    static inline std::string achievement_goodbye = "achievement_goodbye";
    static inline std::string achievement_a_little_loot = "achievement_a_little_loot";
    static inline std::string achievement_a_little_more_loot = "achievement_a_little_more_loot";
    static inline std::string achievement_a_lot_more_loot = "achievement_a_lot_more_loot";
    static inline std::string achievement_a_whole_lot_more_loot =
        "achievement_a_whole_lot_more_loot";
    static inline std::string achievement_a_boatload_of_loot = "achievement_a_boatload_of_loot";
    static inline std::string achievement_a_heck_ton_of_loot = "achievement_a_heck_ton_of_loot";
    static inline std::string achievement_an_absurd_amount_of_loot =
        "achievement_an_absurd_amount_of_loot";
    static inline std::string achievement_when_is_it_too_much_loot =
        "achievement_when_is_it_too_much_loot";
    static inline std::string achievement_loooooooot = "achievement_loooooooot";
    static inline std::string achievement_duct_tape_unlocked = "achievement_duct_tape_unlocked";
    static inline std::string achievement_whats_inflation = "achievement_whats_inflation";
    static inline std::string achievement_a_veritable_armada = "achievement_a_veritable_armada";
    static inline std::string leaderboard_high_score = "leaderboard_high_score";
};

}  // namespace game
