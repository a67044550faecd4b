// The credits roll: a text's hold grows by a second for every 70 characters; measured on
// the real canvas, a text of 139 characters stays 6.5 s at full alpha and one of 140 stays
// 7.5 s; the whole roll takes as long with the world paused (time scale 0.05) as without,
// and the canvas removes itself at the end.
#include "game/shell/credits_man.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/scene/credits_screen.hpp"
#include "game/shell/shell_fixture.hpp"

namespace game::testing {
namespace {

class CreditsManTest : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([](engine::GameObject&) {});
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    // The credits canvas made as the pause menu makes it, rolling `texts`.
    CreditsMan& Roll(std::vector<std::string> texts) {
        engine::GameObject& o = app->scene().Instantiate(CreditsCanvasTemplate());
        auto* credits = o.GetComponent<CreditsMan>();
        credits->creditTexts = std::move(texts);
        return *credits;
    }
    bool CreditsGone() {
        for (const engine::Transform* t : app->scene().Roots())
            if (t->gameObject().name == "CreditsCanvas") return false;
        return true;
    }
    // Seconds the first text spends at full alpha, and the seconds until the canvas is gone.
    struct Timing {
        float held = 0.0f;
        float total = 0.0f;
    };
    Timing Measure(const std::string& text) {
        CreditsMan& credits = Roll({text});
        const engine::Ref<engine::CanvasGroup> group = credits.textGroup;
        Timing t;
        for (int i = 0; i < 2000 && !CreditsGone(); ++i) {
            Frames(1);
            t.total += kFrame;
            if (group && group->Alpha() >= 1.0f) t.held += kFrame;
        }
        return t;
    }
};

TEST_F(CreditsManTest, ATextIsHeldASecondLongerForEverySeventyCharacters) {
    struct Case {
        std::size_t length;
        float hold;
    };
    for (const Case c : {Case{0, 5.5f}, Case{69, 5.5f}, Case{70, 6.5f}, Case{139, 6.5f},
                         Case{140, 7.5f}, Case{700, 15.5f}})
        EXPECT_FLOAT_EQ(CreditsMan::HoldTime(std::string(c.length, 'a')), c.hold) << c.length;
    // Characters, not bytes: 139 letters written in two bytes each are still 139.
    std::string wide;
    for (int i = 0; i < 139; ++i) wide += "\xC3\xA9";
    EXPECT_FLOAT_EQ(CreditsMan::HoldTime(wide), 6.5f);
}

TEST_F(CreditsManTest, TheCanvasHoldsEachTextByItsLength) {
    for (const auto& [length, hold] : {std::pair{139u, 6.5f}, std::pair{140u, 7.5f}}) {
        const Timing t = Measure(std::string(length, 'x'));
        // The frame that reaches full alpha counts too.
        EXPECT_NEAR(t.held, hold, 1.5f * kFrame) << length;
        EXPECT_TRUE(CreditsGone());
    }
}

TEST_F(CreditsManTest, CreditsRollAtTheirOwnPaceWhileTheWorldIsPaused) {
    const std::string text(100, 'x');
    const Timing normal = Measure(text);
    engine::Time::timeScale = 0.05f;
    const Timing paused = Measure(text);
    // Fade in 3, pause 0.6, text 0.6 + 0.6 + 6.5 + 0.6, pause 0.6, fade out 2.
    EXPECT_NEAR(normal.total, 14.5f, 0.5f);
    EXPECT_NEAR(paused.total, normal.total, 2.0f * kFrame);
    EXPECT_NEAR(paused.held, normal.held, 2.0f * kFrame);
}

TEST_F(CreditsManTest, EveryTextOfTheRollIsShownInOrder) {
    CreditsMan& credits = Roll(CreditTexts());
    const engine::Ref<engine::Text> text = credits.mainText;
    std::vector<std::string> shown;
    for (int i = 0; i < 4000 && !CreditsGone(); ++i) {
        Frames(1);
        if (text && !text->text.empty() && (shown.empty() || shown.back() != text->text))
            shown.push_back(text->text);
    }
    EXPECT_EQ(shown, CreditTexts());
    EXPECT_TRUE(CreditsGone());
}

}  // namespace
}  // namespace game::testing
