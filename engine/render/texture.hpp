#pragma once
// An RGBA8 image on the CPU with an on-demand GPU copy. Procedural textures fill the
// pixels; the renderer (and the user interface) upload them the first time they draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Texture2D {
public:
    enum class Filter { Nearest, Linear, Mipmapped };
    // RepeatAcross: repeats left to right, clamps top and bottom (maps round a globe).
    enum class Wrap { Repeat, Clamp, RepeatAcross };

    Texture2D(int width, int height, std::string name = {});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

    // Pixel (x, y), row 0 at the top; out-of-range reads clamp, writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::vector<std::uint8_t>& Pixels() {
        MarkDirty();
        return pixels_;
    }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Call after changing Pixels() directly so the GPU copy is refreshed.
    void MarkDirty() {
        dirty_ = true;
        contentVersion_ = ++contentVersions_;
    }
    // Changes with every change of the pixels. Numbers are never reused, so a new texture
    // made where an old one was freed is never mistaken for it (images made from it kept).
    std::uint64_t ContentVersion() const { return contentVersion_; }

    Filter filter = Filter::Mipmapped;
    Wrap wrap = Wrap::Repeat;

    // The GL texture name, uploading first when the pixels changed. Needs a GL context.
    unsigned GlHandle();

    // A 1x1 white texture for materials without one.
    static std::shared_ptr<Texture2D> White();

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    unsigned handle_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
    static inline std::uint64_t contentVersions_ = 0;
    std::uint64_t contentVersion_ = ++contentVersions_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
