#pragma once
// The geometry the interface draws in one frame, built on the CPU so widgets never touch
// GL: triangles of UiVertex in batches that share a texture. Shapes are signed-distance
// quads, so rounded rectangles, circles and rings stay crisp at any scale.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Texture2D;

enum class UiDrawMode : int {
    Textured = 0,  // texture colour times vertex colour
    Shape = 1,     // rounded rectangle (circle when the radius is half the smaller side)
    Glyph = 2,     // the glyph atlas's coverage as alpha
};

struct UiVertex {
    Vec3 position;   // screen pixels (or world units for world-space text)
    Vec2 uv;         // 0..1 for textures, atlas pixels for glyphs
    Vec4 color;      // straight alpha
    Vec2 local;      // position relative to the shape's centre
    Vec4 shape;      // half width, half height, corner radius, outline width (0 = filled)
    float mode;      // UiDrawMode
    float softness;  // extra blur of the shape's edge, in the shape's units
};

// What a quad samples: a texture, the glyph atlas, or nothing (shapes).
struct UiTextureSource {
    Texture2D* texture = nullptr;
    bool atlas = false;
    bool operator==(const UiTextureSource&) const = default;
    bool Empty() const { return !texture && !atlas; }
};

struct UiBatch {
    UiTextureSource source;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool operator==(const UiBatch&) const = default;
};

// One quad's corners in order bottom-left, top-left, top-right, bottom-right.
struct UiQuad {
    std::array<Vec3, 4> corners;
    std::array<Vec2, 4> uv{};
    std::array<Vec2, 4> local{};
    Vec4 color{1.0f};
    Vec4 shape{0.0f};
    UiDrawMode mode = UiDrawMode::Shape;
    float softness = 0.0f;
};

class UiDrawList {
public:
    void Add(const UiQuad& quad, UiTextureSource source = {});
    // Copies `count` vertices of `from` starting at `first`, each with the source it had.
    void Append(const UiDrawList& from, std::uint32_t first, std::uint32_t count);
    void Clear();
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }
    std::size_t QuadCount() const { return vertices_.size() / 6; }

private:
    // The batch the next vertices go into.
    UiBatch& Open(UiTextureSource source);

    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
};

}  // namespace engine
