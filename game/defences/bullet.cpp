/*
 * Gives bullets their sounds and the chain a contact runs through: OnTriggerEnter filters by
 * layer, Hit deals with what was touched, DestroyEffect ends the shot. Derived bullets override
 * single steps and call the base for the rest.
 */
#include "game/defences/bullet.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/tovik_sounds.hpp"

namespace game {

void Bullet::Awake() {
    gameObject().tag = "Bullet";
    audS = gameObject().AddComponent<engine::AudioSource>();
}

void Bullet::Activate() {
    gameObject().SetActive(true);
    EffectSound(true);
}

void Bullet::OnTriggerEnter(engine::Collider& col) {
    const int layer = col.gameObject().layer;
    if (layer == 9 || layer == 0) Hit(col);
}

void Bullet::Hit(engine::Collider& /*col*/) { DestroyEffect(); }

void Bullet::DestroyEffect() { EffectSound(false); }

void Bullet::EffectSound(bool start) {
    engine::AudioSource* source = audS.Get();
    // Without a source the bullet stays silent but still works.
    if (!source) return;
    source->SetClip((start ? soundFire : soundHit).Get());
    TovikSounds::Play(*source, SoundPlayer::effect, 0.15f, 0.0f);
}

}  // namespace game
