#pragma once
// Counts the levels won and lost in this run and adds them to the summary a headless run
// prints on exit ("levelsWon", "levelsLost"), with the story bosses beaten and whether the
// story's goodbye has been told ("bossesBeaten", "ending").
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace game {

class LevelTally : public engine::Component {
public:
    int levelsWon = 0;
    int levelsLost = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken winToken_ = 0, failToken_ = 0, summaryToken_ = 0;
};

}  // namespace game
