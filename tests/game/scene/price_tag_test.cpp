// The shops' buy buttons at a glance, headless in the main scene: a price in its own colour
// while it can be paid and in red while it cannot, following the money as it changes and
// the held modifiers' count and total; the label written again only when something it
// shows changed; an unbuilt structure named beside its price; and a refused press shaking
// its button on real time, paused or not, back to exactly where it rested.
#include "game/scene/price_tag.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/number_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/refusal_shake.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game::testing {
namespace {

using engine::KeyCode;

// Opens the structure shop in the main scene with a chosen amount of money and checks the labels
// that price tags write on its buy buttons. The tests change the money, held keys, structure
// levels or the label itself, run frames so that the tags can react, then read text and colour
// back. Expected prices are computed from the same cost table the game uses, so retuning costs
// does not break the text checks. The last test presses a button that cannot be paid and follows
// its position until the shake ends.
class PriceTagTest : public MenuTest {
protected:
    // The structure shop on a machine gun at level 7, with `money`.
    void OpenShop(MegaInt money) {
        // The save has to be written before Start, which brings the scene up on it. Only the first
        // structure has a level, so the last structure viewed is that one, at level 7.
        WriteSave([&](SaveData& s) {
            s.planetData.structureLevels = {7, 0, 0, 0, 0, 0, 0, 0};
            s.otherData.money = money;
        });
        ASSERT_TRUE(Start());
        ui().ViewLastStructure();
        Seconds(1.0f);
    }
    static engine::Text& BuyText(std::size_t i) {
        return *UIMan::instance->structureUIMan->buyTxts[i];
    }
    static PriceTag& Tag(const engine::Text& t) { return *t.GetComponent<PriceTag>(); }
    // Total price of `count` levels of structure 0 above level `from`. Buying starts at the next
    // level, so Levels(7, 3) adds the costs of levels 8, 9 and 10; a count of zero gives zero.
    static MegaInt Levels(int from, int count) {
        MegaInt total(0);
        for (int j = 1; j <= count; ++j) total += PlanetMan::StructCostAtLv(from + j, 0);
        return total;
    }
    // Keys stay down until Release is called with the same ones. The two frames let the input
    // state and then the labels catch up before a test reads them.
    void Hold(std::initializer_list<KeyCode> keys) {
        for (const KeyCode k : keys) engine::ScriptedInput::PressKey(k);
        Frames(2);
    }
    void Release(std::initializer_list<KeyCode> keys) {
        for (const KeyCode k : keys) engine::ScriptedInput::ReleaseKey(k);
        Frames(2);
    }
};

TEST_F(PriceTagTest, ThePriceTurnsRedWhileItCannotBePaidAndBackAsMoneyComes) {
    OpenShop(MegaInt(0));
    engine::Text& one = BuyText(0);
    engine::Text& five = BuyText(1);
    EXPECT_EQ(one.color, Tag(one).shortColor) << "no money: the price is red";
    EXPECT_NE(Tag(one).shortColor, Tag(one).normalColor);

    // A price counts as payable only when the money is strictly greater, so one unit is added to
    // the cost of level 8. The five-level button, which needs levels 8 to 12, stays red.
    LevelMan::instance->SetMoney(Levels(7, 1) + MegaInt(1));
    Frames(1);
    EXPECT_EQ(one.color, Tag(one).normalColor) << "one level can be paid now";
    EXPECT_EQ(five.color, Tag(five).shortColor) << "five cannot";

    LevelMan::instance->SetMoney(Levels(7, 1));
    Frames(1);
    EXPECT_EQ(one.color, Tag(one).shortColor) << "equal money is not enough";
}

TEST_F(PriceTagTest, TheHeldModifiersShowTheirCountAndTotal) {
    // Enough for levels 8, 9 and 10 with one unit over. That makes the max count come out at 3 and
    // leaves the fixed counts of 5 and 25 too dear.
    OpenShop(Levels(7, 3) + MegaInt(1));
    engine::Text& one = BuyText(0);
    const std::string plain = one.text;
    EXPECT_EQ(plain, "$" + AmountText(Levels(7, 1)));

    struct Case {
        // An initializer_list does not own its keys. Brace-initialising the array in place keeps
        // them alive as long as `cases`; building a Case elsewhere and copying it in would leave
        // them dangling.
        std::initializer_list<KeyCode> keys;
        std::string text;
        bool paid;
    };
    const Case cases[] = {
        {{KeyCode::LeftShift}, "\u00d75 \u00b7 $" + AmountText(Levels(7, 5)), false},
        {{KeyCode::RightControl}, "\u00d725 \u00b7 $" + AmountText(Levels(7, 25)), false},
        {{KeyCode::LeftShift, KeyCode::LeftControl},
         "max \u00d73 \u00b7 $" + AmountText(Levels(7, 3)),
         true},
    };
    // Each case releases its keys before the next begins, otherwise a leftover Shift or Control
    // would turn the following case into the max mode.
    for (const Case& c : cases) {
        Hold(c.keys);
        EXPECT_EQ(one.text, c.text);
        EXPECT_EQ(one.color == Tag(one).normalColor, c.paid) << c.text;
        Release(c.keys);
        EXPECT_EQ(one.text, plain) << "released, the label is the single level's again";
    }

    // A max press buys those three levels.
    Hold({KeyCode::LeftShift, KeyCode::LeftControl});
    At<engine::Button>("MenuCanvas/UI/StructureMenu/StructureSelection/Buyx01")->onClick.Invoke();
    Release({KeyCode::LeftShift, KeyCode::LeftControl});
    // The press goes through the single-level button, so the held keys alone decide the count: 7 +
    // 3 = 10.
    EXPECT_EQ(UIMan::instance->structureUIMan->CurrentStructure()->Level(), 10);
}

TEST_F(PriceTagTest, TheLabelIsWrittenAgainOnlyWhenWhatItShowsChanged) {
    OpenShop(MegaInt(500));
    engine::Text& label =
        engine::UiFactory::CreateText(*scene().Find("MenuCanvas/UI/StructureMenu"), "TestLabel", "",
                                      12.0f, engine::TextAnchor::MiddleLeft);
    // Counts calls of the quote function. The quote itself is constant, so a rise shows that the
    // tag asked again, not that the answer differed.
    int quotes = 0;
    PriceTag::Attach(
        label,
        [&quotes](BuyMode) {
            ++quotes;
            return PriceQuote{"a price", true};
        },
        true);
    Frames(1);
    const int first = quotes;
    EXPECT_EQ(first, 1);
    Frames(30);
    EXPECT_EQ(quotes, first) << "nothing changed, nothing was quoted";
    // Three frames pass but one more quote is expected: a change is answered once, not on each
    // frame after it.
    LevelMan::instance->SetMoney(MegaInt(600));
    Frames(3);
    EXPECT_EQ(quotes, first + 1) << "the money changed";
    Hold({KeyCode::LeftShift});
    EXPECT_EQ(quotes, first + 2) << "a modifier was pressed";
    // Text written over the tag's own counts as a change too, so the tag puts its price back on
    // the next frame.
    label.text = "the shop's own text";
    Frames(1);
    EXPECT_EQ(quotes, first + 3) << "the shop wrote its label";
    EXPECT_EQ(label.text, "a price");
    Release({KeyCode::LeftShift});
}

TEST_F(PriceTagTest, AnUnbuiltStructureIsNamedBesideItsRedOrPlainPrice) {
    OpenShop(MegaInt(0));
    // Raising the first structure to level 10 unlocks the second one, and rebuilding the list
    // makes its button show that. The level is set directly, so the money stays at 0 and the price
    // starts out red.
    UIMan::instance->structureUIMan->BuiltStructure(0)->SetLevel(10);
    UIMan::instance->structureUIMan->InitStructureList();
    Frames(1);
    StructButton& next = *UIMan::instance->structureUIMan->StructButtons[1];
    ASSERT_EQ(next.currentState, StructButton::unlocked);
    const MegaInt price = PlanetMan::StructCostAtLv(1, 1);
    EXPECT_EQ(next.txt->text, "Build Photon Blaster \u00b7 $" + AmountText(price));
    EXPECT_EQ(next.txt->color, Tag(*next.txt).shortColor);
    LevelMan::instance->SetMoney(price + MegaInt(1));
    Frames(1);
    EXPECT_EQ(next.txt->color, Tag(*next.txt).normalColor);
    EXPECT_EQ(next.txt->text, "Build Photon Blaster \u00b7 $" + AmountText(price));
}

TEST_F(PriceTagTest, ARefusedPressShakesItsButtonOnRealTimeBackToItsRestingPlace) {
    OpenShop(MegaInt(0));
    // The paused pass reuses the same shop and button, so it also needs the first pass to have
    // left the button at rest.
    for (const bool paused : {false, true}) {
        if (paused) PauseMenu::instance->SwitchPauseMenu(true);
        auto& button =
            *At<engine::RectTransform>("MenuCanvas/UI/StructureMenu/StructureSelection/Buyx05");
        const engine::Vec2 rest = button.AnchoredPosition();
        button.GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(LastSound(), "ui_fail");
        const auto* shake = button.GetComponent<RefusalShake>();
        ASSERT_NE(shake, nullptr);
        EXPECT_TRUE(shake->Shaking());
        // The largest offset over ten frames is kept, since a shake swings through its resting
        // place and any single frame could show almost none.
        float furthest = 0.0f;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            furthest = std::max(furthest, std::abs(button.AnchoredPosition().x - rest.x));
            EXPECT_EQ(button.AnchoredPosition().y, rest.y) << "sideways only";
        }
        EXPECT_GT(furthest, 2.0f) << "a shake one can see";
        // A second refusal during the shake starts it over from the same resting place.
        button.GetComponent<engine::Button>()->onClick.Invoke();
        Seconds(RefusalShake::kSeconds + 0.2f);
        EXPECT_FALSE(shake->Shaking()) << (paused ? "paused" : "running");
        // Compared exactly, with no tolerance: had the second press taken the shifted position as
        // its rest, the button would end up displaced here.
        EXPECT_EQ(button.AnchoredPosition(), rest);
    }
}

}  // namespace
}  // namespace game::testing
