#pragma once
// PatchNotes: the canvas with this version's notes. It holds the focus on its close button
// while it is open (so a pad can close it; the back key closes it too) and hands it back
// when it goes.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PatchNotes : public engine::Component {
public:
    engine::Ref<engine::GameObject> closeButton;

    // Removes the patch-notes canvas (its close button).
    void BtnDestroy();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
