// The four powerups and their manager: using a charge, the charges across won and lost
// levels and the save, and what each kind does to the game while it runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/defences/structure.hpp"
#include "game/loot/bolt_effect.hpp"
#include "powerups_fixture.hpp"

namespace game::testing {
namespace {

// Runs the powerups inside a live scene: a test builds a game with Start, picks a powerup by kind,
// gives it charges and sets it off by key or with Action, then lets frames pass and reads the
// effect on the level, the structures or the enemies. A charge can be used only inside a level, so
// EnterLevel comes before Action. Timed effects are checked a little before and a little after
// their end, so no check hangs on the exact frame. Calling Start again gives a new game, either
// for the next case or to read back a save.
TEST_F(PowerupsTest, AChargeIsUsedOnlyDuringALevelAndOneUseAtATime) {
    struct Case {
        const char* name;
        bool inLevel;
        int charges;
        int uses;  // presses of the powerup's key, a frame apart
        int chargesLeft;
        bool running;
    };
    const Case cases[] = {
        {"in a level", true, 2, 1, 1, true},
        {"again while it runs", true, 2, 2, 1, true},
        {"between levels", false, 2, 1, 2, false},
        {"without a charge", true, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        Start();
        if (c.inLevel) EnterLevel();
        Powerup& bomb = power(kBomb);
        bomb.SetQuant(c.charges);
        // Each press gets a frame of its own, so in the second case the second press meets a bomb
        // already running: two charges, two presses, one charge left.
        for (int i = 0; i < c.uses; ++i) {
            engine::ScriptedInput::TapKey(engine::KeyCode::Alpha3);
            Frame();
        }
        EXPECT_EQ(bomb.Quant(), c.chargesLeft) << c.name;
        EXPECT_EQ(bomb.Active(), c.running) << c.name;
        // Running or empty, the button is dimmed and cannot be pressed.
        const bool usable = !c.running && c.chargesLeft > 0;
        EXPECT_EQ(bomb.btnAction->Interactable(), usable) << c.name;
        EXPECT_FLOAT_EQ(bomb.btnAction->Alpha(), usable ? 1.0f : Powerup::kDimmedAlpha) << c.name;
    }
}

TEST_F(PowerupsTest, PipsShowTheChargesHeld) {
    Start();
    Powerup& buff = power(kBuff);
    // The loop below reads one pip per possible charge, which holds only while maxQuant equals the
    // number of pips.
    ASSERT_EQ(buff.maxQuant, static_cast<int>(buff.QuantImage().size()));
    buff.SetQuant(2);
    for (std::size_t i = 0; i < buff.QuantImage().size(); ++i)
        EXPECT_FLOAT_EQ(buff.QuantImage()[i]->Alpha(), i < 2 ? 1.0f : Powerup::kPipEmptyAlpha)
            << "pip " << i;
    buff.SetQuant(99);
    EXPECT_EQ(buff.Quant(), buff.maxQuant) << "clamped to the pips";
}

TEST_F(PowerupsTest, ALostLevelGivesBackTheChargesOfTheLastWin) {
    struct Case {
        const char* name;
        bool won;
        int expected;
    };
    // Both cases run alike until the last step: a win stores 3 charges, and the next level spends
    // one, leaving 2. A second win stores those 2, while a loss goes back to the stored 3.
    for (const Case c : {Case{"won", true, 2}, Case{"lost", false, 3}}) {
        Start();
        Powerup& bomb = power(kBomb);
        bomb.SetQuant(3);
        EnterLevel();
        level().LevelWin();  // the counts of this win are kept
        EnterLevel();
        bomb.Action();
        ASSERT_EQ(bomb.Quant(), 2) << c.name;
        if (c.won)
            level().LevelWin();
        else
            level().TakeDmg(level().Health() * MegaInt(2), true);
        EXPECT_EQ(bomb.Quant(), c.expected) << c.name;
        // The save record is compared as well as the live count, since a loss that restored only
        // one of them would leave the two out of step.
        EXPECT_EQ(DataMan::Data().powerupQuants[kBomb], c.expected) << c.name;
    }
}

TEST_F(PowerupsTest, ChargesAreSavedAndLoadedAndANewPlanetEmptiesThem) {
    Start();
    // Four different counts, so a value loaded into the wrong powerup shows up.
    const int counts[] = {4, 1, 3, 2};
    for (int k = 0; k < 4; ++k) power(static_cast<Kind>(k)).SetQuant(counts[k]);
    // The live counts are put into the record first, because Save writes the record.
    man().SaveQuants();
    DataMan::instance->Save("test");
    // The write must be finished before the app is torn down, so that the next Start finds the
    // whole file.
    DataMan::instance->WaitForSaves();
    app_.reset();

    Start();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(power(static_cast<Kind>(k)).Quant(), counts[k]) << k;
    DataMan::instance->NextPlanet();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(power(static_cast<Kind>(k)).Quant(), 0) << k;
    EXPECT_EQ(DataMan::Data().powerupQuants, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(PowerupsTest, DamageBuffTriplesStructureShotsAndDoublesTheTickForTwentySeconds) {
    Start();
    auto& structure = scene().CreateObject("Structure").AddComponent<Structure>();
    structure.damagePerTick = MegaInt(4);  // × reload 5 × 5 = 100 a shot
    ASSERT_EQ(structure.DamagePerShot(), MegaInt(100));
    EnterLevel();
    Powerup& buff = power(kBuff);
    buff.SetQuant(1);
    buff.Action();
    EXPECT_EQ(structure.DamagePerShot(), MegaInt(300));
    EXPECT_FLOAT_EQ(LevelMan::tickMult, 2.0f);
    // 19.8 s falls just short of the twenty, and the 0.4 s added later makes 20.2, so the two
    // checks enclose the end of the buff.
    FramesFor(19.8f);
    EXPECT_EQ(structure.DamagePerShot(), MegaInt(300)) << "still running at 19.8 s";
    EXPECT_TRUE(buff.Active());
    FramesFor(0.4f);
    EXPECT_EQ(structure.DamagePerShot(), MegaInt(100));
    EXPECT_FLOAT_EQ(LevelMan::tickMult, 1.0f);
    EXPECT_FALSE(buff.Active());
}

TEST_F(PowerupsTest, ShieldTurnsHitsWithAClangForEightSeconds) {
    HearClangs();
    Start();
    EnterLevel();
    // Starting from full health lets both later checks compare with MaxHealth: unchanged under the
    // shield, exactly 100 lower once it has ended.
    level().SetHealth(level().MaxHealth());
    Powerup& shield = power(kShield);
    shield.SetQuant(1);
    shield.Action();
    FramesFor(7.8f);
    ASSERT_TRUE(level().shieldActive);
    level().TakeDmg(MegaInt(100));
    EXPECT_EQ(level().Health(), level().MaxHealth()) << "no damage through the shield";
    EXPECT_EQ(Played("shield_clang_"), 1) << "one of the kind's clangs";
    FramesFor(0.4f);
    EXPECT_FALSE(level().shieldActive);
    EXPECT_FALSE(shield.Active());
    level().TakeDmg(MegaInt(100));
    EXPECT_EQ(level().Health(), level().MaxHealth() - MegaInt(100));
}

// Damage dealt to each enemy on every tick, from the moment of use.
struct TickLog {
    // Entries with the same index in both lists belong to one tick: the seconds since use, and one
    // amount per enemy in the order of the enemies list.
    std::vector<float> times;
    std::vector<std::vector<MegaInt>> dealt;
};

TEST_F(PowerupsTest, BoltBurnsWhatItsBeamHoldsOnEveryTick) {
    Start();
    // Divided by the bolt's 1.5, 30 becomes 20 for each box hit, so the enemy with two boxes
    // should lose 40 a tick and the one with a single box 20.
    EnemiesMan::instance->damagePerPlayerBullet = MegaInt(30);
    // Ship 0's axis is straight up: one enemy on it with two boxes, one with a single box,
    // and one beside the beam.
    Enemy& doubled = EnemyAt(engine::Vec3{0.0f, 5.0f, 0.0f}, 2);
    Enemy& single = EnemyAt(engine::Vec3{0.2f, 8.0f, 0.0f});
    Enemy& beside = EnemyAt(engine::Vec3{4.0f, 5.0f, 0.0f});
    std::vector<Enemy*> enemies{&doubled, &single, &beside};
    std::vector<MegaInt> last;
    for (Enemy* e : enemies) last.push_back(e->health);
    TickLog log;
    const double used = engine::Time::time;
    // Subscribed after the bolt, so it sees each tick's damage.
    LevelMan::Tick.Subscribe([&] {
        std::vector<MegaInt> dealt;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Damage is the drop in health since the previous tick, so the remembered health has
            // to move on at every tick, including those that are not logged.
            dealt.push_back(last[i] - enemies[i]->health);
            last[i] = enemies[i]->health;
        }
        // Ticks without damage are left out, so the first logged time marks the end of the charge
        // and the number of entries counts the burning ticks.
        if (dealt[0] > MegaInt(0) || dealt[1] > MegaInt(0) || dealt[2] > MegaInt(0)) {
            log.times.push_back(static_cast<float>(engine::Time::time - used));
            log.dealt.push_back(dealt);
        }
    });
    EnterLevel();
    Powerup& bolt = power(kBolt);
    bolt.SetQuant(1);
    bolt.Action();
    // Half a second into the burn, at about ten ticks a second, the first search is still in
    // force: the next one comes on the seventh tick, near 3.6 s.
    FramesFor(3.5f);
    // The single one leaves the beam after the first search; it burns until the next.
    single.transform().SetPosition(engine::Vec3{-6.0f, 2.0f, 0.0f});
    FramesFor(6.5f);

    ASSERT_FALSE(log.times.empty());
    EXPECT_GE(log.times.front(), 3.0f) << "the beam charges for three seconds";
    EXPECT_LT(log.times.front(), 3.15f);
    EXPECT_LE(log.times.back(), 9.05f) << "and burns for six";
    // Six seconds at ten ticks a second make 60; the margin of two allows for where the ticks fall
    // against the start and the end.
    EXPECT_NEAR(static_cast<int>(log.times.size()), 60, 2);
    int singleTicks = 0;
    for (const std::vector<MegaInt>& d : log.dealt) {
        EXPECT_EQ(d[0], MegaInt(40)) << "30 / 1.5 through each of its two boxes";
        EXPECT_EQ(d[2], MegaInt(0)) << "beside the beam";
        if (d[1] > MegaInt(0)) {
            EXPECT_EQ(d[1], MegaInt(20));
            ++singleTicks;
        }
    }
    // The first search covers ticks one to six. The enemy moves away during that stretch and is
    // still burned up to the sixth; the search on the seventh no longer finds it.
    EXPECT_EQ(singleTicks, 6) << "searched on the first tick, then on every sixth";
    FramesFor(0.2f);
    EXPECT_FALSE(bolt.Active());
}

TEST_F(PowerupsTest, ALevelStopEndsTheBuffAndTheShieldButOnlyTheBoltsPhase) {
    Start();
    EnterLevel();
    for (Kind k : {kBolt, kBuff, kShield}) {
        power(k).SetQuant(1);
        power(k).Action();
    }
    // After one second the bolt is still in its three-second charge, so the stop cuts the charge
    // short and the discharge starts early.
    FramesFor(1.0f);
    level().LevelStop();
    Frame();
    EXPECT_FALSE(power(kBuff).Active());
    EXPECT_FLOAT_EQ(LevelMan::tickMult, 1.0f);
    EXPECT_FLOAT_EQ(LevelMan::totalDmgMult, 1.0f);
    EXPECT_FALSE(power(kShield).Active());
    EXPECT_FALSE(level().shieldActive);
    // The cast is needed because dmgActive is reached through pow_Bolt; it tells the discharge
    // apart from the charge, while Active is true for both.
    auto& bolt = static_cast<pow_Bolt&>(power(kBolt));
    EXPECT_TRUE(bolt.Active()) << "the charge ended, the discharge runs";
    EXPECT_TRUE(bolt.dmgActive);
    // The discharge keeps its six seconds, counted from the stop: still running after 5.8 s, over
    // after 6.2 s.
    FramesFor(5.8f);
    EXPECT_TRUE(bolt.Active());
    FramesFor(0.4f);
    EXPECT_FALSE(bolt.Active());
    EXPECT_FALSE(bolt.dmgActive);
}

TEST_F(PowerupsTest, APowerupWithoutAnEffectOfItsOwnSaysSo) {
    Start();
    engine::GameObject& o = scene().CreateObject("Plain");
    auto& plain = o.AddComponent<Powerup>();
    // Charges are clamped to the pips, so this powerup needs one pip to hold the single charge
    // given next.
    plain.SetPips({&o.CreateChild("Pip").AddComponent<engine::CanvasGroup>()});
    plain.SetQuant(1);
    EnterLevel();
    plain.Action();
    EXPECT_TRUE(plain.Active());
    FramesFor(2.1f);
    EXPECT_FALSE(plain.Active());
    const auto& lines = engine::Log::Lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("NO POWER SET ON Powerup") != std::string::npos;
                           }),
              lines.end());
}

TEST_F(PowerupsTest, TheBarShowsOnlyDuringALevel) {
    Start();
    engine::CanvasGroup& bar = *man().cgrpMain;
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.0f) << "the game opens between levels";
    // The level is started and ended through the spawner here, so the bar has to follow the game's
    // own transitions; the waits leave time for them and for the change of alpha.
    EnemiesMan::instance->BtnNextLeve();
    FramesFor(1.5f);
    EXPECT_TRUE(level().InLevel());
    EXPECT_FLOAT_EQ(bar.Alpha(), 1.0f);
    EXPECT_TRUE(bar.Interactable());
    EnemiesMan::instance->EndLevel();
    FramesFor(1.0f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.0f);
    // Alpha alone is not enough: a bar that cannot be seen must not take presses either.
    EXPECT_FALSE(bar.Interactable());
}

}  // namespace
}  // namespace game::testing
