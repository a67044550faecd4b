#pragma once
// A menu section the story has not opened yet: the object carrying this is the blocking
// object itself (a lock drawn over the section's button). While it is active the buttons
// it guards cannot be pressed, its other covers (the lock over the main menu's row) show
// and what they cover (the row's own words) is hidden; when it goes (destroyed or switched
// off) everything returns to how it was.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MenuBlock : public engine::Component {
public:
    // Takes `button` out of use while the block stands.
    void Guard(engine::Button& button);
    // Shows `cover` exactly while the block stands.
    void Cover(engine::GameObject& cover);
    // Hides `hidden` exactly while the block stands.
    void Conceal(engine::GameObject& hidden);

    void OnEnable() override { Hold(true); }
    void OnDisable() override { Hold(false); }

private:
    struct Guarded {
        engine::Ref<engine::Button> button;
        bool wasInteractable = true;
    };
    void Hold(bool on);

    std::vector<Guarded> guarded_;
    std::vector<engine::Ref<engine::GameObject>> covers_;
    std::vector<engine::Ref<engine::GameObject>> hidden_;
    bool holding_ = false;
};

}  // namespace game
