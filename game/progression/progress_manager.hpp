#pragma once
// The menu sections the story has still to open. Each section lies under a blocking object
// of the scene (block b is entry b); the story removes them one by one and the progress
// record keeps the indices of those gone, so a loaded game opens the same sections. Once
// the story has reached its last part the whole menu is open.
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ProgressManager : public engine::Component {
public:
    static inline ProgressManager* instance = nullptr;

    // What each block covers (scene data builds them in this order).
    enum Blocks {
        kStructuresBlock = 0,
        kColliderBlock = 1,
        kReactorBlock = 2,
        kShipyardBlock = 3,
        kFormerBlock = 4,
        kSpeechLogBlock = 5,
        kShipBlock = 6,
        kArkBlock = 7,
        kHighScoresBlock = 8,
        kArkUpgradesBlock = 9,
        kBlockCount = 10
    };

    std::vector<engine::Ref<engine::GameObject>> blockingObjects;

    // The indices of the blocks removed, in the order removed (the progress record's).
    std::vector<int>& ProgressInts();
    void SetProgressInts(std::vector<int> ints);

    // Removes block `_index` and records it; an index past the list or of a block already
    // gone changes nothing.
    void UnlockBlock(int _index);
    // Rebuilds the menu's blocks from the progress record.
    void Load();
    // Whether block `_index` still covers its section.
    bool IsBlocked(int _index) const;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
