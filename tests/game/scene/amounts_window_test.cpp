// The widest amounts the number display writes (the longest power names), in every panel
// that shows amounts, drawn in a real window: the wallet, the income, the settlers and those
// awaiting transport, the payout bars, and the structure shop's list, detail and buy buttons.
// Every text's drawn glyphs stay inside its card and show the whole amount. Pictures go to
// /tmp for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/window.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "game/core/mega_int.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shops/struct_button.hpp"
#include "game/shops/structure_ui_man.hpp"

namespace game::testing {
namespace {

// Of the largest mantissa at every power the display names, the one whose text is widest
// in the interface's bold font (the last of equal widths).
MegaInt WidestAmount() {
    engine::Font* font = engine::Font::Default(true);
    engine::TextLayoutSettings settings;
    settings.pixelSize = 20;
    settings.wrap = false;
    MegaInt widest;
    float best = -1.0f;
    for (int power = 0; power < 60; ++power) {
        const MegaInt value(9999999.0f, power);
        const float w =
            font ? engine::LayoutText(*font, value.ToString(), {}, settings).size.x : 0.0f;
        if (w >= best) {
            best = w;
            widest = value;
        }
    }
    return widest;
}

class AmountsWindow : public MenuTest {
protected:
    void Shot(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("written to %s\n", file.c_str());
    }

    // The glyphs `text` draws, in screen pixels, lie inside its rectangle and `card`, and
    // the amount is shown whole.
    static void ExpectInside(const engine::Text* text, const engine::RectTransform* card) {
        ASSERT_NE(text, nullptr);
        ASSERT_NE(card, nullptr);
        SCOPED_TRACE(text->gameObject().name + " on " + card->gameObject().name + ": " +
                     text->text);
        const float scale = std::abs(text->transform().LossyScale().y);
        engine::UiDrawList list;
        text->Populate(list, engine::UiDrawContext{1.0f, scale});
        ASSERT_GT(list.QuadCount(), 0u);
        engine::Vec2 low{1e9f}, high{-1e9f};
        for (const engine::UiVertex& v : list.Vertices()) {
            low = glm::min(low, engine::Vec2{v.position});
            high = glm::max(high, engine::Vec2{v.position});
        }
        // Inside its own rectangle, so it runs into no neighbour either, and inside its card.
        for (const engine::RectTransform* box :
             {static_cast<const engine::RectTransform*>(&text->rectTransform()), card}) {
            SCOPED_TRACE(box->gameObject().name);
            const auto c = box->GetWorldCorners();  // lower left first, upper right third
            EXPECT_GE(low.x, c[0].x) << "past the left edge";
            EXPECT_GE(low.y, c[0].y) << "below the bottom";
            EXPECT_LE(high.x, c[2].x) << "past the right edge";
            EXPECT_LE(high.y, c[2].y) << "above the top";
        }
        EXPECT_FALSE(text->Layout(scale).elided) << "the amount is cut short";
    }
    // On the card its text sits on directly.
    static void ExpectInsideParent(const engine::Text* text) {
        ASSERT_NE(text, nullptr);
        const engine::Transform* parent = text->transform().Parent();
        ASSERT_NE(parent, nullptr);
        ExpectInside(text, parent->gameObject().GetComponent<engine::RectTransform>());
    }
    const engine::RectTransform* Card(const std::string& path) const {
        return At<engine::RectTransform>(path);
    }
};

TEST_F(AmountsWindow, TheWidestAmountsStayInsideTheirCards) {
    WriteSave([](SaveData& s) {
        s.planetData.planetLevel = 3;
        s.planetData.structureLevels = {34, 21, 12, 3, 0, 0, 0, 0};
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    const MegaInt widest = WidestAmount();
    const std::string amount = "$" + widest;
    ASSERT_EQ(widest.ToString(), "999.9 Quattuordecillion");

    // Between levels: the heads-up display with the payout bars.
    LevelMan& level = *LevelMan::instance;
    level.SetMoney(widest);
    level.SetCitizens(widest);
    level.SetCitizensAwait(widest);
    level.SetIncomeDisplay(widest);
    ASSERT_NE(level.payoutUIMan.Get(), nullptr);
    ASSERT_FALSE(level.payoutUIMan->payoutList.empty());
    for (const auto& bar : level.payoutUIMan->payoutList) bar->txtPayoutAmount->text = amount;
    Frames(2);
    Shot("/tmp/halcyra_amounts_hud.png");
    const engine::RectTransform* wallet = Card("HudCanvas/HUD/Wallet");
    const engine::RectTransform* colony = Card("HudCanvas/HUD/Colony");
    ExpectInside(level.txtMoney.Get(), wallet);
    ExpectInside(level.txtIncome.Get(), wallet);
    ExpectInside(level.txtCitizens.Get(), colony);
    ExpectInside(level.txtCitizensAwait.Get(), colony);
    for (const auto& bar : level.payoutUIMan->payoutList)
        ExpectInsideParent(bar->txtPayoutAmount.Get());

    // The structure shop on the first structure, every price and figure at its widest.
    ui().ViewLastStructure();
    Seconds(0.8f);
    StructureUIMan& shop = *ui().structureUIMan;
    shop.selectionIncome->text = amount;
    shop.selectionDamage->text = widest.ToString();
    for (const auto& buy : shop.buyTxts) buy->text = amount;
    for (const auto& button : shop.StructButtons) button->txt->text = amount;
    Frames(2);
    Shot("/tmp/halcyra_amounts_shop.png");
    ExpectInsideParent(shop.selectionIncome.Get());
    ExpectInsideParent(shop.selectionDamage.Get());
    for (const auto& buy : shop.buyTxts) ExpectInsideParent(buy.Get());
    for (const auto& button : shop.StructButtons) ExpectInsideParent(button->txt.Get());
}

}  // namespace
}  // namespace game::testing
