/*
 * Fires a whole pool of pellets at the current target in one burst and eases the gun round to its
 * aim. Init finds the gun, and Activate builds the pool that FireStructure walks through.
 * FireStructure sets targetLocation, and Update turns the gun towards it frame by frame.
 */
#include "game/defences/str_flak_cannon.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/tovik_sounds.hpp"
#include "game/defences/bullet_structure.hpp"
#include "game/defences/model_stages.hpp"
#include "game/enemies/enemy_base.hpp"

namespace game {

void Str_FlakCannon::Init(int _level, int _structureIndex, PlanetMan& p) {
    FindModelStages(*this, "0A/1A", "0A/0B/2A");
    mainGun = gameObject().Find("0A/0B");
    StructureProjectile::Init(_level, _structureIndex, p);
    if (engine::GameObject* gun = mainGun.Get()) targetLocation = gun->transform().Rotation();
}

void Str_FlakCannon::Activate() {
    MakeHolder();
    InitBullets(bulletCount);
}

void Str_FlakCannon::FireStructure() {
    Enemy* target = currentTarget.Get();
    engine::GameObject* gun = mainGun.Get();
    if (!target || !gun) return;
    const engine::Transform& g = gun->transform();
    targetLocation = AimFrom(g.Position());
    // Splits the shot over the burst: 100 damage makes 25 pellets of 4.
    const MegaInt perPellet = DamagePerShot() / MegaInt(bulletCount);
    // Uses the gun's present facing, because the aim set just above is approached later, in
    // Update.
    const engine::Vec3 muzzle = g.Position() + g.Forward() * kMuzzleForward;
    for (const engine::Ref<BulletStructure>& ref : allBullets) {
        BulletStructure* pellet = ref.Get();
        if (!pellet) continue;
        pellet->transform().SetPosition(muzzle);
        pellet->Activate(*target, perPellet);
    }
    if (engine::AudioSource* source = FireSource.Get()) {
        // A source that still has no clip asks for it again at the next burst.
        if (!source->Clip()) source->SetClip(fireSound.Get());
        TovikSounds::Play(*source, SoundPlayer::effect);
    }
}

void Str_FlakCannon::Update() {
    engine::GameObject* gun = mainGun.Get();
    if (!gun) return;
    engine::Transform& g = gun->transform();
    // Covers a share of the remaining angle: at 60 frames a second, 6 / 60 is a tenth per frame.
    g.SetRotation(engine::Slerp(g.Rotation(), targetLocation, kTurnRate * engine::Time::deltaTime));
}

}  // namespace game
