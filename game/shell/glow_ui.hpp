#pragma once
// The attention glows: a pulsing halo on a button the story has just made worth pressing,
// shown until the player presses it. Glow g is entry g of `glowObjects` (scene data); the
// progress record keeps which are showing, so a restart still points at what is new.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GlowUI : public engine::Component {
public:
    static inline GlowUI* instance = nullptr;

    // What each glow marks.
    enum Glows {
        kStructures = 0,
        kCollider = 1,
        kReactor = 2,
        kShipyard = 3,
        kFormer = 4,
        kSpeechLog = 5,
        kArkButton = 6,
        kHighScores = 7,
        kArkLaunch = 8,
        kCargoFull = 9,
        kGlowCount = 10
    };

    std::vector<engine::Ref<engine::GameObject>> glowObjects;

    // Shows or hides glow `_index` and records it; an index past the list is recorded
    // only when it is one the save keeps, and shows nothing.
    static void SetGlow(int _index, bool _activate);
    // Bound to the glowing buttons: the glow has done its work.
    void BtnStopGlow(int _index) { SetGlow(_index, false); }
    static bool IsGlowing(int _index);
    // Shows exactly the glows the progress record says are showing.
    void Load();

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(int _index, bool on);

    engine::EventToken cargoToken_ = 0;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
