#pragma once
// The saved game's records and their JSON form. The file holds one SaveData, field by field
// in a fixed order, plus a format name and a version. Reading is forgiving: every field
// that is missing or of the wrong type takes its fresh-game value and every number outside
// its range is brought back into it, with one log line each, so a damaged save loses as
// little as possible.
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mega_int.hpp"
#include "game/progression/play_statistics.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

// The control schemes of the fleet, in the order the settings menu lists them.
enum class ControlSchemes : int { Keyboard = 0, Point = 1, Pads = 2, Joystick = 3 };
// What the music player does at the end of a track (`play` plays the same track again).
enum class PlayState : int { playing = 0, shuffling = 1, looping = 2, paused = 3, play = 4 };

struct PlanetData {
    std::vector<std::int32_t> structureLevels;  // one entry per structure kind; 0 = not built
    int planetLevel = 0;                        // the planet number, 0 for the first planet
};

struct OtherData {
    using TimePoint = std::chrono::system_clock::time_point;

    int currentLevel = 0;
    MegaInt money;
    MegaInt citizens;
    MegaInt citizensAwait;
    MegaInt damagePerTick;
    TimePoint lastPlayed{};
    std::vector<bool> formerUpgradeStatuses;
    std::vector<bool> arkUpgradeStatuses;
    int fleetUpgrades = 0;
    int repairUpgrades = 0;
    std::vector<int> shipUpgradeLevels = std::vector<int>(4, 0);
    std::vector<float> soundVolumes = std::vector<float>(5, 0.0f);
    std::vector<int> reactorLevels = std::vector<int>(3, 0);
    int reactorSlider = 0;
    std::vector<int> powerupQuants;
    MegaInt lastHealth;
    std::vector<std::string> readSpeechNames;
    std::vector<int> progressInts;
    bool tipsActive = false;
    bool postActive = false;
    bool lastStoryPlayed = false;
    int qualityIndex = 0;
    int currentBossLevel = 0;
    PlayState currentPlayState = PlayState::playing;
    ControlSchemes controlScheme = ControlSchemes::Keyboard;
    std::string version;
    int lastStoryIndex = 0;
    float precentDamMult = 0.0f;
    // The attention glows showing, by index, so a restart keeps pointing at what is new.
    std::vector<int> glowsShown;
    // Saves from before the statistics start them from nothing.
    PlayStatistics statistics;

    friend bool operator==(const OtherData&, const OtherData&) = default;
};

struct SaveData {
    PlanetData planetData;
    OtherData otherData;
    bool camShakeAcive = false;
    bool antiAliasActive = false;
    bool fpsActive = false;
    int qualityLevel = 0;
    int screenLevel = 0;
    int resLevel = 0;
    bool enableShipMarker = false;
    std::vector<bool> trackStates;
    bool AutoFire = false;
    bool HoldNextLevel = false;
    int highscore = 0;
    // How big numbers are written (NumberNotation); saves from before it read as named.
    int numberNotation = 0;
    // Frames a second the window is held to, 0 for the display's refresh (frame_caps.hpp);
    // saves from before it keep to the display.
    int frameCap = 0;
    // Comfort settings; saves from before them read as the full interface and effects.
    int interfaceScale = 100;  // percent
    bool reducedFlashing = false;
    bool reducedShake = false;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

inline bool operator==(const PlanetData& a, const PlanetData& b) {
    return a.structureLevels == b.structureLevels && a.planetLevel == b.planetLevel;
}

// What the game plays with when it starts without a save (or a field cannot be read).
struct FreshGameSettings {
    int qualityLevels = 4;    // the platform's number of quality levels
    int musicTracks = 4;      // one auto-play flag per track, all on
    int structureKinds = 8;   // one structure level per kind
    bool shipMarker = true;   // the scene's ship-marker setting, re-applied
    bool fpsCounter = false;  // the scene's frame-rate display setting
    bool touchScreen = true;  // a new game starts with the pads, without one the keyboard
};
SaveData FreshSaveData(const FreshGameSettings& settings, OtherData::TimePoint now);

// The lengths of the game's tables that saved numbers count or index, beyond those a fresh
// record already shows (structure kinds, music tracks, quality levels). A loaded save is
// held to them (save_ranges.hpp); the defaults are the game's own content.
struct SaveLimits {
    int planets = 7;                                        // planet models
    int fleetCountSteps = ShipyardUpgradeMan::kCountSteps;  // the shipyard's fleet-size ladder
    int storyBosses = 7;                                    // the bosses the story calls, 1 to 7
    int powerups = 4;         // the powerup kinds, one charge count each
    int powerupCharges = 5;   // the pips of a powerup's button: the most charges it holds
    int progressBlocks = 10;  // the menu sections the story unlocks, 0 to 9
    int glows = 10;           // the attention glows on the menu's buttons, 0 to 9
};

inline constexpr const char* kSaveFormat = "halcyra-save";
inline constexpr int kSaveVersion = 1;

nlohmann::ordered_json SaveToJson(const SaveData& data);

struct ParsedSave {
    SaveData data;
    std::vector<std::string> problems;  // one line per field replaced by its fresh value
};
// Fails (nullopt, reason in `error`) only for a file that is not ours to read: not JSON,
// not an object, another format or a newer version. Field problems are repaired, and the
// record is held to its ranges for `limits`.
std::optional<ParsedSave> SaveFromJson(const std::string& text, const SaveData& fresh,
                                       const SaveLimits& limits, std::string& error);
std::optional<ParsedSave> SaveFromJson(const std::string& text, const SaveData& fresh,
                                       std::string& error);

// UTC text of a clock time ("2026-12-22T21:06:08Z") and back.
std::string FormatUtc(OtherData::TimePoint t);
std::optional<OtherData::TimePoint> ParseUtc(const std::string& text);

}  // namespace game
