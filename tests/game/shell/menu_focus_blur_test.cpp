// The depth of field of the menus: nothing blurs at the play view (the effect is off and
// costs nothing); as the focus distance fades in to the menus' focus the blur grows with it,
// and it goes again as the focus returns. With screen effects switched off nothing changes.
#include "game/shell/menu_focus_blur.hpp"

#include <gtest/gtest.h>

#include "engine/render/post_process_volume.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/shell/post_pos_man.hpp"
#include "shell_fixture.hpp"

namespace halcyra_test {
namespace {

using game::MenuFocusBlur;
using game::PostPosMan;

class MenuFocusBlurTest : public ShellFixture {
protected:
    void SetUp() override {
        Build([this](engine::GameObject& canvas) {
            engine::GameObject& effects = canvas.scene().CreateObject("Screen Effects");
            volume = &effects.AddComponent<engine::PostProcessVolume>();
            volume->focusDistance = 18.0f;
            post = &effects.AddComponent<PostPosMan>();
            blur = &effects.AddComponent<MenuFocusBlur>();
            blur->menuFocus = 1.0f;
            blur->blurStrength = 0.4f;
        });
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    engine::PostProcessVolume* volume = nullptr;
    PostPosMan* post = nullptr;
    MenuFocusBlur* blur = nullptr;
};

TEST_F(MenuFocusBlurTest, TheBlurFollowsTheFocusInToTheMenuAndBack) {
    Seconds(0.5f);
    EXPECT_FALSE(volume->depthOfField) << "the play view is sharp";
    EXPECT_EQ(volume->blurStrength, 0.0f);

    post->SetValue(PostPosMan::dof, 1.0f, 1.0f);
    Seconds(0.5f);
    ASSERT_GT(volume->focusDistance, 1.0f);
    ASSERT_LT(volume->focusDistance, 18.0f);
    EXPECT_TRUE(volume->depthOfField);
    EXPECT_NEAR(volume->blurStrength, 0.4f * (18.0f - volume->focusDistance) / 17.0f, 1e-5f)
        << "grows with the way the focus has come";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(volume->focusDistance, 1.0f);
    EXPECT_FLOAT_EQ(volume->blurStrength, 0.4f);

    post->SetDefault(PostPosMan::dof, 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(volume->depthOfField);
    EXPECT_EQ(volume->blurStrength, 0.0f);
}

TEST_F(MenuFocusBlurTest, WithScreenEffectsOffTheMenusBlurNothing) {
    post->SetActive(false);
    post->SetValue(PostPosMan::dof, 1.0f, 0.1f);
    Seconds(0.5f);
    EXPECT_FALSE(volume->depthOfField);
}

}  // namespace
}  // namespace halcyra_test
