#pragma once
// Enm_VivozRe: Vivoz Reborn, the late story boss that fights with the weapons of all three
// earlier bosses. One class serves its three fights, chosen by the template's `phase`:
//   0 — orb rings of 5 and 6; it is shielded while a ring is up and falls in halves.
//   1 — as 0 in thirds (rings of 5, 6, 7), with rods on the ring that fire at ships
//       crossing their beams: three at orbit entry, one more with every ring.
//   2 — as 1, and every cleared ring lets out drone waves (6, 12, 18 drones); it stays
//       shielded, its laser silent, until every drone is gone.
// Between rings every damage source hurts it; a hit that passes the next threshold
// raises the next ring at once. Its main laser burns the planet every 26 ticks. Its death
// takes the orbs, rods, drones and orb bullets with it, without credit.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/enemies/i_ven.hpp"
#include "game/enemies/i_vivoz.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Enm_VendettaDrone;
class ZirudRod;

class Enm_VivozRe : public EnemyBoss, public IVivoz, public IVen {
public:
    static constexpr int venWaveSize = 6;
    // Every main laser shot takes this share of the planet's total health.
    static constexpr float laserDamPercent = 0.011f;
    static constexpr int laserFireTicks = 26;
    // Every rod laser shot takes this share.
    static constexpr float rodDamPercent = 0.003f;
    static constexpr int bulletsToKill = 40;

    int phase = 0;
    int stage = 0;
    int orbsToSpawn = 5;
    int orbsDestroyed = 0;
    engine::Prefab vivozOrbPrefab;
    engine::Ref<engine::GameObject> orbHolder;
    std::vector<engine::Ref<Enemy>> orbList;  // the current ring
    std::vector<engine::Ref<Enm_VendettaDrone>> venDrones;
    int venDronesDestroyed = 0;
    engine::Prefab venDronePrefab;
    engine::Ref<engine::GameObject> venDroneHolder;
    std::string venFxOrbRelease = "reborn_drone_release";
    engine::Prefab rodPrefab;
    std::vector<engine::Ref<ZirudRod>> rods;
    engine::Ref<engine::GameObject> rodHolder;
    engine::Ref<engine::GameObject> rodFirePoint;
    std::string sfxRodRelease = "reborn_rod_release";
    std::string sfxRingRise = "reborn_ring_rise";
    engine::Ref<engine::LineRenderer> fireEffect;
    std::string fxLaserFire = "reborn_laser_fire";
    int tickCount = 1;
    bool isFiring = true;
    // Health below which the next ring comes.
    MegaInt nextStageHealth;

    // IVivoz.
    void VivozOrbDestroyed() override;
    engine::GameObject* OrbBulletHolder() const override { return orbBulletHolder_.Get(); }
    void SetOrbBulletHolder(engine::GameObject* holder) override { orbBulletHolder_ = holder; }
    float OrbPercentDestroyed() const override { return orbPercentDestroyed_; }
    void SetOrbPercentDestroyed(float share) override { orbPercentDestroyed_ = share; }
    // IVen.
    void VenDroneDestroyed() override;

    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    void EnterOrbit() override;
    // Shielded again with the next ring; the thresholds move on.
    void NextStage();
    // Phase 0 fights in halves, phases 1 and 2 in thirds.
    void SetNextStageHealth();
    void SpawnRod();

    void TakeDamage(MegaInt d) override;
    void DestroyEffect(bool credit) override;
    void FightHints(BossFightHints& hints) const override;
    void OnTriggerEnter(engine::Collider& col) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTick();
    void SpawnVivozOrbs();
    engine::Routine SpawnRodsCroute(int _count);
    engine::Routine FireCroute();
    void SetLaserWidth(float width);
    void PlayEffect(const std::string& name, float pitch) const;

    engine::Ref<engine::GameObject> orbBulletHolder_;
    float orbPercentDestroyed_ = 0.0f;
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
