// The tips between levels: on the first planet the tip of the level about to be played while
// there is one, a random one after it and on every later planet; shown again after each won
// level and faded away over a second and a half when a level starts. Switched off (and saved
// so), the panel stays invisible and a level start leaves it alone. The shipped tips load
// with enough for every early level and plenty to draw from.
#include "game/shell/tips_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/scene/tips_panel.hpp"
#include "game/shell/tip_catalogue.hpp"
#include "shell_fixture.hpp"
#include "support/scratch_folder.hpp"

namespace halcyra_test {
namespace {

using game::DataMan;
using game::TipsManager;

// A tip's index here is the level it belongs to, so levels 0 to 2 have their own and level 3 is
// the first without one. No text appears in both lists, which lets a test tell from the text alone
// which list a tip came from.
const std::vector<std::string> kByLevel{"level 0", "level 1", "level 2"};
const std::vector<std::string> kAnyTime{"any A", "any B", "any C", "any D"};

// The pointers are filled while Build loads the scene and only borrow its objects. Build also runs
// one frame, so each test calls Start afterwards to set its own state.
class TipsManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            data = &canvas.scene().CreateObject("Game").AddComponent<DataMan>();
            tips = &game::BuildTipsPanel(canvas, kByLevel, kAnyTime);
            mark = &canvas.CreateChild("TipsMark");
            tips->tipsActiveImage = mark;
        });
    }
    // Level, planet and switch are written before CustomAwake runs, so the tip and the panel's
    // visibility come out for that state.
    void Start(int level, int planet, bool active) {
        DataMan::Data().currentLevel = level;
        data->planetData.planetLevel = planet;
        DataMan::Data().tipsActive = active;
        tips->CustomAwake();
    }
    std::string Tip() const { return tips->txtMain->text; }
    float PanelAlpha() const { return tips->cgrpMain->Alpha(); }
    float TipAlpha() const { return tips->cgrpText->Alpha(); }
    // Adding a half rounds to the nearest frame, since a quotient a hair under a whole number
    // would otherwise lose one: 0.75 s is 15 frames, 1.6 s is 32.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    static bool AnyTime(const std::string& t) {
        return std::find(kAnyTime.begin(), kAnyTime.end(), t) != kAnyTime.end();
    }

    DataMan* data = nullptr;
    TipsManager* tips = nullptr;
    engine::GameObject* mark = nullptr;
};

TEST_F(TipsManagerTest, TheFirstPlanetShowsEachLevelsTipThenRandomOnes) {
    // Level 3 is the first past the end of the three-entry list. Levels 0 and 1 come back on
    // planets 1 and 4, where a random tip shows that the planet outweighs the level.
    const struct {
        int level, planet;
        const char* tip;  // nullptr: one of the random ones
    } cases[] = {
        {0, 0, "level 0"}, {2, 0, "level 2"}, {3, 0, nullptr},
        {40, 0, nullptr},  {0, 1, nullptr},   {1, 4, nullptr},
    };
    for (const auto& c : cases) {
        Start(c.level, c.planet, true);
        if (c.tip)
            EXPECT_EQ(Tip(), c.tip) << "level " << c.level << " planet " << c.planet;
        else
            EXPECT_TRUE(AnyTime(Tip()))
                << "level " << c.level << " planet " << c.planet << ": " << Tip();
    }
}

TEST_F(TipsManagerTest, RandomTipsComeFromTheWholeList) {
    Start(10, 1, true);
    std::vector<std::string> seen;
    // With even, independent draws, one given tip of the four is missed 60 times running with a
    // chance of 0.75^60, about 3 in 100 million.
    for (int i = 0; i < 60; ++i) {
        tips->SetTip();
        if (std::find(seen.begin(), seen.end(), Tip()) == seen.end()) seen.push_back(Tip());
    }
    EXPECT_EQ(seen.size(), kAnyTime.size());
}

TEST_F(TipsManagerTest, AWonLevelShowsTheNextTipAndALevelStartFadesIt) {
    Start(0, 0, true);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f);
    tips->FadeTip();
    // 15 frames take the alpha from 1 to 1 - 0.75 / 1.5 = 0.5. One frame moves it by about 0.033,
    // so the tolerance allows for one frame either way. The next 0.8 s brings the total to 1.55 s,
    // just past the end of the fade.
    Seconds(0.75f);
    EXPECT_NEAR(TipAlpha(), 0.5f, 0.05f) << "half way through its second and a half";
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(TipAlpha(), 0.0f);
    // The level has to change before the event: the tip is checked straight after Invoke, with no
    // frame between.
    DataMan::Data().currentLevel = 1;
    game::LevelMan::LvWin.Invoke();
    EXPECT_EQ(Tip(), "level 1");
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f);
}

TEST_F(TipsManagerTest, ATipShownWhileTheLastIsFadingTurnsRound) {
    Start(0, 0, true);
    Seconds(2.0f);
    tips->FadeTip();
    // A third of the fade has run, leaving the alpha near 0.67 when SetTip reverses it. The 1.6 s
    // that follow would be enough even for a whole fade.
    Seconds(0.5f);
    tips->SetTip();
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f) << "one fade at a time, never two pulling both ways";
    tips->FadeTip();
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(TipAlpha(), 0.0f);
}

TEST_F(TipsManagerTest, SwitchedOffThePanelStaysHiddenAndALevelStartLeavesItAlone) {
    Start(0, 0, false);
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
    EXPECT_FALSE(mark->ActiveSelf());
    Seconds(2.0f);
    // Read after 2 s, when any 1.5 s fade would be over, so a later difference could only come
    // from FadeTip.
    const float shown = TipAlpha();
    tips->FadeTip();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(TipAlpha(), shown) << "FadeTip does nothing while tips are off";
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);

    // No frame runs between a press and its checks, so the flag, the panel and the mark must all
    // change within the call.
    tips->BtnSwitchActiveState();
    EXPECT_TRUE(DataMan::Data().tipsActive) << "saved with the game";
    EXPECT_FLOAT_EQ(PanelAlpha(), 1.0f);
    EXPECT_TRUE(mark->ActiveSelf());
    tips->BtnSwitchActiveState();
    EXPECT_FALSE(DataMan::Data().tipsActive);
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST(TipCatalogue, TheShippedTipsCoverTheFirstPlanetAndPlentyMore) {
    const game::TipCatalogue shipped =
        game::LoadTipCatalogue(std::filesystem::path(HALCYRA_ASSETS_DIR) / "tips.json");
    EXPECT_GE(shipped.firstPlanet.size(), 15u);
    EXPECT_GE(shipped.anyTime.size(), 20u);
    for (const auto* list : {&shipped.firstPlanet, &shipped.anyTime})
        for (const std::string& t : *list) {
            EXPECT_FALSE(t.empty());
            // size() counts bytes, so a character outside ASCII uses up more than one of the 220.
            EXPECT_LE(t.size(), 220u) << "fits the panel: " << t;
        }
}

TEST(TipCatalogue, ABrokenEntryKeepsTheLevelsAfterItInPlace) {
    game::testing::ScratchFolder folder{"tips"};
    const std::filesystem::path file = folder.path() / "tips.json";
    {
        // The inner block closes the stream, so the text is on disk before the catalogue is read.
        std::ofstream out(file);
        // In firstPlanet the 7 becomes an empty string, which keeps "two" at index 2 for level 2.
        // Position means nothing in anyTime, so its empty entry is dropped.
        out << R"({"firstPlanet": ["zero", 7, "two"], "anyTime": ["a", "", "b"]})";
    }
    const game::TipCatalogue read = game::LoadTipCatalogue(file);
    EXPECT_EQ(read.firstPlanet, (std::vector<std::string>{"zero", "", "two"}));
    EXPECT_EQ(read.anyTime, (std::vector<std::string>{"a", "b"}));
    const game::TipCatalogue none = game::LoadTipCatalogue(folder.path() / "missing.json");
    EXPECT_TRUE(none.firstPlanet.empty());
    EXPECT_TRUE(none.anyTime.empty());
}

}  // namespace
}  // namespace halcyra_test
