/*
 * Plays both particle systems and the glare at once, waits out the charge, has the enemy manager
 * destroy the enemies, then stays active through the afterglow, which blocks a second use for 3 +
 * 5 = 8 seconds in all.
 */
#include "game/loot/pow_gamma_bomb.hpp"

#include "engine/render/particle_system.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shell/post_pos_man.hpp"

namespace game {

engine::Routine pow_GammaBomb::ActionCroute() {
    SetActive(true);
    PlayEffect(soundEffect);
    if (partEffect) partEffect->Play();
    if (partEffect2) partEffect2->Play();
    if (PostPosMan* post = PostPosMan::instance) post->SetValue(PostPosMan::bloomInt, 40.0f, 3.0f);
    co_await engine::WaitSeconds(kChargeSeconds);
    EnemiesMan* enemies = enmMan ? enmMan.Get() : EnemiesMan::instance;
    if (enemies) enemies->DestroyAllEnemies(true, 0.0f);
    if (PostPosMan* post = PostPosMan::instance) post->SetDefault(PostPosMan::bloomInt, 1.0f);
    co_await engine::WaitSeconds(kAfterglowSeconds);
    SetActive(false);
}

}  // namespace game
