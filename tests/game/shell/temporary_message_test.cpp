// The one-line notice: fades in at 3.5 alpha a second, holds for its delay in game time,
// fades out; a new message cuts the old one off and keeps its own full time.
#include "game/shell/temporary_message.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "shell_fixture.hpp"

namespace {

using game::TemporaryMessage;

class Notice : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            message = &game::BuildTemporaryMessage(canvas, "OtherTempText");
        });
    }
    float Alpha() const { return message->mainCanvas->Alpha(); }
    std::string Shown() const { return message->mainText->text; }

    // Frames until the notice is invisible again; -1 if it is still up after `limit`.
    int FramesUntilGone(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (Alpha() == 0.0f) return i;
        }
        return -1;
    }

    TemporaryMessage* message = nullptr;
};

TEST_F(Notice, StartsInvisibleAndLetsTapsThrough) {
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(message->mainCanvas->BlocksRaycasts());
}

TEST_F(Notice, FadesInHoldsForItsDelayAndFadesOut) {
    message->DisplayMessage("Autopilot activated", 2.6f);
    EXPECT_EQ(Shown(), "Autopilot activated");
    EXPECT_NEAR(Alpha(), 0.175f, 1e-5f) << "the first step comes at once";
    struct Case {
        int frame;  // 0.05 s each after the call
        float low, high;
    };
    // In: 0.175 a frame, full on the fifth. Held 2.6 s from there, then out at 0.175 a frame.
    const Case cases[] = {{2, 0.52f, 0.53f}, {5, 1.0f, 1.0f},  {30, 1.0f, 1.0f},
                          {56, 1.0f, 1.0f},  {60, 0.2f, 0.9f}, {66, 0.0f, 0.0f}};
    int done = 0;
    for (const Case& c : cases) {
        Frames(c.frame - done);
        done = c.frame;
        EXPECT_GE(Alpha(), c.low) << "frame " << c.frame;
        EXPECT_LE(Alpha(), c.high) << "frame " << c.frame;
    }
}

TEST_F(Notice, ASecondMessageReplacesTheFirstAndKeepsItsFullTime) {
    message->DisplayMessage("Game will pause at level end", 2.6f);
    Frames(2);  // 0.1 s
    message->DisplayMessage("Autopilot deactivated", 2.6f);
    EXPECT_EQ(Shown(), "Autopilot deactivated");
    const int gone = FramesUntilGone();
    // Fade-in from where the first had got to (3 frames), 2.6 s held (52), 6 frames out.
    EXPECT_GE(gone, 3 + 52 + 5);
    EXPECT_LE(gone, 3 + 52 + 7);
    EXPECT_EQ(Shown(), "Autopilot deactivated");
}

TEST_F(Notice, AMessageDuringTheFadeOutFadesBackInFromThere) {
    message->DisplayMessage("Sol Augment (5.0s)", 0.5f);
    Frames(5 + 10 + 2);  // in, held, two frames out
    const float partway = Alpha();
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 1.0f);
    message->DisplayMessage("Sol Augment (9.9s)", 1.4f);
    EXPECT_NEAR(Alpha(), partway + 0.175f, 1e-4f);
}

TEST_F(Notice, ThePlateFitsTheText) {
    message->DisplayMessage("Hi", 1.0f);
    const float narrow = message->backdrop->SizeDelta().x;
    message->DisplayMessage("Autopilot locked until new world", 1.0f);
    const float wide = message->backdrop->SizeDelta().x;
    if (message->mainText->PreferredSize().x <= 0.0f)
        GTEST_SKIP() << "no font here to measure with";
    EXPECT_GT(wide, narrow + 100.0f);
    EXPECT_GE(wide,
              message->mainText->PreferredSize().x + 2.0f * TemporaryMessage::kPadding - 0.5f);
}

}  // namespace
