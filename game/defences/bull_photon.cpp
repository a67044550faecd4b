/*
 * Adds a looping hum and a glow to the simple projectile, whose Update still does the flying and
 * the lingering.
 */
#include "game/defences/bull_photon.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/tovik_sounds.hpp"

namespace game {

bool Bull_Photon::Activate(Enemy& _target, MegaInt _dmg) {
    Bull_SimpleProjectile::Activate(_target, _dmg);
    if (engine::AudioSource* hum = humSound.Get()) {
        if (!hum->Clip()) hum->SetClip(humClip.Get());
        hum->SetLoop(true);
        TovikSounds::Play(*hum, SoundPlayer::effect, 0.05f, 0.0f);
    }
    if (engine::ParticleSystem* glow = partMain.Get()) {
        // DestroyEffect leaves the rate at zero, so each launch must restore it.
        glow->rateOverTime = kGlowRate;
        if (!glow->IsPlaying()) glow->Play();
    }
    return true;
}

void Bull_Photon::DestroyEffect() {
    if (engine::AudioSource* hum = humSound.Get()) hum->Stop();
    Bull_SimpleProjectile::DestroyEffect();
    // Only the shedding ends; glow already in the air can fade during the linger.
    if (engine::ParticleSystem* glow = partMain.Get()) glow->rateOverTime = 0.0f;
}

}  // namespace game
