/*
 * Runs argument lists through ParseCommandLine and checks both outcomes: a good line fills the
 * options, and a bad one makes ok() false and leaves a message in error. Parse puts the program
 * name in front, so the tables list only what a player would type.
 */
#include "engine/platform/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the list by value so the name can be inserted into its own copy. Unlike the argv of main,
// the array has no null pointer after its last entry, so the parser must stop at the count.
engine::ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "halcyra");
    return engine::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// Nearly all flags go into one call, which also shows that a value is not mistaken for the next
// flag: "-4" after --seed is its value despite the dash.
TEST(Options, ReadsEveryFlag) {
    const auto p = Parse({"--windowed", "--frames",   "60",
                          "--seconds",  "2.5",        "--seed",
                          "-4",         "--data-dir", "/tmp/d",
                          "--assets",   "a",          "--screenshot",
                          "s.png",      "--autoplay", "--bench-frames",
                          "30",         "--ui-demo",  "--export-sounds",
                          "out",        "--report",   "rep"});
    // Stops the test on a parse error, since seconds is dereferenced below and would hold nothing.
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.options.windowed);
    EXPECT_TRUE(p.options.autoplay);
    EXPECT_EQ(p.options.frames, 60);
    EXPECT_DOUBLE_EQ(*p.options.seconds, 2.5);
    EXPECT_EQ(p.options.seed, -4);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.assetsDir, "a");
    EXPECT_EQ(p.options.screenshot, "s.png");
    EXPECT_EQ(p.options.benchFrames, 30);
    EXPECT_TRUE(p.options.uiDemo);
    EXPECT_EQ(p.options.exportSounds, "out");
    EXPECT_EQ(p.options.reportDir, "rep");
    // Parsed on its own because --showcase can't be combined with the --ui-demo given above.
    EXPECT_TRUE(Parse({"--showcase"}).options.showcase);
}

TEST(Options, RejectsBadInputWithAClearMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // Some values are refused for their range, not their form: -3 is a whole number but no frame
    // count, while --seed accepts negatives. The three "cannot be combined" rows cover each
    // pairing of --gallery, --showcase and --ui-demo.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames takes a whole number"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--seconds", "nan"}, "--seconds takes a number"},
        {{"--seed", "1.5"}, "--seed takes a whole number"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
        {{"--bench-frames", "0"}, "--bench-frames takes a whole number of frames above 0"},
        {{"--export-sounds"}, "--export-sounds needs a value"},
        {{"--gallery", "--ui-demo"}, "cannot be combined"},
        {{"--showcase", "--gallery"}, "cannot be combined"},
        {{"--ui-demo", "--showcase"}, "cannot be combined"},
        // An empty folder would quietly mean the player's real data folder.
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
        {{"--assets", ""}, "--assets needs a value, not an empty one"},
        {{"--export-sounds", ""}, "--export-sounds needs a value, not an empty one"},
        {{"--report", ""}, "--report needs a value, not an empty one"},
        // Only the game playing itself is reported on.
        {{"--headless", "--report", "r"}, "--report needs --autoplay"},
    };
    for (const auto& c : cases) {
        const auto p = Parse(c.args);
        EXPECT_FALSE(p.ok());
        // Only part of the message has to match. "--export-sounds needs a value" is also the start
        // of the message for an empty value, so that row doesn't tell the two apart.
        EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    }
}

}  // namespace
