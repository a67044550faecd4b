#pragma once
// The speech log (the black box) on the left of the bars' travel area: every speech read
// so far, newest first, five to a page; picking one plays it again.
//
// Paths below "SpeechLogMenu": "Header" (with "BtnClose"), "Entries" (the log's view) with
// "List" (the entries' holder), "Pages" with "BtnNewer", "BtnOlder" and "PageText", and
// "Empty" (the line shown while nothing has been read).
namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class SpeechManager;
class UIMan;

engine::CanvasGroup& BuildSpeechLogMenu(engine::GameObject& area, UIMan& ui,
                                        SpeechManager& speeches, float barShift);

}  // namespace game
