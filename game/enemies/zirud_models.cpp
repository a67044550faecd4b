#include "game/enemies/zirud_models.hpp"

#include <cmath>

#include "game/enemies/enemy_look.hpp"

namespace game::zirud_models {

namespace {

using enemy_look::Place;
using engine::Color;
using engine::Vec3;
namespace gen = engine::gen;

const Color kSteel{0.45f, 0.48f, 0.52f, 1.0f};
const Color kDark{0.2f, 0.21f, 0.24f, 1.0f};
const Color kLens{0.45f, 1.0f, 0.5f, 1.0f};

}  // namespace

std::vector<gen::MeshPart> HullParts() {
    std::vector<gen::MeshPart> parts{
        // The hexagonal body, flat toward the camera, with a raised spine.
        Place(gen::Cylinder(0.62f, 0.26f, 6), Vec3{0.0f}, Vec3{0, 30, 0}),
        Place(gen::Cylinder(0.4f, 0.16f, 6), Vec3{0, 0.18f, -0.05f}, Vec3{0, 30, 0}, Vec3{1.0f},
              kSteel),
        Place(gen::BevelledBox(Vec3{0.16f, 0.14f, 1.1f}, 0.04f), Vec3{0, 0.26f, -0.1f}, Vec3{0.0f},
              Vec3{1.0f}, kDark),
        // The lens and the emitter of the main laser at the nose.
        Place(gen::Sphere(0.16f, 16, 8), Vec3{0, 0.22f, 0.34f}, Vec3{0.0f}, Vec3{1.0f, 0.7f, 1.0f},
              kLens),
        Place(gen::Cylinder(0.12f, 0.42f, 12), Vec3{0, 0, 0.72f}, Vec3{90, 0, 0}, Vec3{1.0f},
              kSteel),
        Place(gen::Cone(0.17f, 0.2f, 12), Vec3{0, 0, 0.95f}, Vec3{-90, 0, 0}, Vec3{1.0f}, kDark),
        // The rod rack on the back: five stubs of rods waiting to be released.
        Place(gen::BevelledBox(Vec3{0.9f, 0.1f, 0.22f}, 0.03f), Vec3{0, 0.05f, -0.66f}, Vec3{0.0f},
              Vec3{1.0f}, kDark),
    };
    for (int i = -2; i <= 2; ++i)
        parts.push_back(Place(gen::Cylinder(0.045f, 0.36f, 8),
                              Vec3{0.17f * static_cast<float>(i), 0.16f, -0.7f}, Vec3{90, 0, 0},
                              Vec3{1.0f}, kSteel));
    // The caliper arms: out to the sides, then forward past the nose, with claws turned in.
    for (const float side : {-1.0f, 1.0f}) {
        parts.push_back(Place(gen::BevelledBox(Vec3{0.7f, 0.1f, 0.14f}, 0.03f),
                              Vec3{0.72f * side, 0, -0.1f}, Vec3{0, -22 * side, 0}, Vec3{1.0f},
                              kSteel));
        parts.push_back(Place(gen::BevelledBox(Vec3{0.12f, 0.1f, 1.2f}, 0.03f),
                              Vec3{1.02f * side, 0, 0.42f}, Vec3{0, 6 * side, 0}, Vec3{1.0f},
                              kSteel));
        parts.push_back(Place(gen::Cone(0.09f, 0.34f, 4), Vec3{0.96f * side, 0, 1.1f},
                              Vec3{90, 0, 0}, Vec3{1.0f}, kDark));
        parts.push_back(Place(gen::Sphere(0.11f, 12, 6), Vec3{0.98f * side, 0.02f, -0.18f},
                              Vec3{0.0f}, Vec3{1.0f}, kDark));
    }
    return parts;
}

std::vector<gen::MeshPart> HaloParts() {
    // The ring lies in the play plane (its axis toward the camera) with twelve graduation
    // teeth, every third one longer.
    std::vector<gen::MeshPart> parts{Place(gen::Torus(1.32f, 0.05f, 48, 8), Vec3{0.0f})};
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f;
        const float rad = a * engine::kDeg2Rad;
        const float length = i % 3 == 0 ? 0.3f : 0.16f;
        const float r = 1.32f + length * 0.5f;
        parts.push_back(Place(gen::Box(Vec3{0.06f, 0.06f, length}),
                              Vec3{std::sin(rad) * r, 0, std::cos(rad) * r}, Vec3{0, a, 0},
                              Vec3{1.0f}, i % 3 == 0 ? kSteel : kDark));
    }
    return parts;
}

std::vector<gen::MeshPart> RodParts() {
    std::vector<gen::MeshPart> parts{
        // The shaft, square in section so its spin catches the light.
        Place(gen::BevelledBox(Vec3{0.1f, 0.1f, 1.1f}, 0.02f), Vec3{0, 0, -0.05f}),
        // The emitter at the tip, pointed at the planet.
        Place(gen::Cylinder(0.07f, 0.12f, 10), Vec3{0, 0, 0.55f}, Vec3{90, 0, 0}, Vec3{1.0f},
              kSteel),
        Place(gen::Cone(0.055f, 0.1f, 10), Vec3{0, 0, 0.64f}, Vec3{90, 0, 0}, Vec3{1.0f}, kDark),
        // Tail vanes in a cross.
        Place(gen::BevelledBox(Vec3{0.34f, 0.03f, 0.22f}, 0.01f), Vec3{0, 0, -0.52f}, Vec3{0.0f},
              Vec3{1.0f}, kSteel),
        Place(gen::BevelledBox(Vec3{0.03f, 0.34f, 0.22f}, 0.01f), Vec3{0, 0, -0.52f}, Vec3{0.0f},
              Vec3{1.0f}, kSteel),
    };
    // The graduations: bands along the shaft, the middle one the core's collar.
    for (const float z : {-0.3f, 0.0f, 0.3f})
        parts.push_back(Place(gen::Torus(0.085f, 0.022f, 16, 6), Vec3{0, 0, z}, Vec3{90, 0, 0},
                              Vec3{z == 0.0f ? 1.4f : 1.0f}, kDark));
    return parts;
}

}  // namespace game::zirud_models
