#pragma once
// Str_TriBeam: a three-pronged emitter that strikes at once. Every shot burns its target
// the moment it fires and is drawn, in turn, from the next of its prongs, as a beam out to
// where the turret's aim meets an enemy; spent beams fade.
#include <vector>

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

class Str_TriBeam : public Structure {
public:
    // Raised this far above the slot, onto its mast.
    static constexpr float kRaise = 0.35f;
    static constexpr float kTurnRate = 8.0f;
    static constexpr float kBeamWidth = 0.15f;
    static constexpr float kFadeRate = 0.2f;  // width lost per second

    engine::Quat targetLocation = engine::kIdentity;
    // One per prong, drawn in turn.
    std::vector<engine::Ref<engine::LineRenderer>> lRends;
    engine::Ref<engine::ParticleSystem> prtHit;
    engine::Ref<engine::AudioSource> fireSound;
    engine::Ref<engine::AudioSource> hitSound;
    // The clips of the two sources, by name in the sound library.
    SoundRef fireClip;
    SoundRef hitClip;
    int lineIndex = 0;
    bool firing = false;
    bool fired = false;
    engine::Vec3 hitPos{0.0f};

    // Every beam starts out as nothing: no width, its end at its origin.
    void Awake() override;
    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    void FireStructure() override;
    void Update() override;

private:
    void DrawBeam();
    void FadeBeams(float dt);
};

}  // namespace game
