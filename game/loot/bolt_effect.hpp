#pragma once
// The lightning beam of the bolt powerup. It rides on the fleet along ship 0's axis: three
// line renderers (a wide glow, the crackling main arc and a white-hot core) that breathe
// with noise, spiralling sparks, a spinning core at the root, pulses racing outwards, and a
// ring of eight hit flashes reused in turn where the beam meets an enemy. It also finds
// what the beam touches: a strip one unit wide and forty long on the enemy layer.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Enemy;

class BoltEffect : public engine::Component {
public:
    static constexpr int kHitEffects = 8;
    // The strip the beam hits: centred this far out along the beam, of these half extents.
    static constexpr float kReachCentre = 10.0f;
    static constexpr float kHalfWidth = 0.5f;
    static constexpr float kHalfLength = 20.0f;

    std::vector<engine::Ref<Enemy>> enemiesInRange;
    engine::Ref<engine::LineRenderer> lineGlow, lineMain, lineCore;
    // Read from the lines on the first frame.
    float lineGlowWidth = 0.0f, lineMainWidth = 0.0f, lineCoreWidth = 0.0f;
    bool active = false;
    float activeMult = 0.0f;  // the beam's fade, 0 … 1
    std::string boltSoundEffect = "bolt_charge";
    engine::Ref<engine::AudioSource> activeMainAudioSource;
    engine::Ref<engine::GameObject> gobHolder;
    engine::Ref<engine::ParticleSystem> prtSwirl1, prtSwirl2, prtCore, prtPulse;
    engine::Prefab hitEffectPrefab;
    std::vector<engine::Ref<engine::ParticleSystem>> hitEffects;
    engine::Ref<engine::GameObject> effectHolder;
    std::string sndBoltHit = "bolt_hit";
    int hitEffectIterator = 0;
    // The fleet the beam rides on while it is active.
    engine::Ref<engine::GameObject> fleet;

    bool Active() const { return active; }
    void SetActive(bool isActive);
    void GetOverlaps();
    void DamageEffect(const engine::Transform& t);
    void SetActiveBool(bool isActive);

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine SetActiveCroute(bool isActive);
    // The main arc's points shift with noise so the lightning crawls.
    void ShapeArc();
};

}  // namespace game
