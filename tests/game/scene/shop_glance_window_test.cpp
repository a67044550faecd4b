// The structure shop at a glance in a real window: prices that cannot be paid drawn red,
// the unbuilt kind named beside its price, and the first buy button's count under each
// held modifier. Pictures go to /tmp/halcyra_shop_glance_*.png.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/scripted_input.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_window_fixture.hpp"

namespace game::testing {
namespace {

using ShopGlanceWindow = MenuWindowTest;
using engine::KeyCode;

// The theme's danger red, as drawn.
bool Red(const Pixel& p) {
    return p.r > 190 && p.g < 130 && p.b < 140;
}

TEST_F(ShopGlanceWindow, RedPricesTheUnbuiltKindsNameAndTheModifiersCounts) {
    // Money for one more machine-gun level, not for five nor for a photon blaster.
    WriteSave([](SaveData& s) {
        s.planetData.structureLevels = {10, 0, 0, 0, 0, 0, 0, 0};
        s.otherData.money = MegaInt(600);
    });
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here: " << SDL_GetError();
    ui().ViewLastStructure();
    Seconds(1.5f);
    Shot("/tmp/halcyra_shop_glance_short.png");
    ASSERT_GT(w_, 0);
    const auto panelRed = [this] { return Count(0.05f, 0.6f, 0.15f, 0.95f, Red); };
    const int shortRed = panelRed();
    EXPECT_GT(shortRed, 30) << "prices that cannot be paid are red";

    // Held modifiers: with this money ×5 and ×25 are red on the first button too.
    const auto hold = [this](std::initializer_list<KeyCode> keys, const char* file) {
        for (const KeyCode k : keys) engine::ScriptedInput::PressKey(k);
        Frames(2);
        Shot(file);
        for (const KeyCode k : keys) engine::ScriptedInput::ReleaseKey(k);
        Frames(1);
    };
    hold({KeyCode::LeftShift}, "/tmp/halcyra_shop_glance_x5.png");
    hold({KeyCode::LeftControl}, "/tmp/halcyra_shop_glance_x25.png");

    LevelMan::instance->SetMoney(MegaInt(1.0f, 9));
    Frames(2);
    Shot("/tmp/halcyra_shop_glance_paid.png");
    EXPECT_LT(panelRed(), shortRed / 3) << "paid, they take their own colours";
    hold({KeyCode::LeftShift, KeyCode::LeftControl}, "/tmp/halcyra_shop_glance_max.png");
}

}  // namespace
}  // namespace game::testing
