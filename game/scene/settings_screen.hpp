#pragma once
// The settings panel, centred over its parent and hidden until shown: a heading with the
// page tabs and "Back", the pages under it, and the resolution's "Keep" / "Revert" box over
// it all. The "General" page has sound and music on the left, display and the switches on the
// right; the other pages are built by their own files (settings_pages.hpp). Paths below
// "SettingsPanel/Panel": "Body/Header/BtnBack", "Body/Header/Tab<page>" (each with its mark
// "Shown"), "Body/General/Sound/<Master|Interface|Effects|Dialogue|Music>/Slider",
// "Body/General/Music/<BtnTrackBack|BtnPlay|BtnShuffle|BtnLoop|BtnPause|BtnTrackForward|
// BtnAutoPlay|Title>", "Body/General/Display/<Quality|Screen|Resolution>/List",
// "Body/General/Switches/<CamShake|AntiAlias|FrameRate|ShipMarker|ScreenEffects|Tips>"
// (each with its mark "Track/On"), "Confirm/Box/<BtnKeep|BtnRevert|Seconds>".
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class SettingsMan;

SettingsMan& BuildSettingsPanel(engine::Scene& scene, engine::Transform& parent);

}  // namespace game
