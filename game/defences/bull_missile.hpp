#pragma once
// Bull_Missile: the missile silo's missile, in four stages. Ejected from its tube it
// tumbles under physics (stage 0); after 2.4 s its motor lights and it homes in on its
// target, turning harder and flying slower the longer it has flown (stage 1); a missile
// whose target is gone switches off (stage 2) and lingers out its smoke (stage 3).
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/defences/bull_simple_projectile.hpp"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class Bull_Missile : public Bull_SimpleProjectile {
public:
    enum Stage { ejected = 0, homing = 1, targetLost = 2, spent = 3 };
    // Seconds of tumbling before the motor lights.
    static constexpr float kIgnitionTime = 2.4f;
    // The fastest tumble out of the tube, in radians per second.
    static constexpr float kMaxTumble = 7.0f;

    float timer = 0.0f;  // seconds since launch
    engine::Ref<Enemy> target;
    engine::Ref<engine::Rigidbody> rBody;
    engine::Ref<engine::ParticleSystem> partTrail;
    engine::Ref<engine::AudioSource> audSrcHum;
    SoundRef humClip;
    int currentStage = ejected;

    using Bull_SimpleProjectile::Activate;
    bool Activate(Enemy& _target, MegaInt _dmg) override;
    void DestroyEffect() override;
    void Update() override;

private:
    void Ignite();
    void Home(float dt);
    void LoseTarget();
    void StopMotor();
};

}  // namespace game
