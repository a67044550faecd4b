#pragma once
// The interface showcase (--ui-demo): every widget of the toolkit on two canvases over a
// small 3D scene with a world-space label. A settings panel (sliders, switches, drop-down
// lists, buttons in every style, a disabled one), a fleet panel (fill bars from the left
// and the right, shapes and icon glyphs), a story card with wrapped text paged by a
// button, a card whose canvas group keeps fading, and on the second canvas a top bar, a
// frame that lets pointers through, and a line that reports the last thing the player did.
#include "engine/scene/scene.hpp"

namespace engine {

class App;

// Scene index the showcase registers under (beside the rendering gallery).
inline constexpr int kUiDemoSceneIndex = 901;

void BuildUiDemo(Scene& scene);
void RegisterUiDemo(App& app);

// Paths of the showcase's objects that tests drive.
inline constexpr const char* kUiDemoStatus = "Overlay/Status/Text";
inline constexpr const char* kUiDemoBuy = "Interface/Settings/Buttons/Buy";
inline constexpr const char* kUiDemoLocked = "Interface/Settings/Buttons2/Locked";
inline constexpr const char* kUiDemoMusic = "Interface/Settings/Music/Slider";
inline constexpr const char* kUiDemoFadingCard = "Interface/Notice";
inline constexpr const char* kUiDemoStoryNext = "Interface/Story/Next";

}  // namespace engine
