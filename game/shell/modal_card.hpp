#pragma once
// A card in the middle of the screen over a veil that dims the game and takes every pointer
// press while it shows: the look of the panels that ask for the player's attention (the
// away report, the save transfer). Hidden, the whole of it lets everything through.
#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

struct ModalCard {
    engine::CanvasGroup& group;  // on the root, over the whole canvas
    engine::GameObject& card;    // "<name>/Card"
};

// Builds it hidden: the card `size` across, its centre at `anchor` of the canvas.
ModalCard BuildModalCard(engine::GameObject& canvas, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 size, engine::Color rimColor);
// While it shows, keys and pads stay on it and the back key calls `onCancel` (when given).
void ShowModal(engine::CanvasGroup& group, bool shown, std::function<void()> onCancel = {});

}  // namespace game
