/*
 * Fires single bullets from alternating sides of a turning turret. FireStructure takes a fresh aim
 * at each shot and Update swings the turret towards it, so between shots it turns to where the
 * target was when it last fired.
 */
#include "game/defences/str_machine_gun.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

void Str_MachineGun::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/2A");
    StructureProjectile::Init(_level, _structureIndex, p);
    LeaveOnBase(*this, "Mount");
    RaiseAlongUp(*this, kRaise);
    // At rest until the first target: the turret keeps the slot's heading.
    targetLocation = transform().Rotation();
}

void Str_MachineGun::FireStructure() {
    Enemy* target = currentTarget.Get();
    if (!target) return;
    targetLocation = AimFrom(transform().Position());
    BulletStructure* bullet = NextBullet();
    // Without a free bullet chamber stays as it is, and the next shot uses the same barrel.
    if (!bullet) return;
    const engine::Transform& t = transform();
    // The sign of chamber picks the side: +1 shifts the muzzle 0.18 to the right, -1 the same to
    // the left.
    bullet->transform().SetPosition(t.Position() + t.Forward() * kMuzzleForward +
                                    t.Right() * (kBarrelOffset * static_cast<float>(chamber)));
    bullet->Activate(*target, DamagePerShot());
    chamber = -chamber;
}

void Str_MachineGun::Update() {
    // With no target the turret stops where it is, even halfway through a turn.
    if (!currentTarget) return;
    transform().SetRotation(
        engine::Slerp(transform().Rotation(), targetLocation, kTurnRate * engine::Time::deltaTime));
}

}  // namespace game
