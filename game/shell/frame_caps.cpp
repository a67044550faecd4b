/*
 * Converts between a cap's frames a second and its row in the list, and accepts any int in either
 * direction.
 */
#include "game/shell/frame_caps.hpp"

#include <algorithm>

namespace game {

int FrameCapIndex(int framesPerSecond) {
    const auto it = std::find(kFrameCaps.begin(), kFrameCaps.end(), framesPerSecond);
    // The recursion ends after one step because kDisplayFrameCap is itself in kFrameCaps; a cap of
    // 45 gives index 2.
    if (it == kFrameCaps.end()) return FrameCapIndex(kDisplayFrameCap);
    return static_cast<int>(it - kFrameCaps.begin());
}

int FrameCapAt(int index) {
    return kFrameCaps[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(kFrameCaps.size()) - 1))];
}

}  // namespace game
