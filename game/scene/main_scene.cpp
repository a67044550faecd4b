// The main scene: the camera looks at the home planet, the spine's managers run the game,
// the wave spawner sends the enemies, and the heads-up display shows the money, the level
// with the planet's health, the settlers, the income, the level flow's controls, the
// dialogue box and the temporary message line.
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/layers.hpp"
#include "game/defences/planet_man.hpp"
#include "game/enemies/asteroid_templates.hpp"
#include "game/enemies/boss_roster.hpp"
#include "game/enemies/enemy_templates.hpp"
#include "game/fleet/fleet_builder.hpp"
#include "game/loot/loot_templates.hpp"
#include "game/loot/pow_invulnerable.hpp"
#include "game/loot/powerup_bar.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/satellite_models.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/progression/statistics_man.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/scene/ambient_sky.hpp"
#include "game/scene/collider_station.hpp"
#include "game/scene/fade_overlay.hpp"
#include "game/scene/fps_counter.hpp"
#include "game/scene/home_planet.hpp"
#include "game/scene/level_effects.hpp"
#include "game/scene/level_hud.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/menu_screens.hpp"
#include "game/scene/pause_screen.hpp"
#include "game/scene/payout_panel.hpp"
#include "game/scene/play_view_panels.hpp"
#include "game/scene/save_transfer_panel.hpp"
#include "game/scene/scenes.hpp"
#include "game/scene/settings_screen.hpp"
#include "game/scene/space_backdrop.hpp"
#include "game/scene/tips_panel.hpp"
#include "game/shell/away_panel.hpp"
#include "game/shell/cam_man.hpp"
#include "game/shell/hotkeys.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/records_view.hpp"
#include "game/shell/settings_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/tip_catalogue.hpp"
#include "game/shell/tips_manager.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;

// A rounded, see-through plate for a group of counters.
engine::Image& Plate(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    engine::Image& plate =
        UiFactory::CreateImage(parent, name, engine::ImageShape::RoundedRectangle,
                               engine::Color{theme.panel.r, theme.panel.g, theme.panel.b, 0.72f});
    plate.cornerRadius = 14.0f;
    plate.raycastTarget = false;
    UiFactory::Place(plate.gameObject(), anchor, pivot, position, size);
    return plate;
}

engine::Text& Counter(engine::GameObject& parent, const char* name, float size, TextAnchor align,
                      engine::Color color, Vec2 anchorMin, Vec2 anchorMax) {
    engine::Text& t = UiFactory::CreateText(parent, name, "", size, align);
    t.color = color;
    t.wrap = false;
    UiFactory::Stretch(t.gameObject(), anchorMin, anchorMax, Vec2{16.0f, 6.0f},
                       Vec2{-16.0f, -6.0f});
    return t;
}

struct Hud {
    engine::GameObject& root;
    engine::CanvasGroup& group;
    engine::CanvasGroup& income;
    engine::Text& incomeText;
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
    engine::Image& wallet = Plate(root, "Wallet", Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f},
                                  Vec2{20.0f, -20.0f}, Vec2{380.0f, 86.0f});
    engine::Text& money = Counter(wallet.gameObject(), "Money", 34.0f, TextAnchor::MiddleLeft,
                                  theme.accentWarm, Vec2{0.0f, 0.42f}, Vec2{1.0f, 1.0f});
    money.bold = true;
    menu_look::Fitted(money, 20.0f);
    engine::GameObject& income = UiFactory::CreateElement(wallet.gameObject(), "IncomeDisplay");
    UiFactory::Stretch(income, Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.42f});
    auto& incomeGroup = income.AddComponent<engine::CanvasGroup>();
    engine::Text& incomeText = Counter(income, "Text", 16.0f, TextAnchor::MiddleLeft, theme.textDim,
                                       Vec2{0.0f}, Vec2{1.0f});
    incomeText.text = "Income (sec): $0";
    menu_look::Fitted(incomeText, 11.0f);

    // The level and the planet's health, top centre.
    engine::Image& status = Plate(root, "Status", Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f},
                                  Vec2{0.0f, -20.0f}, Vec2{420.0f, 86.0f});
    engine::Text& level = Counter(status.gameObject(), "Level", 28.0f, TextAnchor::MiddleCenter,
                                  theme.text, Vec2{0.0f, 0.45f}, Vec2{1.0f, 1.0f});
    level.bold = true;
    UIBar& health = BuildUIBar(status.gameObject(), "HealthBar", theme.success);
    UiFactory::Stretch(health.gameObject(), Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.45f}, Vec2{22.0f, 14.0f},
                       Vec2{-22.0f, -6.0f});

    // Settlers, top right: a caption over the amount on each side, the longer caption on the
    // wider right. An amount too long for its line goes to a third.
    engine::Image& colony = Plate(root, "Colony", Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f},
                                  Vec2{-20.0f, -20.0f}, Vec2{380.0f, 86.0f});
    constexpr float kColonySplit = 0.46f;
    engine::Text& citizens = Counter(colony.gameObject(), "Citizens", 20.0f, TextAnchor::MiddleLeft,
                                     theme.text, Vec2{0.0f, 0.0f}, Vec2{kColonySplit, 1.0f});
    engine::Text& await =
        Counter(colony.gameObject(), "CitizensAwait", 20.0f, TextAnchor::MiddleRight, theme.accent,
                Vec2{kColonySplit, 0.0f}, Vec2{1.0f, 1.0f});
    for (engine::Text* t : {&citizens, &await}) {
        t->wrap = true;
        menu_look::Fitted(*t, 16.0f);
    }
    // Closer to each other than to the plate's edges.
    citizens.rectTransform().SetOffsetMax(Vec2{-8.0f, -6.0f});
    await.rectTransform().SetOffsetMin(Vec2{8.0f, 6.0f});
    return {root, group, incomeGroup, incomeText, money, level, citizens, await, health};
}

// The fleet's bullet augments (pierce, split, triple shot, burst on kill); each has an orb
// skin among the enemy skins.
constexpr int kBulletAugments = 4;

// The camera manager on the rig, fitting the home view, the boundary and the star field to
// the screen.
CamMan& AddCameraManager(engine::Scene& scene, engine::Camera& camera) {
    engine::GameObject& boundary = scene.CreateObject("Boundary");
    boundary.layer = kLayerBoundary;
    // The camera manager scales the box to a fifth beyond the view; the collider reaches half
    // as far again, so a ship backing off from the outermost orbit stays in play while shots
    // that missed are recycled soon after leaving the screen.
    auto& box = boundary.AddComponent<engine::BoxCollider>();
    box.size = engine::Vec3{1.5f, 1.5f, 1.0f};
    box.isTrigger = true;
    engine::GameObject* rig = scene.Find("CamRig");
    auto& cam = rig->AddComponent<CamMan>();
    cam.camHold = rig->FindChild("CamHold");
    cam.cam = &camera;
    cam.boundingBox = &boundary;
    cam.backdrop = scene.Find("Stars");
    return cam;
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    SetupLayerMatrix();
    engine::Camera& camera = BuildCameraRig(scene);
    BuildSun(scene);
    BuildScreenEffects(scene);
    BuildStarfield(scene, 11);
    BuildDriftingDebris(scene);
    BuildShootingStars(scene);
    engine::GameObject& atmosphere = BuildAtmosphere(scene);
    PlanetMan& planet = BuildPlanetDefences(scene, atmosphere);
    engine::ParticleSystem& planetDeath = BuildPlanetDeathEffect(scene);
    engine::ParticleSystem& fieldClear = BuildFieldClearEffect(scene);

    engine::GameObject& effects = scene.CreateObject("Effects");
    engine::GameObject& temp = effects.CreateChild("Temp");
    temp.CreateChild("BulletHolder");
    temp.CreateChild("PickupHolder");
    engine::GameObject& fleet = scene.CreateObject("Fleet");

    engine::EventSystem& events = UiFactory::CreateEventSystem(scene);
    engine::Canvas& hudCanvas = UiFactory::CreateCanvas(scene, "HudCanvas", 0);
    const Hud hud = BuildHud(hudCanvas.gameObject());
    const LevelHud levelHud = BuildLevelHud(hud.root, hudCanvas.gameObject());
    const engine::App* app = engine::App::Current();
    TipCatalogue tipTexts = LoadTipCatalogue(app ? app->AssetsFolder() / "tips.json" : "");
    TipsManager& tips =
        BuildTipsPanel(levelHud.levelStuff.gameObject(), std::move(tipTexts.firstPlanet),
                       std::move(tipTexts.anyTime));
    TemporaryMessage& message =
        BuildTemporaryMessage(hudCanvas.gameObject(), "TemporaryMessage", 20.0f);
    UiFactory::Place(message.gameObject(), Vec2{0.5f, 0.0f}, Vec2{0.0f, 140.0f},
                     Vec2{700.0f, 44.0f});
    engine::Canvas& dialogueCanvas = UiFactory::CreateCanvas(scene, "DialogueCanvas", 10);
    AwayPanel::Build(UiFactory::CreateCanvas(scene, "AwayCanvas", 11).gameObject());
    BuildSaveTransferPanel(UiFactory::CreateCanvas(scene, "TransferCanvas", 30).gameObject());
    TextBoxMan& box = BuildTextBox(dialogueCanvas.gameObject());
    box.sounds.startSound = [] {
        if (SoundPlayer* p = SoundPlayer::Master())
            p->PlayNamed("dialogue_open", SoundPlayer::general);
    };
    box.sounds.nextSound = [] {
        if (SoundPlayer* p = SoundPlayer::Master())
            p->PlayNamed("dialogue_next", SoundPlayer::general);
    };
    box.setMusicVol = [](float mult) {
        if (SettingsMan* settings = SettingsMan::instance) settings->SetMusicVol(mult);
    };
    EnsureMusicPlayer(scene);

    engine::GameObject& game = scene.CreateObject("Game");
    auto& data = game.AddComponent<DataMan>();
    data.tmpMess = &message;
    // The authored speeches, each told once per game; the read list lives in the record.
    game.AddComponent<SpeechManager>().otherData = &data.otherData;
    game.AddComponent<StatisticsMan>();
    data.freshSettings.musicTracks = static_cast<int>(MusicPlayer::instance->tracks.size());
    data.freshSettings.touchScreen = engine::Input::TouchDevices() > 0;
    data.limits.planets = static_cast<int>(planet.planetPrefabs.size());
    auto& reactor = game.AddComponent<ReactorUpgradeMan>();
    auto& levelEnd = game.AddComponent<LevelEndMan>();
    game.AddComponent<AchiMan>();
    game.AddComponent<ArkUpgradeMan>();
    auto& satellites = game.AddComponent<SatelliteMan>();
    satellites.templates = satellite_models::All();
    satellites.postPos = scene.FindObjectOfType<PostPosMan>(true);
    game.AddComponent<SoundPlayer>();
    // The spawner's object is the centre of the spawn ring; the enemies live under it.
    auto& enemies = scene.CreateObject("Enemies").AddComponent<EnemiesMan>();
    enemies.tmpMess = &message;
    enemies.enemyText = &levelHud.counterText;
    enemies.enemyTextCGrp = &levelHud.counterGroup;
    enemies.nextBtnCGrp = &levelHud.nextGroup;
    enemies.levelCompleteCGrp = &levelHud.bannerGroup;
    enemies.levelEndText = &levelHud.bannerText;
    enemies.holdLevelImage = &levelHud.holdIcon;
    enemies.iconPlay = engine::icons::kPlay;
    enemies.iconPause = engine::icons::kPause;
    enemies.bossHealthBar = &levelHud.bossBar;
    enemies.bossBarCGrp = &levelHud.bossGroup;
    enemies.bossNameText = &levelHud.bossName;
    enemies.explodeParticle = &fieldClear;
    enemies.cockpits = CockpitTemplates();
    enemies.wings = WingTemplates();
    enemies.tails = TailTemplates();
    enemies.otherEnemies = AsteroidTemplates();
    enemies.destroyEffectModelsAsteroid = AsteroidFragmentTemplates();
    enemies.bossEnemies = boss_roster::StoryBossTemplates();
    enemies.spawnEffectParticle = SpawnEffectTemplate();
    enemies.destroyEffectParticle = DestroyEffectTemplate();
    enemies.enemyTextures = EnemyTextures(kBulletAugments);
    enemies.destroyEffectSounds = DestroyEffectSounds();
    enemies.destroyBossEffectSounds = DestroyBossEffectSounds();
    enemies.audInvinOn = "invulnerable_on";
    enemies.audInvinOff = "invulnerable_off";
    loot_templates::EquipSpawner(enemies);
    loot_templates::EnsureLootCollector(scene);
    levelHud.nextButton.onClick.Subscribe([] {
        if (EnemiesMan::instance) EnemiesMan::instance->BtnNextLeve();
    });
    levelHud.holdButton.onClick.Subscribe([] {
        if (EnemiesMan::instance) EnemiesMan::instance->BtnSwitchHoldNextLevel();
    });
    auto& hotkeys = game.AddComponent<Hotkeys>();
    hotkeys.nextButton = &levelHud.nextButton;
    hotkeys.holdButton = &levelHud.holdButton;
    // Between levels the pad's first press lands on the next-level button.
    events.firstSelectedGameObject = &levelHud.nextButton.gameObject();
    auto& level = game.AddComponent<LevelMan>();
    // After the level controller: its first frame loads the save, and the menus' first frame
    // saves (the view reset), which must never come first and write an empty game over it.
    auto& ui = game.AddComponent<UIMan>();
    BuildMenuScreens(scene, ui, levelHud.inLevelScreen, reactor);
    // Shown from the pause menu, above every other screen.
    SettingsMan& settings =
        BuildSettingsPanel(scene, UiFactory::CreateCanvas(scene, "SettingsCanvas", 20).transform());
    // After the level controller too: it signs in on its first frame, once the save is read.
    auto& service = game.AddComponent<GoogleManager>();
    service.tMess = &message;
    service.openAchievements = [] {
        if (RecordsView::instance) RecordsView::instance->Open(RecordsView::achievementsPage);
    };
    service.openLeaderboard = [] {
        if (RecordsView::instance) RecordsView::instance->Open(RecordsView::scoresPage);
    };
    levelEnd.progressManager = ProgressManager::instance;
    // A saved fleet is held to the shipyard's ladder as built.
    if (const ShipyardUpgradeMan* yard = ShipyardUpgradeMan::instance)
        data.limits.fleetCountSteps = static_cast<int>(yard->upgradesCount.size());
    ui.satCollider = &BuildColliderStation(scene);
    level.mainButtonsCG = ui.MainButtons;
    ui.planetMan = &planet;
    ui.levelStuff = &levelHud.levelStuff;
    ui.payoutCanvas = &hud.income;
    enemies.uiMan = &ui;
    level.txtMoney = &hud.money;
    level.txtLevel = &hud.level;
    level.txtCitizens = &hud.citizens;
    level.txtCitizensAwait = &hud.citizensAwait;
    level.barHealth = &hud.health;
    level.mainCG = &hud.group;
    // The planet's surface (planetRenderer) comes with the model the save game loads.
    level.planet = &planet.gameObject();
    level.atmosphere = &atmosphere;
    level.txtIncome = &hud.incomeText;
    // The payout bars hang below the wallet, clear of the menu's edge buttons, and fade with
    // the income between levels.
    level.payoutUIMan =
        &BuildPayoutPanel(hud.income.gameObject(), Vec2{0.0f, 0.0f}, Vec2{0.0f, 1.0f},
                          Vec2{84.0f, -14.0f}, Vec2{296.0f, 168.0f});
    level.fleet = &fleet;
    level.deathParticle = &planetDeath;
    level.planetDeathGradient =
        engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});

    const PowerupSet powerups = BuildPowerups(scene, hud.root, fleet.transform());
    enemies.powerupMan = &powerups.man;
    level.invPow = &powerups.shield;

    // The pause button sits on the level's plate; the menu hides the main interface and
    // keeps the menus' buttons out of reach while paused.
    PauseMenu& pause =
        BuildPauseScreen(scene, hud.level.gameObject().transform().Parent()->gameObject());
    pause.MainMenuCgrp = &hud.group;
    pause.lockedWhilePaused = {&hud.group, ui.MainButtons};
    if (engine::GameObject* menus = scene.Find("MenuCanvas/UI"))
        pause.lockedWhilePaused.emplace_back(menus->GetComponent<engine::CanvasGroup>());
    level.pauseMenuText = pause.pauseMenuText;
    levelEnd.openCredits = [] {
        if (PauseMenu::instance) PauseMenu::instance->BtnCredits();
    };
    settings.fpsCounter = &BuildFpsCounter(hudCanvas.gameObject());
    // The settings panel opens over the pause menu and goes back to it; Cancel answers its
    // resolution question before it closes anything.
    pause.settingsPanel = &settings.gameObject();
    // The tips switch is a row of the settings panel.
    tips.tipsActiveImage = settings.tipsMark;
    settings.switchTips = [] {
        if (TipsManager::instance) TipsManager::instance->BtnSwitchActiveState();
    };
    settings.onBack = [] {
        if (PauseMenu::instance) PauseMenu::instance->CloseSettings();
    };
    pause.cancelConfirmation = [] {
        return SettingsMan::instance && SettingsMan::instance->CancelConfirmation();
    };

    CamMan& cam = AddCameraManager(scene, camera);
    BuildFleet(scene);
    // The fleet's controls are the last of the interface over the field.
    cam.interfacePanels = PlayViewPanels(scene);
    BuildFadeOverlay(scene, true);
}

}  // namespace game
