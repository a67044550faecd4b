#pragma once
// A directional light shining along its object's forward axis, with an ambient term.
// The renderer uses the first enabled light of the scene.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    // Light that reaches every surface regardless of direction.
    Color ambient{0.16f, 0.18f, 0.24f, 1.0f};

    Vec3 Direction() const;

    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Light*> enabled_;
};

}  // namespace engine
