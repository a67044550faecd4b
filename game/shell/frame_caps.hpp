#pragma once
// The frame caps the settings offer, as the "Frame cap" list shows them. A cap is saved as
// its frames a second, 0 for the display's own refresh (the default), so the list's order
// can change without touching a save.
#include <array>

namespace game {

inline constexpr int kDisplayFrameCap = 0;
inline constexpr std::array<int, 3> kFrameCaps{30, 60, kDisplayFrameCap};
inline constexpr std::array<const char*, 3> kFrameCapNames{"30", "60", "Display"};

// The list entry of a cap; a cap the list does not offer shows as "Display".
int FrameCapIndex(int framesPerSecond);
// The cap of a list entry, held to the list.
int FrameCapAt(int index);

}  // namespace game
