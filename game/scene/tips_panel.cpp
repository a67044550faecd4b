/*
 * Builds the tip panel's object tree and hands it to a TipsManager. BuildTipsPanel makes a root
 * and a child with a canvas group of their own, puts the plate, the marker, the caption and the
 * text under the child, and gives the manager the text, both groups and the two tip lists. The
 * text starts empty and the child's group at alpha 0, so nothing shows until something raises that
 * alpha.
 */
#include "game/scene/tips_panel.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/shell/constant_sway.hpp"
#include "game/shell/tips_manager.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;

// Clear of the enemy counter that takes the space under the level plate during a level, and
// of the fleet circling the planet below.
constexpr float kTop = 200.0f;
constexpr Vec2 kSize{640.0f, 96.0f};
constexpr float kRadius = 16.0f;

// Neither interactable nor blocking raycasts, so a press over the panel reaches the controls
// beneath it.
engine::CanvasGroup& PassiveGroup(engine::GameObject& o, float alpha) {
    auto& g = o.AddComponent<engine::CanvasGroup>();
    g.SetAlpha(alpha);
    g.SetInteractable(false);
    g.SetBlocksRaycasts(false);
    return g;
}

// A dot beside the caption that bobs gently, so a new tip catches the eye.
void BuildMarker(engine::GameObject& plate) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& marker = UiFactory::CreateElement(plate, "Marker");
    // Centred 22 below the plate's top, level with the middle of the caption, whose box runs from
    // 12 to 32 below it.
    UiFactory::Place(marker, Vec2{0.0f, 1.0f}, Vec2{0.5f}, Vec2{24.0f, -22.0f}, Vec2{10.0f});
    engine::Image& dot =
        UiFactory::CreateImage(marker, "Dot", engine::ImageShape::Circle, theme.accentWarm);
    dot.raycastTarget = false;
    UiFactory::Place(dot.gameObject(), Vec2{0.5f}, Vec2{0.0f}, Vec2{10.0f});
    // The sway goes on the dot and not on its holder, so the holder alone keeps the placement in
    // the plate's corner.
    auto& sway = dot.gameObject().AddComponent<ConstantSway>();
    sway.moveDist = engine::Vec3{0.0f, 4.0f, 0.0f};
    sway.timeTaken = 0.9f;
}

}  // namespace

TipsManager& BuildTipsPanel(engine::GameObject& parent, std::vector<std::string> defaultTips,
                            std::vector<std::string> extraTips) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& root = UiFactory::CreateElement(parent, "Tips");
    // Anchor and pivot are both the top centre, so the panel spans 200 to 296 below the parent's
    // top edge.
    UiFactory::Place(root, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -kTop}, kSize);
    engine::CanvasGroup& mainGroup = PassiveGroup(root, 1.0f);

    engine::GameObject& tip = UiFactory::CreateElement(root, "Tip");
    UiFactory::Stretch(tip);
    engine::CanvasGroup& textGroup = PassiveGroup(tip, 0.0f);
    engine::Image& plate = menu_look::Plate(tip, "Plate", 0.78f, kRadius);
    UiFactory::Stretch(plate.gameObject());
    menu_look::Rim(plate.gameObject(), menu_look::WithAlpha(theme.accentWarm, 0.45f), kRadius);
    BuildMarker(plate.gameObject());
    engine::Text& caption = menu_look::Line(plate.gameObject(), "Caption", "TIP", 13.0f,
                                            engine::TextAnchor::MiddleLeft, theme.accentWarm);
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f},
                       Vec2{38.0f, -32.0f}, Vec2{-18.0f, -12.0f});
    engine::Text& text =
        UiFactory::CreateText(plate.gameObject(), "Text", "", 17.0f, engine::TextAnchor::UpperLeft);
    text.color = theme.text;
    text.wrap = true;
    menu_look::Fitted(text, 12.0f);
    // On the 640 by 96 plate this leaves the tip a box of 584 by 58, its left edge in line with
    // the caption's.
    UiFactory::Stretch(text.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{38.0f, 8.0f},
                       Vec2{-18.0f, -30.0f});

    auto& tips = root.AddComponent<TipsManager>();
    tips.txtMain = &text;
    tips.cgrpMain = &mainGroup;
    tips.cgrpText = &textGroup;
    tips.defaultTips = std::move(defaultTips);
    tips.extraTips = std::move(extraTips);
    return tips;
}

}  // namespace game
