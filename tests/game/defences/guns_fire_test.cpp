// The gun structures in a fight: every kind's shot reaches a real enemy through its
// TakeDamage with the Ark's structure factor, the machine gun fires from its two barrels in
// turn, the turrets turn their guns onto the target, and the photon hums only in flight.
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/sound_library.hpp"
#include "game/defences/bull_photon.hpp"
#include "game/defences/bull_simple_projectile.hpp"
#include "game/defences/str_flak_cannon.hpp"
#include "game/defences/str_machine_gun.hpp"
#include "game/defences/str_photon_blaster.hpp"
#include "guns_fixture.hpp"

namespace game::testing {
namespace {

TEST_F(GunsTest, EveryGunsShotReachesARealEnemyThroughTakeDamageTimesTheArksFactor) {
    struct Case {
        GunKind kind;
        const char* name;
        int share;             // projectiles the shot's damage is split among
        int minHits, maxHits;  // how many of them land on a still enemy
    };
    const Case cases[] = {
        {kMachineGun, "machine gun", 1, 1, 1},
        {kPhotonBlaster, "photon blaster", 1, 1, 1},
        {kFlakCannon, "flak cannon", 25, 5, 25},
        {kMissileSilo, "missile silo", 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGuns();
        ArkUpgradeMan::ArkUpgrades[1] = 3.0f;
        Structure& gun = PlaceGun<Structure>(c.kind);
        const MegaInt perProjectile = gun.DamagePerShot() / MegaInt(c.share);
        Enemy& enemy = EnemyAt(FromStructure(gun, 3.5f, 1.5f), gun.DamagePerShot() * MegaInt(1000));
        const MegaInt full = enemy.health;
        Ticks(1);
        ASSERT_TRUE(gun.currentTarget);
        Frames(static_cast<int>(12.0f / kFrame));
        const float hits = ((full - enemy.health) / Landed(perProjectile)).ToFloat();
        // Whole hits: the health is a thousand shots deep, so each landed share leaves a float
        // rounding of about 1.5e-3 of a share (flak's 25 shares a shot); a part hit would be
        // off by far more.
        EXPECT_NEAR(hits, std::round(hits), 0.05f);
        EXPECT_GE(std::lround(hits), c.minHits);
        EXPECT_LE(std::lround(hits), c.maxHits);
        TearDown();
        SetUp();
    }
}

TEST_F(GunsTest, TheMachineGunFiresFromItsRightAndLeftBarrelInTurn) {
    StartGuns();
    auto& gun = PlaceGun<Str_MachineGun>(kMachineGun);
    EnemyAt(FromStructure(gun, 5.0f, 2.0f));
    const std::vector<Bull_SimpleProjectile*> pool = Pool<Bull_SimpleProjectile>(gun);
    ASSERT_GE(pool.size(), 3u);
    const float expected[] = {Str_MachineGun::kBarrelOffset, -Str_MachineGun::kBarrelOffset,
                              Str_MachineGun::kBarrelOffset};
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE("shot " + std::to_string(shot + 1));
        const engine::Transform& t = gun.transform();
        const engine::Vec3 from = t.Position(), right = t.Right(), forward = t.Forward();
        Ticks(1);
        const engine::Vec3 offset =
            pool[static_cast<std::size_t>(shot)]->transform().Position() - from;
        EXPECT_NEAR(glm::dot(offset, right), expected[shot], 1e-4f);
        EXPECT_NEAR(glm::dot(offset, forward), Str_MachineGun::kMuzzleForward, 1e-4f);
        EXPECT_TRUE(pool[static_cast<std::size_t>(shot)]->active);
        // The reload of one tick, then the next shot; the turret turns in between.
        Frames(3);
        Ticks(1);
    }
}

TEST_F(GunsTest, TheTurretsAimAtTheTargetWithTheBasePlatesUpAndTurnOntoTheAim) {
    struct Case {
        GunKind kind;
        const char* name;
        const char* turningPart;  // below the structure; empty for the structure itself
        engine::Quat (*aim)(const Structure&);
    };
    const Case cases[] = {
        {kMachineGun, "machine gun", "",
         [](const Structure& s) { return static_cast<const Str_MachineGun&>(s).targetLocation; }},
        {kPhotonBlaster, "photon blaster", "",
         [](const Structure& s) {
             return static_cast<const Str_PhotonBlaster&>(s).targetLocation;
         }},
        {kFlakCannon, "flak cannon", "0A/0B",
         [](const Structure& s) { return static_cast<const Str_FlakCannon&>(s).targetLocation; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGuns();
        Structure& gun = PlaceGun<Structure>(c.kind);
        engine::GameObject* part =
            *c.turningPart ? gun.gameObject().Find(c.turningPart) : &gun.gameObject();
        ASSERT_NE(part, nullptr);
        // Off to the side and well above the horizon.
        const engine::Vec3 at = FromStructure(gun, 5.0f, 3.0f) + gun.transform().Right() * 2.0f;
        EnemyAt(at, MegaInt(1.0e30f), 0.05f);
        EXPECT_GT(engine::Angle(part->transform().Forward(), at - part->transform().Position()),
                  20.0f);
        Ticks(1);
        const engine::Quat aim = c.aim(gun);
        EXPECT_LT(engine::Angle(engine::Forward(aim), at - part->transform().Position()), 0.1f);
        // No roll: the aim's right lies level with the base plate.
        EXPECT_NEAR(glm::dot(engine::Right(aim), gun.structureBase->transform().Up()), 0.0f, 1e-4f);
        Frames(90);
        EXPECT_LT(engine::Angle(part->transform().Rotation(), c.aim(gun)), 1.0f);
        TearDown();
        SetUp();
    }
}

TEST_F(GunsTest, TheMachineGunStopsTurningOnceItsTargetIsGone) {
    StartGuns();
    auto& gun = PlaceGun<Str_MachineGun>(kMachineGun);
    const engine::Quat rest = gun.transform().LocalRotation();
    Enemy& enemy = EnemyAt(FromStructure(gun, 5.0f, 3.0f) + gun.transform().Right() * 3.0f);
    Ticks(1);
    Frames(5);
    enemy.DestroyEffect(false);
    Frames(1);
    ASSERT_FALSE(gun.currentTarget);
    const engine::Quat midTurn = gun.transform().LocalRotation();
    EXPECT_GT(engine::Angle(rest, midTurn), 1.0f);
    Frames(60);
    EXPECT_LT(engine::Angle(midTurn, gun.transform().LocalRotation()), 0.01f);
}

engine::synth::SoundPreset Preset(const std::string& name) {
    for (engine::synth::SoundPreset& p : audio::CombatEffects())
        if (p.name == name) return p;
    ADD_FAILURE() << "no sound " << name;
    return {};
}

TEST_F(GunsTest, ThePhotonHumsWhileItFliesAndFallsSilentWhenItStrikes) {
    SoundLibrary sounds({Preset("photon_shot"), Preset("photon_hum"), Preset("photon_hit")}, {});
    sounds.RenderAll();
    StartGuns();
    auto& gun = PlaceGun<Str_PhotonBlaster>(kPhotonBlaster);
    Enemy& enemy = EnemyAt(FromStructure(gun, 4.0f, 1.5f), gun.DamagePerShot() * MegaInt(100));
    const MegaInt full = enemy.health;
    Ticks(1);
    Bull_Photon* photon = Pool<Bull_Photon>(gun).front();
    ASSERT_TRUE(photon->active);
    ASSERT_TRUE(photon->humSound);
    EXPECT_TRUE(photon->humSound->IsPlaying());
    EXPECT_TRUE(photon->humSound->Loop());
    EXPECT_EQ(photon->partMain->rateOverTime, Bull_Photon::kGlowRate);
    Frames(30);
    EXPECT_TRUE(photon->active);
    EXPECT_TRUE(photon->humSound->IsPlaying()) << "half a second into its flight";
    ASSERT_TRUE(FramesUntil([&] { return enemy.health < full; }, 4.0f));
    EXPECT_FALSE(photon->active);
    EXPECT_FALSE(photon->humSound->IsPlaying());
    EXPECT_EQ(photon->partMain->rateOverTime, 0.0f);
    // The burst plays out, then the photon is put away.
    EXPECT_TRUE(photon->gameObject().ActiveSelf());
    Frames(70);
    EXPECT_FALSE(photon->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
