/*
 * Runs one wave as a coroutine in two phases: a timed release that fills a local list, then a
 * random launch that empties it. The wave is held by value across the waits, while the boss and
 * the released list are references that must outlive them.
 */
#include "game/enemies/ven_drone_wave.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/i_ven.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

engine::Routine VenSpawnWaveCroute(Enemy& boss, VenDroneWave wave, float delay,
                                   std::vector<engine::Ref<Enm_VendettaDrone>>& released) {
    std::vector<engine::Ref<Enm_VendettaDrone>> drones;
    co_await engine::WaitSeconds(delay);
    const float diveRate = VenDroneWave::DiveRate(wave.stage);
    co_await engine::WaitSeconds(VenDroneWave::releaseInterval);

    for (int i = 0; i < VenDroneWave::waveSize; ++i) {
        engine::GameObject* holder = wave.holder.Get();
        const engine::Vec3 at =
            boss.transform().Position() + boss.transform().Right() * wave.sideOffset;
        engine::GameObject& o = boss.scene().Instantiate(wave.dronePrefab, at, engine::kIdentity,
                                                         holder ? &holder->transform() : nullptr);
        if (auto* drone = o.GetComponent<Enm_VendettaDrone>()) {
            drone->ven = wave.ven;
            drone->EnemiesManInstance = boss.EnemiesManInstance;
            drone->CustomAwake(diveRate);
            drones.emplace_back(drone);
            released.emplace_back(drone);
        }
        if (SoundPlayer* player = SoundPlayer::Master())
            player->PlayNamed(wave.releaseSound, SoundPlayer::effect,
                              engine::Random::Range(0.9f, 1.1f), 1.0f);
        const bool last = i == VenDroneWave::waveSize - 1;
        // Counted from the start, the first release comes at delay + 3 and the sixth at delay +
        // 18; waiting 3 - delay more ends the phase at 21 seconds whatever the delay.
        co_await engine::WaitSeconds(last ? VenDroneWave::releaseInterval - delay
                                          : VenDroneWave::releaseInterval);
    }

    const float interval = VenDroneWave::LaunchInterval(wave.stage);
    while (!drones.empty()) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(drones.size())));
        Enm_VendettaDrone* drone = drones[pick].Get();
        // Taken out before the check, so the list shrinks on every pass and the loop ends even
        // when drones are gone. A skipped drone costs no waiting time.
        drones.erase(drones.begin() + static_cast<std::ptrdiff_t>(pick));
        // A drone already gone (cleared with the field) takes no turn.
        if (!drone || !drone->alive) continue;
        drone->Attack();
        co_await engine::WaitSeconds(interval);
    }
}

}  // namespace game
