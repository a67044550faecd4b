/*
 * Turns one shot into a timed salvo and steers a two-joint launcher. FireStructure only arms the
 * salvo; Update then counts down through SalvoUpdate, which calls LaunchNext for each missile.
 * LaunchNext refreshes lookTarget, and TurnJoints follows it every frame, whether or not a salvo
 * is running.
 */
#include "game/defences/str_missile_silo.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void Str_MissileSilo::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/0B/1A", "0A/0B/0C/2A");
    latMover = gameObject().Find("0A/0B");
    longMover = gameObject().Find("0A/0B/0C");
    StructureProjectile::Init(_level, _structureIndex, p);
    lookTarget = transform().Rotation();
}

void Str_MissileSilo::Activate() {
    MakeHolder();
    InitBullets(kPoolSize);
    // Applied again because the missiles did not exist when the index was set earlier.
    SetMatIndex(matIndex);
}

void Str_MissileSilo::SetMatIndex(int v) {
    StructureProjectile::SetMatIndex(v);
    const LevelMan* lm = LevelMan::instance;
    engine::GameObject* holder = bulletHolder.Get();
    // Before Activate has built the holder only the base class's part takes effect.
    if (!lm || !holder || lm->upgradeMats.empty()) return;
    const engine::TexturePtr& texture = lm->upgradeMats[static_cast<std::size_t>(matIndex)];
    // Renderers tagged "Effect" keep their own texture.
    for (engine::Renderer* r : holder->GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetMainTexture(texture);
}

void Str_MissileSilo::FireStructure() {
    firing = true;
    shotIndex = 0;
    // A zero timer drops below zero on the next Update with any time elapsed, so the first missile
    // leaves without a delay. A shot during a salvo starts the count again from four.
    fireTimer = 0.0f;
}

void Str_MissileSilo::LaunchNext(Enemy& target) {
    lookTarget = AimFrom(transform().Position());
    BulletStructure* missile = NextBullet();
    engine::GameObject* tilt = longMover.Get();
    if (missile && tilt) {
        missile->transform().SetRotation(tilt->transform().Rotation());
        missile->transform().SetPosition(tilt->transform().Position() +
                                         transform().Forward() * kMuzzleForward);
        missile->Activate(target, DamagePerShot() / MegaInt(shotCount));
    }
    fireTimer = engine::Random::Range(0.3f, 0.6f);
    // Counts the attempt even when no missile was free, so the salvo still ends after four.
    ++shotIndex;
}

void Str_MissileSilo::SalvoUpdate(float dt) {
    Enemy* target = currentTarget.Get();
    if (shotIndex >= shotCount || !target) {
        firing = false;
        return;
    }
    fireTimer -= dt;
    if (fireTimer < 0.0f) LaunchNext(*target);
}

// Each joint first turns freely towards lookTarget, then loses the local angles it may not have.
// The turntable goes first because the launcher is its child and inherits the new yaw.
void Str_MissileSilo::TurnJoints(float dt) {
    const float t = kTurnRate * dt;
    if (engine::GameObject* lat = latMover.Get()) {
        engine::Transform& m = lat->transform();
        m.SetRotation(engine::Slerp(m.Rotation(), lookTarget, t));
        m.SetLocalEulerAngles(engine::Vec3{0.0f, m.LocalEulerAngles().y, 0.0f});
    }
    if (engine::GameObject* tilt = longMover.Get()) {
        engine::Transform& m = tilt->transform();
        m.SetRotation(engine::Slerp(m.Rotation(), lookTarget, t));
        // A pitch of 355 is held at 350, and 300 is raised to 310.
        const float pitch = engine::Clamp(m.LocalEulerAngles().x, kPitchLow, kPitchHigh);
        m.SetLocalEulerAngles(engine::Vec3{pitch, 0.0f, 0.0f});
    }
}

void Str_MissileSilo::Update() {
    const float dt = engine::Time::deltaTime;
    if (firing) SalvoUpdate(dt);
    TurnJoints(dt);
}

}  // namespace game
