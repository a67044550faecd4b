#pragma once
// A colour gradient over [0, 1]: colour keys and alpha keys, interpolated linearly.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Gradient {
public:
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    Gradient() = default;
    // From `a` at 0 to `b` at 1, alpha included.
    Gradient(Color a, Color b);

    // Keys are sorted by time; times outside [0, 1] are clamped.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }

    Color Evaluate(float t) const;

private:
    std::vector<ColorKey> colorKeys_{{Color{1.0f}, 0.0f}};
    std::vector<AlphaKey> alphaKeys_{{1.0f, 0.0f}};
};

}  // namespace engine
