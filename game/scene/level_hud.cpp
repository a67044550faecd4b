/*
 * Lays out the controls and announcements of the level flow as trees of interface elements and
 * returns references to the parts that other code drives. The counter, the next-level button, the
 * boss bar and the banner start invisible and deaf to input behind their own canvas groups, so
 * whoever holds the result has to reveal them. Texts start empty or with a placeholder and are
 * likewise filled from outside. Small helpers give the plates and rims one look, while position
 * and size are set where each part is built.
 */
#include "game/scene/level_hud.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/shell/ui_bar.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// Showing such a group means undoing all three settings: with alpha alone raised, a button would
// be visible but dead, and with alpha alone at zero, an unseen group could still catch clicks.
engine::CanvasGroup& HiddenGroup(engine::GameObject& o) {
    auto& g = o.AddComponent<engine::CanvasGroup>();
    g.SetAlpha(0.0f);
    g.SetInteractable(false);
    g.SetBlocksRaycasts(false);
    return g;
}

// Replaces the alpha instead of multiplying it, so whatever alpha the theme colour had is dropped.
Color WithAlpha(Color c, float a) {
    return Color{c.r, c.g, c.b, a};
}

// Sets only the look; the caller must still place or stretch the plate. It is no raycast target,
// so a press on its bare surface is not caught by it.
engine::Image& Plate(engine::GameObject& parent, const char* name, float alpha, float radius) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = UiFactory::CreateImage(
        parent, name, engine::ImageShape::RoundedRectangle, WithAlpha(theme.panel, alpha));
    plate.cornerRadius = radius;
    plate.shadowSize = 10.0f;
    plate.shadowOffset = Vec2{0.0f, -4.0f};
    plate.raycastTarget = false;
    return plate;
}

// The radius has to match that of the plate it frames (21 with 21, 14 with 14), or the rim leaves
// the plate's corners.
engine::Image& Outline(engine::GameObject& parent, Color color, float radius) {
    engine::Image& rim =
        UiFactory::CreateImage(parent, "Rim", engine::ImageShape::RoundedRectangle, color);
    rim.cornerRadius = radius;
    rim.outlineWidth = 1.5f;
    rim.raycastTarget = false;
    UiFactory::Stretch(rim.gameObject());
    return rim;
}

// Slain of total, under the level and health plate.
std::pair<engine::CanvasGroup*, engine::Text*> BuildCounter(engine::GameObject& parent) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& root = UiFactory::CreateElement(parent, "EnemyCounter");
    // Hangs from the top centre. The main scene's status plate starts 20 units down and is 86
    // tall, so it ends at 106, and an offset of 114 leaves a gap of 8.
    UiFactory::Place(root, Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -114.0f},
                     Vec2{236.0f, 42.0f});
    auto& group = HiddenGroup(root);
    // Half the height of 42, which makes the ends fully round.
    engine::Image& plate = Plate(root, "Plate", 0.78f, 21.0f);
    UiFactory::Stretch(plate.gameObject());
    Outline(plate.gameObject(), WithAlpha(theme.danger, 0.5f), 21.0f);
    engine::Image& mark =
        UiFactory::CreateIcon(plate.gameObject(), "Mark", U'\u2716', theme.danger);
    UiFactory::Place(mark.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{16.0f, 0.0f},
                     Vec2{20.0f});
    engine::Text& caption = UiFactory::CreateText(plate.gameObject(), "Caption", "HOSTILES", 13.0f,
                                                  TextAnchor::MiddleLeft);
    caption.color = theme.textDim;
    caption.bold = true;
    caption.wrap = false;
    // The mark covers 16 to 36 from the left, so an inset of 44 keeps the caption 8 units clear of
    // it. Caption and count span the same plate and are held apart by their opposite alignment.
    UiFactory::Stretch(caption.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{44.0f, 0.0f}, Vec2{0.0f});
    engine::Text& count =
        UiFactory::CreateText(plate.gameObject(), "Count", "0 / 0", 22.0f, TextAnchor::MiddleRight);
    count.bold = true;
    count.wrap = false;
    UiFactory::Stretch(count.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{-18.0f, 0.0f});
    return {&group, &count};
}

}  // namespace

// The result holds references into the trees built here, not copies, so it must not be used once
// those elements are destroyed.
LevelHud BuildLevelHud(engine::GameObject& hud, engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();

    // Controls of the level flow; they give way while a menu is open.
    engine::GameObject& stuff = UiFactory::CreateElement(hud, "LevelStuff");
    UiFactory::Stretch(stuff);
    // Not hidden, unlike the groups of the counter and the button inside it: this one governs the
    // controls as a whole, while those two come and go on their own.
    auto& levelStuff = stuff.AddComponent<engine::CanvasGroup>();
    auto [counterGroup, counterText] = BuildCounter(stuff);

    engine::GameObject& next = UiFactory::CreateElement(stuff, "NextLevel");
    UiFactory::Place(next, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, 46.0f},
                     Vec2{300.0f, 66.0f});
    auto& nextGroup = HiddenGroup(next);
    engine::Button& nextButton =
        UiFactory::CreateButton(next, "BtnNextLevel", "Next Level", engine::ButtonStyle::Primary);
    UiFactory::Stretch(nextButton.gameObject());
    if (auto* bg = nextButton.GetComponent<engine::Image>()) {
        bg->cornerRadius = 33.0f;
        bg->shadowSize = 16.0f;
    }
    if (engine::GameObject* label = nextButton.gameObject().FindChild("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->fontSize = 26.0f;
            t->alignment = TextAnchor::MiddleCenter;
            // The inset on the left moves the label's centre 14 units to the right, making room
            // for the arrow, which covers 34 to 56.
            UiFactory::Stretch(*label, Vec2{0.0f}, Vec2{1.0f}, Vec2{28.0f, 0.0f}, Vec2{0.0f});
        }
    engine::Image& arrow = UiFactory::CreateIcon(nextButton.gameObject(), "Arrow",
                                                 engine::icons::kPlay, theme.textOnAccent);
    UiFactory::Place(arrow.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{34.0f, 0.0f},
                     Vec2{22.0f});

    // The in-level screen: the hold switch in the lower right corner.
    engine::GameObject& screen = UiFactory::CreateElement(hud, "InLevelScreen");
    UiFactory::Stretch(screen);
    auto& inLevelScreen = screen.AddComponent<engine::CanvasGroup>();
    engine::Image& holdPlate = Plate(screen, "HoldPlate", 0.72f, 30.0f);
    UiFactory::Place(holdPlate.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f},
                     Vec2{-20.0f, 20.0f}, Vec2{214.0f, 60.0f});
    engine::Text& holdCaption = UiFactory::CreateText(
        holdPlate.gameObject(), "Caption", "AT LEVEL END", 13.0f, TextAnchor::MiddleLeft);
    holdCaption.color = theme.textDim;
    holdCaption.bold = true;
    holdCaption.wrap = false;
    // On a plate 214 wide the caption ends at 154, and the button, 46 wide and 8 from the edge,
    // begins at 160.
    UiFactory::Stretch(holdCaption.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{20.0f, 0.0f},
                       Vec2{-60.0f, 0.0f});
    engine::Button& holdButton =
        UiFactory::CreateIconButton(holdPlate.gameObject(), "BtnHoldLevel", engine::icons::kPause,
                                    engine::ButtonStyle::Secondary);
    UiFactory::Place(holdButton.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-8.0f, 0.0f},
                     Vec2{46.0f});
    // Returned beside its button because the enemy manager is handed this image together with a
    // play and a pause icon.
    engine::Image* holdIcon =
        holdButton.gameObject().FindChild("Icon")->GetComponent<engine::Image>();
    holdIcon->color = theme.accent;

    // The boss bar, bottom centre where the next-level button stands between levels: under
    // the counter it would hang over the field the enemies circle.
    engine::GameObject& boss = UiFactory::CreateElement(hud, "BossBar");
    // Covers heights 20 to 78, while the next-level button covers 46 to 112 on the same centre
    // line, so the two must not be shown together.
    UiFactory::Place(boss, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.0f, 20.0f},
                     Vec2{360.0f, 58.0f});
    auto& bossGroup = HiddenGroup(boss);
    engine::Image& bossPlate = Plate(boss, "Plate", 0.8f, 14.0f);
    UiFactory::Stretch(bossPlate.gameObject());
    Outline(bossPlate.gameObject(), WithAlpha(theme.danger, 0.6f), 14.0f);
    engine::Text& bossName = UiFactory::CreateText(bossPlate.gameObject(), "BossName", "", 18.0f,
                                                   TextAnchor::MiddleCenter);
    bossName.bold = true;
    bossName.wrap = false;
    bossName.color = Color{1.0f, 0.78f, 0.74f, 1.0f};
    UiFactory::Stretch(bossName.gameObject(), Vec2{0.0f, 0.45f}, Vec2{1.0f, 1.0f},
                       Vec2{14.0f, 0.0f}, Vec2{-14.0f, -2.0f});
    UIBar& bossBar = BuildUIBar(bossPlate.gameObject(), "Health", theme.danger);
    // The bar gets the lower 45 percent of the 58 units, about 26, less 10 below and 2 above,
    // which leaves it some 14 high. The name takes the rest, so both anchors at 0.45 must move
    // together.
    UiFactory::Stretch(bossBar.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.45f},
                       Vec2{16.0f, 10.0f}, Vec2{-16.0f, -2.0f});

    // The banner across the middle of the screen.
    engine::GameObject& banner = UiFactory::CreateElement(canvas, "LevelEnd");
    // Both vertical anchors sit at half height, so the offsets alone set the band: it runs from 70
    // to 160 units above the centre, 90 tall on any screen, while its width follows the canvas.
    UiFactory::Stretch(banner, Vec2{0.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f, 70.0f},
                       Vec2{0.0f, 160.0f});
    auto& bannerGroup = HiddenGroup(banner);
    engine::Image& ribbon = UiFactory::CreateImage(banner, "Ribbon", engine::ImageShape::Rectangle,
                                                   Color{0.02f, 0.04f, 0.08f, 0.62f});
    ribbon.raycastTarget = false;
    UiFactory::Stretch(ribbon.gameObject());
    for (const auto& [name, y] : {std::pair{"EdgeTop", 1.0f}, std::pair{"EdgeBottom", 0.0f}}) {
        engine::Image& edge =
            UiFactory::CreateImage(ribbon.gameObject(), name, engine::ImageShape::Rectangle,
                                   WithAlpha(theme.accentWarm, 0.7f));
        edge.raycastTarget = false;
        UiFactory::Stretch(edge.gameObject(), Vec2{0.2f, y}, Vec2{0.8f, y}, Vec2{0.0f, -1.0f},
                           Vec2{0.0f, 1.0f});
    }
    engine::Text& bannerText =
        UiFactory::CreateText(ribbon.gameObject(), "Text", "", 46.0f, TextAnchor::MiddleCenter);
    bannerText.bold = true;
    bannerText.wrap = false;
    bannerText.color = theme.text;
    UiFactory::Stretch(bannerText.gameObject());

    // The order must follow the members of LevelHud. Several share a type, so swapping two groups
    // or two texts would still compile and bind the wrong parts.
    return {levelStuff, inLevelScreen, *counterGroup, *counterText, nextGroup,
            nextButton, holdButton,    *holdIcon,     bossGroup,    bossBar,
            bossName,   bannerGroup,   bannerText};
}

}  // namespace game
