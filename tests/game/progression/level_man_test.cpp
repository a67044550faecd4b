// The level controller: the game tick, health, hits, money and the planet's death.
#include "game/progression/level_man.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "spine_fixture.hpp"

namespace game::testing {
namespace {

// Plays the level controller frame by frame in a small scene and checks what its tick, hits, wins,
// deaths and absences do to health, money and saved data. Time comes from the frame lengths passed
// to Frame, or from a clock offset when the player is away, so no test has to wait. Start sets up
// the scene and comes before any subscription or change of state. A planet is normally hurt only
// once SetInLevel has been called with true, and a death then runs over many frames before
// LevelMan::Alive returns.
class LevelManTest : public SpineTest {
protected:
    // Runs the death sequence to its end (the death speech is dismissed at once).
    void RunDeath() {
        level().SetInLevel(true);
        // Twice the present health as true damage, which a raised shield does not stop, so the
        // planet dies from one hit.
        level().TakeDmg(level().Health() * MegaInt(2), true);
        ASSERT_FALSE(LevelMan::Alive);
        // Gives up after 1200 frames, so a sequence that gets stuck fails the check below instead
        // of hanging the run.
        for (int i = 0; i < 60 * 20 && !LevelMan::Alive; ++i) Frame();
        ASSERT_TRUE(LevelMan::Alive) << "the planet is restored";
    }
};

TEST_F(LevelManTest, TickCadenceFollowsFrameTimeAndTickMult) {
    struct Case {
        float tickMult;
        int framesPerTick;
    };
    // 0.05 s frames: the counter reaches 0.1 on every second frame; doubled speed ticks on
    // every frame, and never twice in one.
    for (const Case c : {Case{1.0f, 2}, Case{2.0f, 1}, Case{5.0f, 1}}) {
        Start();
        LevelMan::tickMult = c.tickMult;
        int ticks = 0;
        LevelMan::Tick.Subscribe([&] { ++ticks; });
        for (int frame = 1; frame <= 12; ++frame) {
            Frame(0.05f);
            // Whole-number division gives the ticks due so far: at a multiplier of 1, frame 5
            // expects 5 / 2 = 2. At 5 a frame is worth 0.25, two and a half ticks, and still gives
            // just one.
            EXPECT_EQ(ticks, frame / c.framesPerTick)
                << "tickMult " << c.tickMult << " frame " << frame;
        }
    }
}

// Income, regeneration and structure fire run on the tick, so it must not depend on the
// player's display: ten a second at any frame rate from ten up.
TEST_F(LevelManTest, TicksTenTimesASecondAtEveryFrameRate) {
    struct Case {
        const char* name;
        std::function<float(int)> frameTime;
    };
    // A fixed seed gives the same jitter on every run, so a failure can be repeated.
    engine::Random::InitState(7);
    std::vector<float> jitter;
    // Enough for a full minute even if each frame were the shortest possible: 60 / 0.004 is 15000,
    // so the index stays inside the list.
    for (int i = 0; i < 20000; ++i) jitter.push_back(engine::Random::Range(0.004f, 0.09f));
    const Case cases[] = {
        {"10 fps", [](int) { return 0.1f; }},
        {"20 fps", [](int) { return 1.0f / 20.0f; }},
        {"30 fps", [](int) { return 1.0f / 30.0f; }},
        {"60 fps", [](int) { return 1.0f / 60.0f; }},
        {"144 fps", [](int) { return 1.0f / 144.0f; }},
        {"240 fps", [](int) { return 1.0f / 240.0f; }},
        {"jittery 11-250 fps", [&](int i) { return jitter[static_cast<std::size_t>(i)]; }},
        {"alternating 8 ms and 90 ms", [](int i) { return i % 2 ? 0.09f : 0.008f; }},
    };
    for (const Case& c : cases) {
        Start();
        int ticks = 0;
        LevelMan::Tick.Subscribe([&] { ++ticks; });
        double elapsed = 0.0;
        // The small slack keeps rounding in the summed frame times from adding one frame too many
        // at the end of the minute.
        for (int frame = 0; elapsed < 60.0 - 1e-6; ++frame) {
            const float dt = c.frameTime(frame);
            Frame(dt);
            elapsed += dt;
        }
        // Sixty seconds at ten ticks a second make 600. One either way is allowed for the
        // part-tick left at the end.
        EXPECT_NEAR(ticks, 600, 1) << c.name;
    }
}

// A frame that holds several ticks' worth of time gives one tick and carries less than
// one more, so the frames after a stall do not catch up in a burst.
TEST_F(LevelManTest, ASlowFrameNeverBanksTicks) {
    Start();
    int ticks = 0;
    LevelMan::Tick.Subscribe([&] { ++ticks; });
    // Long enough for three ticks at the normal speed, yet just one may come of it.
    Frame(0.3f);
    EXPECT_EQ(ticks, 1);
    // The next tenth of a second holds one tick, plus at most the part-tick carried over.
    Frames(10, 0.01f);
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 3);
}

TEST_F(LevelManTest, HealthRegeneratesOnEveryEleventhTick) {
    Start();
    const MegaInt regen = ReactorUpgradeMan::instance->healthRegenPerSecond;
    // If regeneration were zero, health would never change and the list of ticks would stay empty
    // for the wrong reason.
    ASSERT_GT(regen, MegaInt(0));
    // Far below the maximum, so the clamp cannot swallow a step of regeneration.
    level().SetHealth(MegaInt(100));
    int ticks = 0;
    std::vector<int> regenTicks;
    MegaInt last = level().Health();
    LevelMan::Tick.Subscribe([&] { ++ticks; });
    // Runs one tick past the third expected step, which also shows that tick 34 brings nothing.
    while (ticks < 34) {
        Frame(0.05f);
        if (level().Health() != last) {
            // A frame gives at most one tick, so the count read here is exactly the tick on which
            // health moved.
            regenTicks.push_back(ticks);
            last = level().Health();
        }
    }
    EXPECT_EQ(regenTicks, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(level().Health(), MegaInt(100) + regen + regen + regen);
}

TEST_F(LevelManTest, HealthIsClampedToTheReactorsTotal) {
    Start();
    EXPECT_EQ(level().MaxHealth(), MegaInt(1380) * MegaInt(0.54f))
        << "745.2 while no reactor upgrade is bought";
    level().SetHealth(level().MaxHealth() * MegaInt(3));
    EXPECT_EQ(level().Health(), level().MaxHealth());
    level().SetHealth(MegaInt(0));
    EXPECT_EQ(level().Health(), MegaInt(0));
}

TEST_F(LevelManTest, HitsAreAppliedOnlyWhenThePlanetCanBeHurt) {
    struct Case {
        const char* name;
        bool inLevel, shield, trueDam, invulnerable;
        bool hurts;
    };
    // True damage gets past the shield but not past invulnerable, so the last two true-damage rows
    // differ in their result.
    const Case cases[] = {
        {"in a level", true, false, false, false, true},
        {"between levels", false, false, false, false, false},
        {"shield up", true, true, false, false, false},
        {"shield up, true damage", true, true, true, false, true},
        {"field being cleared", true, false, false, true, false},
        {"field being cleared, true damage", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        Start();
        // Filled before the hit, so that an unhurt planet is expected at exactly its maximum and a
        // hurt one at 100 below it.
        level().SetHealth(level().MaxHealth());
        level().SetInLevel(c.inLevel);
        level().shieldActive = c.shield;
        level().invulnerable = c.invulnerable;
        level().TakeDmg(MegaInt(100), c.trueDam);
        const MegaInt expected = c.hurts ? level().MaxHealth() - MegaInt(100) : level().MaxHealth();
        EXPECT_EQ(level().Health(), expected) << c.name;
    }
}

TEST_F(LevelManTest, ResistanceScalesEveryHit) {
    Start();
    level().SetHealth(level().MaxHealth());
    level().SetInLevel(true);
    // A slider of 20 becomes a factor of 1.2 for both the damage taken and the reactor's attack.
    // The factor multiplies the hit, so above 1 it makes it worse: 100 costs 120 health.
    ReactorUpgradeMan::instance->SetReactorSlider(20.0f);
    EXPECT_FLOAT_EQ(level().reactorResistance, 1.2f);
    EXPECT_FLOAT_EQ(EnemiesMan::instance->reactorAttack, 1.2f);
    EXPECT_EQ(data().otherData.reactorSlider, 20);
    level().TakeDmg(MegaInt(100));
    EXPECT_EQ(level().Health(), level().MaxHealth() - MegaInt(100) * MegaInt(1.2f));
}

TEST_F(LevelManTest, LevelTextHasAtLeastThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "Level 000"}, {7, "Level 007"}, {42, "Level 042"}, {1234, "Level 1234"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(LevelMan::LevelText(level), text);
}

TEST_F(LevelManTest, IncomeBringsSettlersAwaitingTransport) {
    Start();
    level().AddMoney(MegaInt(1400));
    // The settlers are not paid for out of the income: the whole 1400 stays as money while ten of
    // them join those waiting.
    EXPECT_EQ(level().Money(), MegaInt(1400));
    EXPECT_EQ(level().CitizensAwait(), MegaInt(10));
}

TEST_F(LevelManTest, WinningALevelRaisesItAndHealsAShare) {
    Start();
    int stops = 0;
    LevelMan::LvStop.Subscribe([&] { ++stops; });
    level().SetInLevel(true);
    level().SetHealth(MegaInt(100));
    level().LevelWin();
    EXPECT_EQ(level().Level(), 1);
    EXPECT_FALSE(level().InLevel());
    EXPECT_EQ(stops, 1);
    // The heal is 5 percent of the maximum, not of the present health. With a maximum of 745.2
    // that is 37.26, so 100 becomes 137.26.
    const MegaInt healed = MegaInt(100) + level().MaxHealth() * MegaInt(5.0f / 100.0f);
    EXPECT_EQ(level().Health(), healed);
    // The saved value must include the heal, since a later death goes back to this snapshot.
    EXPECT_EQ(data().otherData.lastHealth, healed) << "the new snapshot";
}

TEST_F(LevelManTest, DeathRestoresTheSnapshotAndSoftensPercentageHits) {
    Start();
    data().otherData.precentDamMult = 1.35f;
    int fails = 0;
    LevelMan::LvFail.Subscribe([&] { ++fails; });
    // Each death takes 0.35 off the multiplier down to a floor of 0.4: 1.35 gives 1.0, then 0.65,
    // then 0.4 because 0.30 would be too low, and there it stays.
    for (float mult : {1.0f, 0.65f, 0.4f, 0.4f}) {
        // Half health leaves room for the tenth added on return. At a maximum of 745.2 the planet
        // goes from 372.6 to 447.12, which the clamp does not touch.
        level().SetHealth(level().MaxHealth() * MegaInt(0.5f));
        // Read before RunDeath, because starting the level there is what takes the snapshot.
        const MegaInt snapshot = level().Health();
        RunDeath();
        EXPECT_NEAR(data().otherData.precentDamMult, mult, 1e-6f);
        EXPECT_EQ(level().Health(), snapshot + level().MaxHealth() * MegaInt(0.1f))
            << "the snapshot taken when the level began, plus a tenth";
    }
    EXPECT_EQ(fails, 4);
    EXPECT_TRUE(engine::Log::Contains("saving - level lost"));
}

TEST_F(LevelManTest, ThePlanetReturnsOnlyOnceTheDeathSpeechIsDismissed) {
    // This scene has a real text box, so the death speech waits for the player here.
    Start([](engine::Scene& s) {
        BuildTextBox(engine::UiFactory::CreateCanvas(s, "UI").gameObject());
    });
    TextBoxMan& box = *TextBoxMan::instance;
    level().SetInLevel(true);
    level().TakeDmg(level().Health() * MegaInt(2), true);
    Frames(60 * 8);  // the explosion and the pause after it
    EXPECT_TRUE(box.speechInProgress);
    EXPECT_EQ(box.currentSpeechText,
              "Planet destroyed by outside forces.\nTransferring to temporal snapshot");
    // A long wait without input, to show that time alone never brings the planet back.
    Frames(60 * 30);
    EXPECT_FALSE(LevelMan::Alive) << "the player has not read the speech yet";
    EXPECT_TRUE(level().awaitingRespawn);

    // Two calls are needed: the first only finishes the text being typed, and the planet cannot
    // return until the second has closed the box.
    box.SetSpeechNext();  // completes the typing
    box.SetSpeechNext();  // closes the box
    // The return takes some frames after the box closes, so the loop waits for it but gives up
    // after 600.
    for (int i = 0; i < 60 * 10 && !LevelMan::Alive; ++i) Frame();
    EXPECT_TRUE(LevelMan::Alive);
    EXPECT_FALSE(level().awaitingRespawn);
}

TEST_F(LevelManTest, HitsDuringTheDeathAreIgnored) {
    Start();
    int fails = 0;
    LevelMan::LvFail.Subscribe([&] { ++fails; });
    level().SetHealth(MegaInt(50));
    level().SetInLevel(true);
    level().TakeDmg(MegaInt(100));
    Frame();
    // True damage would get past a shield, so it is the death in progress that has to stop this
    // hit from failing the level a second time.
    level().TakeDmg(MegaInt(100), true);
    EXPECT_EQ(fails, 1);
}

TEST_F(LevelManTest, PercentageHitsUseTheSoftenedMultiplier) {
    Start();
    data().otherData.precentDamMult = 0.65f;
    level().SetHealth(level().MaxHealth());
    level().SetInLevel(true);
    level().TakePercentDmg(0.5f);
    // The share and the multiplier are joined first: 0.65 × 0.5 = 0.325 of the maximum, about
    // 242.2 out of 745.2.
    EXPECT_EQ(level().Health(), level().MaxHealth() - level().MaxHealth() * MegaInt(0.65f * 0.5f));
}

TEST_F(LevelManTest, SelfDestructOnlyInALevel) {
    Start();
    level().SelfDestruct();
    EXPECT_TRUE(LevelMan::Alive) << "between levels nothing happens";
    level().SetInLevel(true);
    level().SelfDestruct();
    EXPECT_FALSE(LevelMan::Alive);
    EXPECT_FALSE(EnemiesMan::instance->HoldNextLevel()) << "the next level follows on its own";
}

TEST_F(LevelManTest, LosingTheFocusStopsTimeAndPaysForTheTimeAwayOnReturn) {
    Start();
    data().otherData.currentLevel = 3;
    data().otherData.damagePerTick = MegaInt(2);
    app_->scene().BroadcastFocus(false);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Moves the clock 100 seconds ahead without waiting, so the absence is measured by the clock
    // and not by frames, which stand still.
    engine::Time::SetClockOffset(std::chrono::seconds(100));
    app_->scene().BroadcastFocus(true);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Damage per tick 2 × 100 seconds = 200. The margin of 1 covers the real time that passes
    // while the test runs.
    EXPECT_NEAR(level().Money().ToFloat(), 200.0f, 1.0f) << "unbalanced: damage per tick × seconds";
}

TEST_F(LevelManTest, AMinimisePaysForTheTimeAwayOnceOnItsReturn) {
    using enum engine::WindowChange;
    struct Case {
        const char* name;
        std::vector<engine::WindowChange> away, back;
    };
    // The same absence told in different orders, without the focus events, and with each event
    // repeated. Every row must pause once and pay once.
    const Case cases[] = {
        {"the focus goes first and comes back last", {FocusLost, Hidden}, {Shown, FocusGained}},
        {"the focus goes last and comes back first", {Hidden, FocusLost}, {FocusGained, Shown}},
        {"no word of the focus", {Hidden}, {Shown}},
        {"the platform says it all twice",
         {FocusLost, Hidden, FocusLost, Hidden},
         {Shown, FocusGained, Shown, FocusGained}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        data().otherData.currentLevel = 3;
        data().otherData.damagePerTick = MegaInt(2);
        // Pay is measured as a difference, so the result does not depend on the money the scene
        // starts with.
        const MegaInt before = level().Money();
        for (const engine::WindowChange change : c.away) app_->OnWindowChange(change);
        EXPECT_EQ(engine::Time::timeScale, 0.0f) << "paused while away";
        engine::Time::SetClockOffset(std::chrono::seconds(100));
        for (const engine::WindowChange change : c.back) app_->OnWindowChange(change);
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
        EXPECT_NEAR((level().Money() - before).ToFloat(), 200.0f, 1.0f)
            << "100 s at damage per tick 2, paid once";
        // The offset belongs to the clock, not to the scene, so it is put back before the next
        // case begins its own absence.
        engine::Time::SetClockOffset(std::chrono::seconds(0));
    }
}

TEST_F(LevelManTest, ARestoreWithoutTheFocusStaysPausedUntilTheFocusReturns) {
    using enum engine::WindowChange;
    Start();
    data().otherData.currentLevel = 3;
    data().otherData.damagePerTick = MegaInt(2);
    const MegaInt before = level().Money();
    app_->OnWindowChange(FocusLost);
    app_->OnWindowChange(Hidden);
    engine::Time::SetClockOffset(std::chrono::seconds(100));
    app_->OnWindowChange(Shown);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "seen but not focused: paused as before";
    // Nothing is paid yet, because becoming visible does not end the absence while the focus is
    // still away.
    EXPECT_EQ(level().Money(), before);
    // Counted from the same start as the 100 above, not added to it, so the absence lasts 150
    // seconds and pays 2 × 150 = 300.
    engine::Time::SetClockOffset(std::chrono::seconds(150));
    app_->OnWindowChange(FocusGained);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_NEAR((level().Money() - before).ToFloat(), 300.0f, 1.0f) << "the whole absence";
}

}  // namespace
}  // namespace game::testing
