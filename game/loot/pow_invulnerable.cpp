/*
 * Raises the level's shield flag and whitens the planet while the timer runs, then undoes both and
 * plays the closing sound.
 */
#include "game/loot/pow_invulnerable.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void pow_Invulnerable::PlayClang() {
    // With no clangs there is no index to draw.
    if (soundClang.empty()) return;
    const auto pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundClang.size())));
    PlayEffect(soundClang[pick]);
}

engine::Routine pow_Invulnerable::ActionCroute() {
    SetActive(true);
    PlayEffect(soundStart);
    LevelMan* level = LevelMan::instance;
    if (level) {
        level->shieldActive = true;
        level->SetPlanetWhiteout(kWhiteout, kWhiteoutSeconds);
    }
    timer = BalanceVars::pow_InvunTime;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // Read again, since the level found at the start may be gone after the wait.
    if ((level = LevelMan::instance)) {
        // A planet that died meanwhile is whitening into its explosion: leave it to that.
        if (LevelMan::Alive) level->SetPlanetWhiteout(0.0f, kWhiteoutSeconds);
        // Dropped even for a dead planet, so the flag does not outlast the effect.
        level->shieldActive = false;
    }
    SetActive(false);
    PlayEffect(soundEnd);
}

}  // namespace game
