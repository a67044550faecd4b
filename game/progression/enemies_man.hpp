#pragma once
// EnemiesMan runs the levels: it starts a level, draws how many enemies it has, spawns
// them on the game tick (ships assembled from a cockpit, a wing and a tail, now and then
// another kind, a mini-boss on every fifth level, a story boss on story levels), keeps
// the registry of living enemies and the count of slain ones, ends the level when all are
// gone and runs the interface between levels (cleared or failed banner, hold switch,
// next-level button). It also works out the damage of one player bullet and the health of
// an enemy at a level, clears the whole field, fades the boss bar and drops augment orbs.
//
// The enemies reach it through `instance` (or the `EnemiesManInstance` the spawner gives
// them): `EnemyKilled`, `EndLevel`, `FadeBossBar`, `ChangeEnemyMat`, `SpawnAugmentOrb`,
// `bossHealthBar`, `damagePerPlayerBullet`, `reactorAttack`, `enmDistRange` and the shared
// effect templates and sound names below.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/core/play_field.hpp"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Enemy;
class PowerupMan;
class TemporaryMessage;
class UIBar;
class UIMan;
class WeaponMan;

class EnemiesMan : public engine::Component {
public:
    static inline EnemiesMan* instance = nullptr;

    // A mini-boss comes on every level that is a positive multiple of this.
    static constexpr int newBossLevel = 5;

    // --- The registry of the running level.
    std::vector<engine::Ref<Enemy>> enemiesList;       // ordinary ships alive (mini-boss included)
    std::vector<engine::Ref<Enemy>> otherEnemiesList;  // the other kind and the story boss
    int spawnTimer = 0;                                // ticks until the next spawn
    bool spawning = false;                             // the level spawns and can end by kills
    int currLvSpawned = 0, currLvTotal = 0, currLvSlain = 0;
    bool spawnBoss = false;         // a mini-boss is still due in this level
    bool freeCrouteDestroy = true;  // no field clearing is running

    // --- Templates (scene data). Parts are ordered from weakest to strongest; the story
    // bosses in the order the story calls them.
    std::vector<engine::Prefab> cockpits, wings, tails;
    std::vector<engine::Prefab> otherEnemies;
    std::vector<engine::Prefab> bossEnemies;
    // Enemy skins; entries from index 4 on double as augment-orb skins.
    std::vector<engine::TexturePtr> enemyTextures;

    // --- Shared with the enemies themselves: effects, debris, sounds (by their name in
    // the game's sound library) and loot.
    engine::Prefab spawnEffectParticle, destroyEffectParticle;
    std::vector<engine::Prefab> destroyEffectModelsAsteroid;
    std::vector<std::string> destroyEffectSounds, destroyBossEffectSounds;
    std::string audInvinOn, audInvinOff;
    std::string coinSound, mineralSound;
    engine::Prefab coinPrefab, powerPrefab, mineralPrefab, augmentOrbPrefab;
    engine::Ref<WeaponMan> wMan;  // the fleet's weapon, found when enabled

    // Every damage an enemy takes is multiplied by this (the reactor slider sets it).
    float reactorAttack = 1.0f;
    // Damage of one player bullet (SetDamagePerPlayerBullet).
    MegaInt damagePerPlayerBullet;
    // Orbit distance range of the enemies: ships pick their distance in [x × y, y]. It is
    // the same on every screen; the camera fits its view to it.
    engine::Vec2 enmDistRange{kNearestOrbit / kFarthestOrbit, kFarthestOrbit};

    // --- The between-levels interface (scene references).
    engine::Ref<UIMan> uiMan;
    engine::Ref<TemporaryMessage> tmpMess;
    engine::Ref<PowerupMan> powerupMan;   // its bar shows only during a level
    engine::Ref<engine::Text> enemyText;  // "slain / total"
    engine::Ref<engine::CanvasGroup> enemyTextCGrp;
    engine::Ref<engine::CanvasGroup> nextBtnCGrp;
    engine::Ref<engine::CanvasGroup> levelCompleteCGrp;
    engine::Ref<engine::Text> levelEndText;  // "Level Cleared" or "Level Failed"
    // The hold switch's icon: iconPause while holding, iconPlay otherwise.
    engine::Ref<engine::Image> holdLevelImage;
    char32_t iconPlay = U'\u25B6';
    char32_t iconPause = U'\u2016';
    engine::Ref<UIBar> bossHealthBar;
    engine::Ref<engine::CanvasGroup> bossBarCGrp;
    engine::Ref<engine::Text> bossNameText;
    engine::Ref<engine::ParticleSystem> explodeParticle;  // field clearing
    std::string explodeSound = "field_clear_blast";
    std::string beconSound = "level_beacon";  // the new-level signal

    // --- Operations.
    bool HoldNextLevel() const { return holdNextLevel_; }
    void SetHoldNextLevel(bool hold);
    void BtnSwitchHoldNextLevel();
    void BtnNextLeve();
    // Every enemy reports its death; `mainEnemy` counts it as one of the level's slain.
    void EnemyKilled(bool mainEnemy);
    void EndLevel();
    // The planet died: the running level is given up.
    void FailLevel();
    // Removes every enemy after `waitTime` seconds, paying for them only when `credit`.
    // One clearing at a time: a second waits for the first.
    void DestroyAllEnemies(bool credit, float waitTime);
    void SetDamagePerPlayerBullet();
    // 54 × 1.53^level.
    static MegaInt EnemyHealthAtLevel(int level);
    // Skins every renderer of `e` not tagged "Effect": by `level` as a table index, or
    // cycling through the table every ten levels.
    void ChangeEnemyMat(Enemy& e, int level, bool levelAsIndex);
    void SpawnAugmentOrb(engine::Vec3 pos);
    // The next level belongs to a story boss whose template the spawner holds.
    bool StoryBossDue() const;
    // Fades the boss health bar in or out over two seconds (one fade at a time).
    void FadeBossBar(bool active);
    bool FadeBossBarCrouteRunning() const { return fadeBossBarRunning_; }

    // --- The numbers of a level.
    // Enemies of a level, drawn from the generator seeded with the level: always the same.
    static int GetEnemyCount(int level);
    // Ticks to the next spawn from the drawn factor in [110, 250], the ships alive and the
    // level's total: the more ships alive, the longer the pause.
    static int SpawnDelay(float factor, int alive, int total);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void NewLevel();
    void SpawnStep();
    void SpawnEnemy(bool makeBoss, int randomInt);
    void SpawnOtherEnemy();
    void SpawnBossEnemy();
    // A spot on the spawn ring, facing the planet.
    void SpawnPlacement(engine::Vec3& position, engine::Quat& rotation) const;
    void UpdateCounter();
    void PruneLists();
    void StartBetweenLevels(bool showEndText, std::string endText, float textWait,
                            bool forceNextLevel, bool forceNoLevel);
    engine::Routine BetweenLevelsCroute(bool showEndText, std::string endText, float textWait,
                                        bool forceNextLevel, bool forceNoLevel);
    engine::Routine NewLevelSignalCroute();
    engine::Routine DestroyAllEnemiesCroute(bool credit, float waitTime);
    engine::Routine FadeBossBarCroute(bool active);
    void SetCanClickMenu(bool on);

    bool holdNextLevel_ = true;
    bool fadeBossBarRunning_ = false;
    engine::RoutineHandle betweenLevels_;
    engine::EventToken tickToken_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
