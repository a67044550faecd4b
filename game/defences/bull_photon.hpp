#pragma once
// Bull_Photon: the photon blaster's shot, a slow ball of light that hums while it flies
// and trails a glow; on impact the hum stops and the glow dies with the burst.
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/defences/bull_simple_projectile.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Bull_Photon : public Bull_SimpleProjectile {
public:
    // Glow particles per second while the photon flies.
    static constexpr float kGlowRate = 40.0f;

    engine::Ref<engine::ParticleSystem> partMain;  // the glow it sheds
    engine::Ref<engine::AudioSource> humSound;     // looped under the flight
    SoundRef humClip;

    using Bull_SimpleProjectile::Activate;
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    void DestroyEffect() override;
};

}  // namespace game
