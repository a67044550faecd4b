#pragma once
// Bullet: the base of every bullet of the game (the fleet's, the structures' and the
// enemies'). It tags itself "Bullet" (the play-area boundary switches such objects off),
// carries its own audio source for the fire and hit sounds and, by default, reacts to
// enemies (layer 9) and to the default layer.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

class Bullet : public engine::Component {
public:
    SoundRef soundFire;
    SoundRef soundHit;
    engine::Ref<engine::AudioSource> audS;

    // Tag "Bullet" and a fresh audio source.
    void Awake() override;
    // Switches the bullet on and plays the fire sound.
    virtual void Activate();
    void OnTriggerEnter(engine::Collider& col) override;
    virtual void Hit(engine::Collider& col);
    virtual void DestroyEffect();

    // The fire sound (start) or the hit sound on the bullet's own source, in the effect
    // category at a pitch in [0.85, 1.15].
    void EffectSound(bool start);
};

}  // namespace game
