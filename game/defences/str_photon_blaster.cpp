/*
 * Launches one photon per shot and turns the turret towards the aim of its latest shot.
 * FireStructure writes targetLocation and Update follows it.
 */
#include "game/defences/str_photon_blaster.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

void Str_PhotonBlaster::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/2A");
    StructureProjectile::Init(_level, _structureIndex, p);
    LeaveOnBase(*this, "Mount");
    RaiseAlongUp(*this, kRaise);
    // The blaster always turns towards its aim: until the first shot that is the slot's heading.
    targetLocation = transform().Rotation();
}

void Str_PhotonBlaster::FireStructure() {
    Enemy* target = currentTarget.Get();
    if (!target) return;
    targetLocation = AimFrom(transform().Position());
    BulletStructure* photon = NextBullet();
    // The new aim is already stored, so the turret turns even when no photon is free.
    if (!photon) return;
    // The photon starts ahead of the turret's present facing, which may still lag behind the aim.
    photon->transform().SetPosition(transform().Position() +
                                    transform().Forward() * kMuzzleForward);
    photon->Activate(*target, DamagePerShot());
}

// Needs no target, so a turn that has begun is carried on after the target is gone.
void Str_PhotonBlaster::Update() {
    transform().SetRotation(
        engine::Slerp(transform().Rotation(), targetLocation, kTurnRate * engine::Time::deltaTime));
}

}  // namespace game
