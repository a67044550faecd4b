#pragma once
// Procedural meshes, centred on the origin with Y up. Every generator returns a new mesh
// with normals, uvs and bounds; counts are clamped to sensible minimums.
#include <cstdint>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/mesh.hpp"

namespace engine::gen {

MeshPtr Sphere(float radius = 0.5f, int segments = 32, int rings = 16);

struct IcosphereSettings {
    float radius = 0.5f;
    int subdivisions = 3;       // 0 is the bare icosahedron; clamped to 6
    float noiseAmount = 0.0f;   // radial displacement as a share of the radius
    float noiseScale = 2.0f;    // features per unit of the unit sphere
    int octaves = 4;
    std::int32_t seed = 0;
    bool flatShaded = false;    // faceted (asteroids) instead of smooth (planets)
    // Vertex colours by height: 0 at the lowest point, 1 at the highest. None: white.
    const Gradient* heightColors = nullptr;
    // Heights below this share of the range are flattened into a smooth sea.
    float seaLevel = 0.0f;
    // The noise heights taken as lowest and highest; unset (low >= high), the mesh's own
    // extremes. A surface map baked from the same noise shares its range with the mesh.
    float heightLow = 0.0f;
    float heightHigh = 0.0f;
};
// Texture coordinates wrap once around Y (u from the longitude, v from the latitude) and
// stay continuous across the wrap, so a map drawn around the sphere shows no seam.
MeshPtr Icosphere(const IcosphereSettings& settings);

MeshPtr Box(Vec3 size = Vec3{1.0f});
// A box whose edges and corners are rounded by `bevel` (clamped to half the smallest side).
MeshPtr BevelledBox(Vec3 size = Vec3{1.0f}, float bevel = 0.1f, int bevelSegments = 2);
MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Base at -height/2, tip at +height/2.
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Total height includes the two hemispheres.
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
// In the XZ plane around the Y axis.
MeshPtr Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int majorSegments = 32, int minorSegments = 12);
// A flat ring in the XZ plane, both faces (planetary rings, halos).
MeshPtr Ring(float innerRadius = 0.6f, float outerRadius = 1.0f, int segments = 64);

struct MeshPart {
    MeshPtr mesh;
    Mat4 matrix{1.0f};
    Color tint{1.0f};
};
// One mesh of several, each placed by its matrix and tinted (ships from parts, stations).
MeshPtr Merge(const std::vector<MeshPart>& parts, std::string name = "Merged");

// Turns every triangle whose winding disagrees with its vertex normals around, so all
// faces are front faces from outside.
void OrientToNormals(Mesh& mesh);

}  // namespace engine::gen
