#pragma once
// Particles simulated in LateUpdate (headless too) and drawn as camera-facing quads.
// Emission: a rate over time and bursts; each particle draws its lifetime, speed and size
// from ranges and its colour between two start colours, then follows gravity, damping,
// colour over life and size over life. The whole scene shares a particle budget set by
// the quality level.
#include <vector>

#include "engine/render/billboard.hpp"
#include "engine/render/gradient.hpp"

namespace engine {

struct FloatRange {
    float min = 1.0f;
    float max = 1.0f;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant is a range
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Sample() const;
};

struct ParticleBurst {
    float time = 0.0f;     // seconds into the cycle
    int minCount = 10;
    int maxCount = 10;     // inclusive
    int cycles = 1;        // repeats; 0 repeats for as long as the system plays
    float repeatInterval = 1.0f;
};

class ParticleSystem : public BillboardRenderer {
public:
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Point, Sphere, Cone, Circle };

    // Main module.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    FloatRange startLifetime{2.0f};
    FloatRange startSpeed{3.0f};
    FloatRange startSize{0.3f};
    Color startColor{1.0f};
    Color startColorB{1.0f};  // each particle picks a colour between startColor and this
    bool randomBetweenColors = false;
    float gravityModifier = 0.0f;  // times 9.81 along -Y
    float damping = 0.0f;          // velocity lost per second, 0..1
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;

    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape (emission along the object's forward axis for the cone).
    ShapeType shape = ShapeType::Cone;
    float shapeRadius = 0.2f;
    float coneAngle = 25.0f;

    // Over lifetime.
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;  // multiplies the start colour
    float endSizeMultiplier = 1.0f;
    // Quads stretched along their velocity (sparks); 0 keeps them square.
    float velocityStretch = 0.0f;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (within the budget).
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return playTime_; }

    // Particles alive across every system.
    static int TotalParticles() { return total_; }

    ~ParticleSystem() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // One simulation step of `dt` seconds (LateUpdate calls it with the frame time).
    void Simulate(float dt);

    engine::Bounds Bounds() const override;
    void AppendGeometry(const ViewInfo& view, BillboardBatch& batch) const override;

protected:
    MaterialPtr DefaultMaterial() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
    };
    struct BurstState {
        int fired = 0;
    };

    void EmitOne();
    void RestartCycle();
    void ClearSelf();
    // Fires the bursts due before `to` seconds into the cycle.
    void RunBursts(float to);
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> particles_;
    std::vector<BurstState> burstStates_;
    float playTime_ = 0.0f;    // time in the current cycle
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;    // fraction of a particle owed to the rate
    bool playing_ = false;
    bool emitting_ = false;

    static inline int total_ = 0;
};

}  // namespace engine
