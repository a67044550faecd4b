// The intro: the home planet turning in the dark, the game's name, and a prompt to begin.
// A click or tap (or Enter, or the pad's A on the focused Begin) opens the main scene;
// Escape quits. P and B clear the
// save, with a warning line at the bottom while a save exists.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/load_man.hpp"
#include "game/scene/fade_overlay.hpp"
#include "game/scene/scenes.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/const_rot_ui.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/ui_bar.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;

void BuildTitle(engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Text& title =
        UiFactory::CreateText(canvas, "Title", "HALCYRA", 96.0f, engine::TextAnchor::MiddleCenter);
    title.bold = true;
    title.color = theme.text;
    UiFactory::Place(title.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.0f, -110.0f},
                     Vec2{900.0f, 120.0f});
    engine::Text& tagline = UiFactory::CreateText(
        canvas, "Tagline", "Defend the home world. Build its defences. Launch the Ark.", 24.0f,
        engine::TextAnchor::MiddleCenter);
    tagline.color = theme.textDim;
    UiFactory::Place(tagline.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.0f, -222.0f},
                     Vec2{900.0f, 40.0f});
}

// A turning arc beside the loading bar: the game is at work even while the bar stands.
void BuildSpinner(engine::GameObject& barHolder) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& track = UiFactory::CreateImage(
        barHolder, "Spinner", engine::ImageShape::Ring,
        engine::Color{theme.accent.r, theme.accent.g, theme.accent.b, 0.25f});
    track.ringThickness = 3.0f;
    track.raycastTarget = false;
    UiFactory::Place(track.gameObject(), Vec2{1.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{16.0f, 0.0f},
                     Vec2{24.0f});
    engine::Image& arc =
        UiFactory::CreateImage(track.gameObject(), "Arc", engine::ImageShape::Ring, theme.accent);
    arc.ringThickness = 3.0f;
    arc.filled = true;
    arc.SetFillAmount(0.35f);
    arc.raycastTarget = false;
    UiFactory::Stretch(arc.gameObject());
    arc.gameObject().AddComponent<ConstRotUI>().speed = 270.0f;
}

LoadScene& BuildPrompt(engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& holder = UiFactory::CreateElement(canvas, "Start");
    UiFactory::Place(holder, Vec2{0.5f, 0.0f}, Vec2{0.0f, 84.0f}, Vec2{520.0f, 120.0f});
    auto& loader = holder.AddComponent<LoadScene>();

    engine::GameObject& message = UiFactory::CreateElement(holder, "Message");
    UiFactory::Stretch(message);
    auto& messageGroup = message.AddComponent<engine::CanvasGroup>();
    engine::Button& start =
        UiFactory::CreateButton(message, "Begin", "Begin", engine::ButtonStyle::Primary);
    UiFactory::Place(start.gameObject(), Vec2{0.5f, 0.5f}, Vec2{0.0f, 18.0f}, Vec2{240.0f, 56.0f});
    start.onClick.Subscribe([&loader] { loader.BtnLoad(); });
    engine::Text& hint = UiFactory::CreateText(message, "Hint", "or click anywhere", 16.0f,
                                               engine::TextAnchor::MiddleCenter);
    hint.color = theme.textDim;
    UiFactory::Place(hint.gameObject(), Vec2{0.5f, 0.5f}, Vec2{0.0f, -34.0f}, Vec2{400.0f, 24.0f});

    engine::GameObject& barHolder = UiFactory::CreateElement(holder, "Loading");
    UiFactory::Place(barHolder, Vec2{0.5f, 0.5f}, Vec2{0.0f, 0.0f}, Vec2{420.0f, 14.0f});
    auto& barGroup = barHolder.AddComponent<engine::CanvasGroup>();
    UIBar& bar = BuildUIBar(barHolder, "Bar", theme.accent);
    UiFactory::Stretch(bar.gameObject());
    BuildSpinner(barHolder);

    loader.cgMessage = &messageGroup;
    loader.cgBar = &barGroup;
    loader.barFill = bar.fill;
    return loader;
}

void BuildClearWarning(engine::Scene& scene, engine::GameObject& canvas) {
    engine::Text& warning =
        UiFactory::CreateText(canvas, "Warning", "", 16.0f, engine::TextAnchor::MiddleCenter);
    warning.color = engine::Color{1.0f, 0.62f, 0.5f, 0.7f};
    UiFactory::Place(warning.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.0f, 40.0f},
                     Vec2{900.0f, 50.0f});
    auto& load = scene.CreateObject("LoadMan").AddComponent<LoadMan>();
    load.warningText = &warning;
}

// The start screen plays at the player's saved volumes (a first start at the defaults) and
// falls silent with the game when the window loses the focus.
void BuildIntroSound(engine::Scene& scene) {
    engine::GameObject& settings = scene.CreateObject("Settings");
    settings.AddComponent<DataMan>().LoadSettingsOnly();
    settings.AddComponent<SoundPlayer>();
}

}  // namespace

void BuildIntroScene(engine::Scene& scene) {
    BuildCameraRig(scene);
    BuildSun(scene);
    BuildScreenEffects(scene);
    BuildStarfield(scene, 7);
    BuildHomePlanet(scene);

    engine::EventSystem& events = UiFactory::CreateEventSystem(scene);
    engine::Canvas& ui = UiFactory::CreateCanvas(scene, "IntroCanvas", 0);
    BuildTitle(ui.gameObject());
    BuildPrompt(ui.gameObject());
    // Enter or the pad's A begins at once: the prompt's button waits with the focus.
    if (engine::GameObject* begin = scene.Find("IntroCanvas/Start/Message/Begin")) {
        events.firstSelectedGameObject = begin;
        events.SetSelectedGameObject(begin);
    }
    BuildClearWarning(scene, ui.gameObject());

    BuildFadeOverlay(scene, false);
    BuildIntroSound(scene);
    EnsureMusicPlayer(scene);
}

}  // namespace game
