/*
 * Lays an opaque black image over the whole of a canvas with order 100, above the menus' canvases,
 * and gives it a FadeBlock that works through the image's CanvasGroup.
 */
#include "game/scene/fade_overlay.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/scenes.hpp"
#include "game/shell/fade_block.hpp"

namespace game {

FadeBlock& BuildFadeOverlay(engine::Scene& scene, bool inMainGame) {
    engine::Canvas& top = engine::UiFactory::CreateCanvas(scene, "FadeCanvas", 100);
    engine::Image& block =
        engine::UiFactory::CreateImage(top.gameObject(), "FadeBlock", engine::ImageShape::Rectangle,
                                       engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    engine::UiFactory::Stretch(block.gameObject());
    // The block must let every click through to the interface below, even while it is transparent,
    // so both the image and its group give up the pointer.
    block.raycastTarget = false;
    auto& group = block.gameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& fade = block.gameObject().AddComponent<FadeBlock>();
    fade.inMainGame = inMainGame;
    fade.cgrp = &group;
    // Set whichever scene the overlay is built for; inMainGame alone tells the two cases apart.
    fade.mainSceneIndex = kMainScene;
    return fade;
}

}  // namespace game
