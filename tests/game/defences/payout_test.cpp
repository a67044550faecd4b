// The payout panel: where each structure's bar goes, what it shows, the instalments it
// pays as game time passes and the panel's reset.
#include <string>
#include <vector>

#include "defences_fixture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/shell/ui_bar.hpp"
#include "test_structures.hpp"

namespace game::testing {
namespace {

// Follows a structure's payout bar from the moment it is placed until the panel is cleared. Start
// sets up the world with eight test kinds, Place builds one of them, and its bar is then reached
// through the structure's payoutMan or the panel's payoutList. Frames move the bar's countdown,
// and when it runs out the instalment lands in the level's money. The panel's buttonIndex decides
// where the next bar goes, so building order matters and not the kind.
class PayoutTest : public DefencesTest {};

TEST_F(PayoutTest, BarsFillTwoColumnsRowByRowFromTheTop) {
    Start(EightKinds());
    struct Case {
        const char* column;
        float bottom, top;  // anchors with eight kinds: four rows of a quarter each
    };
    const Case cases[] = {
        {"HolderLeft", 0.75f, 1.0f},  {"HolderRight", 0.75f, 1.0f}, {"HolderLeft", 0.5f, 0.75f},
        {"HolderRight", 0.5f, 0.75f}, {"HolderLeft", 0.25f, 0.5f},  // the fifth: left, third row
        {"HolderRight", 0.25f, 0.5f},
    };
    // Bar k goes to row k / 2, left when k is even. For k = 4 that is row 2 on the left, from 1 -
    // 3 × 0.25 = 0.25 up to 0.5. The rows stay a quarter high with six bars because eight kinds
    // are on offer.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("bar " + std::to_string(k));
        ASSERT_NE(Place(k, 1), nullptr);
        PayoutMan* bar = planet().currentStructures.back()->payoutMan.Get();
        ASSERT_NE(bar, nullptr);
        const Case& c = cases[k];
        EXPECT_EQ(bar->transform().Parent()->gameObject().name, c.column);
        const auto* rt = bar->gameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        EXPECT_FLOAT_EQ(rt->AnchorMin().x, 0.0f);
        EXPECT_FLOAT_EQ(rt->AnchorMax().x, 1.0f);
        EXPECT_FLOAT_EQ(rt->AnchorMin().y, c.bottom);
        EXPECT_FLOAT_EQ(rt->AnchorMax().y, c.top);
        // With zero offsets the bar fills exactly the area between its anchors, so the anchor
        // checks above settle its place.
        EXPECT_EQ(rt->OffsetMin(), engine::Vec2{0.0f});
        EXPECT_EQ(rt->OffsetMax(), engine::Vec2{0.0f});
    }
    EXPECT_EQ(payouts().buttonIndex, 6);
    EXPECT_EQ(payouts().payoutList.size(), 6u);
}

TEST_F(PayoutTest, ABarShowsItsStructureAndItsInstalment) {
    Start(EightKinds());
    // One bar from each column, since text alignment and fill direction are mirrored between them.
    for (int k : {0, 1}) {
        SCOPED_TRACE("bar " + std::to_string(k));
        Structure& s = *Place(k, 7);
        PayoutMan& bar = *s.payoutMan;
        const bool left = k == 0;
        EXPECT_EQ(bar.gameObject().name, "Payout - Sentry" + std::to_string(k));
        const auto* label = bar.gameObject().FindChild("Text")->GetComponent<engine::Text>();
        EXPECT_EQ(label->text, "Sentry" + std::to_string(k));
        EXPECT_EQ(label->alignment,
                  left ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
        EXPECT_EQ(bar.payout, s.DamagePerSecond() * MegaInt(s.payoutTime));
        EXPECT_EQ(bar.txtPayoutAmount->text, "$" + bar.payout);
        EXPECT_FLOAT_EQ(bar.Timer(), s.payoutTime);
        EXPECT_EQ(bar.bar->fill->fillOrigin,
                  left ? engine::Image::FillOrigin::Left : engine::Image::FillOrigin::Right);

        // A level change recomputes the instalment.
        s.SetLevel(20);
        EXPECT_EQ(bar.payout, s.DamagePerSecond() * MegaInt(s.payoutTime));
        EXPECT_EQ(bar.txtPayoutAmount->text, "$" + bar.payout);
    }
}

TEST_F(PayoutTest, AnInstalmentIsPaidWhenItsTimerRunsOut) {
    Start(EightKinds());
    Structure& s = *Place(0, 5);
    PayoutMan& bar = *s.payoutMan;
    // Starting from zero makes the money later on equal to the instalments alone.
    level().SetMoney(MegaInt(0));
    // The frame counts below are worked out for eight seconds, so another payout time must stop
    // the test here.
    ASSERT_FLOAT_EQ(s.payoutTime, 8.0f);

    Frames(240, 1.0f / 60.0f);  // four seconds: halfway
    EXPECT_EQ(level().Money(), MegaInt(0));
    EXPECT_NEAR(bar.Timer(), 4.0f, 1e-3f);
    EXPECT_NEAR(bar.bar->BarValue(), 0.5f, 1e-3f);

    // 240 + 250 frames are 490, or about 8.17 s: one instalment is paid and the new countdown
    // stands near 7.83, above the 7.5 asked for.
    Frames(250, 1.0f / 60.0f);  // past eight seconds: one instalment
    EXPECT_EQ(level().Money(), bar.payout);
    EXPECT_GT(bar.Timer(), 7.5f);

    // No game time, no pay.
    engine::Time::timeScale = 0.0f;
    const float timer = bar.Timer();
    Frames(600, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(bar.Timer(), timer);
    // The time scale is global and would leave later tests in this process standing still.
    engine::Time::timeScale = 1.0f;
}

TEST_F(PayoutTest, ResettingThePanelRemovesEveryBar) {
    Start(EightKinds());
    for (int k = 0; k < 3; ++k) Place(k, 1);
    // Copied before the reset, which empties the panel's own list; the copies are needed to see
    // what became of the bars.
    std::vector<engine::Ref<PayoutMan>> bars = payouts().payoutList;
    payouts().ResetPayouts();
    // The references are read after a frame, which gives the destruction time to take effect.
    Frame();
    EXPECT_EQ(payouts().buttonIndex, 0);
    EXPECT_TRUE(payouts().payoutList.empty());
    for (const auto& b : bars) EXPECT_FALSE(b);
    Place(3, 1);
    // Kind 3 would be on the right if it were the fourth bar; as the first one after the reset it
    // starts on the left again.
    EXPECT_EQ(payouts().payoutList.front()->transform().Parent()->gameObject().name, "HolderLeft");
}

}  // namespace
}  // namespace game::testing
