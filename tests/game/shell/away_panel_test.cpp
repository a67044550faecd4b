// The away panel: its figures, when a return opens it, and each way of putting it away.
#include "game/shell/away_panel.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input_subsystem.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/spine_fixture.hpp"

namespace game::testing {
namespace {

using namespace std::chrono_literals;

// Checks the away panel from its texts up to its behaviour. The first test feeds times and amounts
// straight to the text function; the others start the game with a panel, take the focus away, move
// the clock and give the focus back, which pays the earnings and may open the panel. The clock
// offset is static and absolute, so it outlives an app and has to be set back to zero between
// absences.
TEST(AwayPanelTexts, TheTimeTheEarningsAndTheCap) {
    struct Case {
        std::chrono::duration<double> away;
        MegaInt money, settlers;
        const char* awayText;
        const char* moneyText;
        const char* settlersText;
        bool capped;
    };
    // Times are rounded down, so 90 s reads "1 min". Exactly four days is not yet capped, while
    // one second more is, although both read "4 d 0 h".
    const Case cases[] = {
        {90s, MegaInt(1500), MegaInt(10), "1 min", "$1.500 Thousand", "10", false},
        {4 * 24h, MegaInt(2.5f, 9), MegaInt(0), "4 d 0 h", "$2.500 Billion", "0", false},
        {4 * 24h + 1s, MegaInt(3), MegaInt(1.5f, 8), "4 d 0 h", "$3", "150.0 Million", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awayText);
        const auto t = offline_payout::AwayPanelTexts({c.away, c.money, c.settlers});
        EXPECT_EQ(t.away, c.awayText);
        EXPECT_EQ(t.money, c.moneyText);
        EXPECT_EQ(t.settlers, c.settlersText);
        // Only the presence of the cap's text is checked, so its wording can change freely.
        EXPECT_EQ(t.cap.empty(), !c.capped);
    }
}

class AwayPanelTest : public SpineTest {
protected:
    void StartWithPanel() {
        Start([](engine::Scene& s) {
            AwayPanel::Build(engine::UiFactory::CreateCanvas(s, "AwayCanvas", 11).gameObject());
        });
        // The spine has no interface; the panel reads the input itself.
        app_->AddSubsystem<engine::InputSubsystem>();
        // These are set after Start and before any absence; the damage of 2 per tick pays 2 money
        // for each second away.
        data().otherData.currentLevel = 3;
        data().otherData.damagePerTick = MegaInt(2);
    }
    AwayPanel& panel() { return *AwayPanel::instance; }
    // Away from the focus for `away`, then back.
    void AwayFor(std::chrono::seconds away) {
        // The order matters: losing the focus marks the start of the absence at the old offset,
        // and regaining it measures up to the new one. The absence is therefore the difference
        // between the two offsets.
        app_->scene().BroadcastFocus(false);
        engine::Time::SetClockOffset(away);
        app_->scene().BroadcastFocus(true);
    }
};

TEST_F(AwayPanelTest, AReturnAfterMoreThanAMinuteShowsWhatWasEarned) {
    StartWithPanel();
    AwayFor(30s);
    EXPECT_FALSE(panel().Showing()) << "half a minute is no absence";

    // Without this the next absence would run from 30 s to 700 s and count only 670 s.
    engine::Time::SetClockOffset(0s);
    // Read after the short absence, so anything that one paid stays out of the sum.
    const MegaInt before = level().Money();
    AwayFor(700s);
    ASSERT_TRUE(panel().Showing());
    const MegaInt earned = level().Money() - before;
    // 700 s at 2 a second is 1400; the tolerance of 2 is worth one second of pay.
    EXPECT_NEAR(earned.ToFloat(), 1400.0f, 2.0f) << "damage per tick × seconds, unbalanced";
    EXPECT_EQ(panel().moneyText->text, "$" + AmountText(earned));
    // 700 s is 11 minutes and 40 seconds, rounded down.
    EXPECT_EQ(panel().awayText->text, "11 min");
    EXPECT_EQ(panel().settlersText->text, "10") << "1,400 money brings 10 settlers";
    EXPECT_TRUE(panel().capText->text.empty());
}

TEST_F(AwayPanelTest, ATapAClickAKeyOrAPadButtonPutsItAway) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"tap",
         [] {
             engine::ScriptedInput::TouchBegin(1, {300.0f, 300.0f});
         }},
        {"click",
         [] {
             engine::ScriptedInput::Click({300.0f, 300.0f});
         }},
        {"key", [] { engine::ScriptedInput::TapKey(engine::KeyCode::Space); }},
        {"pad button", [] { engine::ScriptedInput::TapKey(engine::KeyCode::PadA); }},
    };
    for (const auto& [name, press] : ways) {
        SCOPED_TRACE(name);
        StartWithPanel();
        AwayFor(5 * 24h);
        ASSERT_TRUE(panel().Showing());
        EXPECT_FALSE(panel().capText->text.empty()) << "five days pass the cap";
        // Frames without input must leave the panel open, so that the closing below can only come
        // from the press.
        Frames(3);
        EXPECT_TRUE(panel().Showing()) << "it waits for the player";
        press();
        Frame();
        EXPECT_FALSE(panel().Showing());
        // Each way gets a fresh app. If the offset stayed at five days, the next AwayFor would set
        // the same value again, the absence would be zero and the panel would not open.
        app_.reset();
        engine::Time::SetClockOffset(0s);
    }
}

}  // namespace
}  // namespace game::testing
