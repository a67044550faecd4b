// The gallery drawn in a real window (Xvfb under scripts/test): the image has content
// and the planet fills the centre.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/app.hpp"
#include "engine/render/gallery.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"

namespace {

struct Pixel {
    int r, g, b;
};

// The image is stored row by row with four bytes to a pixel, the fourth ignored here. With w =
// 100, the pixel at 2, 1 starts at byte 408. The caller must keep x and y inside the image, as
// nothing is checked.
Pixel At(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}

// Sum of the differences per channel, from 0 for equal colours to 765 between black and white.
int Distance(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(GalleryWindow, DrawsThePlanetInTheCentreOfAVariedImage) {
    engine::AppOptions o;
    o.windowed = true;
    o.assetsDir = HALCYRA_ASSETS_DIR;
    o.seed = 1;
    engine::App app(o);
    // A machine without a display skips the test, while a window whose shaders fail to build is a
    // failure below.
    if (!app.Init()) GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
    engine::AddRenderer(app);
    auto* renderer = app.GetSubsystem<engine::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->Ready()) << "shaders did not build";
    engine::RegisterGallery(app);
    app.LoadScene(engine::kGallerySceneIndex);
    for (int i = 0; i < 3; ++i) app.Frame(1.0f / 60.0f);

    int w = 0, h = 0;
    // ReadPixels also fills in w and h, which the indexing below depends on.
    const auto pixels = app.window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    EXPECT_EQ(w, engine::Screen::Width());
    EXPECT_GT(renderer->LastStats().meshes, 250);
    EXPECT_GT(renderer->LastStats().particles, 500);

    // Not one flat colour: many distinct colours across the frame.
    std::vector<int> seen;
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) {
            const Pixel p = At(pixels, w, x, y);
            // Sixteen steps per channel are packed into one number, so that slight shading does
            // not count as a new colour: 255, 128, 0 becomes 15, 8, 0 and is stored as 3968.
            seen.push_back((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    // std::unique removes only neighbouring duplicates, hence the sort before it.
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_GT(seen.size(), 50u);

    const engine::Color clear = app.clearColor;
    // Brings the clear colour from the 0 to 1 range to the byte range of the pixels read back.
    const Pixel background{static_cast<int>(clear.r * 255), static_cast<int>(clear.g * 255), static_cast<int>(clear.b * 255)};
    const Pixel centre = At(pixels, w, w / 2, h / 2);
    EXPECT_GT(Distance(centre, background), 90) << "the centre is lit planet, not space";

    // Without the planet (and its clouds) the centre shows what lies behind it.
    app.scene().Find(engine::kGalleryPlanet)->SetActive(false);
    // Hiding the planet shows in the image only once another frame is drawn. The same pixel is
    // then compared with its earlier colour, which ties that colour to the planet.
    app.Frame(1.0f / 60.0f);
    const auto without = app.window()->ReadPixels(w, h);
    EXPECT_GT(Distance(At(without, w, w / 2, h / 2), centre), 60) << "the centre pixel is the planet's colour";
}

}  // namespace
