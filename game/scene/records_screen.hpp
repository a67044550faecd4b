#pragma once
// The records menu on the left (menu 9, the high scores): the local profile's best scores
// with their dates, on its second page the achievement grid with the chosen one's
// description, on its third the statistics with the income graph. Paths: "RecordsMenu" /
// "Tabs/TabScores", "Tabs/TabAchievements", "Tabs/TabStatistics", "Tabs/Status",
// "Scores/Row0".."Row9", "Scores/Empty", "Achievements/Grid/Tile0".."Tile27",
// "Achievements/Detail", "Statistics/Column0/Row0".."Row3", "Statistics/Column1/Row4"..
// "Row7", "Statistics/Graph/Plot".
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class UIMan;

engine::CanvasGroup& BuildRecordsMenu(engine::GameObject& area, UIMan& ui, float barShift);

}  // namespace game
