// The reactor's menu in the main scene, headless: the labels and prices of a fresh game,
// the strict money test, the caps that mark an upgrade bought and make it inert, the total
// health that has no cap and heals, a new planet that frees every upgrade again, the
// damage/resistance slider, and the buttons answering the mouse, touch, keys and the pad.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game::testing {
namespace {

using Type = ReactorUpgradeMan::ReactorUpgradeTypes;

// Runs the reactor's menu inside the real main scene. The helpers reach into live scene objects,
// so each test calls Open before it uses them. They read what the player sees (labels, markers,
// alpha) as well as the state behind it.
class ReactorMenuTest : public MenuTest {
protected:
    // A game with the reactor levels, money and slider given, the reactor's menu open.
    void Open(std::vector<int> levels, MegaInt money, int slider = 0) {
        // The save has to be written before Start, because the scene takes its levels, money and
        // slider place from it while loading.
        WriteSave([&](SaveData& s) {
            s.otherData.reactorLevels = levels;
            s.otherData.money = money;
            s.otherData.reactorSlider = slider;
        });
        ASSERT_TRUE(Start());
        ui().ViewReactor();
        // The menu gets a second of game time to open before its state is checked.
        Seconds(1.0f);
        ASSERT_EQ(ui().currentMenu, UIMan::reactorMenu);
    }

    static ReactorUpgradeMan& reactor() { return *ReactorUpgradeMan::instance; }
    static LevelMan& level() { return *LevelMan::instance; }
    static engine::CanvasGroup& Card(int r) {
        return *reactor().UpgradeButtons[static_cast<std::size_t>(r)];
    }
    // The result of the search is dereferenced at once, so the name must be that of an existing
    // child of the card.
    static engine::GameObject& Child(int r, const char* name) {
        return *Card(r).gameObject().FindChild(name);
    }
    static std::string Value(int r) { return Child(r, "Text").GetComponent<engine::Text>()->text; }
    static bool Selected(int r) { return Child(r, "Selected").ActiveSelf(); }
    static bool Marked(int r) { return Child(r, "BoughtIcon").ActiveSelf(); }
    static std::string BuyLabel() { return reactor().BuyText->text; }
    engine::GameObject& BuyButton() const {
        return *scene().Find("MenuCanvas/UI/ReactorMenu/BtnBuy");
    }
    // Live means that the button's canvas group accepts input. It says nothing about whether the
    // money is enough.
    bool BuyLive() const { return BuyButton().GetComponent<engine::CanvasGroup>()->Interactable(); }
    // The handlers bound to the card and the buy button, as a click runs them.
    static void Press(int r) { Card(r).GetComponent<engine::Button>()->onClick.Invoke(); }
    // Runs the bound handler directly, without going through the pointer, so a test can show what
    // the handler itself does when nothing is selected.
    void Buy() const { BuyButton().GetComponent<engine::Button>()->onClick.Invoke(); }
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (0, 0) and (100,
    // 40) give (50, 20).
    static engine::Vec2 CentreOf(const engine::GameObject& o) {
        const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }
    static engine::Slider& Slider() { return *reactor().sliderUI; }
};

TEST_F(ReactorMenuTest, AFreshGameShowsTheLevelZeroValuesAndPrices) {
    Open({0, 0, 0}, MegaInt(0));
    // The base before the factor is 1380: 1380 × 0.54 = 745.2, and with the 1 added first 1381 ×
    // 0.54 = 745.74. Adding the 1 after the factor would give 746.2 instead.
    EXPECT_FLOAT_EQ(reactor().totalHealth.ToFloat(), 745.2f);
    EXPECT_FLOAT_EQ(ReactorUpgradeMan::GetTotalHealth(1).ToFloat(), 745.74f)
        << "the total-health card's value: the addition of 1 comes before the factor 0.54";
    EXPECT_EQ(level().MaxHealth(), reactor().totalHealth);
    EXPECT_EQ(BuyLabel(), "Select Upgrade");
    EXPECT_FALSE(BuyLive()) << "nothing to buy until an upgrade is chosen";

    struct Fresh {
        int r;
        const char* value;
        const char* price;
    };
    // In the text form of big numbers: whole below a thousand, four figures and a name above.
    const Fresh cases[] = {
        {0, "745", "1.380 Thousand"}, {1, "0.5%", "1.381 Thousand"}, {2, "5.0%", "1.382 Thousand"}};
    // The total-health card stands for 745.74 yet reads 745, so the text form drops the fraction
    // and does not round it up to 746.
    for (const Fresh& c : cases) {
        EXPECT_EQ(Value(c.r), c.value) << c.r;
        EXPECT_FALSE(Selected(c.r)) << c.r;
        EXPECT_FALSE(Marked(c.r)) << c.r;
        EXPECT_TRUE(Card(c.r).Interactable()) << c.r;
        EXPECT_EQ(Card(c.r).Alpha(), 1.0f) << c.r;
    }
    for (const Fresh& c : cases) {
        Press(c.r);
        EXPECT_EQ(LastSound(), "upgrade_select") << c.r;
        EXPECT_EQ(BuyLabel(), c.price) << c.r << ": the price without a currency sign";
        EXPECT_EQ(reactor().currentCost, ReactorUpgradeMan::UpgradeCost(static_cast<Type>(c.r), 0));
        // The money is 0 here and the button is live all the same: it follows the selection, and
        // the price is tested only when the purchase is tried.
        EXPECT_TRUE(BuyLive()) << c.r;
        // Selecting one card must also take the marker off the card chosen before, so all the
        // markers are looked at after each press.
        for (int k = 0; k < ReactorUpgradeMan::kTypeCount; ++k)
            EXPECT_EQ(Selected(k), k == c.r) << c.r << " selected, marker on " << k;
    }
}

TEST_F(ReactorMenuTest, MoneyMustBeMoreThanThePrice) {
    Open({0, 0, 0}, MegaInt(0));
    struct Case {
        int r;
        const char* valueAfter;  // the label once one level is bought
    };
    // The percent labels fit even steps up to the caps: from 5% at level 0 to 45% at level 15 is
    // about 2.67 a level, so level 1 shows 7.7%. Likewise 0.5% to 2% over 20 levels gives 0.575%,
    // shown as 0.6%. Total health has no fixed text here, so its label is compared with the
    // computed value.
    for (const Case c : {Case{1, "0.6%"}, Case{2, "7.7%"}, Case{0, nullptr}}) {
        const auto type = static_cast<Type>(c.r);
        // Kept from before the purchase, because the same call gives the next level's higher price
        // once the level has gone up.
        const MegaInt price = ReactorUpgradeMan::UpgradeCost(type, 0);
        Press(c.r);
        level().SetMoney(price);
        Buy();
        EXPECT_EQ(LastSound(), "upgrade_fail") << c.r;
        EXPECT_EQ(ReactorUpgradeMan::Level(type), 0) << c.r;
        EXPECT_EQ(level().Money(), price) << c.r << ": money equal to the price is not enough";

        // Half a unit above the price is enough to pass the strict test, and it is what must be
        // left afterwards. The check of the rest allows a small error, since the subtraction is
        // done on rounded numbers.
        level().SetMoney(price + MegaInt(0.5f));
        Buy();
        EXPECT_EQ(LastSound(), "upgrade_success") << c.r;
        EXPECT_EQ(ReactorUpgradeMan::Level(type), 1) << c.r;
        EXPECT_NEAR(level().Money().ToFloat(), 0.5f, 0.01f) << c.r;
        EXPECT_EQ(DataMan::Data().reactorLevels[static_cast<std::size_t>(c.r)], 1)
            << c.r << ": written to the record for the save";
        EXPECT_EQ(Value(c.r),
                  c.valueAfter ? c.valueAfter : ReactorUpgradeMan::GetTotalHealth(1).ToString())
            << c.r;
        // The card stays selected after a purchase below the cap, so the buy button moves straight
        // on to the following price.
        EXPECT_EQ(BuyLabel(), ReactorUpgradeMan::UpgradeCost(type, 0).ToString())
            << c.r << ": the next level's price";
        EXPECT_GT(ReactorUpgradeMan::UpgradeCost(type, 0), price) << c.r;
    }
}

// The 20th regeneration and the 15th level repair.
TEST_F(ReactorMenuTest, TheCapMarksTheUpgradeBoughtMakesItInertAndClearsTheSelection) {
    // Both levels start one below their caps of 20 and 15, so a single purchase reaches each cap.
    // The money is large enough that the price cannot be what stops a purchase.
    Open({0, 19, 14}, MegaInt(1.0e30f));
    struct Capped {
        int r;
        const char* value;
    };
    for (const Capped c : {Capped{1, "2.0%"}, Capped{2, "45.0%"}}) {
        Press(c.r);
        Buy();
        EXPECT_EQ(LastSound(), "upgrade_success") << c.r;
        EXPECT_TRUE(ReactorUpgradeMan::AtCap(static_cast<Type>(c.r))) << c.r;
        EXPECT_EQ(Value(c.r), c.value) << c.r;
        EXPECT_TRUE(Marked(c.r)) << c.r;
        EXPECT_FALSE(Card(c.r).Interactable()) << c.r;
        EXPECT_EQ(Card(c.r).Alpha(), 0.5f) << c.r;
        EXPECT_FALSE(Selected(c.r)) << c.r;
        EXPECT_EQ(BuyLabel(), "Select Upgrade") << c.r;
        EXPECT_FALSE(BuyLive()) << c.r;
        // An index of -1 stands for no selection. If the capped card stayed selected, the buy
        // button would still have something to act on.
        EXPECT_EQ(reactor().currentSelection, -1) << c.r;

        // A real click on the capped card selects nothing; the buy button has nothing to buy.
        const MegaInt money = level().Money();
        // The source itself is remembered, not its name: a second sound of the same name would
        // look no different in a comparison of names.
        const engine::AudioSource* before = NewestSound();
        // Goes through the scripted pointer and not through Press, because invoking the handler
        // directly would pass by the card's blocked input, which is the thing tested here.
        engine::ScriptedInput::Click(CentreOf(Card(c.r).gameObject()));
        Frames(2);
        EXPECT_EQ(BuyLabel(), "Select Upgrade") << c.r;
        Buy();
        EXPECT_EQ(NewestSound(), before) << c.r << ": not even a sound";
        EXPECT_EQ(level().Money(), money) << c.r;
        // The autoplay buys without the card or the selection, so the cap has to be enforced
        // inside BuyUpgrade as well as in the menu.
        EXPECT_FALSE(reactor().BuyUpgrade(static_cast<Type>(c.r)))
            << c.r << ": nor by the autoplay";
    }
    // The refused attempts left no trace: each level went up exactly once, from 19 to 20 and from
    // 14 to 15.
    EXPECT_EQ(DataMan::Data().reactorLevels, (std::vector<int>{0, 20, 15}));
}

TEST_F(ReactorMenuTest, TotalHealthHasNoCapAndHealsHalfTheNewTotalNeverAboveIt) {
    // Past the 50 that only count for the satellite's look.
    Open({50, 0, 0}, MegaInt(1.0e30f));
    // Pressed once for both purchases. The second Buy works only because the first leaves the card
    // selected.
    Press(0);
    struct Case {
        float share;          // of the old total before the purchase
        float expectedShare;  // of the new total after it
    };
    // The new total is 1.65 times the old: 0.1 / 1.65 + 0.5, and 0.9 / 1.65 + 0.5 capped.
    for (const Case c : {Case{0.1f, 0.1f / 1.65f + 0.5f}, Case{0.9f, 1.0f}}) {
        const MegaInt before = reactor().totalHealth;
        // The health is set as a share of the old total, and the purchase then adds half of the
        // new one. From a tenth: 0.1 / 1.65 + 0.5 = 0.561 of the new total. From nine tenths the
        // sum would be 1.045, so it is held at 1.
        level().SetHealth(before * MegaInt(c.share));
        Buy();
        const MegaInt total = reactor().totalHealth;
        EXPECT_EQ(LastSound(), "upgrade_success") << c.share;
        EXPECT_EQ(total, ReactorUpgradeMan::GetTotalHealth(0)) << c.share;
        EXPECT_EQ(level().MaxHealth(), total) << c.share;
        EXPECT_NEAR((level().Health() / total).ToFloat(), c.expectedShare, 1e-4f) << c.share;
        EXPECT_FALSE(level().Health() > total) << c.share;
        // The healed value must reach the record too, or a reload would bring back the health from
        // before the purchase.
        EXPECT_EQ(DataMan::Data().lastHealth, level().Health()) << c.share;
        EXPECT_FALSE(Marked(0)) << c.share;
        EXPECT_TRUE(Card(0).Interactable()) << c.share;
        EXPECT_TRUE(Selected(0)) << c.share << ": still selected, at its next price";
        EXPECT_EQ(BuyLabel(), ReactorUpgradeMan::UpgradeCost(Type::HealthTotal, 0).ToString());
    }
    // Two purchases on top of level 50, and neither was stopped by a cap.
    EXPECT_EQ(ReactorUpgradeMan::Level(Type::HealthTotal), 52);
}

TEST_F(ReactorMenuTest, ANewPlanetMakesEveryUpgradeUsableAgainAtLevelZero) {
    // Regeneration and level repair start at their caps, so both cards are marked and inert from
    // loading alone, without a purchase in this session.
    Open({7, 20, 15}, MegaInt(1.0e6f));
    ASSERT_TRUE(Marked(1));
    ASSERT_TRUE(Marked(2));
    // Leaves a selection standing, so that the new planet has something to clear. Without it the
    // checks for an empty selection would prove nothing.
    Press(0);

    DataMan::instance->NextPlanet();
    Frames(1);
    // The levels in the record go back to zero, and the cards must follow without the menu being
    // opened again.
    EXPECT_EQ(DataMan::Data().reactorLevels, (std::vector<int>{0, 0, 0}));
    const char* values[] = {"745", "0.5%", "5.0%"};
    for (int r = 0; r < ReactorUpgradeMan::kTypeCount; ++r) {
        EXPECT_FALSE(Marked(r)) << r;
        EXPECT_TRUE(Card(r).Interactable()) << r;
        EXPECT_EQ(Card(r).Alpha(), 1.0f) << r;
        EXPECT_FALSE(Selected(r)) << r;
        EXPECT_EQ(Value(r), values[r]) << r;
    }
    EXPECT_EQ(BuyLabel(), "Select Upgrade");
    EXPECT_FALSE(BuyLive());
    EXPECT_EQ(level().Health(), reactor().totalHealth) << "a new planet starts at full health";
    EXPECT_FLOAT_EQ(level().Health().ToFloat(), 745.2f);
    // A card that was capped a moment ago takes a selection again, and at the price of level 0.
    Press(2);
    EXPECT_EQ(BuyLabel(), "1.382 Thousand");
}

TEST_F(ReactorMenuTest, TheSliderTradesThePlanetsResistanceForDamage) {
    Open({0, 0, 0}, MegaInt(0), 20);
    // Loaded quietly at its saved place.
    EXPECT_EQ(Slider().Value(), 20.0f);
    EXPECT_EQ(reactor().sliderTxtAtk->text, "Damage\n20%");
    EXPECT_EQ(reactor().sliderTxtDef->text, "Resistance\n-20%");
    // Both multipliers are 1 plus a hundredth of the slider, so 20 gives 1.2. The resistance label
    // shows the same amount with the sign turned, -20%, while its field rises.
    EXPECT_FLOAT_EQ(EnemiesMan::instance->reactorAttack, 1.2f);
    EXPECT_FLOAT_EQ(level().reactorResistance, 1.2f);
    EXPECT_NE(LastSound(), "ui_slider_click") << "loading clicks nothing";

    // Moved by the player: to the left end, back to 20, then a step to the right by key.
    struct Move {
        const char* how;
        std::function<void()> move;
        const char* damage;
        const char* resistance;
        float mult;
        float pitch;
    };
    // The order matters. The slider loads at 20, so going to 0 first makes the return to 20 a real
    // change, and the key step then counts on from 20 to 21. The click's pitch rises by 0.02 a
    // step: 1.0 at 0, 1.4 at 20 and 1.42 at 21.
    const Move moves[] = {
        {"to 0", [] { Slider().SetValue(0.0f); }, "Damage\n0%", "Resistance\n0%", 1.0f, 1.0f},
        {"to 20", [] { Slider().SetValue(20.0f); }, "Damage\n20%", "Resistance\n-20%", 1.2f, 1.4f},
        {"one step right by key",
         [this] {
             // Keys go to the selected object, so the slider has to be selected before the arrow
             // is tapped.
             engine::EventSystem::Current()->SetSelectedGameObject(&Slider().gameObject());
             engine::ScriptedInput::TapKey(engine::KeyCode::RightArrow);
             Frames(1);
         },
         "Damage\n21%", "Resistance\n-21%", 1.21f, 1.42f},
    };
    for (const Move& m : moves) {
        m.move();
        EXPECT_EQ(reactor().sliderTxtAtk->text, m.damage) << m.how;
        EXPECT_EQ(reactor().sliderTxtDef->text, m.resistance) << m.how;
        EXPECT_FLOAT_EQ(EnemiesMan::instance->reactorAttack, m.mult) << m.how;
        EXPECT_FLOAT_EQ(level().reactorResistance, m.mult) << m.how;
        EXPECT_EQ(LastSound(), "ui_slider_click") << m.how;
        ASSERT_NE(NewestSound(), nullptr);
        EXPECT_FLOAT_EQ(NewestSound()->Pitch(), m.pitch) << m.how;
        // Each move is written to the record as a whole number, ready for the next save.
        EXPECT_EQ(DataMan::Data().reactorSlider, static_cast<int>(Slider().Value())) << m.how;
    }
}

TEST_F(ReactorMenuTest, TheUpgradesAnswerTheMouseTouchKeysAndThePad) {
    // No money is needed, since choosing a card only shows its price.
    Open({0, 0, 0}, MegaInt(0));
    engine::GameObject& card = Card(2).gameObject();
    // Enter and the pad's button act on whatever the event system has selected, so the card is
    // given the focus before the key is tapped.
    auto focusAndTap = [&card, this](engine::KeyCode key) {
        engine::EventSystem::Current()->SetSelectedGameObject(&card);
        engine::ScriptedInput::TapKey(key);
        Frames(1);
    };
    struct Way {
        const char* what;
        std::function<void()> press;
    };
    const Way ways[] = {
        {"a click", [&card] { engine::ScriptedInput::Click(CentreOf(card)); }},
        {"a touch",
         [&card, this] {
             // The touch begins and ends in different frames under the same finger number, 3, so
             // that the two calls make up one tap.
             engine::ScriptedInput::TouchBegin(3, CentreOf(card));
             Frames(1);
             engine::ScriptedInput::TouchEnd(3, CentreOf(card));
         }},
        {"Enter", [&] { focusAndTap(engine::KeyCode::Return); }},
        {"the pad's A", [&] { focusAndTap(engine::KeyCode::PadA); }},
    };
    for (const Way& w : ways) {
        // The selection is reset before each way. Otherwise the label and marker left by the click
        // would let the later ways pass without having done anything.
        reactor().SetUpgradeSelected();
        w.press();
        Frames(2);
        EXPECT_EQ(BuyLabel(), "1.382 Thousand") << w.what;
        EXPECT_TRUE(Selected(2)) << w.what;
    }

    // The arrows walk from card to card.
    engine::EventSystem::Current()->SetSelectedGameObject(&Card(0).gameObject());
    // An arrow moves only the event system's focus. The menu's own choice changes when Enter is
    // tapped on the focused card, which is why the price is checked after that and not here.
    engine::ScriptedInput::TapKey(engine::KeyCode::RightArrow);
    Frames(1);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), &Card(1).gameObject());
    engine::ScriptedInput::TapKey(engine::KeyCode::Return);
    Frames(1);
    // The label still showed card 2's price from the loop above, so this text can only come from
    // the Enter on card 1.
    EXPECT_EQ(BuyLabel(), "1.381 Thousand");
}

}  // namespace
}  // namespace game::testing
