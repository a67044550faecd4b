// The main scene: the camera looks at the home planet, the spine's managers run the game,
// and the heads-up display shows the money, the level with the planet's health, the
// settlers, the income, the dialogue box and the temporary message line.
#include "engine/render/camera.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/fade_overlay.hpp"
#include "game/scene/scenes.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// A rounded, see-through plate for a group of counters.
engine::Image& Plate(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate = UiFactory::CreateImage(parent, name, engine::ImageShape::RoundedRectangle,
                                                  engine::Color{theme.panel.r, theme.panel.g, theme.panel.b, 0.72f});
    plate.cornerRadius = 14.0f;
    plate.raycastTarget = false;
    UiFactory::Place(plate.gameObject(), anchor, pivot, position, size);
    return plate;
}

engine::Text& Counter(engine::GameObject& parent, const char* name, float size, TextAnchor align, engine::Color color,
                      Vec2 anchorMin, Vec2 anchorMax) {
    engine::Text& t = UiFactory::CreateText(parent, name, "", size, align);
    t.color = color;
    t.wrap = false;
    UiFactory::Stretch(t.gameObject(), anchorMin, anchorMax, Vec2{16.0f, 6.0f}, Vec2{-16.0f, -6.0f});
    return t;
}

struct Hud {
    engine::CanvasGroup& group;
    engine::Text& money;
    engine::Text& level;
    engine::Text& citizens;
    engine::Text& citizensAwait;
    UIBar& health;
};

Hud BuildHud(engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::GameObject& root = UiFactory::CreateElement(canvas, "HUD");
    UiFactory::Stretch(root);
    auto& group = root.AddComponent<engine::CanvasGroup>();

    // Money and income, top left.
    engine::Image& wallet = Plate(root, "Wallet", Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f}, Vec2{20.0f, -20.0f},
                                  Vec2{380.0f, 86.0f});
    engine::Text& money = Counter(wallet.gameObject(), "Money", 34.0f, TextAnchor::MiddleLeft, theme.accentWarm,
                                  Vec2{0.0f, 0.42f}, Vec2{1.0f, 1.0f});
    money.bold = true;
    engine::GameObject& income = UiFactory::CreateElement(wallet.gameObject(), "IncomeDisplay");
    UiFactory::Stretch(income, Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.42f});
    Counter(income, "Text", 16.0f, TextAnchor::MiddleLeft, theme.textDim, Vec2{0.0f}, Vec2{1.0f}).text =
        "Income (sec): $0";

    // The level and the planet's health, top centre.
    engine::Image& status = Plate(root, "Status", Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -20.0f},
                                  Vec2{420.0f, 86.0f});
    engine::Text& level = Counter(status.gameObject(), "Level", 28.0f, TextAnchor::MiddleCenter, theme.text,
                                  Vec2{0.0f, 0.45f}, Vec2{1.0f, 1.0f});
    level.bold = true;
    UIBar& health = BuildUIBar(status.gameObject(), "HealthBar", theme.success);
    UiFactory::Stretch(health.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.45f}, Vec2{22.0f, 14.0f},
                       Vec2{-22.0f, -6.0f});

    // Settlers, top right.
    engine::Image& colony = Plate(root, "Colony", Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{-20.0f, -20.0f},
                                  Vec2{380.0f, 86.0f});
    engine::Text& citizens = Counter(colony.gameObject(), "Citizens", 20.0f, TextAnchor::MiddleLeft, theme.text,
                                     Vec2{0.0f, 0.0f}, Vec2{0.45f, 1.0f});
    engine::Text& await = Counter(colony.gameObject(), "CitizensAwait", 20.0f, TextAnchor::MiddleRight, theme.accent,
                                  Vec2{0.45f, 0.0f}, Vec2{1.0f, 1.0f});
    return {group, money, level, citizens, await, health};
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    BuildCameraRig(scene);
    BuildSun(scene);
    BuildScreenEffects(scene);
    BuildStarfield(scene, 11);
    const HomePlanet home = BuildHomePlanet(scene);

    engine::GameObject& effects = scene.CreateObject("Effects");
    engine::GameObject& temp = effects.CreateChild("Temp");
    temp.CreateChild("BulletHolder");
    temp.CreateChild("PickupHolder");
    engine::GameObject& fleet = scene.CreateObject("Fleet");

    UiFactory::CreateEventSystem(scene);
    engine::Canvas& hudCanvas = UiFactory::CreateCanvas(scene, "HudCanvas", 0);
    const Hud hud = BuildHud(hudCanvas.gameObject());
    TemporaryMessage& message = BuildTemporaryMessage(hudCanvas.gameObject(), "TemporaryMessage", 20.0f);
    UiFactory::Place(message.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.0f, -150.0f}, Vec2{700.0f, 44.0f});
    engine::Canvas& dialogueCanvas = UiFactory::CreateCanvas(scene, "DialogueCanvas", 10);
    TextBoxMan& box = BuildTextBox(dialogueCanvas.gameObject());
    box.sounds.startSound = [] {
        if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed("dialogue_open", SoundPlayer::general);
    };
    box.sounds.nextSound = [] {
        if (SoundPlayer* p = SoundPlayer::Master()) p->PlayNamed("dialogue_next", SoundPlayer::general);
    };
    box.setMusicVol = [](float mult) {
        if (MusicPlayer* music = MusicPlayer::instance) music->SetMusicVol(mult);
    };
    EnsureMusicPlayer(scene);

    engine::GameObject& game = scene.CreateObject("Game");
    auto& data = game.AddComponent<DataMan>();
    data.freshSettings.musicTracks = static_cast<int>(MusicPlayer::instance->tracks.size());
    game.AddComponent<ReactorUpgradeMan>();
    game.AddComponent<EnemiesMan>();
    game.AddComponent<LevelEndMan>();
    game.AddComponent<SatelliteMan>();
    game.AddComponent<SoundPlayer>();
    auto& level = game.AddComponent<LevelMan>();
    level.txtMoney = &hud.money;
    level.txtLevel = &hud.level;
    level.txtCitizens = &hud.citizens;
    level.txtCitizensAwait = &hud.citizensAwait;
    level.barHealth = &hud.health;
    level.mainCG = &hud.group;
    level.planet = &home.planet;
    level.atmosphere = &home.atmosphere;
    level.planetRenderer = &home.renderer;
    level.fleet = &fleet;
    level.planetDeathGradient = engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});

    BuildFadeOverlay(scene, true);
}

}  // namespace game
