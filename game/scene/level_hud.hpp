#pragma once
// The interface of the level flow in the main scene: the enemy counter, the next-level
// button, the hold switch, the boss health bar with the boss's name (all under the HUD,
// which fades out while the planet is dead) and the level-end banner (on its own, so a
// failed level can still be announced).
//
// Paths below the canvas: "HUD/LevelStuff" (in-level controls) with "EnemyCounter"
// (its "Count" text) and "NextLevel" (its button "BtnNextLevel"); "HUD/InLevelScreen" with
// "BtnHoldLevel" (its "Icon"); "HUD/BossBar" with "BossName" and "Health"; "LevelEnd" with
// "Ribbon/Text".
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIBar;

struct LevelHud {
    engine::CanvasGroup& levelStuff;
    engine::CanvasGroup& inLevelScreen;
    engine::CanvasGroup& counterGroup;
    engine::Text& counterText;
    engine::CanvasGroup& nextGroup;
    engine::Button& nextButton;
    engine::Button& holdButton;
    engine::Image& holdIcon;
    engine::CanvasGroup& bossGroup;
    UIBar& bossBar;
    engine::Text& bossName;
    engine::CanvasGroup& bannerGroup;
    engine::Text& bannerText;
};

// `hud` is the faded main interface, `canvas` the screen canvas holding it.
LevelHud BuildLevelHud(engine::GameObject& hud, engine::GameObject& canvas);

}  // namespace game
