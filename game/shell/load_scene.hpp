#pragma once
// The intro's start prompt: after a moment the message appears; pressing start fades it
// out, shows a progress bar and opens the main scene in the background.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class LoadScene : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cgBar, cgMessage;
    engine::Ref<engine::Image> barFill;
    bool readyToLoad = false;
    int mainSceneIndex = 1;

    void Start() override;
    void BtnLoad();

private:
    engine::Routine ShowMessageCroute();
    engine::Routine LoadLevel();
};

}  // namespace game
