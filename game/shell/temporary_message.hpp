#pragma once
// A one-line notice ("Autopilot activated", an augment's name and time left): it fades in,
// holds for the time asked and fades out. A new message cuts the old one off and fades in
// from wherever the old one had got to, then holds for its own full time. Several live in
// the scene, each with its own text and place.
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TemporaryMessage : public engine::Component {
public:
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::CanvasGroup> mainCanvas;
    // The plate behind the text, fitted to its width; none leaves the layout alone.
    engine::Ref<engine::RectTransform> backdrop;

    // Alpha gained or lost per second of game time while fading (about 0.29 s end to end).
    static constexpr float kFadeRate = 3.5f;
    // Room left and right of the text on the plate, in canvas units.
    static constexpr float kPadding = 22.0f;

    // Shows `textToShow` for `delay` seconds of game time at full strength.
    void DisplayMessage(std::string textToShow, float delay);

private:
    engine::Routine MessCroute(std::string textToShow, float delay);
    void FitBackdrop();
};

// A notice under `parent`, named `name`, anchored at its parent's (0.5, 0.5) until the caller
// places it: the object carries the CanvasGroup (invisible, letting pointers through) and
// the TemporaryMessage; its children are "Backdrop" (a rounded plate) and "Backdrop/Text".
TemporaryMessage& BuildTemporaryMessage(engine::GameObject& parent, std::string name,
                                        float fontSize = 20.0f);

}  // namespace game
