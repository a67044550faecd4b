#pragma once
// The house look of the interface: colours and sizes the widget builders and the
// dropdown's list use. Game menus read the same values so everything matches.
#include "engine/core/math.hpp"

namespace engine {

struct UiTheme {
    Color panel{0.075f, 0.095f, 0.145f, 0.94f};
    Color panelEdge{0.36f, 0.48f, 0.68f, 0.35f};
    Color surface{0.15f, 0.19f, 0.27f, 1.0f};
    Color surfaceRaised{0.2f, 0.25f, 0.35f, 1.0f};
    Color accent{0.24f, 0.72f, 1.0f, 1.0f};
    Color accentWarm{1.0f, 0.71f, 0.28f, 1.0f};
    Color success{0.29f, 0.87f, 0.5f, 1.0f};
    Color danger{1.0f, 0.36f, 0.42f, 1.0f};
    Color text{0.93f, 0.95f, 0.99f, 1.0f};
    Color textDim{0.6f, 0.66f, 0.76f, 1.0f};
    Color textOnAccent{0.03f, 0.07f, 0.13f, 1.0f};
    Color focus{0.55f, 0.85f, 1.0f, 0.95f};
    float corner = 10.0f;
    float bodySize = 20.0f;
    float smallSize = 16.0f;
    float titleSize = 30.0f;
    float controlHeight = 44.0f;

    static const UiTheme& Default() {
        static const UiTheme theme;
        return theme;
    }
};

}  // namespace engine
