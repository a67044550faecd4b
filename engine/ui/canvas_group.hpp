#pragma once
// Fades and switches off a whole branch of the interface. Alpha multiplies down the tree;
// an element is interactable, and catches pointers, only when every group above it
// allows it. A group that does not block lets pointers through to whatever lies behind.
#include "engine/scene/component.hpp"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a);  // clamped to [0, 1]
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // Stops the groups above this one from applying to its branch.
    bool ignoreParentGroups = false;

    // The combined values for an object, from the groups on it and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
