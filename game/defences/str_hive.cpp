/*
 * Sends out one drone per shot from a pool used as a ring, and turns the nest towards its last
 * aim. FireStructure sets that aim and steps currentActiveBullet, while Update does the turning
 * with or without a target. Init seeds the aim with the nest's own rotation, so it rests until it
 * first fires.
 */
#include "game/defences/str_hive.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

namespace {

// Drones leave this far in front of the nest.
constexpr float kMouth = 0.2f;

}  // namespace

void Str_Hive::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/2A");
    StructureProjectile::Init(_level, _structureIndex, p);
    RaiseAlongUp(*this, kRaise);
    targetLocation = transform().Rotation();
}

void Str_Hive::Activate() {
    MakeHolder();
    InitBullets(bulletCount);
}

MegaInt Str_Hive::DamagePerSecond() const {
    return DamagePerShot() / MegaInt(15);
}

void Str_Hive::FireStructure() {
    Enemy* target = currentTarget.Get();
    if (!target || allBullets.empty()) return;
    targetLocation = AimFrom(transform().Position());
    const auto index = static_cast<std::size_t>(currentActiveBullet);
    BulletStructure* drone = allBullets[index].Get();
    // A refusal returns before the index moves. A shot of 90 damage gives one drone 10.
    if (!drone || !drone->Activate(*target, DamagePerShot() / MegaInt(bulletCount))) return;
    // Moved only after it accepts, or a drone still in flight would jump back to the nest.
    drone->transform().SetPosition(transform().Position() + transform().Forward() * kMouth);
    // With nine drones, index 8 wraps to 0.
    currentActiveBullet = (currentActiveBullet + 1) % static_cast<int>(allBullets.size());
}

void Str_Hive::Update() {
    transform().SetRotation(
        engine::Slerp(transform().Rotation(), targetLocation, kTurnRate * engine::Time::deltaTime));
}

}  // namespace game
