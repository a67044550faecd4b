/*
 * Evaluates colour and alpha as two separate key lists over the same time axis. SetKeys clamps and
 * sorts both, and Sample relies on that order.
 */
#include "engine/render/gradient.hpp"

#include <algorithm>

namespace engine {
namespace {

// Holds the end values outside the keys and blends linearly between the first key at or after t
// and the one before it. The member pointer picks the field, so one body serves both lists.
template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, float t, Value Key::*field, Value fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().*field;
    if (t >= keys.back().time) return keys.back().*field;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].*field + (keys[i].*field - keys[i - 1].*field) * f;
        }
    }
    return keys.back().*field;
}

}  // namespace

Gradient::Gradient(Color a, Color b) {
    SetKeys({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Clamp01(k.time);
    // A stable sort keeps keys of equal time in the order given, so two keys at 0.5 make a hard
    // step from the first to the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color c = Sample(colorKeys_, t, &ColorKey::color, Color{1.0f});
    c.a = Sample(alphaKeys_, t, &AlphaKey::alpha, 1.0f);
    return c;
}

}  // namespace engine
