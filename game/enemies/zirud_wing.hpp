#pragma once
// ZirudWing: Zirud's gun, a pool of ten enemy bullets fired in rotation from its gun port.
// Each bullet takes a fixed 1.2 % of the planet's maximum health as it was when the boss
// arrived, so upgrades bought during the fight do not soften it.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BulletEnemy;

class ZirudWing : public engine::Component {
public:
    static constexpr int kPoolSize = 10;
    static constexpr float kBulletHealthShare = 0.012f;

    engine::Ref<engine::AudioSource> FireSource;
    SoundRef fireSound;
    engine::Prefab bulletType;
    std::vector<engine::Ref<BulletEnemy>> allBullets;
    engine::Ref<engine::GameObject> bulletHolder;
    int bulletIndex = 0;
    engine::Ref<engine::GameObject> gunPort;

    // Makes the pool under a holder "ZirudBullHolder" below `bulletParent`.
    void CustomAwake(engine::Transform& bulletParent);
    virtual void InitBullets();
    void Fire();
    // The pool goes with its holder.
    void DestroyEffect();
};

}  // namespace game
