/*
 * Runs the fight from one level to the next. NewLevel sets the totals, each LevelMan tick calls
 * SpawnStep to bring ships in, and EnemyKilled ends the level once all are spawned and both enemy
 * lists are empty. EndLevel and FailLevel hand over to one between-levels coroutine, which fades
 * the texts and then either starts the next level or waits for the button. The `spawning` flag
 * links these parts: it is true only while a level is still sending ships or waiting for the last
 * of them to fall. Clearing the field and fading the boss bar are separate coroutines, each
 * guarded by its own flag.
 */
#include "game/progression/enemies_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/slow_frames.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/tovik_library.hpp"
#include "game/enemies/enemy_assembly.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/loot/augment_orb.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/tips_manager.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

namespace {

constexpr float kFadeTime = 0.4f;   // the between-levels groups
constexpr float kStepPause = 0.1f;  // between the steps of the sequence
constexpr float kSpawnRadius = 25.0f;
constexpr int kBossLayer = 20;  // the mini-boss joins the story bosses' layer

// Rounds to the nearest integer, halves to the even one.
int RoundEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// An enemy counts as gone as soon as `alive` is false, even if its object still exists, for
// example while a death effect plays.
bool Gone(const engine::Ref<Enemy>& e) {
    return !e || !e->alive;
}

void PlayEffect(const std::string& clip, float pitch, float volume = 1.0f) {
    if (SoundPlayer* p = SoundPlayer::Master())
        p->PlayNamed(clip, SoundPlayer::effect, pitch, volume);
}

}  // namespace

// --- Life cycle ---------------------------------------------------------------------------

void EnemiesMan::Awake() {
    instance = this;
}

void EnemiesMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void EnemiesMan::OnEnable() {
    // Spawning is paced by the level tick, not by frames. The handler captures `this`, so
    // OnDisable has to unsubscribe it.
    tickToken_ = LevelMan::Tick.Subscribe([this] { SpawnStep(); });
    // May be null if the weapon manager is not awake yet; SetDamagePerPlayerBullet then falls back
    // to the static instance.
    wMan = WeaponMan::instance;
}

void EnemiesMan::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
}

void EnemiesMan::Start() {
    // Forces the held state, so the scene opens with the next-level button and no level starts by
    // itself, whatever the hold switch says.
    StartBetweenLevels(false, "", 0.0f, false, true);
}

// --- The hold switch and the next-level button ------------------------------------------------

void EnemiesMan::SetHoldNextLevel(bool hold) {
    holdNextLevel_ = hold;
    if (engine::Image* icon = holdLevelImage.Get()) icon->icon = hold ? iconPause : iconPlay;
}

void EnemiesMan::BtnSwitchHoldNextLevel() {
    SetHoldNextLevel(!holdNextLevel_);
    if (TemporaryMessage* m = tmpMess.Get())
        m->DisplayMessage(
            holdNextLevel_ ? "Game will pause on level end" : "Game will continue on level end",
            2.6f);
}

void EnemiesMan::BtnNextLeve() {
    // The button is only offered between levels; a press that slips through during a level
    // or the planet's death must not start a second level over the running one.
    if (!LevelMan::Alive || (LevelMan::instance && LevelMan::instance->InLevel()) || spawning)
        return;
    // The forced next level overrides the hold switch, since the player has just asked for it.
    StartBetweenLevels(false, "", 0.0f, true, false);
    // Locks the menu at once; the coroutine sets it again only at its end, after the fades.
    SetCanClickMenu(false);
}

void EnemiesMan::SetCanClickMenu(bool on) {
    if (UIMan* ui = uiMan.Get()) ui->canClickMenu = on;
}

// --- Numbers of a level
// ---------------------------------------------------------------------------

int EnemiesMan::GetEnemyCount(int level) {
    // Seeding with the level gives the same count each time that level is played. It also resets
    // the shared generator, so the caller's later draws follow from this seed.
    engine::Random::InitState(level);
    const float levelPercent = std::clamp(
        static_cast<float>(level) / static_cast<float>(BalanceVars::level_Max), 0.0f, 1.0f);
    // The bonus climbs through each group of five levels and drops back: level 7 gets 2/5 of it,
    // level 9 gets 4/5 and level 10 none. The level share grows evenly up to level_Max and stays
    // there.
    const float base = static_cast<float>(level % 5) / 5.0f * BalanceVars::enmSpawnCount_BossBonus +
                       BalanceVars::enmSpawnCount_MinPerLevel +
                       levelPercent * BalanceVars::enmSpawnCount_LevelIncrease;
    return RoundEven(base * engine::Random::Range(0.9f, 1.2f));
}

int EnemiesMan::SpawnDelay(float factor, int alive, int total) {
    // Guards the division below; a level without ships needs no delay.
    if (total <= 0) return 0;
    // The more ships are alive compared with the level's total, the longer the pause. With none
    // alive the delay is 0, so the next tick spawns again.
    return RoundEven(factor *
                     (static_cast<float>(alive) * BalanceVars::enmSpawn_CurrentlySpawnedMult) /
                     (static_cast<float>(total) * BalanceVars::enmSpawn_TotalToSpawnMult));
}

MegaInt EnemiesMan::EnemyHealthAtLevel(int level) {
    return MegaInt::PowerMult(MegaInt(BalanceVars::enmHealth_Base), BalanceVars::enmHealth_Pow,
                              level);
}

void EnemiesMan::SetDamagePerPlayerBullet() {
    const OtherData& data = DataMan::Data();
    const float dmgPercent = ShipUpgradeMan::DmgPercent();
    // Without a level manager the share taken from the maximum health is simply zero.
    const MegaInt maxHealth = LevelMan::instance ? LevelMan::instance->MaxHealth() : MegaInt(0);
    // A faster weapon spreads the same damage over more bullets.
    const WeaponMan* weapon = wMan ? wMan.Get() : WeaponMan::instance;
    const float fireRate = weapon ? weapon->FireRate() : 1.0f;
    // The ship's part of the tick damage, a fixed base and a share of the maximum health are
    // added, then scaled by the ark upgrade. Dividing by the fire rate keeps damage over time
    // level: at rate 2 each bullet carries half.
    damagePerPlayerBullet =
        (data.damagePerTick * MegaInt(dmgPercent) + MegaInt(BalanceVars::playerShip_DamBase) +
         maxHealth / MegaInt(BalanceVars::playerShip_DamHealthMult)) *
        MegaInt(ArkUpgradeMan::ArkUpgrades[0]) / MegaInt(fireRate);
}

// --- A level ---------------------------------------------------------------------------

void EnemiesMan::NewLevel() {
    const engine::TimedStep timed("level start");
    StartCoroutine(NewLevelSignalCroute());
    // The between-levels coroutine cleared this just before; setting it again lets SpawnStep work
    // and EnemyKilled end the level.
    spawning = true;
    LevelMan* lm = LevelMan::instance;
    if (lm) lm->SetInLevel(true);
    if (UIMan* ui = uiMan.Get()) ui->StartLevel();
    const int level = lm ? lm->Level() : DataMan::Data().currentLevel;
    engine::Random::InitState(level);
    currLvTotal = GetEnemyCount(level);
    currLvSpawned = 0;
    currLvSlain = 0;
    // SpawnStep counts down before it tests, so 0 becomes -1 and the first tick already spawns.
    spawnTimer = 0;
    UpdateCounter();
    // Marks a mini-boss for every newBossLevel-th level: an interval of 10 gives levels 10, 20 and
    // so on. Level 0 is left out because 0 is a multiple of anything. The interval must not be
    // zero.
    spawnBoss = level > 0 && level % newBossLevel == 0;
    if (TipsManager::instance) TipsManager::instance->FadeTip();
}

// Raises the screen effect over 0.3, waits 0.4 seconds and lets it return, alongside the level
// start, which does not wait for it.
engine::Routine EnemiesMan::NewLevelSignalCroute() {
    PlayEffect(beconSound, engine::Random::Range(0.9f, 1.1f), engine::Random::Range(0.5f, 0.7f));
    if (PostPosMan::instance) PostPosMan::instance->SetValue(PostPosMan::cab, 0.6f, 0.3f);
    co_await engine::WaitSeconds(0.4f);
    if (PostPosMan::instance) PostPosMan::instance->SetDefault(PostPosMan::cab, 0.9f);
}

void EnemiesMan::SpawnStep() {
    if (!spawning) return;
    spawnTimer -= 1;
    // A delay of 3 spawns on the fourth tick, when the timer reaches -1. Once the total is reached
    // nothing more comes, but `spawning` stays true so that the last kill can end the level.
    if (spawnTimer >= 0 || currLvSpawned >= currLvTotal) return;

    if (StoryBossDue()) {
        SpawnBossEnemy();
        // The story boss replaces the rest of the wave. With the flag cleared, SpawnStep stops and
        // EnemyKilled does not end this level through its own check.
        spawning = false;
        return;
    }

    // Seeded with whole seconds of game time, so two steps within the same second draw from the
    // same sequence.
    engine::Random::InitState(static_cast<std::int32_t>(engine::Time::time));
    if (engine::Random::Range(0.0f, 1.0f) < BalanceVars::enmSpawn_OtherEnemySpawnChance)
        SpawnOtherEnemy();
    // The upper bound is excluded, so this is one or two ships; the loop condition keeps the
    // second from passing the total.
    const int n = engine::Random::Range(1, 3);
    for (int i = 0; i < n && currLvSpawned < currLvTotal; ++i) {
        // The mini-boss comes once more than half the ships are out: with a total of 10, the ratio
        // is 0.5 after five ships and 0.6 after six, so the seventh is the boss. Clearing
        // spawnBoss makes it the only one.
        const bool makeBoss =
            spawnBoss && static_cast<float>(currLvSpawned) / static_cast<float>(currLvTotal) > 0.5f;
        if (makeBoss) spawnBoss = false;
        SpawnEnemy(makeBoss, i + 1);
        // Counted even when SpawnEnemy could not build a ship, so a failed assembly cannot keep
        // the level from finishing.
        ++currLvSpawned;
    }
    spawnTimer = SpawnDelay(engine::Random::Range(BalanceVars::enmSpawn_TimerLowEnd,
                                                  BalanceVars::enmSpawn_TimerHighEnd),
                            static_cast<int>(enemiesList.size()), currLvTotal);
    UpdateCounter();
}

void EnemiesMan::SpawnPlacement(engine::Vec3& position, engine::Quat& rotation) const {
    // The random direction is three-dimensional and its depth is dropped, so 25 is the largest
    // distance: (0.6, 0, 0.8) lands 15 units out. The ship faces back towards the centre.
    const engine::Vec3 d = engine::Normalized(TovikLibrary::RandomVec3(180.0f));
    position =
        transform().TransformPoint(engine::Vec3{d.x * kSpawnRadius, d.y * kSpawnRadius, 0.0f});
    rotation =
        engine::LookRotation(engine::Vec3{-d.x, -d.y, 0.0f}, engine::Vec3{0.0f, 0.0f, -1.0f});
}

void EnemiesMan::SpawnEnemy(bool makeBoss, int randomInt) {
    const int current =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    // A boss sits a fixed number of levels above the current one. Other ships vary from 4 below to
    // 1 above, so level 20 gives 16 to 21, and the max keeps early levels from going below 0.
    const int shipLevel = makeBoss ? current + BalanceVars::enmHealth_BossLevel
                                   : std::max(current + engine::Random::Range(-4, 2), 0);
    engine::Vec3 position;
    engine::Quat rotation;
    SpawnPlacement(position, rotation);

    const int planet = DataMan::instance ? DataMan::instance->planetData.planetLevel : 0;
    const AssembledShip ship =
        AssembleShip(scene(), ShipPartTables{cockpits, wings, tails}, this, shipLevel, planet,
                     makeBoss, randomInt, position, rotation, &transform());
    if (!ship.cockpit) return;
    if (makeBoss)
        if (engine::Text* t = bossNameText.Get()) t->text = ship.name;
    ChangeEnemyMat(*ship.cockpit, shipLevel, false);
    if (makeBoss) ship.cockpit->gameObject().layer = kBossLayer;
    // Only ships in this list count as `alive` for the spawn delay.
    enemiesList.emplace_back(ship.cockpit);
}

// These extras are not part of the level's total or its counter, but they go into their own list,
// which must also be empty before the level can end.
void EnemiesMan::SpawnOtherEnemy() {
    if (otherEnemies.empty()) return;
    engine::Vec3 position;
    engine::Quat rotation;
    SpawnPlacement(position, rotation);
    const engine::Prefab& t = otherEnemies[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(otherEnemies.size())))];
    engine::GameObject& o = scene().Instantiate(t, position, rotation, &transform());
    Enemy* enemy = o.GetComponent<Enemy>();
    // A prefab without an Enemy component could never be reported killed, so its object is removed
    // instead of being left on the field.
    if (!enemy) {
        scene().Destroy(o);
        return;
    }
    enemy->EnemiesManInstance = this;
    const int level =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    enemy->CustomAwake(level, engine::Random::Range(0.7f, 1.0f), false);
    otherEnemiesList.emplace_back(enemy);
}

bool EnemiesMan::StoryBossDue() const {
    const int boss = DataMan::Data().currentBossLevel;
    if (boss <= 0 || bossEnemies.empty()) return false;
    // Boss levels count from 1: level 1 takes entry 0, and a level beyond the table takes the last
    // entry. SpawnBossEnemy uses the same rule, so the entry tested here is the one it creates.
    const int index = std::clamp(boss - 1, 0, static_cast<int>(bossEnemies.size()) - 1);
    return static_cast<bool>(bossEnemies[static_cast<std::size_t>(index)]);
}

void EnemiesMan::SpawnBossEnemy() {
    const int index = std::clamp(DataMan::Data().currentBossLevel - 1, 0,
                                 static_cast<int>(bossEnemies.size()) - 1);
    // Always enters from the same point, 25 units up in this object's own space, unlike the random
    // placement of other enemies.
    const engine::Vec3 position =
        transform().TransformPoint(engine::Vec3{0.0f, kSpawnRadius, 0.0f});
    const engine::Quat rotation = engine::LookRotation(-position, engine::Vec3{0.0f, 0.0f, -1.0f});
    engine::GameObject& o = scene().Instantiate(bossEnemies[static_cast<std::size_t>(index)],
                                                position, rotation, &transform());
    Enemy* boss = o.GetComponent<Enemy>();
    if (!boss) {
        scene().Destroy(o);
        return;
    }
    boss->EnemiesManInstance = this;
    const int level =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    boss->CustomAwake(level, 1.0f, true);
    if (engine::Text* t = bossNameText.Get()) t->text = boss->GetName(0);
    boss->GenerateCollider(true);
    // Kept with the extras, so the main list and the spawn delay that counts it are unaffected.
    otherEnemiesList.emplace_back(boss);
}

void EnemiesMan::ChangeEnemyMat(Enemy& e, int level, bool levelAsIndex) {
    if (enemyTextures.empty()) return;
    const int last = static_cast<int>(enemyTextures.size()) - 1;
    // The skins repeat every ten levels. With 11 textures, level 13 gives 0.3 of the way from 0 to
    // 10, which is index 3, and level 20 starts again at 0. With levelAsIndex the level is the
    // index itself, clamped to the table.
    const float cycle = std::fmod(static_cast<float>(level) / 10.0f, 1.0f);
    const int index =
        levelAsIndex
            ? std::clamp(level, 0, last)
            : std::clamp(RoundEven(engine::Lerp(0.0f, static_cast<float>(last), cycle)), 0, last);
    const engine::TexturePtr& skin = enemyTextures[static_cast<std::size_t>(index)];
    // The `true` includes inactive children. Parts tagged "Effect" keep their own look.
    for (engine::Renderer* r : e.gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetMainTexture(skin);
}

void EnemiesMan::SpawnAugmentOrb(engine::Vec3 pos) {
    WeaponMan* weapon = wMan.Get();
    // Checked before the random pick, which needs at least one augment to choose from.
    if (!augmentOrbPrefab || !weapon || weapon->bulletAugments.empty()) return;
    const int a = engine::Random::Range(0, static_cast<int>(weapon->bulletAugments.size()));
    engine::GameObject& o =
        scene().Instantiate(augmentOrbPrefab, pos, engine::kIdentity, &transform());
    auto* orb = o.GetComponent<AugmentOrb>();
    if (!orb) return;
    orb->augIndex = a;
    orb->wMan = weapon;
    // Augment 0 wears texture 4, augment 1 texture 5 and so on; an orb past the end of the table
    // keeps the prefab's own skin.
    const auto skin = static_cast<std::size_t>(a + 4);
    if (skin < enemyTextures.size())
        for (engine::Renderer* r : o.GetComponentsInChildren<engine::Renderer>())
            if (!r->gameObject().CompareTag("Effect"))
                r->GetMaterial().SetMainTexture(enemyTextures[skin]);
}

// --- Kills and the end of a level ---------------------------------------------------------------

void EnemiesMan::PruneLists() {
    std::erase_if(enemiesList, Gone);
    std::erase_if(otherEnemiesList, Gone);
}

void EnemiesMan::EnemyKilled(bool mainEnemy) {
    if (mainEnemy) {
        ++currLvSlain;
        PlayStatistics::Count(DataMan::Data().statistics.enemiesDestroyed);
    }
    PruneLists();
    // Pruning comes first so the enemy just killed no longer counts. The last test keeps late
    // kills, after a failure or during the fades, from winning a level that is already over.
    if (currLvSpawned >= currLvTotal && enemiesList.empty() && otherEnemiesList.empty() && spawning)
        EndLevel();
    UpdateCounter();
}

void EnemiesMan::UpdateCounter() {
    if (engine::Text* t = enemyText.Get())
        t->text = std::to_string(currLvSlain) + " / " + std::to_string(currLvTotal);
}

void EnemiesMan::EndLevel() {
    if (LevelMan::instance) LevelMan::instance->LevelWin();
    // The story check can force a pause here; if it returns false, the player's hold switch
    // decides whether the next level follows.
    const bool holdForStory = LevelEndMan::instance && LevelEndMan::instance->LevelWinCheck(true);
    StartBetweenLevels(true, "Level Cleared", 0.0f, false, holdForStory);
    FadeBossBar(false);
    // Only requests the save, which is written at the end of the frame and so includes the rewards
    // of the win.
    if (DataMan::instance) DataMan::instance->Save("Level won");
}

void EnemiesMan::FailLevel() {
    // The text stays for 5 seconds plus the usual 0.3, and a lost level always ends in the held
    // state.
    StartBetweenLevels(true, "Level Failed", 5.0f, false, true);
    spawning = false;
}

// --- Between levels ---------------------------------------------------------------------------

void EnemiesMan::StartBetweenLevels(bool showEndText, std::string endText, float textWait,
                                    bool forceNextLevel, bool forceNoLevel) {
    // One sequence at a time: a newer one (a death during the fade into a level) decides.
    StopCoroutine(betweenLevels_);
    betweenLevels_ = StartCoroutine(BetweenLevelsCroute(showEndText, std::move(endText), textWait,
                                                        forceNextLevel, forceNoLevel));
}

// The text is taken by value because the coroutine outlives the caller's string across its waits.
engine::Routine EnemiesMan::BetweenLevelsCroute(bool showEndText, std::string endText,
                                                float textWait, bool forceNextLevel,
                                                bool forceNoLevel) {
    // forceNoLevel wins over forceNextLevel, and the hold switch counts only when neither is set.
    const bool hold = forceNoLevel ? true : forceNextLevel ? false : holdNextLevel_;
    spawnTimer = 1;
    // No ship may arrive during the fades; NewLevel turns spawning on again if a level follows.
    spawning = false;
    if (engine::CanvasGroup* next = nextBtnCGrp.Get()) next->SetInteractable(false);
    if (PowerupMan* powers = powerupMan.Get()) powers->FadeCanvas(false);

    auto fadeStep = [](const engine::Ref<engine::CanvasGroup>& g, float sign) {
        if (engine::CanvasGroup* c = g.Get())
            c->SetAlpha(c->Alpha() + sign * engine::Time::deltaTime / kFadeTime);
    };
    auto above = [](const engine::Ref<engine::CanvasGroup>& g, float v) {
        return g && g->Alpha() > v;
    };

    // Each frame takes deltaTime / 0.4 off both groups, so a full fade lasts 0.4 seconds. A
    // missing group counts as already faded, which keeps the loop from running for ever.
    while (above(enemyTextCGrp, 0.0f) || above(nextBtnCGrp, 0.0f)) {
        fadeStep(enemyTextCGrp, -1.0f);
        fadeStep(nextBtnCGrp, -1.0f);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(kStepPause);

    if (showEndText) {
        if (engine::Text* t = levelEndText.Get()) t->text = endText;
        while (levelCompleteCGrp && levelCompleteCGrp->Alpha() < 1.0f) {
            fadeStep(levelCompleteCGrp, 1.0f);
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(textWait + 0.3f);
        while (above(levelCompleteCGrp, 0.0f)) {
            fadeStep(levelCompleteCGrp, -1.0f);
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(kStepPause);
    }

    if (hold) {
        if (UIMan* ui = uiMan.Get()) ui->ViewReset();
    } else {
        NewLevel();
        if (PowerupMan* powers = powerupMan.Get()) powers->FadeCanvas(true);
    }

    // Exactly one of the two groups comes back: the button when the game is held, the kill counter
    // when a level runs.
    const engine::Ref<engine::CanvasGroup> shown = hold ? nextBtnCGrp : enemyTextCGrp;
    if (engine::CanvasGroup* next = nextBtnCGrp.Get()) next->gameObject().SetActive(hold);
    float t = 0.0f;
    while (shown && t < kFadeTime) {
        t += engine::Time::deltaTime;
        shown->SetAlpha(shown->Alpha() + t / kFadeTime);
        co_await engine::NextFrame();
    }
    // Ends at exactly full opacity whatever the frame times were.
    if (shown) shown->SetAlpha(1.0f);
    if (engine::CanvasGroup* next = nextBtnCGrp.Get()) {
        next->SetInteractable(hold);
        next->SetBlocksRaycasts(hold);
    }
    // The menu is open only while the game is held between levels.
    SetCanClickMenu(hold);
}

// --- Field clearing ---------------------------------------------------------------------------

void EnemiesMan::DestroyAllEnemies(bool credit, float waitTime) {
    StartCoroutine(DestroyAllEnemiesCroute(credit, waitTime));
}

engine::Routine EnemiesMan::DestroyAllEnemiesCroute(bool credit, float waitTime) {
    while (!freeCrouteDestroy) co_await engine::NextFrame();
    // Claims the field for this run; a second call waits in the loop above until the flag is set
    // again, so two clearings never overlap.
    freeCrouteDestroy = false;
    if (LevelMan::instance) LevelMan::instance->invulnerable = true;
    // Without credit the wave stops as well; with credit, ships go on arriving during the
    // clearing.
    if (!credit) {
        spawning = false;
        spawnTimer = 50;
    }
    for (float waited = 0.0f; waited < waitTime; waited += engine::Time::deltaTime)
        co_await engine::NextFrame();

    if (engine::ParticleSystem* p = explodeParticle.Get()) p->Play();
    PlayEffect(explodeSound, engine::Random::Range(0.8f, 1.2f));

    // A copy is used because the real lists can change during the waits below, through PruneLists
    // or new spawns. Enemies that arrive later are not part of this clearing.
    std::vector<engine::Ref<Enemy>> snapshot = otherEnemiesList;
    snapshot.insert(snapshot.end(), enemiesList.begin(), enemiesList.end());
    std::erase_if(snapshot, Gone);
    const std::size_t rounds = snapshot.size();
    const MegaInt blast =
        DataMan::Data().damagePerTick * MegaInt(BalanceVars::powerDptMult_Gamma) + MegaInt(2000);
    // One random enemy is hit per round, with as many rounds as there were enemies at the start.
    // Three enemies get at most three blasts, so one that survives can be hit again but cannot
    // keep the loop going.
    for (std::size_t i = 0; i < rounds && !snapshot.empty(); ++i) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(snapshot.size())));
        if (Enemy* e = snapshot[pick].Get()) {
            if (credit)
                e->TakeDamage(blast);
            else
                e->DestroyEffect(false);
        }
        // The random pause of up to half a second spreads the explosions out; enemies that died
        // meanwhile are dropped before the next pick.
        co_await engine::WaitSeconds(engine::Random::Range(0.0f, 0.5f));
        std::erase_if(snapshot, Gone);
    }
    PruneLists();
    // Frees the next waiting call, and the player can be hurt again from here on.
    freeCrouteDestroy = true;
    if (LevelMan::instance) LevelMan::instance->invulnerable = false;
}

// --- The boss bar ---------------------------------------------------------------------------

void EnemiesMan::FadeBossBar(bool active) {
    StartCoroutine(FadeBossBarCroute(active));
}

engine::Routine EnemiesMan::FadeBossBarCroute(bool active) {
    while (fadeBossBarRunning_) co_await engine::NextFrame();
    // Fades take turns: a fade-out asked for during a fade-in waits for it, so the two never pull
    // the alpha in opposite directions.
    fadeBossBarRunning_ = true;
    const float target = active ? 1.0f : 0.0f;
    while (engine::CanvasGroup* g = bossBarCGrp.Get()) {
        if (g->Alpha() == target) break;
        // Half the frame time per frame means a full fade takes two seconds. The min and max stop
        // exactly on the target, which the equality test above relies on to end the loop.
        const float step = engine::Time::deltaTime * 0.5f;
        g->SetAlpha(active ? std::min(target, g->Alpha() + step)
                           : std::max(target, g->Alpha() - step));
        co_await engine::NextFrame();
    }
    fadeBossBarRunning_ = false;
}

}  // namespace game
