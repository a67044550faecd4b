/*
 * Finds system fonts through Fontconfig, rasterises their glyphs with FreeType and packs the
 * bitmaps into one atlas shared by every Font. A glyph request looks in the font's own cache
 * first; on a miss it renders the character, reserves an area with Allocate, copies the pixels in
 * with Blit and remembers the placement. The atlas epoch ties the caches together: Clear raises
 * it, and each font drops its cached placements when its next Glyph call sees a different value.
 * The FreeType library, the family name, the default fonts and the atlas are function-local
 * statics, created on first use.
 */
#include "engine/ui/font.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Metrics and Glyph clamp to this range before touching the face or forming a key, so a request
// for size 2 shares the cache entries of size 4.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 256;

// Starts FreeType on the first call and keeps the result, so a failed start is logged once and
// gives null from then on. The handle is never shut down here, which lets fonts held in statics
// still release their faces at exit.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("FreeType could not start; interface text is not drawn");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

std::string& Family() {
    static std::string family = "DejaVu Sans";
    return family;
}

// The file Fontconfig picks for a pattern; empty when it has nothing.
std::string MatchFont(const std::string& pattern) {
    std::string file;
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return file;
    // Both substitutions have to run before FcFontMatch: the first applies the configured rules,
    // the second fills in what the pattern left unset.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
        FcChar8* path = nullptr;
        // The path string belongs to the matched pattern, so it is copied into `file` before that
        // pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// Size in the upper 32 bits, code point in the lower: 'A' (65) at 16 pixels gives 16 * 2^32 + 65 =
// 68719476801, so no two sizes of a character collide.
std::uint64_t GlyphKey(char32_t c, int size) { return (static_cast<std::uint64_t>(size) << 32) | c; }

}  // namespace

// ---- GlyphAtlas -------------------------------------------------------------------------

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kWidth) * height_, 0) {}

// Shelf packing: areas are placed left to right on the current shelf, and a new shelf opens below
// it when the width runs out. The extra pixel right of and below each area keeps neighbours apart.
// Only the last shelf is open, so it may still become taller without covering anything.
bool GlyphAtlas::Allocate(int w, int h, int& x, int& y) {
    const int pw = w + 1, ph = h + 1;
    if (pw > kWidth || ph > kMaxHeight) return false;
    if (shelfX_ + pw > kWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Doubling goes 512, 1024, 2048, 4096. The width never changes, so existing rows keep their
    // offsets through the resize and glyphs already placed stay valid; the version alone changes,
    // not the epoch.
    while (shelfY_ + ph > height_) {
        if (height_ >= kMaxHeight) return false;
        height_ *= 2;
        pixels_.resize(static_cast<std::size_t>(kWidth) * height_, 0);
        ++version_;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return true;
}

// Copies row by row because source rows lie `pitch` bytes apart while atlas rows lie kWidth apart.
// Nothing is bounds-checked, so the area must come from Allocate.
void GlyphAtlas::Blit(int x, int y, int w, int h, const std::uint8_t* source, int pitch) {
    for (int row = 0; row < h; ++row)
        std::memcpy(pixels_.data() + static_cast<std::size_t>(y + row) * kWidth + x, source + static_cast<std::ptrdiff_t>(row) * pitch,
                    static_cast<std::size_t>(w));
    ++version_;
}

// Keeps the height reached so far. Raising the epoch is what tells the fonts that their stored
// positions no longer hold.
void GlyphAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++version_;
    ++epoch_;
}

// ---- Font -------------------------------------------------------------------------------

struct Font::Face {
    FT_Face face = nullptr;
};

// Face is a plain holder with no destructor of its own, so the FreeType face has to be released
// here.
Font::~Font() {
    if (face_ && face_->face) FT_Done_Face(face_->face);
}

GlyphAtlas& Font::Atlas() {
    static GlyphAtlas atlas;
    return atlas;
}

// Takes effect only for a weight that Default has not looked up yet, since each weight is searched
// for once.
void Font::SetFamily(std::string family) { Family() = std::move(family); }

std::unique_ptr<Font> Font::Open(const std::string& path) {
    FT_Library lib = Library();
    if (!lib || path.empty() || !std::filesystem::exists(path)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->face_ = std::make_unique<Face>();
    font->face_->face = face;
    font->path_ = path;
    // A new font has no cached glyphs, so it starts level with the atlas.
    font->epoch_ = Atlas().Epoch();
    return font;
}

// The pattern is the family plus a weight, such as "DejaVu Sans:weight=bold". `error` is written
// only when both attempts fail.
std::unique_ptr<Font> Font::Find(const std::string& family, bool bold, std::string& error) {
    const char* weight = bold ? ":weight=bold" : ":weight=regular";
    std::unique_ptr<Font> font = Open(MatchFont(family + weight));
    if (!font) font = Open(MatchFont(std::string("sans-serif") + weight));
    if (!font)
        error = "no font for interface text was found (asked Fontconfig for '" + family +
                "' and any sans-serif); install the fonts-dejavu-core package";
    return font;
}

Font* Font::Default(bool bold) {
    static std::unique_ptr<Font> fonts[2];
    static bool tried[2] = {false, false};
    static bool errorLogged = false;
    const int i = bold ? 1 : 0;
    // Marked as tried before the search, so a failure is remembered too and later calls return
    // null without asking Fontconfig again. Both weights share `errorLogged`.
    if (!tried[i]) {
        tried[i] = true;
        std::string error;
        fonts[i] = Find(Family(), bold, error);
        if (fonts[i]) {
            Log::Info("interface font: ", fonts[i]->Path());
        } else if (!errorLogged) {
            errorLogged = true;
            Log::Error(error);
        }
    }
    return fonts[i].get();
}

// The face holds one active size, shared by Metrics and Glyph. `currentSize_` starts at 0, below
// the smallest clamped size, so the first call always reaches FreeType.
bool Font::SetSize(int pixelSize) {
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    currentSize_ = pixelSize;
    return true;
}

FontMetrics Font::Metrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    FontMetrics m;
    if (!SetSize(pixelSize)) return m;
    const FT_Size_Metrics& s = face_->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1216 becomes 19. Its descender is negative below the
    // baseline, hence the sign change.
    m.ascender = static_cast<float>(s.ascender) / 64.0f;
    m.descender = -static_cast<float>(s.descender) / 64.0f;
    m.lineHeight = static_cast<float>(s.height) / 64.0f;
    return m;
}

// The returned reference points into `glyphs_` and lasts only until that map is cleared, which a
// later call can do; callers that keep the data should copy it.
const GlyphInfo& Font::Glyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    GlyphAtlas& atlas = Atlas();
    if (epoch_ != atlas.Epoch()) {
        glyphs_.clear();
        epoch_ = atlas.Epoch();
    }
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    GlyphInfo info;
    if (SetSize(pixelSize) && FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_GlyphSlot g = face_->face->glyph;
        info.advance = static_cast<float>(g->advance.x) / 64.0f;
        info.left = g->bitmap_left;
        info.top = g->bitmap_top;
        info.width = static_cast<int>(g->bitmap.width);
        info.height = static_cast<int>(g->bitmap.rows);
        // A space has no bitmap: it takes no atlas room but keeps its advance.
        if (info.width > 0 && info.height > 0) {
            int x = 0, y = 0;
            if (!atlas.Allocate(info.width, info.height, x, y)) {
                // Full: start over; text drawn later this frame fills it again.
                Log::Info("glyph atlas full; starting it over");
                atlas.Clear();
                glyphs_.clear();
                // Taking the new epoch now stops the next call from dropping the glyph about to be
                // cached.
                epoch_ = atlas.Epoch();
                if (!atlas.Allocate(info.width, info.height, x, y)) info.width = info.height = 0;
            }
            if (info.width > 0) {
                atlas.Blit(x, y, info.width, info.height, g->bitmap.buffer, g->bitmap.pitch);
                info.x = x;
                info.y = y;
            }
        }
    }
    // A character that failed to load is cached as well, with zero size and advance, so it is not
    // tried again until the cache is dropped.
    return glyphs_.emplace(key, info).first->second;
}

}  // namespace engine
