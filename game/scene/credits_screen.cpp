/*
 * Builds two text canvases as prefabs, each a name with a function that fills a fresh root object.
 * Both functions make the root a canvas, lay out the visible children, and only then add the
 * controlling component and hand it links to what it drives. The wording comes from two functions
 * that build their strings once and return references to them. The credits ignore the pointer and
 * have no button of their own, while the patch notes have a close button wired to their
 * controller.
 */
#include "game/scene/credits_screen.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/menu_look.hpp"
#include "game/shell/credits_man.hpp"
#include "game/shell/patch_notes.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// Over the pause menu (15).
constexpr int kCreditsCanvasOrder = 20;
// Between the pause menu and the credits: above 15, so the notes cover the menu, and below 20, so
// the credits would cover the notes if both were open.
constexpr int kPatchCanvasOrder = 18;
constexpr Vec2 kPatchPanelSize{760.0f, 500.0f};

// A higher order draws over a lower one, so the two orders above decide what each canvas covers.
void MakeCanvas(engine::GameObject& root, int order) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = order;
}

}  // namespace

// Neighbouring literals join, so only the commas part the texts: a lost comma would silently merge
// two of them into one. The blank line in each sets its heading off from what follows. The vector
// is built on the first call and lives until the program ends, so the returned reference stays
// valid.
const std::vector<std::string>& CreditTexts() {
    static const std::vector<std::string> texts{
        "HALCYRA\n\nAn idle planet-defence game",
        "Halcyra team\n\nGame design and story\nProgramming and the engine\nBalance and the "
        "autoplay\nProcedural art\nSound and music",
        "Built on\n\nSDL2 (zlib licence)\nOpenGL 3.3 through libepoxy (MIT licence)\nBullet "
        "Physics (zlib licence)\nOpenAL Soft (LGPL 2.1)\nFreeType (FreeType licence)\n"
        "nlohmann-json (MIT licence)",
        "Also with\n\nGLM (MIT licence)\nFontconfig (MIT licence)\nstb_image_write (public "
        "domain)\nDejaVu fonts (Bitstream Vera licence)\nGoogleTest and Google Benchmark "
        "(BSD and Apache 2.0 licences)",
        "Art and music\n\nEvery planet, ship, structure and star is made by the game's own code "
        "from a handful of numbers.\nEvery sound and every track of music is synthesised as the "
        "game starts.",
        "Thank you for playing\n\nThe colony owes its new worlds to every player who defended "
        "it. The defences keep watch while you are away.",
    };
    return texts;
}

// All these literals form one string in which each \n ends a paragraph. A literal broken in
// mid-sentence needs its trailing space, as "at a " before "time", or the two words would run
// together.
const std::string& PatchNotesText() {
    static const std::string notes =
        "Defence. Eight structure kinds fire on their own, each levelled by 1, 5 or 25 at a "
        "time, with three tiers of refits at the former.\n"
        "Fleet. Up to eight ships under four control schemes (pads, joystick, pointing, "
        "keyboard), a game pad or the autopilot; augment orbs change their bullets for a "
        "while.\n"
        "Enemies. Ships built from cockpits, wings and tails, asteroids, a mini-boss every "
        "fifth level and the story's bosses.\n"
        "Colony. The reactor, the collider, the ship's upgrades and cargo hold, the shipyard "
        "and the Ark, whose launch carries the settlers to the next planet.\n"
        "Powerups. Arc Lance, Overdrive, Gamma Burst and Aegis Shield, from keys 1 to 4, the "
        "pad's shoulders and face buttons or the powerup bar.\n"
        "Story. Speeches between levels, menus that open as it goes on, and the speech log.\n"
        "Records. High scores and 28 achievements on a local profile.\n"
        "Pause. Escape, the pad's Start or the pause button pause the game; self-destruct, "
        "clear data and quit each ask twice.\n"
        "Saves. Written off the frame with rotating backups; a damaged save is set aside and "
        "the newest good copy loaded.";
    return notes;
}

// The function captures nothing, so the same prefab can be run again and depends on no object from
// an earlier run.
engine::Prefab CreditsCanvasTemplate() {
    return {"CreditsCanvas", [](engine::GameObject& root) {
                const engine::UiTheme& theme = engine::UiTheme::Default();
                MakeCanvas(root, kCreditsCanvasOrder);
                auto& group = root.AddComponent<engine::CanvasGroup>();
                // The credits roll over whatever is under them and take no pointer from it.
                group.SetInteractable(false);
                group.SetBlocksRaycasts(false);
                engine::Image& dim =
                    UiFactory::CreateImage(root, "Backdrop", engine::ImageShape::Rectangle,
                                           engine::Color{0.0f, 0.01f, 0.03f, 0.9f});
                dim.raycastTarget = false;
                UiFactory::Stretch(dim.gameObject());
                engine::Text& text =
                    UiFactory::CreateText(root, "Text", "", 26.0f, TextAnchor::MiddleCenter);
                text.color = theme.text;
                text.lineSpacing = 1.25f;
                // The anchors are fractions of the parent, so the margins grow with the screen: on
                // a canvas 1600 wide the text runs from 240 to 1360, and on one 1000 high from 100
                // to 900.
                UiFactory::Stretch(text.gameObject(), Vec2{0.15f, 0.1f}, Vec2{0.85f, 0.9f});
                menu_look::Fitted(text, 14.0f);
                // A second group on the text alone lets the text fade while the backdrop stays;
                // the root's group covers both. It starts at 0, so no text shows until the alpha
                // is raised.
                auto& textGroup = text.gameObject().AddComponent<engine::CanvasGroup>();
                textGroup.SetAlpha(0.0f);

                // The links are set after AddComponent returns, so CreditsMan can't count on them
                // while it is being added.
                auto& credits = root.AddComponent<CreditsMan>();
                credits.mainText = &text;
                credits.canvasGroup = &group;
                credits.textGroup = &textGroup;
                credits.creditTexts = CreditTexts();
            }};
}

engine::Prefab PatchCanvasTemplate() {
    return {"PatchCanvas", [](engine::GameObject& root) {
                const engine::UiTheme& theme = engine::UiTheme::Default();
                MakeCanvas(root, kPatchCanvasOrder);
                engine::Image& dim =
                    UiFactory::CreateImage(root, "Backdrop", engine::ImageShape::Rectangle,
                                           engine::Color{0.0f, 0.01f, 0.03f, 0.5f});
                UiFactory::Stretch(dim.gameObject());
                engine::Image& panel = menu_look::Plate(root, "Panel", 0.97f, 18.0f);
                // Anchor and pivot are both the middle and the offset is zero, so the panel stays
                // centred at a fixed size whatever the screen's shape.
                UiFactory::Place(panel.gameObject(), Vec2{0.5f}, Vec2{0.5f}, Vec2{0.0f},
                                 kPatchPanelSize);
                menu_look::Rim(panel.gameObject(), theme.panelEdge, 18.0f);
                engine::GameObject& p = panel.gameObject();

                constexpr float kPad = menu_look::kPanelPad;
                engine::Button& close =
                    menu_look::PanelHeading(p, "PATCH NOTES", "What this version holds").close;

                engine::Text& notes = UiFactory::CreateText(p, "Notes", PatchNotesText(), 15.0f,
                                                            TextAnchor::UpperLeft);
                notes.color = theme.text;
                notes.lineSpacing = 1.15f;
                // Insets from the panel's edges: kPad at the left, right and bottom, and at the
                // top the header's height plus 6, which keeps the notes from running under the
                // heading.
                UiFactory::Stretch(notes.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{kPad},
                                   Vec2{-kPad, -menu_look::kHeaderHeight - 6.0f});
                menu_look::Fitted(notes, 10.0f);

                auto& patch = root.AddComponent<PatchNotes>();
                patch.closeButton = &close.gameObject();
                // The handler holds a Ref and tests it, so a click that comes after the component
                // is gone does nothing. The button is made before its controller, which is why it
                // is subscribed only here.
                const engine::Ref<PatchNotes> owner = &patch;
                close.onClick.Subscribe([owner] {
                    if (owner) owner->BtnDestroy();
                });
            }};
}

}  // namespace game
