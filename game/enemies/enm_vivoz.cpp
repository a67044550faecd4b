/*
 * Runs a boss fight as a cycle of shield and attack. NextStage raises a ring of orbs and makes the
 * boss invulnerable; each orb shot down reports to VivozOrbDestroyed, and the last one lights the
 * fire and drops the shield. From then on Burn hurts the planet on each tick and hits get through
 * TakeDamage, until health passes a threshold and NextStage starts the cycle again with a larger
 * ring. The invulnerability flag, set in SwitchFireEffect, decides which half of the cycle is
 * running.
 */
#include "game/enemies/enm_vivoz.hpp"

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/vivoz_fight.hpp"
#include "game/enemies/vivoz_orb_ring.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Rings Vivoz raises, and with them the thirds of its health.
constexpr int kStages = static_cast<int>(BalanceVars::enmVivoz_WaveCount);
// Its skin among the enemy skins: scorched plating with ember markings.
constexpr int kVivozSkin = 11;
// Every player bullet takes this share of the health.
constexpr float kBulletsToKill = 40.0f;

}  // namespace

void Enm_Vivoz::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    if (LevelMan::BulletHolder)
        SetOrbBulletHolder(&scene().CreateObject("OrbBulletHolder", LevelMan::BulletHolder));
    // TakeDamage works out its threshold from how far stage has dropped below kStages, so the
    // countdown has to start at that same constant.
    stage = kStages;
    EnemyBoss::CustomAwake(_level, _scaleFactor, setAsBoss);
    if (EnemiesMan* spawner = EnemiesManInstance.Get())
        spawner->ChangeEnemyMat(*this, kVivozSkin, true);
    activeMainAudioSource = GetComponent<engine::AudioSource>();
    if (engine::GameObject* fire = fireEffect.Get()) fire->SetActive(false);
}

// The first ring rises the same way as the later ones, which puts stage one below kStages and
// gives TakeDamage its first threshold.
void Enm_Vivoz::EnterOrbit() {
    EnemyBoss::EnterOrbit();
    NextStage();
}

void Enm_Vivoz::OnEnable() {
    // The callback captures this, so the subscription has to end in OnDisable.
    tickToken_ = LevelMan::Tick.Subscribe([this] { Burn(); });
}

void Enm_Vivoz::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
}

void Enm_Vivoz::Burn() {
    if (Invin() || !alive) return;
    if (LevelMan* lm = LevelMan::instance) lm->TakePercentDmg(BalanceVars::enmVivoz_BossDam, false);
}

void Enm_Vivoz::OnTriggerEnter(engine::Collider& col) {
    if (!alive || col.gameObject().layer != kLayerPlayerBullets) return;
    TakeDamage(maxHealth / MegaInt(kBulletsToKill));
}

void Enm_Vivoz::TakeDamage(MegaInt d) {
    if (Invin()) return;
    Enemy::TakeDamage(d);
    // The hit may have killed the boss, and a dead boss must not raise another ring.
    if (!alive || Invin()) return;
    const float x = (health / maxHealth).ToFloat();
    // With kStages at 3, stage 2 gives 1 - 1/3, about 0.667, and stage 1 about 0.333; stage 0
    // gives 0, which no positive health can fall below. By bullets alone, the 13th leaves 27/40 =
    // 0.675 and the 14th leaves 26/40 = 0.65, so the 14th raises the second ring.
    const float threshold =
        1.0f - static_cast<float>(std::abs(stage - kStages)) / static_cast<float>(kStages);
    if (x < threshold) NextStage();
}

void Enm_Vivoz::NextStage() {
    --stage;
    // Grows before SpawnOrbs reads it, so the default of 6 makes a first ring of 7.
    ++orbsToSpawn;
    if (stage < 0) return;
    EnemiesMan* spawner = EnemiesManInstance.Get();
    // One holder serves all rings. It hangs under the spawner, or under the boss's own parent when
    // there is no spawner.
    if (!orbHolder) {
        engine::Transform* parent = spawner ? &spawner->transform() : transform().Parent();
        if (!parent) return;
        orbHolder = &vivoz_ring::CreateOrbHolder(scene(), *parent);
    }
    SpawnOrbs(*orbHolder);
    SwitchFireEffect(false);
}

void Enm_Vivoz::SpawnOrbs(engine::GameObject& orbParent) {
    orbsDestroyed = 0;
    // Reset before the new orbs exist, because they scale their firing pause by this share.
    SetOrbPercentDestroyed(0.0f);
    orbList = vivoz_ring::SpawnOrbs(scene(), vivozOrb, orbParent.transform(), orbsToSpawn,
                                    EnemiesManInstance.Get(), *this);
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed("vivoz_orb_ring", SoundPlayer::effect,
                          engine::Random::Range(0.95f, 1.05f), 1.0f);
}

// Called by an orb that dies with credit. With 2 of 7 orbs gone the share is 2/7, about 0.29,
// which the remaining orbs read when they set their next pause.
void Enm_Vivoz::VivozOrbDestroyed() {
    ++orbsDestroyed;
    SetOrbPercentDestroyed(static_cast<float>(orbsDestroyed) / static_cast<float>(orbsToSpawn));
    if (orbsDestroyed == orbsToSpawn) SwitchFireEffect(true);
}

void Enm_Vivoz::SwitchFireEffect(bool activate) {
    if (engine::GameObject* fire = fireEffect.Get()) fire->SetActive(activate);
    if (engine::AudioSource* source = activeMainAudioSource.Get()) {
        // The library renders its clips after start-up; take the loop once it is there.
        if (!source->Clip()) source->SetClip(burnClip.Get());
        source->SetLoop(true);
        source->SetVolume(SoundPlayer::GetVolume(SoundPlayer::effect));
        source->SetPitch(engine::Random::Range(0.95f, 1.05f));
        if (activate)
            source->Play();
        else
            source->Stop();
    }
    // Burn and TakeDamage look at this flag and not at the effect, so the fight keeps its rhythm
    // even without a fire object or an audio source.
    SetInvin(!activate);
}

void Enm_Vivoz::DestroyEffect(bool credit) {
    if (engine::AudioSource* source = activeMainAudioSource.Get()) source->Stop();
    if (engine::GameObject* fire = fireEffect.Get()) scene().Destroy(*fire);
    for (const auto& ref : orbList) {
        Enemy* orb = ref.Get();
        if (!orb || !orb->alive) continue;
        // Out of the holder first, so its debris outlives the holder.
        orb->transform().SetParent(LevelMan::BulletHolder, true);
        // Without credit the orb does not call VivozOrbDestroyed, so clearing the ring cannot
        // relight the fire in the middle of the teardown.
        orb->DestroyEffect(false);
    }
    orbList.clear();
    if (engine::GameObject* holder = orbHolder.Get()) scene().Destroy(*holder);
    if (engine::GameObject* holder = OrbBulletHolder()) scene().Destroy(*holder);
    engine::GameObject& self = gameObject();
    EnemyBoss::DestroyEffect(credit);
    scene().Destroy(self);
}

void Enm_Vivoz::FightHints(BossFightHints& hints) const {
    std::vector<engine::Vec3> orbs, shots, guns;
    for (const auto& ref : orbList) {
        // The list holds plain Enemy refs. The cast gives access to the orb's bulletList and also
        // turns an empty ref into null, which the next check skips.
        const auto* orb = dynamic_cast<const Enm_VivozOrb*>(ref.Get());
        if (!orb || !orb->alive) continue;
        orbs.push_back(orb->transform().Position());
        for (const auto& shot : orb->bulletList)
            if (const Enemy* b = shot.Get(); b && b->alive)
                shots.push_back(b->transform().Position());
    }
    if (const ShipMan* ships = ShipMan::instance)
        for (const auto& ship : ships->fleet)
            if (ship && ship->alive) guns.push_back(ship->transform().Forward());
    hints.aimPoint = vivoz_fight::AimPoint({Invin(), orbs, shots, guns});
}

}  // namespace game
