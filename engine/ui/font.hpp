#pragma once
// Fonts for interface text: a system sans-serif found through Fontconfig (DejaVu Sans when
// present), rasterised by FreeType at the exact pixel size it is shown at and packed into
// one shared glyph atlas, so text is crisp at every canvas scale.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One 8-bit coverage image holding every rasterised glyph. It grows taller when full and
// starts over (every glyph re-rasterised on demand) beyond its largest size.
class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    GlyphAtlas();
    // Finds a free w x h area (with a pixel of padding); false when the atlas is full.
    bool Allocate(int w, int h, int& x, int& y);
    void Blit(int x, int y, int w, int h, const std::uint8_t* source, int pitch);
    void Clear();

    int Width() const { return kWidth; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Bumped by every change, so the GPU copy knows when to refresh.
    std::uint64_t Version() const { return version_; }
    // Bumped when the atlas starts over: glyph positions from before are invalid.
    std::uint64_t Epoch() const { return epoch_; }

private:
    int height_ = 512;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t epoch_ = 0;
};

struct GlyphInfo {
    int x = 0, y = 0;          // place in the atlas (pixels, row 0 at the top)
    int width = 0, height = 0;  // bitmap size
    int left = 0, top = 0;      // bitmap offset from the pen: right, and up from the baseline
    float advance = 0.0f;       // pen movement, pixels
};

struct FontMetrics {
    float ascender = 0.0f;   // above the baseline
    float descender = 0.0f;  // below it (positive)
    float lineHeight = 0.0f;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The interface font, regular or bold. Null when the system has no usable font; the
    // error naming the package to install is logged once.
    static Font* Default(bool bold = false);
    // Overrides the family asked of Fontconfig ("DejaVu Sans" unless set).
    static void SetFamily(std::string family);
    // Asks Fontconfig for `family` (then any sans-serif) at a weight and opens it. Null
    // when there is none, with `error` saying what was asked and which package to install.
    static std::unique_ptr<Font> Find(const std::string& family, bool bold, std::string& error);
    static GlyphAtlas& Atlas();

    const GlyphInfo& Glyph(char32_t codepoint, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    const std::string& Path() const { return path_; }

private:
    Font() = default;
    static std::unique_ptr<Font> Open(const std::string& path);
    bool SetSize(int pixelSize);

    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
    int currentSize_ = 0;
    std::uint64_t epoch_ = 0;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
};

}  // namespace engine
