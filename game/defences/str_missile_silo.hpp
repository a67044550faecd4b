#pragma once
// Str_MissileSilo: a launcher on a turntable that answers each shot with a salvo of four
// missiles, 0.3 to 0.6 s apart, each with a quarter of the shot's damage. The salvo ends
// early when its target dies. The turntable only yaws; the launcher only tilts, between
// 10 and 50 degrees above the horizon. The missiles wear the structure's upgrade texture.
#include "engine/core/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/defences/structure_projectile.hpp"

namespace game {

class Str_MissileSilo : public StructureProjectile {
public:
    static constexpr int shotCount = 4;
    static constexpr int kPoolSize = 8;
    static constexpr float kTurnRate = 3.0f;
    static constexpr float kMuzzleForward = 0.2f;
    // The launcher's local pitch, in degrees in [0, 360): 310 is 50° up, 350 is 10° up.
    static constexpr float kPitchLow = 310.0f;
    static constexpr float kPitchHigh = 350.0f;

    engine::Ref<engine::GameObject> latMover;   // "0A/0B", turns sideways
    engine::Ref<engine::GameObject> longMover;  // "0A/0B/0C", tilts
    engine::Quat lookTarget = engine::kIdentity;
    bool firing = false;
    int shotIndex = 0;
    float fireTimer = 0.0f;  // seconds to the next missile of the salvo

    void Init(int _level, int _structureIndex, PlanetMan& p) override;
    // A pool of eight missiles, textured like the silo.
    void Activate() override;
    // Also re-textures the missiles.
    void SetMatIndex(int v) override;
    // Starts (or restarts) a salvo.
    void FireStructure() override;
    void Update() override;

private:
    void SalvoUpdate(float dt);
    void LaunchNext(Enemy& target);
    void TurnJoints(float dt);
};

}  // namespace game
