#pragma once
// StatisticsMan keeps the play-time side of the colony's statistics (play_statistics.hpp):
// every frame of play adds its time and samples the structures' income; it also counts the
// bosses beaten and the planets reached. The level controller counts levels and money, the
// wave spawner the enemies, where they happen.
#include "engine/scene/component.hpp"

namespace game {

class StatisticsMan : public engine::Component {
public:
    void Update() override;

private:
    int bossesSeen_ = 0;
};

}  // namespace game
