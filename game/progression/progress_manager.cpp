#include "game/progression/progress_manager.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/progression/data_man.hpp"

namespace game {

std::vector<int>& ProgressManager::ProgressInts() {
    return DataMan::Data().progressInts;
}

void ProgressManager::SetProgressInts(std::vector<int> ints) {
    DataMan::Data().progressInts = std::move(ints);
}

bool ProgressManager::IsBlocked(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(blockingObjects.size())) return false;
    const engine::GameObject* block = blockingObjects[static_cast<std::size_t>(_index)].Get();
    if (!block || !block->ActiveSelf()) return false;
    const std::vector<int>& gone = DataMan::Data().progressInts;
    return std::find(gone.begin(), gone.end(), _index) == gone.end();
}

void ProgressManager::UnlockBlock(int _index) {
    if (_index < 0 || _index >= static_cast<int>(blockingObjects.size())) return;
    engine::GameObject* block = blockingObjects[static_cast<std::size_t>(_index)].Get();
    // The object leaves at the end of the frame; the record says it is already gone. A block a
    // finished story has only switched off is still there, and is recorded like any other.
    std::vector<int>& gone = ProgressInts();
    if (!block || std::find(gone.begin(), gone.end(), _index) != gone.end()) return;
    gone.push_back(_index);
    block->SetActive(false);
    scene().Destroy(*block);
}

void ProgressManager::Load() {
    const OtherData& data = DataMan::Data();
    for (std::size_t b = 0; b < blockingObjects.size(); ++b) {
        engine::GameObject* block = blockingObjects[b].Get();
        if (!block) continue;
        const bool gone = std::find(data.progressInts.begin(), data.progressInts.end(),
                                    static_cast<int>(b)) != data.progressInts.end();
        if (gone) {
            block->SetActive(false);
            scene().Destroy(*block);
        } else {
            // A finished story opens everything; the record keeps what the story opened.
            block->SetActive(!data.lastStoryPlayed);
        }
    }
}

}  // namespace game
