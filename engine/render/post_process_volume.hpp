#pragma once
// The screen-effects settings the renderer applies. The renderer uses the first active
// and enabled volume; without one (or with its object switched off) no effects run.
// Every parameter is a plain float that game code may fade from frame to frame.
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class PostProcessVolume : public Component {
public:
    float bloomIntensity = 1.0f;
    // Brightness above which pixels glow (1 = only light brighter than white).
    float bloomThreshold = 1.0f;
    float chromaticAberration = 0.0f;  // 0..1
    bool depthOfField = false;
    // Distance from the camera that stays sharp.
    float focusDistance = 10.0f;
    // How quickly things away from the focus blur (0 = never).
    float blurStrength = 0.5f;

    static PostProcessVolume* Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<PostProcessVolume*> enabled_;
};

}  // namespace engine
