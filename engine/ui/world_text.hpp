#pragma once
// Text placed in the world (labels over planets and ships), facing along the object's
// -Z so a default-oriented label reads correctly from the main camera. Drawn over the
// finished world image (which keeps no depth after its screen effects), under the screen
// canvases, so a label always stays readable.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine {

class Camera;

class WorldText : public Component {
public:
    std::string text;
    float characterSize = 0.5f;  // world units from line to line
    Color color{1.0f};
    TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the text sits on the object
    bool bold = false;
    float lineSpacing = 1.0f;

    // The pixel size the text covers seen from `camera` (what it is rasterised at).
    int PixelSize(const Camera& camera) const;
    void Populate(UiDrawList& out, const Camera& camera) const;

    static const std::vector<WorldText*>& All() { return enabled_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<WorldText*> enabled_;
};

}  // namespace engine
