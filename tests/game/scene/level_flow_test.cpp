// The level flow in the main scene, headless: the game opens between levels with the
// next-level button, ten levels are played by shooting every enemy down through
// TakeDamage (each kill paying half its health and its coins), the hold switch lets levels follow
// one another, the planet's death clears the field without pay and restores the planet, and the
// layers meet as the game needs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/scenes.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shell/ui_man.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class LevelFlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("halcyra-flow-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = folder_.string();
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app_ = std::make_unique<engine::App>(o);
        ASSERT_TRUE(app_->Init());
        app_->AddSubsystem<engine::Physics>();
        app_->AddSubsystem<engine::AudioSystem>();
        engine::AddInterface(*app_);
        RegisterScenes(*app_);
        app_->LoadScene(kMainScene);
        Seconds(2.0f);   // the opening sequence settles between levels
        ReadSpeeches();  // the landing's story
    }
    // Taps through the speeches the dialogue box is showing or holding.
    void ReadSpeeches() {
        TextBoxMan& box = *TextBoxMan::instance;
        RunUntil(
            [&] {
                if (box.AcceptsTaps()) box.SetSpeechNext();
                return !box.speechInProgress && box.WaitingCount() == 0;
            },
            60.0f);
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(folder_);
    }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) app_->Frame(kFrame);
    }
    // Runs frames until `done` holds or `limit` seconds have passed.
    template <typename Done>
    bool RunUntil(Done done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            app_->Frame(kFrame);
        }
        return done();
    }

    template <typename T>
    T& At(const char* path) {
        engine::GameObject* o = app_->scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<T>();
    }
    engine::Button& NextButton() {
        return At<engine::Button>("HudCanvas/HUD/LevelStuff/NextLevel/BtnNextLevel");
    }
    engine::CanvasGroup& NextGroup() {
        return At<engine::CanvasGroup>("HudCanvas/HUD/LevelStuff/NextLevel");
    }
    engine::CanvasGroup& CounterGroup() {
        return At<engine::CanvasGroup>("HudCanvas/HUD/LevelStuff/EnemyCounter");
    }
    std::string Counter() {
        return At<engine::Text>("HudCanvas/HUD/LevelStuff/EnemyCounter/Plate/Count").text;
    }
    std::string Banner() { return At<engine::Text>("HudCanvas/LevelEnd/Ribbon/Text").text; }
    float BannerAlpha() { return At<engine::CanvasGroup>("HudCanvas/LevelEnd").Alpha(); }

    EnemiesMan& spawner() { return *EnemiesMan::instance; }
    LevelMan& level() { return *LevelMan::instance; }

    // Shoots down every enemy on the field; returns what the kills paid.
    // What the kills pay: half of each enemy's health at once, and the value of every coin
    // its wreck drops once the coin reaches the planet.
    float KillAll() {
        float paid = 0.0f;
        std::vector<engine::Ref<Enemy>> all = spawner().enemiesList;
        all.insert(all.end(), spawner().otherEnemiesList.begin(), spawner().otherEnemiesList.end());
        const std::vector<engine::Transform*>& drops = LevelMan::PickupHolder->Children();
        for (const auto& e : all) {
            if (!e || !e->alive) continue;
            const float half = (e->maxHealth / MegaInt(2)).ToFloat();
            const std::size_t before = drops.size();
            e->TakeDamage(e->health);
            if (e->alive) continue;
            paid += half;
            for (std::size_t i = before; i < drops.size(); ++i)
                if (const auto* coin = drops[i]->gameObject().GetComponent<PickupCoin>())
                    paid += coin->coinValue.ToFloat();
        }
        return paid;
    }

    // Every coin dropped so far has reached the planet.
    static bool AllCoinsIn() {
        for (const engine::Transform* t : LevelMan::PickupHolder->Children())
            if (const auto* coin = t->gameObject().GetComponent<PickupCoin>();
                coin && !coin->Collected())
                return false;
        return true;
    }

    // The save on disk, once the writer has written everything asked for so far.
    SaveData SavedGame() const {
        if (DataMan::instance) DataMan::instance->WaitForSaves();
        return SaveFile(folder_).Load(FreshSaveData(FreshGameSettings{}, engine::Time::Now())).data;
    }

    fs::path folder_;
    std::unique_ptr<engine::App> app_;
};

TEST_F(LevelFlowTest, TheGameOpensBetweenLevelsWithTheNextButton) {
    EXPECT_FALSE(level().InLevel());
    EXPECT_FALSE(spawner().spawning);
    EXPECT_FLOAT_EQ(NextGroup().Alpha(), 1.0f);
    EXPECT_TRUE(NextGroup().Interactable());
    EXPECT_FLOAT_EQ(CounterGroup().Alpha(), 0.0f);
    EXPECT_TRUE(UIMan::instance->canClickMenu);
    EXPECT_TRUE(UIMan::instance->ViewIsReset());
    EXPECT_EQ(level().Health(), level().MaxHealth()) << "a fresh planet at full health";
    EXPECT_FLOAT_EQ(At<UIBar>("HudCanvas/HUD/Status/HealthBar").BarValue(), 1.0f);
    EXPECT_EQ(At<engine::Image>("HudCanvas/HUD/InLevelScreen/HoldPlate/BtnHoldLevel/Icon").icon,
              spawner().iconPause)
        << "a fresh game holds at each level's end";
}

TEST_F(LevelFlowTest, TheAutopilotSwitchIsSavedAndRestored) {
    ASSERT_NE(UIMan::instance, nullptr);
    EXPECT_FALSE(UIMan::instance->AutoFire()) << "a new game starts without the autopilot";
    for (const bool on : {true, false}) {
        UIMan::instance->SetAutoFire(on);
        DataMan::instance->Save("test");
        app_->LoadScene(kMainScene);
        Seconds(1.0f);
        EXPECT_EQ(UIMan::instance->AutoFire(), on);
    }
}

TEST_F(LevelFlowTest, TenLevelsArePlayedByShootingEveryEnemyDown) {
    float expectedMoney = 0.0f;
    for (int played = 0; played < 10; ++played) {
        ASSERT_TRUE(RunUntil([&] { return NextButton().IsInteractable(); }, 20.0f))
            << "level " << played;
        NextButton().OnSubmit();
        EXPECT_FALSE(UIMan::instance->canClickMenu) << "no menus while a level starts";
        ASSERT_TRUE(RunUntil([&] { return spawner().spawning; }, 5.0f));
        EXPECT_TRUE(level().InLevel());
        const int total = spawner().currLvTotal;
        EXPECT_EQ(total, EnemiesMan::GetEnemyCount(played));
        EXPECT_EQ(Counter(), "0 / " + std::to_string(total));

        // Every ship is shot down as soon as it is on the field.
        bool counted = true;
        const bool won = RunUntil(
            [&] {
                expectedMoney += KillAll();
                counted = counted && Counter() == std::to_string(spawner().currLvSlain) + " / " +
                                                      std::to_string(total);
                return level().Level() == played + 1;
            },
            120.0f);
        ASSERT_TRUE(won) << "level " << played << " ends once its " << total << " enemies are down";
        EXPECT_TRUE(counted) << "the counter follows the kills";
        EXPECT_EQ(spawner().currLvSlain, total);
        EXPECT_FALSE(level().InLevel());
        ASSERT_TRUE(RunUntil([&] { return BannerAlpha() == 1.0f; }, 3.0f));
        EXPECT_EQ(Banner(), "Level Cleared");

        const SaveData saved = SavedGame();
        EXPECT_EQ(saved.otherData.currentLevel, played + 1) << "saved when the level was won";
        ASSERT_TRUE(RunUntil(AllCoinsIn, 4.5f)) << "the last wrecks' coins fly in";
        EXPECT_NEAR(level().Money().ToFloat(), expectedMoney, expectedMoney * 1e-5f)
            << "level " << played;
    }
    EXPECT_EQ(level().Level(), 10);
    EXPECT_GE(engine::Log::Count("saving - Level won"), 1u);
    EXPECT_GT(level().CitizensAwait(), MegaInt(0)) << "every income brings settlers";
}

TEST_F(LevelFlowTest, WithTheHoldSwitchOffLevelsFollowOneAnother) {
    engine::Button& hold = At<engine::Button>("HudCanvas/HUD/InLevelScreen/HoldPlate/BtnHoldLevel");
    hold.OnSubmit();
    EXPECT_FALSE(spawner().HoldNextLevel());
    EXPECT_EQ(At<engine::Image>("HudCanvas/HUD/InLevelScreen/HoldPlate/BtnHoldLevel/Icon").icon,
              spawner().iconPlay);
    EXPECT_EQ(At<engine::Text>("HudCanvas/TemporaryMessage/Backdrop/Text").text,
              "Game will continue on level end");

    // From level 1, whose win tells no story (a story holds the game whatever the switch).
    DataMan::Data().currentLevel = 1;
    NextButton().OnSubmit();
    ASSERT_TRUE(RunUntil([&] { return spawner().spawning; }, 5.0f));
    ASSERT_TRUE(RunUntil(
        [&] {
            KillAll();
            return level().Level() == 2;
        },
        120.0f));
    EXPECT_FALSE(SavedGame().HoldNextLevel) << "the won level's save keeps the switch";
    // After the banner the next level starts by itself; the button stays away.
    ASSERT_TRUE(RunUntil([&] { return spawner().spawning; }, 5.0f));
    Seconds(1.0f);  // the counter fades in, the in-level screen takes its controls
    EXPECT_TRUE(level().InLevel());
    EXPECT_FALSE(NextGroup().gameObject().ActiveSelf());
    EXPECT_FALSE(UIMan::instance->canClickMenu);
    EXPECT_FLOAT_EQ(CounterGroup().Alpha(), 1.0f);

    hold.OnSubmit();
    EXPECT_TRUE(spawner().HoldNextLevel());
    EXPECT_EQ(At<engine::Text>("HudCanvas/TemporaryMessage/Backdrop/Text").text,
              "Game will pause on level end");
}

TEST_F(LevelFlowTest, ThePlanetsDeathClearsTheFieldWithoutPayAndRestoresIt) {
    level().SetHealth(level().MaxHealth() * MegaInt(0.5f));  // the snapshot the level starts with
    NextButton().OnSubmit();
    ASSERT_TRUE(RunUntil([&] { return spawner().enemiesList.size() >= 2; }, 30.0f));
    const MegaInt money = level().Money();
    const MegaInt snapshot = DataMan::Data().lastHealth;
    const int levelBefore = level().Level();

    level().TakeDmg(level().Health() * MegaInt(2), true);
    EXPECT_FALSE(LevelMan::Alive);
    EXPECT_FALSE(spawner().spawning);
    ASSERT_TRUE(RunUntil([&] { return BannerAlpha() == 1.0f; }, 3.0f));
    EXPECT_EQ(Banner(), "Level Failed");
    // The counters and the menu's edge bars leave together.
    const engine::CanvasGroup& bars = *UIMan::instance->MainButtons;
    EXPECT_EQ(level().mainCG->Alpha(), 0.0f);
    EXPECT_EQ(bars.Alpha(), 0.0f);
    EXPECT_FALSE(bars.Interactable());

    // The field is cleared after 3.5 s, one ship after another, and pays nothing.
    ASSERT_TRUE(RunUntil(
        [&] { return spawner().enemiesList.empty() && spawner().freeCrouteDestroy; }, 12.0f));
    EXPECT_EQ(level().Money(), money);

    // The snapshot is restored once the death speech has been read.
    TextBoxMan& box = *TextBoxMan::instance;
    ASSERT_TRUE(RunUntil([&] { return box.speechInProgress && box.AcceptsTaps(); }, 15.0f));
    EXPECT_EQ(box.currentSpeechText,
              "Planet destroyed by outside forces.\nTransferring to temporal snapshot");
    ASSERT_TRUE(RunUntil(
        [&] {
            if (box.AcceptsTaps()) box.SetSpeechNext();
            return LevelMan::Alive;
        },
        20.0f));
    EXPECT_EQ(level().Health(), snapshot + level().MaxHealth() * MegaInt(0.1f));
    EXPECT_EQ(level().Level(), levelBefore) << "a lost level is played again";
    ASSERT_TRUE(RunUntil([&] { return bars.Alpha() == 1.0f; }, 2.0f));
    EXPECT_TRUE(bars.Interactable());
    EXPECT_TRUE(engine::Log::Contains("saving - level lost"));
    // A failure always holds: the next button is back.
    ASSERT_TRUE(RunUntil([&] { return NextButton().IsInteractable(); }, 10.0f));
    EXPECT_FALSE(level().InLevel());
}

TEST_F(LevelFlowTest, LayersMeetOnlyWhereTheGameNeedsContacts) {
    struct Case {
        int a, b;
        bool meet;
    };
    const Case cases[] = {
        {kLayerPlayerBullets, kLayerEnemies, true},
        {kLayerPlayerBullets, kLayerBosses, true},
        {kLayerEnemies, kLayerPlanetBody, true},
        {kLayerBosses, kLayerShips, true},
        {kLayerEnemyBullets, kLayerPlanetHitZone, true},
        {kLayerStructureProjectiles, kLayerEnemies, true},
        {kLayerPickups, kLayerLootCollector, true},
        {kLayerEnemyBullets, kLayerShips, false},
        {kLayerEnemyBullets, kLayerEnemies, false},
        {kLayerEnemyBullets, kLayerPlanetBody, false},
        {kLayerPlayerBullets, kLayerShips, false},
        {kLayerEnemies, kLayerEnemies, false},
        {kLayerEnemies, kLayerPlanetHitZone, false},
        {kLayerDebris, kLayerEnemies, false},
        {kLayerDebris, kLayerPlanetBody, false},
        {kLayerDebris, kLayerDebris, false},
        {kLayerPlayerBullets, kLayerEnemyBullets, false},
        {kLayerShips, kLayerBoundary, false},
        {kLayerPickups, kLayerBoundary, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Physics::GetLayerCollision(c.a, c.b), c.meet) << c.a << " and " << c.b;
        EXPECT_EQ(engine::Physics::GetLayerCollision(c.b, c.a), c.meet) << "symmetric";
    }
    EXPECT_EQ(app_->scene().Find("Planet/Body")->layer, kLayerPlanetBody);
    EXPECT_EQ(app_->scene().Find("Planet/HitZone")->layer, kLayerPlanetHitZone);
    // What enemy fire aims at: the hit zone, a little above the ground, and the body within it.
    engine::Physics::SyncTransforms();
    const float ground = kHomePlanetRadius;
    for (const engine::Vec3 dir :
         {engine::Vec3{0, 1, 0}, engine::Vec3{-1, 0, 0}, engine::Vec3{0.6f, -0.8f, 0}}) {
        const auto above = engine::Physics::OverlapSphere(dir * (ground + 0.05f), 0.02f,
                                                          1u << kLayerPlanetHitZone);
        ASSERT_EQ(above.size(), 1u);
        EXPECT_EQ(above[0]->gameObject().name, "HitZone");
        EXPECT_TRUE(
            engine::Physics::OverlapSphere(dir * (ground * 1.2f), 0.02f, 1u << kLayerPlanetHitZone)
                .empty());
        EXPECT_TRUE(
            engine::Physics::OverlapSphere(dir * (ground + 0.05f), 0.02f, 1u << kLayerPlanetBody)
                .empty());
        EXPECT_EQ(
            engine::Physics::OverlapSphere(dir * (ground - 0.05f), 0.02f, 1u << kLayerPlanetBody)
                .size(),
            1u);
    }
}

TEST_F(LevelFlowTest, TheMiniBossShowsItsNameAndHealthBar) {
    level().SetLevel(5);
    NextButton().OnSubmit();
    engine::CanvasGroup& bar = At<engine::CanvasGroup>("HudCanvas/HUD/BossBar");
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.0f);
    // Ordinary ships are shot down as they come; the mini-boss is left alone once it is here.
    engine::Ref<Enemy> boss;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& e : std::vector(spawner().enemiesList)) {
                if (!e || !e->alive) continue;
                if (e->isBoss)
                    boss = e;
                else
                    e->TakeDamage(e->health);
            }
            return static_cast<bool>(boss);
        },
        120.0f));
    EXPECT_EQ(At<engine::Text>("HudCanvas/HUD/BossBar/Plate/BossName").text,
              boss->gameObject().name);
    EXPECT_EQ(boss->gameObject().layer, kLayerBosses);
    ASSERT_TRUE(RunUntil([&] { return bar.Alpha() == 1.0f; }, 3.0f))
        << "the bar fades in over two seconds";
    UIBar& health = At<UIBar>("HudCanvas/HUD/BossBar/Plate/Health");
    boss->TakeDamage(boss->health / MegaInt(2));
    EXPECT_NEAR(health.BarValue(), 0.5f, 0.01f);
    boss->TakeDamage(boss->health);
    EXPECT_FLOAT_EQ(health.BarValue(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return bar.Alpha() == 0.0f; }, 3.0f))
        << "and out again with its ship";
}

TEST_F(LevelFlowTest, ShipsBackingOffFromTheOuterOrbitStayInsideTheBoundary) {
    // The farthest a ship goes once in play: its orbit at the top of the range, backed off
    // three units by a flit with a unit of jitter.
    const float outermost = spawner().enmDistRange.y + 3.0f + 1.0f;
    // The home view's half-sizes at the play plane.
    const engine::Camera& camera = *engine::Camera::Main();
    const float halfHeight =
        std::tan(camera.fieldOfView * engine::kDeg2Rad / 2.0f) * CamMan::instance->HomeDistance();
    const float halfWidth = halfHeight * camera.Aspect();
    engine::Physics::SyncTransforms();
    for (const engine::Vec3 dir :
         {engine::Vec3{0, 1, 0}, engine::Vec3{0, -1, 0}, engine::Vec3{1, 0, 0}}) {
        EXPECT_EQ(
            engine::Physics::OverlapSphere(dir * outermost, 0.1f, 1u << kLayerBoundary).size(), 1u)
            << dir.x << ", " << dir.y;
        const float offScreen = 2.0f * (std::abs(dir.x) * halfWidth + std::abs(dir.y) * halfHeight);
        EXPECT_TRUE(
            engine::Physics::OverlapSphere(dir * offScreen, 0.1f, 1u << kLayerBoundary).empty())
            << "twice as far as the screen reaches is outside";
    }
}

}  // namespace
}  // namespace game::testing
