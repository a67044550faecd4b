#pragma once
// Fitting the home view to the part of the screen the interface leaves free.
//
// The planet sits at the middle of the screen, so the room that counts is the widest circle
// about that point that no panel reaches into. The panels are cut away one at a time, each
// on the side of the middle it lies on (above, below, left or right of it); a panel in a
// corner could go either way and goes the way that leaves the wider circle. The camera
// looks square at the play plane, so a circle on the plane stays a circle on the screen and
// shrinks with the distance alone: the distance follows from the room in closed form.
#include <span>

#include "engine/core/math.hpp"
#include "engine/ui/rect.hpp"

namespace game::view_fit {

// What is left of `screen` about `centre` once every panel is cut away (all in pixels). A
// panel over the centre itself leaves nothing: a rectangle of no size at the centre.
engine::Rect FreeRect(const engine::Rect& screen, engine::Vec2 centre,
                      std::span<const engine::Rect> panels);

// The radius of the widest circle about `centre` inside `free` (0 when it is outside).
float InscribedRadius(const engine::Rect& free, engine::Vec2 centre);

// How far from the play plane a camera with a vertical field of view of `fieldOfView`
// degrees, on a screen `screenHeight` pixels high, must stand so that a ball of radius
// `size` centred anywhere on the circle of `radius` about the point it looks at shows
// within `freeRadius` pixels of that point. 0 when there is no room at all.
float FitDistance(float fieldOfView, float screenHeight, float freeRadius, float radius,
                  float size);

}  // namespace game::view_fit
