#include "game/shell/view_fit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game::view_fit {

namespace {

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

engine::Rect FromEdges(float left, float bottom, float right, float top) {
    return engine::Rect{left, bottom, right - left, top - bottom};
}

// The better of two cuts: the wider circle, then the larger rest.
bool Better(const engine::Rect& a, const engine::Rect& b, engine::Vec2 centre) {
    const float ra = InscribedRadius(a, centre), rb = InscribedRadius(b, centre);
    if (ra != rb) return ra > rb;
    return a.width * a.height > b.width * b.height;
}

}  // namespace

engine::Rect FreeRect(const engine::Rect& screen, engine::Vec2 centre,
                      std::span<const engine::Rect> panels) {
    engine::Rect free = screen;
    for (const engine::Rect& p : panels) {
        if (!Overlaps(free, p)) continue;
        const engine::Vec2 lo = free.Min(), hi = free.Max();
        std::optional<engine::Rect> best;
        auto consider = [&](bool possible, const engine::Rect& cut) {
            if (possible && (!best || Better(cut, *best, centre))) best = cut;
        };
        consider(p.Max().y <= centre.y, FromEdges(lo.x, p.Max().y, hi.x, hi.y));  // below
        consider(p.y >= centre.y, FromEdges(lo.x, lo.y, hi.x, p.y));              // above
        consider(p.Max().x <= centre.x, FromEdges(p.Max().x, lo.y, hi.x, hi.y));  // left
        consider(p.x >= centre.x, FromEdges(lo.x, lo.y, p.x, hi.y));              // right
        if (!best) return engine::Rect{centre.x, centre.y, 0.0f, 0.0f};
        free = *best;
    }
    return free;
}

float InscribedRadius(const engine::Rect& free, engine::Vec2 centre) {
    const float r = std::min(
        {centre.x - free.x, free.Max().x - centre.x, centre.y - free.y, free.Max().y - centre.y});
    return std::max(r, 0.0f);
}

float FitDistance(float fieldOfView, float screenHeight, float freeRadius, float radius,
                  float size) {
    if (!(freeRadius > 0.0f) || !(screenHeight > 0.0f)) return 0.0f;
    // The free radius seen from the camera is a cone of half-angle a about the view axis;
    // the ball lies inside it when its centre is at least `size` from the cone's side.
    const float halfHeight = std::tan(fieldOfView * engine::kDeg2Rad / 2.0f);
    const float a = std::atan(freeRadius / (screenHeight / 2.0f) * halfHeight);
    return radius / std::tan(a) + size / std::sin(a);
}

}  // namespace game::view_fit
