#pragma once
// Enm_Vivoz: the first story boss. Arriving it raises a ring of orbs that shields it (it
// stays white and harmless while any orb of the ring is left); when the ring is shot down
// the shield drops and Vivoz burns the planet on every tick. Each player bullet takes a
// fortieth of its health; when the health falls past the next third a larger ring rises
// (7, then 8, then 9 orbs). Its death clears the ring and every orb bullet still flying.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/enemies/i_vivoz.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Enm_Vivoz : public EnemyBoss, public IVivoz {
public:
    // The burning attack, shown while the shield is down.
    engine::Ref<engine::GameObject> fireEffect;
    // Size of the next ring; one larger at every stage change.
    int orbsToSpawn = 6;
    int orbsDestroyed = 0;
    // The Enm_VivozOrb template.
    engine::Prefab vivozOrb;
    // Its own source, sounding while the attack burns, and the burning loop it plays.
    engine::Ref<engine::AudioSource> activeMainAudioSource;
    SoundRef burnClip;
    engine::Ref<engine::GameObject> orbHolder;
    std::vector<engine::Ref<Enemy>> orbList;
    // Rings left to raise, counting down from 3.
    int stage = 3;

    // --- IVivoz
    void VivozOrbDestroyed() override;
    engine::GameObject* OrbBulletHolder() const override { return orbBulletHolder_.Get(); }
    void SetOrbBulletHolder(engine::GameObject* holder) override { orbBulletHolder_ = holder; }
    float OrbPercentDestroyed() const override { return orbPercentDestroyed_; }
    void SetOrbPercentDestroyed(float share) override { orbPercentDestroyed_ = share; }

    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    void EnterOrbit() override;
    // Nothing while shielded; a hit past the next third raises the next ring (one per hit).
    void TakeDamage(MegaInt d) override;
    void DestroyEffect(bool credit) override;
    void FightHints(BossFightHints& hints) const override;
    // Every player bullet takes a fortieth of the health.
    void OnTriggerEnter(engine::Collider& col) override;
    void OnEnable() override;
    void OnDisable() override;

    // The next ring and the shield; past the last ring nothing more comes.
    void NextStage();
    void SpawnOrbs(engine::GameObject& orbParent);
    // The attack burns (and the shield is down) or stops (and the shield is up).
    void SwitchFireEffect(bool activate);

private:
    void Burn();

    engine::Ref<engine::GameObject> orbBulletHolder_;
    float orbPercentDestroyed_ = 0.0f;
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
