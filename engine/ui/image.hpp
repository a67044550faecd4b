#pragma once
// A coloured, textured or procedural shape filling its rectangle: rectangle, rounded
// rectangle, circle, ring or an icon glyph. A horizontal fill shows only part of it,
// growing from the left or the right edge (bars).
#include <memory>

#include "engine/ui/graphic.hpp"

namespace engine {

class Texture2D;

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ring, Icon };

// Symbols of the interface font used as icons.
namespace icons {
inline constexpr char32_t kPlay = U'\u25B6';
inline constexpr char32_t kPause = U'\u2016';
inline constexpr char32_t kClose = U'\u2715';
inline constexpr char32_t kCheck = U'\u2713';
inline constexpr char32_t kStar = U'\u2605';
inline constexpr char32_t kHeart = U'\u2665';
inline constexpr char32_t kGear = U'\u2699';
inline constexpr char32_t kBolt = U'\u26A1';
inline constexpr char32_t kLeft = U'\u25C0';
inline constexpr char32_t kRight = U'\u25B6';
inline constexpr char32_t kUp = U'\u25B2';
inline constexpr char32_t kDown = U'\u25BC';
inline constexpr char32_t kPlus = U'+';
inline constexpr char32_t kMinus = U'\u2212';
inline constexpr char32_t kMenu = U'\u2630';
inline constexpr char32_t kHome = U'\u2302';
inline constexpr char32_t kSun = U'\u2600';
inline constexpr char32_t kShuffle = U'\u21C4';
inline constexpr char32_t kRepeat = U'\u21BB';
inline constexpr char32_t kSkipBack = U'\u21E4';
inline constexpr char32_t kSkipForward = U'\u21E5';
}  // namespace icons

class Image : public Graphic {
public:
    enum class FillOrigin { Left = 0, Right = 1 };

    ImageShape shape = ImageShape::Rectangle;
    std::shared_ptr<Texture2D> texture;  // drawn on Rectangle shapes; none = plain colour
    float cornerRadius = 8.0f;           // RoundedRectangle, canvas units
    float outlineWidth = 0.0f;           // > 0 draws only an outline (RoundedRectangle, Circle)
    float ringThickness = 4.0f;          // Ring
    char32_t icon = icons::kStar;        // Icon
    // A soft shadow under the shape (RoundedRectangle, Circle), canvas units.
    float shadowSize = 0.0f;
    Vec2 shadowOffset{0.0f, -3.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.35f};

    // Horizontal fill: the share of the width shown, from fillOrigin. Rectangles,
    // textures, circles and rings are cut at the fill's edge; a rounded rectangle shrinks
    // to the filled part so bars keep their rounded ends.
    bool filled = false;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    FillOrigin fillOrigin = FillOrigin::Left;

    void Populate(UiDrawList& out, const UiDrawContext& context) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
