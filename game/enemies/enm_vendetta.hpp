#pragma once
// Enm_Vendetta: the third story boss, who fights with drones. Each stage sends out waves
// of six (one wave, then two 1.5 s apart, then three 1 s apart); while they are out it is
// invulnerable and silent. Once every drone of the stage is gone it turns vulnerable and
// fires its laser at the planet every 21 ticks, until player bullets (nothing else hurts
// it) bring it below 65 %, then below 30 %, which starts the next stage. In the third
// stage it stays vulnerable until it dies.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/enemies/i_ven.hpp"
#include "game/enemies/ven_drone_wave.hpp"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Enm_VendettaDrone;

class Enm_Vendetta : public EnemyBoss, public IVen {
public:
    static constexpr int lastStage = 3;

    // Every drone released in the fight.
    std::vector<engine::Ref<Enm_VendettaDrone>> allDrones;
    int stage = 0;
    static constexpr int waveSize = VenDroneWave::waveSize;
    // Drones of the current stage gone.
    int dronesDestroyed = 0;
    engine::Prefab dronePrefab;
    engine::Ref<engine::GameObject> droneHolder;
    bool waveActive = true;
    // Sound library names: a drone released; the laser firing.
    std::string fxOrbRelease = "drone_release";
    std::string fxLaserFire = "vendetta_laser";
    // Ticks since the last laser shot.
    int tickCount = 0;
    // The laser beam, and the wider, fainter glow drawn about it and the sparks where it lands.
    engine::Ref<engine::LineRenderer> fireEffect;
    engine::Ref<engine::LineRenderer> fireGlow;
    engine::Ref<engine::ParticleSystem> fireImpact;

    Enm_Vendetta() { orbitSpeed = 6.0f; }

    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    // In orbit the first stage begins.
    void EnterOrbit() override;
    // Player bullets alone hurt Vendetta: each takes a fortieth of its health.
    void TakeDamageActual(MegaInt d);
    // Structures, powerups and the field's clearing do not hurt Vendetta.
    void TakeDamage(MegaInt d) override;
    // Invulnerable again with the next stage's waves, or dead after the last stage.
    void NextStage();
    void VenDroneDestroyed() override;
    // Its waves stop and its drones die with it, never credited.
    void DestroyEffect(bool credit) override;
    // Shoot the diving drone that would reach the planet first; while none dives the
    // autopilot's own pick is right.
    void FightHints(BossFightHints& hints) const override;

    void OnTriggerEnter(engine::Collider& col) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTick();
    void SetLaserWidth(float width);
    float LaserWidth() const;
    engine::Routine FireCroute();
    engine::Routine SpawnWaveCroute(float delay);

    engine::EventToken tickToken_ = 0;
    engine::RoutineHandle fire_;
};

}  // namespace game
