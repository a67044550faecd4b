/*
 * Handles a boss that only takes hits: entering orbit makes it vulnerable and plays a sound, and
 * contacts with player bullets become damage through the inherited TakeDamage.
 */
#include "game/enemies/enm_vivoz_re_broken.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/bullet_share.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void Enm_VivozReBroken::EnterOrbit() {
    EnemyBoss::EnterOrbit();
    // Comes after the base call, so the shield ends up down whatever that call sets.
    SetInvin(false);
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(sfxGroan, SoundPlayer::effect, engine::Random::Range(0.9f, 1.1f), 1.0f);
}

void Enm_VivozReBroken::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    TakeDamage(BulletShare(*this, bulletsToKill));
}

}  // namespace game
