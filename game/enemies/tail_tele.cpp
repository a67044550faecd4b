/*
 * Adds timed jumps to the ordinary tail's flight. MoveMods runs the base moves, then starts
 * TeleCrt when teleTimer has run out; the coroutine charges for 1.5 seconds across frames and sets
 * the cockpit down elsewhere.
 */
#include "game/enemies/tail_tele.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void TailTele::CustomAwake(Enemy& e) {
    TailManager::CustomAwake(e);
    teleTimer = (1.0f / teleFreq) * engine::Random::Range(0.8f, 1.2f);
    if (part1) part1->Stop();
}

void TailTele::MoveMods() {
    TailManager::MoveMods();
    if (teleTimer < 0.0f) {
        StartCoroutine(TeleCrt());
        teleTimer = (1.0f / teleFreq) * engine::Random::Range(0.8f, 1.2f);
    }
    teleTimer -= engine::Time::deltaTime;
}

engine::Routine TailTele::TeleCrt() {
    // At teleFreq 0.2 jumps start 4 to 6 seconds apart, longer than the charge; this guard matters
    // once the rate is high enough for them to overlap.
    if (teleOn) co_return;
    teleOn = true;
    float t = 0.0f;
    if (part1) part1->Play();
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlaySound(teleSound.Get(), SoundPlayer::effect, engine::Random::Range(0.8f, 1.2f), 1.0f);
    while (t < 1.5f) {
        // Emission climbs from 4 at the start to about 28 at 1.5 seconds.
        if (part1) part1->rateOverTime = 4.0f + 16.0f * t;
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    if (part1) part1->Stop();
    const float nx = engine::Random::Range(-180.0f, 180.0f);
    const float ny = engine::Random::Range(-180.0f, 180.0f);
    const float nz = engine::Random::Range(-180.0f, 180.0f);
    const engine::Vec3 raw{nx, ny, nz};
    const engine::Vec3 n = glm::length(raw) > 0.0f ? glm::normalize(raw) : engine::kRight;
    const engine::Vec3 at = engine::Vec3{n.x, n.y, 0.0f} * (orbitDist * engine::Random::Range(0.8f, 1.2f));
    if (Enemy* cockpit = parentEnemy.Get()) {
        cockpit->transform().SetPosition(at);
        if (glm::length(at) > 0.0f) cockpit->transform().SetRotation(engine::LookRotation(-at, engine::Vec3{0.0f, 0.0f, -1.0f}));
    }
    // The target must jump too, or the next LateUpdate would pull the cockpit back towards the old
    // one.
    movePoint = at;
    if (part2) part2->Play();
    SetInOrbit(false);
    teleOn = false;
}

}  // namespace game
