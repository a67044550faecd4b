/*
 * Loads speech files from a folder and checks the order, names and numbering that the rest of the
 * game relies on. Two tests read the shipped assets, so a speech added or renamed there can fail
 * them with no change to the code. Another gives lists of read speeches to the renaming of retired
 * names. The last writes good and broken files to a temporary folder and finds the reasons for
 * skipping in the engine's log, which is shared by the whole process and so is cleared before the
 * load.
 */
#include "game/progression/speech_catalogue.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace {

namespace fs = std::filesystem;
using namespace game;

TEST(SpeechCatalogue, ShippedSpeechesLoadInNameOrder) {
    const auto speeches = LoadSpeechCatalogue(fs::path(HALCYRA_ASSETS_DIR) / "speeches");
    ASSERT_FALSE(speeches.empty());
    // The strict comparison also rules out two speeches with the same name.
    for (std::size_t i = 1; i < speeches.size(); ++i)
        EXPECT_LT(speeches[i - 1].name, speeches[i].name);
    for (const auto& s : speeches) {
        EXPECT_FALSE(s.speechGroups.empty()) << s.name;
        // In "Sto00 Landfall" the mark fills the first five characters, the space is at index 5
        // and the title starts at index 6.
        EXPECT_GT(s.name.size(), 6u) << "the log shows the name from its seventh character";
        EXPECT_EQ(s.name[5], ' ') << s.name;
    }
}

// The story asks for speeches by type and place: Story n must be the n-th Story speech,
// Other n the n-th piece of advice, Achievement k the k-th structure kind's.
TEST(SpeechCatalogue, EachTypeIsNumberedInCatalogueOrder) {
    const auto speeches = LoadSpeechCatalogue(fs::path(HALCYRA_ASSETS_DIR) / "speeches");
    const struct {
        SpeechType type;
        const char* mark;
        int atLeast;
    } types[] = {{SpeechType::Story, "Sto", 51},
                 {SpeechType::Other, "Oth", 5},
                 {SpeechType::Achievement, "Ach", 8}};
    for (const auto& t : types) {
        // The count starts again for each type and goes up only on a match, so the first Story
        // must begin with "Sto00 " and the second with "Sto01 ". A gap or a repeated number fails
        // at the first speech after it, and at the end n is how many the type has.
        int n = 0;
        for (const auto& s : speeches) {
            if (s.type != t.type) continue;
            char expected[8];
            std::snprintf(expected, sizeof expected, "%s%02d ", t.mark, n++);
            EXPECT_EQ(s.name.substr(0, 6), expected) << s.name;
        }
        EXPECT_GE(n, t.atLeast) << t.mark;
    }
}

// The new name takes the old one's place in the list, and where it is already there the old one is
// dropped, so no speech counts as read twice. "Oth01 Settlers" stays because the whole name is
// matched, not just its number.
TEST(SpeechCatalogue, AnOldSavesReadSpeechesTakeTheirNewNames) {
    const struct {
        std::vector<std::string> before, after;
    } cases[] = {
        {{"Oth01 Structures"}, {"Ach00 Machine Gun"}},
        {{"Sto00 Landfall", "Oth01 Structures", "Sto01 Groundwork"},
         {"Sto00 Landfall", "Ach00 Machine Gun", "Sto01 Groundwork"}},
        {{"Ach00 Machine Gun", "Oth01 Structures"}, {"Ach00 Machine Gun"}},
        {{"Oth01 Settlers"}, {"Oth01 Settlers"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names = c.before;
        RenameRetiredSpeeches(names);
        EXPECT_EQ(names, c.after);
    }
}

TEST(SpeechCatalogue, BrokenFilesAreSkippedWithTheirName) {
    const fs::path folder =
        fs::temp_directory_path() / ("halcyra-speech-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Each broken file has one fault: c.json has a known speaker but an unknown type, and d.json
    // the reverse.
    const std::pair<const char*, const char*> files[] = {
        {"a.json",
         R"({"name": "Sys01 Good", "type": "System", "lines": [{"speaker": "Core", "text": "Hi"}]})"},
        {"b.json", "{ broken"},
        {"c.json",
         R"({"name": "Oth01 Bad", "type": "Gossip", "lines": [{"speaker": "Core", "text": "x"}]})"},
        {"d.json",
         R"({"name": "Oth02 Bad", "type": "Other", "lines": [{"speaker": "Nobody", "text": "x"}]})"},
        {"e.txt", "not a speech"},
    };
    for (const auto& [name, text] : files) std::ofstream(folder / name) << text;
    // Messages from earlier tests could otherwise satisfy the checks below.
    engine::Log::Clear();
    const auto speeches = LoadSpeechCatalogue(folder);
    // The folder goes before the first ASSERT, which would leave the test early and the files
    // behind.
    fs::remove_all(folder);
    ASSERT_EQ(speeches.size(), 1u);
    EXPECT_EQ(speeches[0].name, "Sys01 Good");
    EXPECT_EQ(speeches[0].speechGroups[0].currentSpeaker, Speaker::Core);
    EXPECT_TRUE(engine::Log::Contains("b.json not a JSON object"));
    EXPECT_TRUE(engine::Log::Contains("c.json has no known type"));
    EXPECT_TRUE(engine::Log::Contains("d.json has a line without a known speaker"));
}

}  // namespace
