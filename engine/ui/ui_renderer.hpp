#pragma once
// Draws UiDrawLists with one shader: textured quads, signed-distance shapes and glyphs
// from the shared atlas. Needs the window's GL context.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Compiles the shaders from `shaderFolder`; false (reason in Error()) when it cannot.
    bool Init(const std::filesystem::path& shaderFolder);
    const std::string& Error() const { return error_; }

    // `matrix` maps vertex positions to clip space. Quads blend over what is there, in
    // list order, without depth.
    void Draw(const UiDrawList& list, const Mat4& matrix);

private:
    unsigned AtlasTexture();

    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned white_ = 0;
    unsigned atlas_ = 0;
    int matrixLocation_ = -1;
    std::uint64_t atlasVersion_ = 0;
    int atlasHeight_ = 0;
    std::size_t capacity_ = 0;
    bool ownsContextFlag_ = false;
    std::string error_;
};

}  // namespace engine
