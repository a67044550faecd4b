// The ranges of the saved numbers: every value outside its range is brought back with one
// log line naming the field, the value found and the value used, and nothing else in the
// record changes; values at the ends of their ranges pass untouched; the ranges follow the
// game's content; a file with such values is read back held to them.
#include "game/progression/save_ranges.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"
#include "saved_games.hpp"

namespace game::testing {
namespace {

// NaN compares false against every bound, so a check written as "below the low end or above the
// high end" lets it through. It is also unequal to itself, so a NaN left in a compared field would
// fail the comparison with the expected record too.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Infinity does order against bounds, yet its outcome depends on the field: a volume of -inf moves
// to the near end 0, while settlers of +inf become zero, because the range "finite, not negative"
// has no top end to move to.
constexpr float kInf = std::numeric_limits<float>::infinity();

// damage and expect run on two separate copies of the played game, so a row states the held value
// outright. The lambdas capture nothing, which is what lets them convert to plain function
// pointers.
struct OutOfRange {
    const char* name;
    void (*damage)(SaveData&);
    void (*expect)(SaveData&);  // the played game as it should come back
    const char* line;           // what its one log line says
};

// A row must push exactly one value out of range, since the test demands exactly one log line.
// Quantities go to the nearest end (cargo space 7 becomes 4, planet -4 becomes 0). Values without
// a nearest end take the fresh game's: NaN in soundVolumes[4] becomes 0.15, and the unlisted frame
// cap 45 becomes 0.
const OutOfRange kCases[] = {
    {"the largest fleet size", [](SaveData& d) { d.otherData.fleetUpgrades = INT_MAX; },
     [](SaveData& d) { d.otherData.fleetUpgrades = ShipyardUpgradeMan::kCountSteps; },
     "otherData.fleetUpgrades is out of range [0, 7]: found 2147483647, using 7"},
    {"a fleet of a hundred thousand", [](SaveData& d) { d.otherData.fleetUpgrades = 100000; },
     [](SaveData& d) { d.otherData.fleetUpgrades = ShipyardUpgradeMan::kCountSteps; },
     "found 100000, using 7"},
    {"a negative fleet", [](SaveData& d) { d.otherData.fleetUpgrades = -1; },
     [](SaveData& d) { d.otherData.fleetUpgrades = 0; }, "fleetUpgrades is out of range"},
    {"repair steps past the ladder", [](SaveData& d) { d.otherData.repairUpgrades = 9; },
     [](SaveData& d) { d.otherData.repairUpgrades = 3; }, "repairUpgrades is out of range [0, 3]"},
    {"a level near 2^31", [](SaveData& d) { d.otherData.currentLevel = INT_MAX - 1; },
     [](SaveData& d) { d.otherData.currentLevel = kMaxLevel; },
     "otherData.currentLevel is out of range [0, 10000]: found 2147483646, using 10000"},
    {"a structure level near 2^31", [](SaveData& d) { d.planetData.structureLevels[2] = INT_MAX; },
     [](SaveData& d) { d.planetData.structureLevels[2] = kMaxLevel; },
     "planetData.structureLevels[2] is out of range [0, 10000]: found 2147483647, using 10000"},
    {"a negative structure level", [](SaveData& d) { d.planetData.structureLevels[1] = -5; },
     [](SaveData& d) { d.planetData.structureLevels[1] = 0; }, "structureLevels[1]"},
    {"a planet past the models", [](SaveData& d) { d.planetData.planetLevel = 99; },
     [](SaveData& d) { d.planetData.planetLevel = 6; },
     "planetLevel is out of range [0, 6]: found 99"},
    {"a planet before the first", [](SaveData& d) { d.planetData.planetLevel = -4; },
     [](SaveData& d) { d.planetData.planetLevel = 0; }, "planetLevel"},
    {"cargo space past its table", [](SaveData& d) { d.otherData.shipUpgradeLevels[1] = 7; },
     [](SaveData& d) { d.otherData.shipUpgradeLevels[1] = 4; },
     "shipUpgradeLevels[1] is out of range [0, 4]: found 7, using 4"},
    {"a volume above one", [](SaveData& d) { d.otherData.soundVolumes[2] = 7.0f; },
     [](SaveData& d) { d.otherData.soundVolumes[2] = 1.0f; },
     "soundVolumes[2] is out of range [0, 1]: found 7, using 1"},
    {"a volume that is no number", [](SaveData& d) { d.otherData.soundVolumes[4] = kNaN; },
     [](SaveData& d) { d.otherData.soundVolumes[4] = 0.15f; }, "soundVolumes[4]"},
    {"an infinitely quiet volume", [](SaveData& d) { d.otherData.soundVolumes[0] = -kInf; },
     [](SaveData& d) { d.otherData.soundVolumes[0] = 0.0f; }, "found -inf, using 0"},
    {"a reactor health level near 2^31",
     [](SaveData& d) { d.otherData.reactorLevels[0] = INT_MAX; },
     [](SaveData& d) { d.otherData.reactorLevels[0] = kMaxLevel; }, "reactorLevels[0]"},
    {"regeneration past its cap", [](SaveData& d) { d.otherData.reactorLevels[1] = 50; },
     [](SaveData& d) { d.otherData.reactorLevels[1] = 20; },
     "reactorLevels[1] is out of range [0, 20]"},
    {"the reactor slider off its scale", [](SaveData& d) { d.otherData.reactorSlider = 500; },
     [](SaveData& d) { d.otherData.reactorSlider = 100; }, "reactorSlider"},
    {"more charge counts than powerups",
     [](SaveData& d) { d.otherData.powerupQuants = {1, 0, 3, 5, 2, 2}; },
     [](SaveData& d) {
         // Six counts are cut to four from the back, so the charges that remain keep their
         // positions. The two dropped entries share one line about the length instead of getting a
         // line each.
         d.otherData.powerupQuants = {1, 0, 3, 5};
     },
     "powerupQuants length is out of range [0, 4]: found 6, using 4"},
    {"a powerup with more charges than pips",
     [](SaveData& d) { d.otherData.powerupQuants[2] = INT_MAX; },
     [](SaveData& d) { d.otherData.powerupQuants[2] = 5; }, "powerupQuants[2]"},
    {"negative money", [](SaveData& d) { d.otherData.money = MegaInt::Raw(-5.0f, 3); },
     [](SaveData& d) { d.otherData.money = MegaInt(); },
     "otherData.money is out of range (finite, not negative): found (val -5, power 3), using (val "
     "0, power 0)"},
    {"money that is no number", [](SaveData& d) { d.otherData.money = MegaInt::Raw(kNaN, 0); },
     [](SaveData& d) { d.otherData.money = MegaInt(); }, "otherData.money"},
    {"settlers without end", [](SaveData& d) { d.otherData.citizens = MegaInt::Raw(kInf, 2); },
     [](SaveData& d) { d.otherData.citizens = MegaInt(); }, "otherData.citizens"},
    {"negative settlers awaiting",
     [](SaveData& d) { d.otherData.citizensAwait = MegaInt::Raw(-1.0f, 0); },
     [](SaveData& d) { d.otherData.citizensAwait = MegaInt(); }, "citizensAwait"},
    {"damage that is no number",
     [](SaveData& d) { d.otherData.damagePerTick = MegaInt::Raw(kNaN, 4); },
     [](SaveData& d) { d.otherData.damagePerTick = MegaInt(); }, "damagePerTick"},
    {"negative health", [](SaveData& d) { d.otherData.lastHealth = MegaInt::Raw(-3.0f, 0); },
     [](SaveData& d) { d.otherData.lastHealth = MegaInt(10000000000.0f); },
     "lastHealth is out of range (finite, not negative): found (val -3, power 0), using (val "
     "1e+06, power 4)"},
    {"a menu block that does not exist",
     [](SaveData& d) {
         // The bad entry sits between two good ones, so the row also shows that what comes before
         // and after it is kept.
         d.otherData.progressInts = {0, 42, 2};
     },
     [](SaveData& d) {
         // A block number names a thing and is no quantity, so 42 is not moved to the near end 9
         // but removed. The 2 shifts from index 2 to index 1; the log line still gives the index
         // at which 42 was found.
         d.otherData.progressInts = {0, 2};
     },
     "progressInts[1] is out of range [0, 9]: found 42, using none (dropped)"},
    {"a quality index below the list", [](SaveData& d) { d.otherData.qualityIndex = -7; },
     [](SaveData& d) { d.otherData.qualityIndex = 0; }, "qualityIndex"},
    {"a story boss past the story", [](SaveData& d) { d.otherData.currentBossLevel = 99; },
     [](SaveData& d) { d.otherData.currentBossLevel = 7; },
     "currentBossLevel is out of range [0, 7]"},
    {"an unknown play state",
     [](SaveData& d) { d.otherData.currentPlayState = static_cast<PlayState>(17); },
     [](SaveData& d) { d.otherData.currentPlayState = PlayState::playing; },
     "currentPlayState is out of range [0, 4]: found 17, using 0"},
    {"an unknown control scheme",
     [](SaveData& d) { d.otherData.controlScheme = static_cast<ControlSchemes>(-1); },
     [](SaveData& d) { d.otherData.controlScheme = ControlSchemes::Pads; }, "controlScheme"},
    {"a last story past the last", [](SaveData& d) { d.otherData.lastStoryIndex = 1000; },
     [](SaveData& d) { d.otherData.lastStoryIndex = 33; }, "lastStoryIndex"},
    {"a boss damage share that is no number",
     [](SaveData& d) { d.otherData.precentDamMult = kNaN; },
     [](SaveData& d) { d.otherData.precentDamMult = 1.35f; }, "precentDamMult"},
    {"an infinite boss damage share", [](SaveData& d) { d.otherData.precentDamMult = kInf; },
     [](SaveData& d) { d.otherData.precentDamMult = 1.35f; }, "found inf, using 1.35"},
    {"a boss damage share below its least", [](SaveData& d) { d.otherData.precentDamMult = 0.1f; },
     [](SaveData& d) { d.otherData.precentDamMult = 0.4f; }, "precentDamMult"},
    {"a quality past the platform's", [](SaveData& d) { d.qualityLevel = 12; },
     [](SaveData& d) { d.qualityLevel = 3; }, "qualityLevel is out of range [0, 3]"},
    {"an unknown screen mode", [](SaveData& d) { d.screenLevel = 9; },
     [](SaveData& d) { d.screenLevel = 3; }, "screenLevel"},
    {"a resolution past the table", [](SaveData& d) { d.resLevel = 28; },
     [](SaveData& d) { d.resLevel = 27; }, "resLevel is out of range [0, 27]"},
    // A cap the list does not offer has no nearest entry: the display's refresh.
    {"a frame cap the list does not offer", [](SaveData& d) { d.frameCap = 45; },
     [](SaveData& d) { d.frameCap = 0; },
     "frameCap is out of range (one of 30 60 0): found 45, using 0"},
    {"a negative frame cap", [](SaveData& d) { d.frameCap = -30; },
     [](SaveData& d) { d.frameCap = 0; }, "frameCap"},
    {"a negative high score", [](SaveData& d) { d.highscore = -1; },
     [](SaveData& d) { d.highscore = 0; }, "highscore"},
    // The fresh game's time is "now": a save from a year no one played in counts as now,
    // so it pays neither the full four days nor nothing at all.
    {"a save from before the game existed",
     [](SaveData& d) { d.otherData.lastPlayed = std::chrono::system_clock::from_time_t(0); },
     [](SaveData& d) { d.otherData.lastPlayed = kNow; }, "otherData.lastPlayed"},
    {"a save from the year 2150",
     [](SaveData& d) { d.otherData.lastPlayed = kNow + std::chrono::hours(24 * 365 * 124); },
     [](SaveData& d) { d.otherData.lastPlayed = kNow; }, "otherData.lastPlayed"},
    {"a save two days ahead of the clock",
     [](SaveData& d) { d.otherData.lastPlayed = kNow + std::chrono::hours(48); },
     [](SaveData& d) { d.otherData.lastPlayed = kNow; }, "using 2025-12-22T21:06:08Z"},
};

// HoldToRanges corrects the record in place and returns its log lines. Comparing the whole record
// checks two things at once: the bad value came back as expected, and no other field moved, which
// a check of the one field would miss.
TEST(SaveRanges, EachValueOutsideItsRangeComesBackWithOneLineAndNothingElseChanges) {
    for (const OutOfRange& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row starts from its own played game, so rows cannot influence one another and may
        // be added or reordered freely.
        SaveData d = Played();
        c.damage(d);
        SaveData expected = Played();
        c.expect(expected);
        // The fresh record supplies the fallback values and also the time taken as "now". Because
        // that time is the fixed kNow, the lastPlayed rows give the same result on whatever day
        // the test runs.
        const std::vector<std::string> lines = HoldToRanges(d, Fresh(), SaveLimits{});
        EXPECT_EQ(d, expected);
        // Fatal because the next line reads lines[0]. It leaves the whole test, so the rows after
        // a failing one are not run.
        ASSERT_EQ(lines.size(), 1u);
        // A substring is enough: some rows spell out range, found value and used value, others
        // give just the field's name.
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    }
}

// Guards against bounds that are off by one: both ends belong to the range. The first pass sets
// the top ends, the second the bottom ends.
TEST(SaveRanges, ValuesAtTheEndsOfTheirRangesPassUntouched) {
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "top ends" : "bottom ends");
        SaveData d = Played();
        OtherData& o = d.otherData;
        const int level = top ? kMaxLevel : 0;
        // The structure levels keep their length of eight, since here the values are under test
        // and not the length of the list.
        d.planetData.structureLevels.assign(8, level);
        d.planetData.planetLevel = top ? 6 : 0;
        o.currentLevel = level;
        o.fleetUpgrades = top ? ShipyardUpgradeMan::kCountSteps : 0;
        o.repairUpgrades = top ? 3 : 0;
        // The top ends differ by entry: cargo space, at index 1, reaches 4 where the other three
        // stop at 3. A single limit shared by the list would fail here.
        o.shipUpgradeLevels = top ? std::vector<int>{3, 4, 3, 3} : std::vector<int>{0, 0, 0, 0};
        o.soundVolumes.assign(5, top ? 1.0f : 0.0f);
        // Just the first reactor level goes up to kMaxLevel; the second is capped at 20 and the
        // third at 15.
        o.reactorLevels = top ? std::vector<int>{kMaxLevel, 20, 15} : std::vector<int>{0, 0, 0};
        o.reactorSlider = top ? 100 : 0;
        o.powerupQuants.assign(4, top ? 5 : 0);
        // Big numbers must be finite and not negative but have no upper limit, so even the largest
        // int as the power has to pass unchanged.
        o.money = o.citizens = o.lastHealth = top ? MegaInt::Raw(9.9e6f, INT_MAX) : MegaInt();
        o.progressInts = {top ? 9 : 0};
        o.qualityIndex = d.qualityLevel = top ? 3 : 0;
        o.currentBossLevel = top ? 7 : 0;
        o.currentPlayState = top ? PlayState::paused : PlayState::playing;
        o.controlScheme = top ? ControlSchemes::Joystick : ControlSchemes::Keyboard;
        o.lastStoryIndex = top ? kLastStories : 0;
        // Both ends must be compared as floats: 0.4f and 0.4 as a double are different numbers,
        // and a mixed comparison could push an end out of its own range.
        o.precentDamMult = top ? 1.35f : 0.4f;
        d.screenLevel = top ? 3 : 0;
        d.resLevel = top ? 27 : 0;
        d.highscore = top ? INT_MAX : 0;
        // The frame cap is a choice from the list 30, 60 and 0, so these are two of its entries
        // rather than the ends of a span.
        d.frameCap = top ? 60 : 0;
        // Copied after the last assignment, so it holds exactly what HoldToRanges is given.
        const SaveData before = d;
        EXPECT_TRUE(HoldToRanges(d, Fresh(), SaveLimits{}).empty());
        // No log line is not proof enough: this also catches a value that was changed without a
        // word.
        EXPECT_EQ(d, before);
    }
}

// Uses limits smaller than the defaults, so bounds written into the code as fixed numbers would
// fail. Values that pass under the default limits, such as planet 5 or fleet step 3, must now be
// brought down.
TEST(SaveRanges, TheRangesFollowTheGamesContent) {
    FreshGameSettings content;
    // The quality bound reaches HoldToRanges through the fresh record, not through SaveLimits: two
    // levels have the indices 0 and 1, so 2 is the first index past the end.
    content.qualityLevels = 2;
    const SaveData fresh = FreshSaveData(content, kNow);
    SaveLimits limits;
    // A count of planets: three of them make 2 the highest index. The two limits below are
    // themselves the highest value allowed, because 0 stands for no step taken or no boss passed.
    limits.planets = 3;
    limits.fleetCountSteps = 2;
    limits.storyBosses = 4;
    SaveData d = Played();
    d.planetData.planetLevel = 5;
    d.otherData.fleetUpgrades = 3;
    d.otherData.currentBossLevel = 5;
    d.qualityLevel = d.otherData.qualityIndex = 2;
    // One line for each of the five values set above. The call also corrects d, so the checks
    // below must come after it.
    EXPECT_EQ(HoldToRanges(d, fresh, limits).size(), 5u);
    EXPECT_EQ(d.planetData.planetLevel, 2);
    EXPECT_EQ(d.otherData.fleetUpgrades, 2);
    EXPECT_EQ(d.otherData.currentBossLevel, 4);
    EXPECT_EQ(d.qualityLevel, 1);
    EXPECT_EQ(d.otherData.qualityIndex, 1);
}

// The file's way in: the reader holds what it reads to the ranges and logs each change.
TEST(SaveRanges, ASavedFileIsReadBackWithinItsRanges) {
    // Both values fit in 32 bits, so the reader accepts them as whole numbers and it is the range
    // check that has to stop them. A larger number would be refused earlier, as the wrong kind of
    // value.
    SaveData saved = Played();
    saved.otherData.fleetUpgrades = INT_MAX;
    saved.planetData.structureLevels[0] = INT_MAX - 100;
    // The log is shared by the whole process, so it is emptied here to make the counts below cover
    // this one reading.
    engine::Log::Clear();
    std::string error;
    const auto parsed = SaveFromJson(SaveToJson(saved).dump(), Fresh(), SaveLimits{}, error);
    ASSERT_TRUE(parsed) << error;
    SaveData expected = Played();
    expected.otherData.fleetUpgrades = ShipyardUpgradeMan::kCountSteps;
    expected.planetData.structureLevels[0] = kMaxLevel;
    EXPECT_EQ(parsed->data, expected);
    // The corrections are reported twice over, in the result's list of problems and in the log.
    // Counting exactly one log line for each also catches a change that is logged a second time on
    // the way out.
    EXPECT_EQ(parsed->problems.size(), 2u);
    EXPECT_EQ(engine::Log::Count("saved game: otherData.fleetUpgrades is out of range"), 1u);
    EXPECT_EQ(engine::Log::Count("saved game: planetData.structureLevels[0] is out of range"), 1u);
}

}  // namespace
}  // namespace game::testing
