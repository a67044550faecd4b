// The settings panel drawn in a real window: a click on a switch changes the setting, and
// the resolution's confirmation box shows over the panel until it is answered, and a page
// turned by keys shows the focus ring round its first control.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/scripted_input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/scene/save_transfer_panel.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/menu_window_fixture.hpp"
#include "game/shell/settings_man.hpp"

namespace game::testing {
namespace {

class SettingsPanelWindow : public MenuWindowTest {
protected:
    static constexpr const char* kPanel = "SettingsCanvas/SettingsPanel/Panel/";

    engine::Vec2 CentreOf(const std::string& path) const {
        const auto c = MenuTest::At<engine::RectTransform>(kPanel + path)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }
    // The pixel at a point of the screen (origin bottom-left, as the pointer counts).
    Pixel PixelAt(engine::Vec2 p) const {
        return At(p.x / static_cast<float>(w_), 1.0f - p.y / static_cast<float>(h_));
    }
    static bool Accent(Pixel p) { return p.b > 200 && p.r < 130; }
    // The focus ring's light blue.
    static bool Ring(Pixel p) { return p.r > 100 && p.g > 170 && p.b > 210; }
};

TEST_F(SettingsPanelWindow, ThePanelDrawsAndAClickedSwitchIsApplied) {
    if (!Start(true)) GTEST_SKIP() << "no window could be opened here (run under xvfb-run)";
    SettingsMan& settings = *SettingsMan::instance;
    settings.gameObject().SetActive(true);
    Seconds(0.3f);
    ASSERT_TRUE(CamShake::instance->camShakeAcive);
    engine::ScriptedInput::Click(CentreOf("Body/General/Switches/CamShake"));
    Seconds(0.2f);
    EXPECT_FALSE(CamShake::instance->camShakeAcive) << "the click switched the camera shake off";
    EXPECT_FALSE(settings.camShakeActiveFill->ActiveSelf());
    Shot("/tmp/halcyra_settings_panel.png");
    EXPECT_FALSE(Accent(PixelAt(CentreOf("Body/General/Switches/CamShake/Track"))))
        << "its track shows off";
    EXPECT_TRUE(Accent(PixelAt(CentreOf("Body/General/Switches/AntiAlias/Track/On"))))
        << "anti-aliasing shows on";
    EXPECT_GT(PixelAt(CentreOf("Body/General/Sound/Master/Slider/Fill Area")).Sum(), 300)
        << "the master volume's fill";

    // The same resolution again, from the open panel: the box asks, and Keep answers it.
    settings.ResChange(settings.resLevel);
    Seconds(0.3f);
    ASSERT_TRUE(settings.ConfirmationShowing());
    Shot("/tmp/halcyra_settings_confirm.png");
    EXPECT_TRUE(Accent(PixelAt(CentreOf("Confirm/Box/BtnKeep")))) << "the Keep button shows";
    EXPECT_LT(PixelAt(CentreOf("Body/General/Switches/AntiAlias/Track/On")).b, 200)
        << "the panel behind is dimmed";
    engine::ScriptedInput::Click(CentreOf("Confirm/Box/BtnKeep"));
    Seconds(0.2f);
    EXPECT_FALSE(settings.ConfirmationShowing());

    // A tab shows its page in place of the first one.
    engine::ScriptedInput::Click(CentreOf("Body/Header/TabGame"));
    Seconds(0.2f);
    EXPECT_EQ(settings.ShownPage(), SettingsMan::kGamePage);
    EXPECT_FALSE(settings.pages[SettingsMan::kGeneralPage]->ActiveSelf());
    Shot("/tmp/halcyra_settings_game.png");
    EXPECT_TRUE(Accent(PixelAt(CentreOf("Body/Header/TabGame/Shown")))) << "its tab is marked";

    // E turns to the Controls page by keys: the ring shows round the scheme's list, just
    // outside its left edge, and not round the tab the mouse clicked.
    engine::ScriptedInput::TapKey(engine::KeyCode::E);
    Seconds(0.2f);
    ASSERT_EQ(settings.ShownPage(), SettingsMan::kControlsPage);
    Shot("/tmp/halcyra_settings_controls.png");
    const auto ringLeftOf = [this](const std::string& path) {
        const auto c = MenuTest::At<engine::RectTransform>(kPanel + path)->GetWorldCorners();
        return PixelAt(engine::Vec2{c[0].x - 5.0f, (c[0].y + c[2].y) / 2.0f});
    };
    EXPECT_TRUE(Ring(ringLeftOf("Body/Controls/Scheme/List"))) << "the ring round the scheme";
    EXPECT_FALSE(Ring(ringLeftOf("Body/Header/TabControls"))) << "no ring round a tab";

    // The save's transfer opens over the settings, from the Game page.
    engine::ScriptedInput::Click(CentreOf("Body/Header/TabGame"));
    Seconds(0.2f);
    engine::ScriptedInput::Click(CentreOf("Body/Game/Save/Transfer/Button"));
    Seconds(0.4f);
    ASSERT_NE(SaveTransferPanel::instance, nullptr);
    EXPECT_TRUE(SaveTransferPanel::instance->IsOpen());
    Shot("/tmp/halcyra_settings_transfer.png");
    SaveTransferPanel::instance->Close();
    Seconds(0.3f);

    engine::ScriptedInput::Click(CentreOf("Body/Header/TabAccess"));
    Seconds(0.2f);
    EXPECT_EQ(settings.ShownPage(), SettingsMan::kAccessPage);
    Shot("/tmp/halcyra_settings_access.png");
}

}  // namespace
}  // namespace game::testing
