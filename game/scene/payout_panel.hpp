#pragma once
// The payout panel: two columns ("HolderLeft", "HolderRight") of one bar per built
// structure, each bar showing the structure's name, the amount of its next instalment and
// how far that instalment has come.
#include "engine/core/math.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PayoutUIMan;

// One bar: "Bar" (the UIBar with its "Fill"), "Text" (the structure's name) and "Amount".
engine::Prefab PayoutBarPrefab();
// The panel under `parent`: its `pivot` `position` canvas units from `anchor` (shares of
// the parent), `size` canvas units large.
PayoutUIMan& BuildPayoutPanel(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 pivot,
                              engine::Vec2 position, engine::Vec2 size);

}  // namespace game
