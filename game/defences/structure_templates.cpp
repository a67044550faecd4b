/*
 * Keeps the eight kinds' templates, shop pictures and crew speeches in one order, so a kind index
 * picks matching entries from all three. Builders call GiveLevelUpSpeech while setting up a
 * structure, and Structure::OnLevelUp later plays entry 0 of the list it fills.
 */
#include "game/defences/structure_templates.hpp"

#include <array>

#include "game/defences/beam_icons.hpp"
#include "game/defences/gun_icons.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/speech_manager.hpp"

namespace game::structure_templates {

namespace {

// Each kind's word from the crew when it is first built, by its catalogue name, in kind
// order.
constexpr std::array<const char*, 8> kLevelUpSpeeches{
    "Ach00 Machine Gun", "Ach01 Photon Blaster", "Ach02 Flak Cannon", "Ach03 Missile Silo",
    "Ach04 Tesla Array", "Ach05 Hive",           "Ach06 Laser Relay", "Ach07 Tri Beam",
};

}  // namespace

void GiveLevelUpSpeech(Structure& s, int kind) {
    const SpeechManager* speeches = SpeechManager::instance;
    // Without a speech manager, or for a kind outside 0 to 7, the structure's list stays as it
    // was.
    if (!speeches || kind < 0 || kind >= static_cast<int>(kLevelUpSpeeches.size())) return;
    if (const SpeechScptObj* speech =
            speeches->SpeechFromName(kLevelUpSpeeches[static_cast<std::size_t>(kind)]))
        s.levelUpSpeeches = {speech};
}

std::vector<engine::Prefab> All() {
    return {MachineGun(), PhotonBlaster(), FlakCannon(), MissileSilo(),
            TeslaArray(), Hive(),          LaserRelay(), TriBeam()};
}

const std::vector<engine::TexturePtr>& Thumbnails() {
    // A function static: filled on the first call, and the returned reference stays valid
    // afterwards.
    static const std::vector<engine::TexturePtr> pictures = {
        gun_icons::MachineGun(),  gun_icons::PhotonBlaster(), gun_icons::FlakCannon(),
        gun_icons::MissileSilo(), beam_icons::TeslaArray(),   beam_icons::Hive(),
        beam_icons::LaserRelay(), beam_icons::TriBeam()};
    return pictures;
}

}  // namespace game::structure_templates
