/*
 * Builds the pause menu's widget tree on a canvas of its own and hands the PauseMenu component the
 * objects it works with. The component is added first, since the round pause button and the menu's
 * entries bind to it, and its fields are filled in as the widgets are made. Presses pass through
 * Bind to a PauseMenu method, or close the menu where no method is given. The tree is built active
 * and its root is switched off at the end, so the menu starts hidden.
 */
#include "game/scene/pause_screen.hpp"

#include <array>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/scene/credits_screen.hpp"
#include "game/scene/menu_look.hpp"
#include "game/shell/interface_scale.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/version_display.hpp"

namespace game {

namespace {

using engine::ButtonStyle;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// Over the dialogue box (10), under the credits.
constexpr int kPauseCanvasOrder = 15;
constexpr Vec2 kPanelSize{600.0f, 400.0f};
constexpr float kPad = menu_look::kPanelPad;
constexpr float kButtonHeight = 46.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kColumnGap = 14.0f;
// Rows in a column: the eight entries make exactly two columns, and a ninth would start a third
// one outside the buttons' area.
constexpr int kRows = 4;
constexpr float kButtonsTop = menu_look::kHeaderHeight + 8.0f;
// Measured from the panel's top. Four rows of 46 + 10 take 224, so the message starts 8 + 224 + 4
// = 236 below the header's height and moves along when the rows or button sizes change.
constexpr float kMessageTop = kButtonsTop + kRows * (kButtonHeight + kButtonGap) + 4.0f;

struct Entry {
    const char* name;
    const char* label;
    ButtonStyle style;
    // Null stands for closing the menu, as Resume does.
    void (PauseMenu::*press)();
};

// Down the left column, then the right: what leaves the menu on the left, what cannot be
// undone on the right, each of those asking twice.
constexpr std::array<Entry, 8> kEntries{{
    {"BtnResume", "Resume", ButtonStyle::Primary, nullptr},
    {"BtnSettings", "Settings", ButtonStyle::Secondary, &PauseMenu::BtnSettings},
    {"BtnAchievements", "Achievements", ButtonStyle::Secondary, &PauseMenu::BtnShowAchis},
    {"BtnCredits", "Credits", ButtonStyle::Secondary, &PauseMenu::BtnCredits},
    {"BtnPatchNotes", "Patch notes", ButtonStyle::Secondary, &PauseMenu::BtnPatch},
    {"BtnSelfDestruct", "Self-destruct", ButtonStyle::Danger, &PauseMenu::BtnSelfDestruct},
    {"BtnClearData", "Clear data", ButtonStyle::Danger, &PauseMenu::BtnClearData},
    {"BtnQuit", "Quit", ButtonStyle::Secondary, &PauseMenu::ExitGame},
}};

void Bind(engine::Button& b, PauseMenu& menu, void (PauseMenu::*press)()) {
    // The handler keeps a Ref and tests it at each press, so a press does nothing once the Ref is
    // empty.
    const engine::Ref<PauseMenu> owner = &menu;
    b.onClick.Subscribe([owner, press] {
        if (!owner) return;
        if (press)
            (owner.Get()->*press)();
        else
            owner->SwitchPauseMenu(false);
    });
}

engine::Button& PauseButton(engine::GameObject& holder, PauseMenu& menu) {
    engine::Button& b = UiFactory::CreateIconButton(holder, "PauseButton", engine::icons::kPause,
                                                    ButtonStyle::Secondary);
    // Anchor and pivot are both the holder's top right corner, so the button hangs 10 units in
    // from the right and 8 down.
    UiFactory::Place(b.gameObject(), Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{-10.0f, -8.0f},
                     Vec2{38.0f});
    // Nine units off each side of the 38-unit button leave the icon 20.
    if (auto* icon = b.gameObject().FindChild("Icon"))
        UiFactory::Stretch(*icon, Vec2{0.0f}, Vec2{1.0f}, Vec2{9.0f}, Vec2{-9.0f});
    const engine::Ref<PauseMenu> owner = &menu;
    b.onClick.Subscribe([owner] {
        if (owner) owner->SwitchPauseMenu(true);
    });
    return b;
}

}  // namespace

PauseMenu& BuildPauseScreen(engine::Scene& scene, engine::GameObject& pauseButtonHolder) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "PauseCanvas", kPauseCanvasOrder);
    interface_scale::KeepWhole(canvas, kPanelSize);
    // On the canvas object, not on the menu's root, so that switching the root off leaves the
    // component active.
    auto& menu = canvas.gameObject().AddComponent<PauseMenu>();
    menu.pauseButton = &PauseButton(pauseButtonHolder, menu).gameObject();

    engine::GameObject& root = UiFactory::CreateElement(canvas.gameObject(), "PauseMenu");
    UiFactory::Stretch(root);
    // The world behind stays in view, dimmed, and out of reach of every pointer.
    engine::Image& dim = UiFactory::CreateImage(root, "Backdrop", engine::ImageShape::Rectangle,
                                                engine::Color{0.0f, 0.01f, 0.03f, 0.6f});
    UiFactory::Stretch(dim.gameObject());

    engine::Image& panel = menu_look::Plate(root, "Panel", 0.96f, 18.0f);
    UiFactory::Place(panel.gameObject(), Vec2{0.5f}, Vec2{0.5f}, Vec2{0.0f}, kPanelSize);
    menu_look::Rim(panel.gameObject(), theme.panelEdge, 18.0f);
    engine::GameObject& p = panel.gameObject();

    const menu_look::Heading heading = menu_look::PanelHeading(p, "", "Paused");
    // The caption is created empty and given to the VersionDisplay as its text.
    heading.caption.gameObject().AddComponent<VersionDisplay>().text = &heading.caption;
    Bind(heading.close, menu, nullptr);

    engine::GameObject& buttons = UiFactory::CreateElement(p, "Buttons");
    // The area's top edge lies kButtonsTop below the panel's, so the rows in the loop count down
    // from zero.
    UiFactory::Stretch(buttons, Vec2{0.0f}, Vec2{1.0f}, Vec2{kPad, kPad},
                       Vec2{-kPad, -kButtonsTop});
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& e = kEntries[i];
        engine::Button& b = UiFactory::CreateButton(buttons, e.name, e.label, e.style);
        // A column fills before the next begins; the integer division must come before the cast.
        // Self-destruct, i = 5, gets column 5 / 4 = 1 and row 5 % 4 = 1, so its top is 56.
        const float column = static_cast<float>(i / kRows);
        const float top = static_cast<float>(i % kRows) * (kButtonHeight + kButtonGap);
        // Both anchors lie on the area's top edge, so the offsets alone set the height. Each
        // button gives up half of kColumnGap on its inner side, which leaves 14 units between the
        // columns.
        UiFactory::Stretch(b.gameObject(), Vec2{column * 0.5f, 1.0f},
                           Vec2{column * 0.5f + 0.5f, 1.0f},
                           Vec2{column > 0.0f ? kColumnGap / 2.0f : 0.0f, -top - kButtonHeight},
                           Vec2{column > 0.0f ? 0.0f : -kColumnGap / 2.0f, -top});
        if (auto* pill = b.GetComponent<engine::Image>()) pill->cornerRadius = kButtonHeight / 2.0f;
        Bind(b, menu, e.press);
        if (i == 0) menu.firstButton = &b.gameObject();
        // Chosen by its method rather than its index, so reordering the table keeps the icon on
        // the right button.
        if (e.press == &PauseMenu::BtnClearData) {
            // Half-lit beside the label; red while the second press would clear everything.
            engine::Image& warning = UiFactory::CreateIcon(b.gameObject(), "Warning", U'\u26A0',
                                                           engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
            UiFactory::Place(warning.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f},
                             Vec2{18.0f, 0.0f}, Vec2{22.0f});
            menu.clearWarningImage = &warning;
        }
    }
    menu.pauseButtons = &buttons;

    engine::Text& message =
        UiFactory::CreateText(p, "Message", "", 16.0f, TextAnchor::MiddleCenter);
    message.color = theme.accentWarm;
    message.bold = true;
    UiFactory::Stretch(message.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{kPad, kPad},
                       Vec2{-kPad, -kMessageTop});
    menu_look::Fitted(message, 11.0f);
    menu.pauseMenuText = &message;

    root.SetActive(false);
    menu.pauseCanvas = &root;
    menu.creditsCanvas = CreditsCanvasTemplate();
    menu.patchCanvas = PatchCanvasTemplate();
    return menu;
}

}  // namespace game
