#pragma once
// Base of everything the interface draws (Image, Text). Drawing is Populate: it adds
// quads to a draw list on the CPU, so layout and looks can be checked without GL.
#include "engine/scene/component.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectTransform;
class Transform;

struct UiDrawContext {
    float alpha = 1.0f;       // the canvas groups' combined alpha
    float pixelScale = 1.0f;  // screen pixels per canvas unit, for crisp text
};

class Graphic : public Component {
public:
    Color color{1.0f};
    // Whether pointers hit it (and so stop at it).
    bool raycastTarget = true;
    // Set by a selectable widget for its state (hover, pressed, disabled), times color.
    Color stateTint{1.0f};

    RectTransform& rectTransform() const;
    Color FinalColor(float groupAlpha) const { return color * stateTint * Color{1.0f, 1.0f, 1.0f, groupAlpha}; }

    virtual void Populate(UiDrawList& out, const UiDrawContext& context) const = 0;

    void Awake() override;

protected:
    // A quad over `r` (in the element's own space) placed by its transform.
    static UiQuad QuadOver(const Transform& t, const engine::Rect& r);
};

}  // namespace engine
