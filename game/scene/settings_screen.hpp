#pragma once
// The settings panel, centred over its parent and hidden until shown: sound and music on
// the left, display, controls and the switches on the right, the "Back" button in its
// heading, and the resolution's "Keep" / "Revert" box over it all. Paths below
// "SettingsPanel/Panel": "Body/Header/BtnBack", "Body/Sound/<Master|Interface|Effects|
// Dialogue|Music>/Slider", "Body/Music/<BtnTrackBack|BtnPlay|BtnShuffle|BtnLoop|BtnPause|
// BtnTrackForward|BtnAutoPlay|Title>", "Body/Display/<Quality|Screen|Resolution|Scheme>/List",
// "Body/Display/SchemeText", "Body/Switches/<CamShake|AntiAlias|FrameRate|ShipMarker|
// ScreenEffects|Tips>" (each with its mark "Track/On"), "Confirm/Box/<BtnKeep|BtnRevert|
// Seconds>".
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class SettingsMan;

SettingsMan& BuildSettingsPanel(engine::Scene& scene, engine::Transform& parent);

}  // namespace game
