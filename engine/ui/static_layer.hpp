#pragma once
// Splits the screen interface into what stays the same and what changes. Most of the
// interface is unchanged for seconds at a time while the world under it moves, and where
// GL runs in software drawing all of it is about half of a frame. So the graphics that
// have not changed for a while are drawn once into an image (see InterfaceImage), which
// every frame puts on the screen in one pass, and only the rest is drawn over it.
//
// Changes are found by content, not by flags: each graphic's vertices (and the version
// of any texture it samples) are compared with its last frame's, so a move, a colour, a
// fade, a new text, a hover tint or a graphic shown or hidden all count, and a value set
// to what it already was costs nothing. A graphic goes into the image once it has stayed
// the same for kSettleFrames frames. The image is valid for exactly the vertices it was
// drawn from: when this frame's kept graphics differ from them in any byte, in a texture's
// content or in the screen size, it is drawn again.
//
// Order: the image goes on before the live graphics, which is exact wherever their
// pixels do not meet. A kept graphic that comes after a live one and overlaps it is
// drawn live too (and so on down the list), so graphics that overlap keep their order.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/draw_list.hpp"
#include "engine/ui/ui_draw.hpp"

namespace engine {

class Texture2D;

// Window pixels [x0, x1) x [y0, y1), counted from the bottom left.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const PixelBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool operator==(const PixelBox&) const = default;
};

class StaticLayer {
public:
    // About half a second: a counter that ticks every few frames stays live instead of
    // drawing the image anew at each tick. A graphic that changes again after it went into
    // the image waits twice as long the next time (up to kMaxSettleFrames), so one that
    // changes every second or two settles live rather than costing two image draws a time.
    static constexpr int kSettleFrames = 30;
    static constexpr int kMaxSettleFrames = kSettleFrames << 4;
    // The image goes on only over the tiles of this size that something in it covers.
    static constexpr int kTile = 32;

    // Sorts this frame's interface: `frame` holds every graphic's vertices in drawing
    // order (positions in window pixels), `items` the range each graphic added, on a
    // `width` x `height` window. `glyphEpoch` is the glyph atlas's; glyphs drawn before
    // it started over are gone.
    void Plan(const UiDrawList& frame, const std::vector<UiDrawnItem>& items, int width, int height,
              std::uint64_t glyphEpoch);

    // The image no longer holds Kept(): draw it from Kept(), then call Drawn().
    bool NeedsRedraw() const { return needsRedraw_; }
    void Drawn();

    // What goes into the image (as of the last Plan) and what is drawn over it.
    const UiDrawList& Kept() const { return kept_; }
    const UiDrawList& Live() const { return live_; }
    // Where the image has anything: disjoint rectangles covering every kept graphic.
    const std::vector<PixelBox>& Covered() const { return covered_; }
    // Bumped each time the image's content changes.
    std::uint64_t Version() const { return version_; }

private:
    struct Track {
        std::uint64_t hash = 0;
        int stableFrames = 0;
        int settleFrames = kSettleFrames;
        std::uint64_t seen = 0;
    };
    struct Content {
        UiDrawList list;
        std::vector<std::pair<const Texture2D*, std::uint64_t>> textures;
        int width = 0, height = 0;
        std::uint64_t glyphEpoch = 0;
    };

    // Whether `kept_` (with the textures it samples now) is what the image holds.
    bool ImageHoldsKept() const;
    std::vector<PixelBox> CoverTiles() const;

    std::unordered_map<const void*, Track> tracks_;
    std::uint64_t frame_ = 0;
    UiDrawList kept_;
    UiDrawList live_;
    std::vector<PixelBox> keptBoxes_;
    std::vector<PixelBox> liveBoxes_;
    int width_ = 0, height_ = 0;
    std::uint64_t glyphEpoch_ = 0;
    Content image_;
    std::vector<PixelBox> covered_;
    bool needsRedraw_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace engine
