#pragma once
// A screen canvas: the root of a user-interface tree drawn over the world. Its rectangle
// is the screen measured in canvas units, scaled from a 1280 x 720 reference so a layout
// looks the same at every resolution, then by the player's interface scale. Canvases draw in
// ascending sortingOrder (equal orders in the order they were enabled), each in hierarchy order:
// later siblings on top. A canvas below another canvas is an ordinary element of that canvas.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas_tree.hpp"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode {
        // Fit the whole reference inside the screen: match the width on screens narrower
        // than the reference's aspect, the height on wider ones.
        Expand,
        // Blend between matching the width (0) and the height (1) by matchWidthOrHeight.
        MatchWidthOrHeight,
    };

    int sortingOrder = 0;
    Vec2 referenceResolution{1280.0f, 720.0f};
    ScaleMode scaleMode = ScaleMode::Expand;
    float matchWidthOrHeight = 0.5f;
    // The layout this canvas must show whole, in canvas units (0: none): an interface scale
    // that would push it past the screen's edges is held back to fit, never below 1.
    Vec2 fitSize{0.0f};

    // Screen pixels per canvas unit: the screen's scaling times the interface scale.
    float ScaleFactor() const;
    // The player's interface scale (1 the reference layout), and the scale it is held to.
    float InterfaceScale() const { return interfaceScale_; }
    float AppliedInterfaceScale() const;
    void SetInterfaceScale(float scale);
    // The canvas in canvas units.
    Vec2 Size() const;
    // The screen in pixels: the window's drawable size, or the virtual screen when headless.
    static Vec2 ScreenSize();
    bool IsRootCanvas() const;
    RectTransform& rectTransform() const;

    // Root canvases, in drawing order.
    static std::vector<Canvas*> SortedRootCanvases();

    // Puts the canvas's transform over the screen (pixels per unit as its scale).
    void PlaceOnScreen() const;

    // Brings the layout of the whole tree up to date, parents first (done on every
    // change of the screen's size, so positions read straight after it are current).
    void Relayout() const;

    // What the interface keeps of this canvas's hierarchy between frames (root canvases).
    CanvasTree& Tree() { return tree_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float ScreenScaleFactor() const;

    static inline std::vector<Canvas*> enabled_;
    float interfaceScale_ = 1.0f;
    EventToken resizeToken_ = 0;
    CanvasTree tree_;
};

}  // namespace engine
