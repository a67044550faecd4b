/*
 * Runs a boss fight whose course depends on phase. NextStage shields the boss, raises a ring and
 * sets the health threshold that will call it again; a cleared ring ends in VivozOrbDestroyed,
 * which drops the shield or, in phase 2, first sends out drones that VenDroneDestroyed counts. The
 * laser runs beside this on the level tick, gated by isFiring and not by the shield. Rods, drone
 * waves and laser shots are coroutines, so DestroyEffect stops them before it removes the minions
 * and their holders.
 */
#include "game/enemies/enm_vivoz_re.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/bullet_share.hpp"
#include "game/enemies/destroy_effect.hpp"
#include "game/enemies/enm_vendetta_drone.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/reborn_fight_hints.hpp"
#include "game/enemies/ven_drone_wave.hpp"
#include "game/enemies/vivoz_orb_ring.hpp"
#include "game/enemies/zirud_rod.hpp"
#include "game/enemies/zirud_rod_release.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

constexpr float kLaserWidth = 0.1f;
// At 0.5 per second the beam needs 0.1 / 0.5 = 0.2 s to reach full width and about as long to
// close.
constexpr float kLaserSwell = 0.5f;  // width per second while it widens and narrows

// Every enemy of the list still there leaves without credit, out of the holder that is
// about to go, so its debris stays.
template <typename E>
void DestroyAllInList(std::vector<engine::Ref<E>>& eList) {
    // Walks a copy, so the loop stays valid even if a dying minion causes the original list to
    // change.
    const std::vector<engine::Ref<E>> snapshot = eList;
    for (const auto& ref : snapshot) {
        E* e = ref.Get();
        if (!e || !e->alive) continue;
        e->transform().SetParent(LevelMan::BulletHolder, true);
        e->DestroyEffect(false);
    }
}

}  // namespace

void Enm_VivozRe::PlayEffect(const std::string& name, float pitch) const {
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(name, SoundPlayer::effect, pitch, 1.0f);
}

void Enm_VivozRe::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    EnemiesMan* spawner = EnemiesManInstance.Get();
    engine::Transform* spawnerTransform = spawner ? &spawner->transform() : nullptr;
    if (spawnerTransform) orbHolder = &vivoz_ring::CreateOrbHolder(scene(), *spawnerTransform);
    SetOrbBulletHolder(&scene().CreateObject("OrbBulletHolder", LevelMan::BulletHolder));

    EnemyBoss::CustomAwake(_level, _scaleFactor, setAsBoss);

    venDroneHolder = &scene().CreateObject("DroneHolder", spawnerTransform);
    rodHolder = &scene().CreateObject("RodHolder", spawnerTransform);
    // The main laser by name: the hull's glowing seams are lines too.
    if (engine::GameObject* laser = gameObject().Find("MainLaser"))
        fireEffect = laser->GetComponent<engine::LineRenderer>();
    // FireCroute uses the width itself as its progress, so the beam has to start from zero.
    SetLaserWidth(0.0f);
    rodFirePoint = gameObject().Find("RodFirePoint");
    // The phase number doubles as the skin index.
    if (spawner) spawner->ChangeEnemyMat(*this, phase, true);
}

void Enm_VivozRe::EnterOrbit() {
    EnemyBoss::EnterOrbit();
    NextStage();
    // These three come on top of the one rod that NextStage has just started through
    // SpawnVivozOrbs. Both routines run side by side, so phases 1 and 2 open with up to four rods.
    if (phase > 0) StartCoroutine(SpawnRodsCroute(3));
}

void Enm_VivozRe::NextStage() {
    SetInvin(true);
    SpawnVivozOrbs();
    // Raised before SetNextStageHealth, which needs the number of the ring now up: 1 for the
    // first.
    stage += 1;
    SetNextStageHealth();
}

void Enm_VivozRe::SetNextStageHealth() {
    // Phase 0 gives 2 parts, phase 1 gives 3, and phase 2 would give 4 but is held at 3.
    const int n = std::clamp(phase + 2, 1, 3);
    // With a maximum of 900 in three parts, stages 1, 2 and 3 give 600, 300 and 0. The last value
    // is 0, so no further ring comes while any health is left.
    nextStageHealth =
        maxHealth - maxHealth / MegaInt(static_cast<float>(n)) * MegaInt(static_cast<float>(stage));
}

void Enm_VivozRe::SpawnVivozOrbs() {
    // The counters are cleared before the ring is made, since its orbs take their firing pace from
    // the share.
    orbsDestroyed = 0;
    SetOrbPercentDestroyed(0.0f);
    orbList.clear();
    if (engine::GameObject* holder = orbHolder.Get()) {
        orbList = vivoz_ring::SpawnOrbs(scene(), vivozOrbPrefab, holder->transform(), orbsToSpawn,
                                        EnemiesManInstance.Get(), *this);
        PlayEffect(sfxRingRise, engine::Random::Range(0.9f, 1.1f));
    }
    if (phase > 0) StartCoroutine(SpawnRodsCroute(1));
}

engine::Routine Enm_VivozRe::SpawnRodsCroute(int _count) {
    for (int i = 0; i < _count; ++i) {
        SpawnRod();
        // The wait also follows the last rod, which delays nothing but the end of the routine.
        co_await engine::WaitSeconds(engine::Random::Range(1.0f, 3.0f));
    }
}

void Enm_VivozRe::SpawnRod() {
    ZirudRod* rod =
        ReleaseRod(scene(), rodPrefab, rodHolder.Get(), rodFirePoint.Get(), *this, rodDamPercent);
    // When no rod was released there is nothing to track and no sound to play.
    if (!rod) return;
    rods.emplace_back(rod);
    PlayEffect(sfxRodRelease, engine::Random::Range(0.9f, 1.1f));
}

void Enm_VivozRe::VivozOrbDestroyed() {
    orbsDestroyed += 1;
    SetOrbPercentDestroyed(static_cast<float>(orbsDestroyed) / static_cast<float>(orbsToSpawn));
    if (orbsDestroyed < orbsToSpawn || !alive) return;
    // Grown only after the share was computed from the old size; the next ring uses it, so rings
    // go 5, 6, 7.
    orbsToSpawn += 1;
    if (phase < 2) {
        SetInvin(false);
        return;
    }
    // Stops new laser shots while the drones are out. A shot already under way still finishes,
    // because only OnTick reads this flag.
    isFiring = false;
    venDronesDestroyed = 0;
    // The waves of a stage start a little apart and begin their dives together.
    const float f = stage == 2 ? 1.5f : stage == 3 ? 1.0f : 0.0f;
    VenDroneWave wave;
    wave.dronePrefab = venDronePrefab;
    wave.holder = venDroneHolder;
    wave.ven = this;
    wave.releaseSound = venFxOrbRelease;
    wave.sideOffset = 3.0f;
    wave.stage = stage;
    for (int i = 0; i < stage; ++i)
        StartCoroutine(VenSpawnWaveCroute(*this, wave, f * static_cast<float>(i), venDrones));
}

void Enm_VivozRe::VenDroneDestroyed() {
    if (!alive) return;
    venDronesDestroyed += 1;
    // The goal is 6, 12 or 18 drones for stages 1 to 3. It cannot shift during the waves, because
    // the boss is still shielded and stage only moves when a hit gets through.
    if (venDronesDestroyed != stage * venWaveSize) return;
    if (EnemiesMan* spawner = EnemiesManInstance.Get()) spawner->ChangeEnemyMat(*this, 0, true);
    SetInvin(false);
    isFiring = true;
}

void Enm_VivozRe::TakeDamage(MegaInt d) {
    if (Invin()) return;
    Enemy::TakeDamage(d);
    // One hit raises at most one ring. In thirds of 900, a hit from 700 to 250 passes both 600 and
    // 300 but raises only the second ring; the next hit that the boss survives after that ring
    // raises the third.
    if (alive && health < nextStageHealth) NextStage();
}

void Enm_VivozRe::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    TakeDamage(BulletShare(*this, bulletsToKill));
}

void Enm_VivozRe::OnEnable() {
    tickToken_ = LevelMan::Tick.Subscribe([this] { OnTick(); });
}

void Enm_VivozRe::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
    tickToken_ = 0;
}

void Enm_VivozRe::OnTick() {
    if (!inOrbit || !alive) return;
    tickCount += 1;
    // The count starts at 1 and moves only in orbit, so the first shot is due on the 25th tick
    // there. It keeps running while isFiring is false, which means a shot due then is dropped and
    // not postponed.
    if (tickCount % laserFireTicks == 0 && isFiring) StartCoroutine(FireCroute());
}

void Enm_VivozRe::SetLaserWidth(float width) {
    if (engine::LineRenderer* beam = fireEffect.Get()) beam->startWidth = beam->endWidth = width;
}

engine::Routine Enm_VivozRe::FireCroute() {
    engine::LineRenderer* beam = fireEffect.Get();
    if (!beam) {
        // Without its beam the shot still lands.
        PlayEffect(fxLaserFire, engine::Random::Range(0.8f, 1.2f));
        if (LevelMan* lm = LevelMan::instance) lm->TakePercentDmg(laserDamPercent, false);
        co_return;
    }
    // The ref is tested again on every pass because the beam may disappear while the routine waits
    // for the next frame.
    while (fireEffect && fireEffect->startWidth < kLaserWidth) {
        SetLaserWidth(fireEffect->startWidth + engine::Time::deltaTime * kLaserSwell);
        co_await engine::NextFrame();
    }
    PlayEffect(fxLaserFire, engine::Random::Range(0.8f, 1.2f));
    // The planet is hit once, at full width, and not for as long as the beam is visible.
    if (LevelMan* lm = LevelMan::instance) lm->TakePercentDmg(laserDamPercent, false);
    if (fireEffect)
        for (const char* burst : {"LaserFlash", "LaserImpact"})
            if (engine::Transform* t = fireEffect->transform().Find(burst))
                if (auto* sparks = t->gameObject().GetComponent<engine::ParticleSystem>())
                    sparks->Play();
    while (fireEffect && fireEffect->startWidth > 0.0f) {
        SetLaserWidth(
            std::max(0.0f, fireEffect->startWidth - engine::Time::deltaTime * kLaserSwell));
        co_await engine::NextFrame();
    }
    SetLaserWidth(0.0f);
}

void Enm_VivozRe::FightHints(BossFightHints& hints) const {
    RebornFightView view;
    view.shielded = Invin();
    for (const auto& ref : orbList) {
        // The cast is needed for the orb's bulletList, as orbList holds plain Enemy refs.
        const auto* orb = dynamic_cast<const Enm_VivozOrb*>(ref.Get());
        if (!orb || !orb->alive) continue;
        view.orbs.push_back(orb->transform().Position());
        for (const auto& shot : orb->bulletList)
            if (const Enemy* b = shot.Get(); b && b->alive)
                view.orbBullets.push_back(b->transform().Position());
    }
    view.divingDrones = ven_dive_threat::Diving(venDrones);
    // Rods whose beam is not armed are left out of the view.
    for (const auto& rod : rods)
        if (rod && rod->BeamArmed()) view.rods.push_back(rod->transform().Position());
    if (const ShipMan* ships = ShipMan::instance)
        for (const auto& ship : ships->fleet)
            if (ship && ship->alive) view.guns.push_back(ship->transform().Forward());
    RebornFightHints(view, hints);
}

void Enm_VivozRe::DestroyEffect(bool credit) {
    // The minions' deaths report back; the boss is already going.
    if (!alive) return;
    if (credit && phase <= 1)
        if (LevelMan* lm = LevelMan::instance) lm->SetPlanetWhiteoutPulse();
    // Has to come first, so that no rod, drone wave or laser shot starts during the teardown. A
    // shot cut off halfway leaves the beam open, which is why the width is reset next.
    StopAllCoroutines();
    SetLaserWidth(0.0f);
    // Cleared before the minions go, so that VivozOrbDestroyed and VenDroneDestroyed ignore late
    // reports and start neither waves nor a new shot.
    alive = false;
    DestroyAllInList(orbList);
    DestroyAllInList(rods);
    DestroyAllInList(venDrones);
    // The holders go only after DestroyAllInList has moved the living minions out of them.
    for (engine::GameObject* holder :
         {orbHolder.Get(), OrbBulletHolder(), rodHolder.Get(), venDroneHolder.Get()})
        if (holder) scene().Destroy(*holder);
    EnemyBoss::DestroyEffect(credit);
    // Its hull leaves as debris; without a mesh of its own the object goes at once.
    if (!gameObject().GetComponent<game::DestroyEffect>()) scene().Destroy(gameObject());
}

}  // namespace game
