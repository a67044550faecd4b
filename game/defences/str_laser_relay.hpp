#pragma once
// Str_LaserRelay: a lens turret that holds a continuous beam on its target. The beam
// widens while it has a target and narrows twice as fast without one; only once it is
// wider than 0.1 (just over a second of holding on from nothing) does a fire tick burn the
// target. Converging sparks feed the lens while it aims, and the hum of the beam is as
// loud as the beam is wide.
#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"
#include "game/defences/structure.hpp"

namespace engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Str_LaserRelay : public Structure {
public:
    // Raised this far above the slot, onto its mast.
    static constexpr float kRaise = 0.35f;
    static constexpr float kTurnRate = 5.0f;
    static constexpr float kChargeRate = 0.1f;     // width gained per second with a target
    static constexpr float kDischargeRate = 0.2f;  // width lost per second without one
    static constexpr float kMaxWidth = 0.15f;
    static constexpr float kChargedWidth = 0.1f;  // strictly wider than this burns
    static constexpr float kHitLength = 500.0f;   // the beam when its ray finds nothing
    static constexpr float kIdleLength = 100.0f;  // the beam without a target

    engine::Quat targetLocation = engine::kIdentity;
    engine::Ref<engine::LineRenderer> lRend;
    engine::Ref<engine::LineRenderer> lRendFade;
    float lRendWidth = 0.0f;
    engine::Ref<engine::ParticleSystem> prt;
    engine::Ref<engine::AudioSource> laserSound;
    // The looped hum put on laserSound once the sound library has it ready.
    SoundRef laserClip;
    bool charged = false;

    void Awake() override;
    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    // Burns the target only while charged; an uncharged relay still reloads.
    void FireStructure() override;
    void Update() override;

private:
    void SetEmission(bool on);
    void KeepHumming();
};

}  // namespace game
