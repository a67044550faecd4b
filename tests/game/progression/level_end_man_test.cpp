// The level-end checks in the main scene: the planets' story step by step, the last
// stories with their effects, the chance drawn first, the final stretch, the advice after
// defeats, the Ark's glows, and the story a fresh game opens with.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/core/balance_vars.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/shell/music_player.hpp"
#include "story_fixture.hpp"

namespace game::testing {
namespace {

// Drives LevelWinCheck and LevelFailCheck through planets, levels and story indexes, and compares
// the speeches told, blocks opened, glows, achievements, boss level and random draws with tables.
// A win check takes true for a won level and false for a load, and returns whether the game is
// held. StoryName finds the n-th story of the catalogue, and SeedTheChance fixes how the next draw
// falls. The tables run in sequence on one saved state, so a row often relies on those before it,
// and pending speeches are read with ReadAll before the next check.
std::string StoryName(int n, const std::vector<SpeechScptObj>& speeches) {
    int seen = 0;
    for (const SpeechScptObj& s : speeches)
        if (s.type == SpeechType::Story && seen++ == n) return s.name;
    return "(none)";
}

// Seeds the generator so that the next chance of a last story `succeeds` or fails.
void SeedTheChance(bool succeeds) {
    for (int seed = 1; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        // The draw made here is the same comparison the test expects of the check: a value below
        // story_LevelMod tells the story.
        if ((engine::Random::Value() < BalanceVars::story_LevelMod) == succeeds) {
            // Testing the seed used up its first value. Seeding again rewinds the generator, so
            // the check under test draws that very value.
            engine::Random::InitState(seed);
            return;
        }
    }
    // Records a failure without stopping the test, which then goes on with the last seed tried.
    ADD_FAILURE() << "no seed found";
}

TEST_F(StoryTest, AFreshGameOpensOnTheFirstStoryAndHolds) {
    EXPECT_EQ(read(), std::vector<std::string>{"Sto00 Landfall"});
    EXPECT_EQ(TextBoxMan::instance->currentSpeechFull.name, "Sto00 Landfall");
    // The landing's step, asked again on the same planet and level, still holds the game
    // without telling the story twice.
    EXPECT_TRUE(levelEnd().LevelWinCheck(false));
    // Still one entry: holding the game and telling a story are separate results, and here only
    // the first happens.
    EXPECT_EQ(read().size(), 1u);
    EXPECT_EQ(Blocked(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "all closed";
}

TEST_F(StoryTest, ThePlanetsStoryTellsEachStepWithItsEffects) {
    // What one row expects after its check. The opened list holds just the blocks this step opens,
    // while boss is the level in force afterwards, so it stays 1 in the rows after Sto09 although
    // they do not set it.
    struct Step {
        int planet, level;
        const char* speech;
        std::vector<int> opened, glows, achievements;
        int boss;
        bool lastStoryPlayed;
    };
    // The order of rows matters, because blocks and boss level carry over from one to the next.
    // For example, block 6 opened at level 6 of planet 0 is no longer among the blocked ones when
    // level 11 opens block 7.
    const std::vector<Step> steps = {
        {0, 1, "Sto01 Groundwork", {0}, {0}, {}, 0, false},
        {0, 5, "Sto02 Heavy Signature", {}, {}, {}, 0, false},
        {0, 6, "Sto03 Full Holds", {6}, {9}, {}, 0, false},
        {0, 8, "Sto04 Why the Ark", {}, {}, {}, 0, false},
        // The Ark can launch from level 11 on the first planet: its two glows light too.
        {0, 11, "Sto05 Ready to Launch", {7}, {6, 8}, {}, 0, false},
        {1, 0, "Sto11 Machina", {}, {}, {8}, 0, false},
        {1, 3, "Sto12 The Former", {4}, {4}, {}, 0, false},
        {1, 5, "Sto06 The Black Box", {5}, {5}, {}, 0, false},
        {1, 6, "Sto07 A Name in the Static", {}, {}, {}, 0, false},
        {1, 10, "Sto13 Salvage Report", {}, {}, {}, 0, false},
        {1, 11, "Sto17 First Contact", {}, {}, {}, 0, false},
        {1, 12, "Sto08 The Docks", {3}, {3}, {}, 0, false},
        {1, 15, "Sto09 Vivoz", {}, {}, {}, 1, false},
        {1, 16, "Sto10 After Vivoz", {}, {6, 8}, {12}, 1, true},
        {2, 0, "Sto14 Draco", {8, 1}, {1, 7}, {9}, 1, true},
        {3, 0, "Sto15 Radient", {}, {}, {10}, 1, false},
        {4, 0, "Sto16 Lux", {}, {}, {11}, 1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.speech);
        SetPlanet(s.planet);
        data().currentLevel = s.level;
        // Glows and achievements would pile up from earlier rows, so both are emptied to leave
        // just what this step adds.
        ClearGlows();
        achievements.clear();
        // The last stories would come first once begun; keep them out of the planets' steps.
        data().lastStoryPlayed = false;
        const std::vector<int> blockedBefore = Blocked();
        const std::size_t readBefore = read().size();

        EXPECT_TRUE(levelEnd().LevelWinCheck(true));
        // Stops the test if no speech was added, since the comparison of the last entry would
        // otherwise judge an older story.
        ASSERT_EQ(read().size(), readBefore + 1);
        EXPECT_EQ(read().back(), s.speech);
        // A block counts as opened if it was blocked before the check and is not now. The result
        // follows the order of Blocked, not the order of opening.
        std::vector<int> opened;
        for (int b : blockedBefore)
            if (!progress().IsBlocked(b)) opened.push_back(b);
        std::vector<int> expectOpened = s.opened;
        // The row lists blocks in opening order, such as 8 then 1 for Draco, while the list found
        // comes out as 1 then 8, so the expected one is sorted to match.
        std::sort(expectOpened.begin(), expectOpened.end());
        EXPECT_EQ(opened, expectOpened);
        EXPECT_EQ(Glowing(), s.glows);
        EXPECT_EQ(achievements, s.achievements);
        EXPECT_EQ(data().currentBossLevel, s.boss);
        EXPECT_EQ(data().lastStoryPlayed, s.lastStoryPlayed);
        ReadAll();
    }
    // Draco opens block 8 before block 1: the record keeps the order things opened in.
    EXPECT_EQ(data().progressInts, (std::vector<int>{0, 6, 7, 4, 5, 3, 8, 1}));
}

TEST_F(StoryTest, ALevelWithoutAStepTellsNothingAndDoesNotHold) {
    // Includes levels right beside a step: 0/7 lies between the steps at 6 and 8, 0/12 follows the
    // one at 11, and 1/17 follows the one at 16. An off-by-one in the level test would show here.
    const struct {
        int planet, level;
    } quiet[] = {{0, 2}, {0, 7}, {0, 12}, {1, 1}, {1, 17}, {2, 3}, {4, 9}};
    for (const auto& q : quiet) {
        SetPlanet(q.planet);
        data().currentLevel = q.level;
        EXPECT_FALSE(levelEnd().LevelWinCheck(true)) << q.planet << "/" << q.level;
    }
    EXPECT_EQ(read().size(), 1u) << "only the landing";
    // Past the last charted world every level holds, with nothing to tell.
    SetPlanet(5);
    data().currentLevel = 3;
    // The return value alone cannot tell a story from a plain hold, so the count of speeches read
    // is checked as well.
    EXPECT_TRUE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(read().size(), 1u);
}

TEST_F(StoryTest, TheLastStoriesTellTheirStoryAndDoTheirEffect) {
    AtLastStory(2, 3, 0);
    // Starting amounts above zero, since a share of nothing would hide the multipliers.
    data().money = MegaInt(1000);
    data().citizens = MegaInt(1000);
    const std::vector<SpeechScptObj>& catalogue = SpeechManager::instance->speeches;
    for (int index = 0; index < 33; ++index) {
        SCOPED_TRACE(index);
        data().lastStoryIndex = index;
        // Set on every pass because the check clears it, as expected below. Without it the chance
        // would decide and some indexes would stay untold.
        levelEnd().forceNextSpeech = true;
        achievements.clear();
        // Taken anew for each index, as the effects build on one another: 1000 money becomes 900
        // at index 7 and 1080 at index 9.
        const int bossBefore = data().currentBossLevel;
        const MegaInt money = LevelMan::instance->Money();
        const MegaInt settlers = LevelMan::instance->Citizens();
        engine::Log::Clear();

        EXPECT_TRUE(levelEnd().LevelWinCheck(true));
        EXPECT_TRUE(engine::Log::Contains("Playing story: " + std::to_string(index)));
        EXPECT_FALSE(levelEnd().forceNextSpeech);
        EXPECT_EQ(data().lastStoryIndex, index + 1);
        // The last stories follow the 18 named Sto00 to Sto17, so index 0 is Sto18 and index 32 is
        // Sto50. StoryName skips speeches of other types, which keeps this count right wherever
        // they stand in the catalogue.
        EXPECT_EQ(read().back(), StoryName(index + 18, catalogue));
        EXPECT_EQ(read().back().substr(0, 5), "Sto" + std::to_string(index + 18));

        // Only the indexes with an effect have a row. A boss of 0 means the boss level stays as it
        // was, an achievement of -1 means none is granted, and a factor of 1 leaves the amount
        // alone.
        const struct {
            int index, boss, achievement;
            float moneyTimes, settlersTimes;
        } effects[] = {{5, 2, -1, 1, 1},    {6, 0, 13, 1, 1},      {7, 0, -1, 0.9f, 1},
                       {9, 0, -1, 1.2f, 1}, {13, 0, -1, 1, 1.08f}, {16, 3, -1, 1, 1},
                       {17, 0, 14, 1, 1},   {19, 0, -1, 1.1f, 1},  {22, 0, -1, 1.15f, 1},
                       {28, 4, -1, 1, 1},   {29, 5, -1, 1, 1},     {30, 6, -1, 1, 1},
                       {31, 7, -1, 1, 1},   {32, 0, 15, 1, 1}};
        // Stands for an index without a row: the boss level from before, no achievement and
        // unchanged amounts.
        int boss = bossBefore, achievement = -1;
        float moneyTimes = 1.0f, settlersTimes = 1.0f;
        for (const auto& e : effects)
            if (e.index == index) {
                boss = e.boss ? e.boss : bossBefore;
                achievement = e.achievement;
                moneyTimes = e.moneyTimes;
                settlersTimes = e.settlersTimes;
            }
        EXPECT_EQ(data().currentBossLevel, boss);
        const std::vector<int> granted =
            achievement < 0 ? std::vector<int>{} : std::vector<int>{achievement};
        EXPECT_EQ(achievements, granted);
        // The margin is a ten-thousandth of the amount, so it grows with the money and allows for
        // rounding in the factors and in ToFloat.
        EXPECT_NEAR(LevelMan::instance->Money().ToFloat(), money.ToFloat() * moneyTimes,
                    money.ToFloat() * 1e-4f);
        EXPECT_NEAR(LevelMan::instance->Citizens().ToFloat(), settlers.ToFloat() * settlersTimes,
                    settlers.ToFloat() * 1e-4f);
        ReadAll();
    }
    // Told them all: a won level, forced or not, tells nothing more.
    levelEnd().forceNextSpeech = true;
    const std::size_t told = read().size();
    EXPECT_FALSE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(read().size(), told);
    EXPECT_EQ(data().lastStoryIndex, 33);
}

TEST_F(StoryTest, TheGoodbyePausesTheMusicAndRollsTheCreditsWhenRead) {
    AtLastStory(3, 40, 32);
    int creditsRolled = 0;
    levelEnd().openCredits = [&creditsRolled] { ++creditsRolled; };
    // Clears whatever is already waiting, so that the later ReadAll is the one that dismisses the
    // goodbye.
    ReadAll();
    EXPECT_TRUE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(read().back(), "Sto50 Goodbye");
    EXPECT_EQ(data().currentPlayState, PlayState::paused);
    EXPECT_EQ(creditsRolled, 0) << "not before the goodbye has been read";
    ReadAll();
    EXPECT_EQ(creditsRolled, 1);
}

TEST_F(StoryTest, TheChanceIsDrawnFirstWhateverElseForcesTheStory) {
    AtLastStory(2, 3, 0);
    // Works out the generator's state after exactly one draw, then puts the present state back so
    // the check starts from the same point.
    const auto oneDrawLater = [] {
        const engine::Random::State before = engine::Random::GetState();
        engine::Random::Value();
        const engine::Random::State after = engine::Random::GetState();
        engine::Random::SetState(before);
        return after;
    };
    // Compares all four words of the state, so a check that drew no value, or two, would not
    // match.
    const auto same = [](engine::Random::State a, engine::Random::State b) {
        return a.s0 == b.s0 && a.s1 == b.s1 && a.s2 == b.s2 && a.s3 == b.s3;
    };
    const struct {
        const char* what;
        bool force;
        int index;
    } forced[] = {{"the boss's death", true, 3}, {"the final stretch", false, 29}};
    // Neither case depends on how the draw falls: the first has the flag set at an early index,
    // the second has no flag but stands at index 29. The draw must be made all the same, so that
    // the random sequence does not depend on what forced the story.
    for (const auto& f : forced) {
        data().lastStoryIndex = f.index;
        levelEnd().forceNextSpeech = f.force;
        const engine::Random::State expected = oneDrawLater();
        EXPECT_TRUE(levelEnd().LevelWinCheck(true)) << f.what;
        EXPECT_TRUE(same(engine::Random::GetState(), expected)) << f.what << ": one draw";
        ReadAll();
    }

    // Unforced, the chance alone decides.
    data().lastStoryIndex = 3;
    levelEnd().forceNextSpeech = false;
    SeedTheChance(false);
    EXPECT_FALSE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(data().lastStoryIndex, 3);
    // The failed check used up a draw, so the generator is seeded again for the one that must
    // succeed.
    SeedTheChance(true);
    EXPECT_TRUE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(data().lastStoryIndex, 4);

    // On a load the last stories stay untold and draw nothing.
    const engine::Random::State before = engine::Random::GetState();
    // The flag is set on purpose: even a forced story must wait for a won level.
    levelEnd().forceNextSpeech = true;
    EXPECT_FALSE(levelEnd().LevelWinCheck(false));
    EXPECT_TRUE(same(engine::Random::GetState(), before));
    EXPECT_EQ(data().lastStoryIndex, 4);
}

TEST_F(StoryTest, FromTheFinalStretchEveryWinTellsTheNextStory) {
    AtLastStory(4, 20, 28);
    for (int index = 28; index < 33; ++index) {
        SeedTheChance(false);  // so only the stretch can tell the story
        EXPECT_TRUE(levelEnd().LevelWinCheck(true)) << index;
        EXPECT_EQ(data().lastStoryIndex, index + 1);
        ReadAll();
    }
    // Index 33 is one past the last story, so the final stretch has nothing left to force.
    EXPECT_FALSE(levelEnd().LevelWinCheck(true));
    EXPECT_EQ(data().lastStoryIndex, 33);
}

TEST_F(StoryTest, DefeatsBringTheirAdviceOnceEach) {
    // The levels are lost in the order listed. The opened list keeps the order in which the blocks
    // were opened, as progressInts does.
    struct Case {
        const char* what;
        std::vector<int> lostOn;
        std::vector<std::string> advice;
        std::vector<int> opened;
    };
    const Case cases[] = {
        {"a loss on level 0", {0}, {}, {}},
        {"the first loss", {1}, {"Oth00 Reactor"}, {2}},
        {"the first loss, again", {1, 2, 3}, {"Oth00 Reactor"}, {2}},
        {"then one from level 4", {1, 4, 6}, {"Oth00 Reactor", "Oth04 Collider"}, {2, 1}},
        {"a first loss late", {7, 7, 7}, {"Oth00 Reactor", "Oth04 Collider"}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins as if only the landing had been read and no block opened. This is set
        // before the restart, so the restarted scene finds the landing already told.
        read() = {"Sto00 Landfall"};
        data().progressInts.clear();
        data().currentLevel = 0;  // the landing's level, whose story is read
        Restart();
        ReadAll();
        ClearGlows();
        // In the fourth case the loss on 1 brings Oth00, the one on 4 adds Oth04 and the one on 6
        // adds nothing. Three losses on level 7 also end with both, told once each.
        for (int level : c.lostOn) {
            data().currentLevel = level;
            levelEnd().LevelFailCheck();
            ReadAll();
        }
        // Skips the landing entry put in above, leaving only the advice.
        const std::vector<std::string> told(read().begin() + 1, read().end());
        EXPECT_EQ(told, c.advice);
        EXPECT_EQ(data().progressInts, c.opened);
        // Glowing gives the glows in rising order, so a copy is sorted: blocks opened as 2 then 1
        // are compared as 1 then 2.
        std::vector<int> glows = c.opened;
        std::sort(glows.begin(), glows.end());
        EXPECT_EQ(Glowing(), glows) << "each opened section glows (glow g on block g here)";
    }
}

TEST_F(StoryTest, TheArksGlowsComeBackWhenItCanLaunch) {
    // One launch level for each of the first four planets. A win on exactly that level must light
    // both the button and the launch glow.
    const struct { int planet, level; } ready[] = {{0, 11}, {1, 16}, {2, 31}, {3, 56}};
    for (const auto& r : ready) {
        SetPlanet(r.planet);
        data().currentLevel = r.level;
        ClearGlows();
        levelEnd().LevelWinCheck(true);
        EXPECT_TRUE(GlowUI::IsGlowing(GlowUI::kArkButton)) << r.planet;
        EXPECT_TRUE(GlowUI::IsGlowing(GlowUI::kArkLaunch)) << r.planet;
        ReadAll();
    }
    // Not a level before or after.
    SetPlanet(0);
    // Either side of level 11, the launch level of planet 0, so the match must be exact and not
    // "from this level on".
    for (int level : {10, 12}) {
        ClearGlows();
        data().currentLevel = level;
        levelEnd().LevelWinCheck(true);
        EXPECT_FALSE(GlowUI::IsGlowing(GlowUI::kArkButton)) << level;
    }
}

}  // namespace
}  // namespace game::testing
