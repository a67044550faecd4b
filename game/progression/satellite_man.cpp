/*
 * Creates the four satellites from their templates, passes progress, destruction and respawn on to
 * them, and plays the Ark's launch as a coroutine. Start fills the satellites array; calls for one
 * satellite go through Get, which reaches the live manager by its static instance, so before Start
 * they do nothing or return null. Calls for the whole set walk the array and skip empty slots.
 */
#include "game/progression/satellite_man.hpp"

#include <cstddef>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/progression/satellite.hpp"
#include "game/shell/basic_orbit.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {
constexpr const char* kNames[SatelliteMan::kSatelliteCount] = {"Former", "Reactor", "Shipyard",
                                                               "Ark"};
}  // namespace

void SatelliteMan::Awake() {
    instance = this;
}

// The templates and the hull textures are handed over after the manager is added to the
// scene, so the satellites are made on the first frame, before the save game is loaded
// (the level controller comes later in the scene) and tells them their progress.
void SatelliteMan::Start() {
    for (int i = 0; i < kSatelliteCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A missing template leaves its slot empty, and later calls for that satellite then have
        // no effect.
        if (!templates[slot]) continue;
        engine::GameObject& o = scene().Instantiate(templates[slot], engine::Vec3{0.0f},
                                                    engine::kIdentity, &transform());
        o.name = kNames[slot];
        satellites[slot] = o.GetComponent<Satellite>();
    }
}

void SatelliteMan::OnDestroy() {
    // A manager that woke later may have taken over the pointer, so it is cleared only while it
    // still names this one.
    if (instance == this) instance = nullptr;
}

Satellite* SatelliteMan::Get(SateliteNames satellite) {
    if (!instance || satellite < 0 || satellite >= kSatelliteCount) return nullptr;
    return instance->satellites[static_cast<std::size_t>(satellite)].Get();
}

void SatelliteMan::SetLevel(SateliteNames satellite, int level, int totalUpgrades) {
    if (Satellite* s = Get(satellite)) s->SetLevel(level, totalUpgrades);
}

void SatelliteMan::SetMatLevel(SateliteNames satellite, int level) {
    if (Satellite* s = Get(satellite)) s->SetMatLevel(level);
}

void SatelliteMan::SetModelLevel(SateliteNames satellite, int level) {
    if (Satellite* s = Get(satellite)) s->SetModelLevel(level);
}

engine::Transform* SatelliteMan::GetSatTrans(SateliteNames satellite) {
    Satellite* s = Get(satellite);
    return s ? &s->transform() : nullptr;
}

void SatelliteMan::DestroySatellites() {
    // Each satellite draws its own delay of up to two seconds, so they don't all break at the same
    // moment.
    for (auto& s : satellites)
        if (s) s->Break(engine::Random::Range(0.0f, 2.0f), explodeSound);
}

void SatelliteMan::RespawnSatellites() {
    for (auto& s : satellites)
        if (s) s->Release();
}

void SatelliteMan::PlayEffect(const std::string& clip, float pitch) const {
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(clip, SoundPlayer::effect, pitch, 1.0f);
}

// --- The Ark's launch
// ---------------------------------------------------------------------------

void SatelliteMan::ArkReset(float endTime) {
    StartCoroutine(ArkResetCroute(endTime));
}

engine::Routine SatelliteMan::ArkResetCroute(float endTime) {
    // Held as a Ref and tested again after each wait, because the Ark may be destroyed while the
    // coroutine sleeps.
    engine::Ref<Satellite> arkSat = satellites[ark];
    if (!arkSat) co_return;
    float t = 0.0f;
    // One seed serves the whole launch, so the drift follows a single noise path instead of
    // jumping every frame.
    const auto seed = static_cast<float>(engine::Random::Range(0, 100));
    PlayEffect(arkResetSounds[0], engine::Random::Range(0.9f, 1.1f));
    if (postPos) {
        postPos->SetValue(PostPosMan::bloomInt, 50.0f, 5.0f);
        postPos->SetValue(PostPosMan::cab, 1.5f, 3.0f);
    }
    // With endTime zero or less the body is skipped, so the divisions by endTime never see zero.
    // Time is added first, so the last pass can go slightly past 1: t 4.99 plus 0.02 with endTime
    // 5 gives 1.002.
    while (t < endTime && arkSat) {
        t += engine::Time::deltaTime;
        // The drift scale grows with elapsed time, not with progress: 0.1 at the start, 0.3 after
        // 8 seconds.
        arkSat->Drift(seed, t / endTime, t / 40.0f + 0.1f);
        arkSat->SetWhiteout(t / endTime);
        co_await engine::NextFrame();
    }

    co_await engine::WaitSeconds(0.2f);
    if (!arkSat) co_return;
    PlayEffect(arkResetSounds[1], engine::Random::Range(0.9f, 1.1f));
    // The colony has left: a new Ark takes up a new orbit.
    if (arkSat->basicOrbit) arkSat->basicOrbit->OrbitActive(true);
    if (arkSat->deathParticle) arkSat->deathParticle->Play();
    if (postPos) {
        postPos->SetDefault(PostPosMan::bloomInt, 2.0f);
        postPos->SetDefault(PostPosMan::cab, 5.0f);
    }
    // Comes last, so the hull returns from white only after the orbit has been restarted.
    arkSat->FadeBack();
}

}  // namespace game
