#pragma once
// The payout panel: one bar per built structure that pays the structure's income in
// instalments while the game runs and shows how far the next instalment has come. Bars
// fill two columns ("HolderLeft", "HolderRight") row by row from the top, left first.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Structure;
class UIBar;

class PayoutMan : public engine::Component {
public:
    engine::Ref<Structure> str;
    MegaInt payout;
    engine::Ref<UIBar> bar;
    engine::Ref<engine::Text> txtPayoutAmount;

    // Names the bar after the structure, aligns its label to its column, computes the
    // instalment and starts the timer; left-column bars fill from the left.
    void Init(Structure& s, bool leftBar);
    // One instalment: the structure's damage per second × its payout time.
    void SetPayout();
    float Timer() const { return timer_; }
    // Stores the time left and shows 1 − timer ÷ payoutTime on the bar.
    void SetTimer(float t);

    void Update() override;

private:
    float timer_ = 0.0f;
};

class PayoutUIMan : public engine::Component {
public:
    engine::Prefab payoutPrefab;
    int buttonIndex = 0;
    std::vector<engine::Ref<PayoutMan>> payoutList;

    PayoutMan* BuildNewPayout(Structure& s);
    void ResetPayouts();
};

}  // namespace game
