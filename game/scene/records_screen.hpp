#pragma once
// The records menu on the left (menu 9, the high scores): the local profile's best scores
// with their dates and, on its second page, the achievement grid with the chosen one's
// description. Paths: "RecordsMenu" / "Tabs/TabScores", "Tabs/TabAchievements",
// "Tabs/Status", "Scores/Row0".."Row9", "Scores/Empty", "Achievements/Grid/Tile0"..
// "Tile27", "Achievements/Detail".
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class UIMan;

engine::CanvasGroup& BuildRecordsMenu(engine::GameObject& area, UIMan& ui, float barShift);

}  // namespace game
