// Screen effects and quality levels drawn in a real window (Xvfb under scripts/test): each
// effect changes the image, settings that should do nothing leave it alone, and
// multisampling softens edges exactly at the levels that have it.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"

namespace {

using engine::Color;
using engine::PostProcessVolume;
using engine::Vec3;

// Keeps the finished image of every frame, read before the buffers are swapped.
class FrameCapture : public engine::Subsystem {
public:
    explicit FrameCapture(engine::Window& window) : window_(window) {}
    void Render(engine::Scene&) override {
        pixels = window_.ReadPixels(width, height);
        glError = glGetError();
    }
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    GLenum glError = GL_NO_ERROR;

private:
    engine::Window& window_;
};

// A light grey ball off the centre of a black sky, ten units in front of the camera. It
// stays below 1 so the edge samples that multisampling averages stay apart from full
// coverage after the tone curve.
class ScreenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        o.width = 640;
        o.height = 360;
        app = std::make_unique<engine::App>(o);
        if (!app->Init())
            GTEST_SKIP() << "no window could be opened here (run under xvfb-run): "
                         << SDL_GetError();
        engine::AddRenderer(*app);
        ASSERT_TRUE(app->GetSubsystem<engine::RenderSystem>()->Ready()) << "shaders did not build";
        capture = &app->AddSubsystem<FrameCapture>(*app->window());
        app->clearColor = Color{0, 0, 0, 1};
        engine::QualitySettings::SetQualityLevel(0);

        engine::Scene& scene = app->scene();
        engine::GameObject& cam = scene.CreateObject("Camera");
        cam.transform().SetPosition(Vec3{0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->farClipPlane = 100.0f;

        engine::GameObject& ball = scene.CreateObject("Ball");
        ball.transform().SetPosition(Vec3{2.5f, 0.5f, 0});
        auto& r = ball.AddComponent<engine::MeshRenderer>();
        r.mesh = engine::gen::Sphere(1.0f, 48, 24);
        auto m = std::make_shared<engine::Material>("Grey", engine::ShadingModel::Unlit);
        m->SetColor(Color{0.75f, 0.75f, 0.75f, 1});
        r.SetSharedMaterial(m);

        volume = &scene.CreateObject("Effects").AddComponent<PostProcessVolume>();
        TurnEffectsOff();
    }
    // The reference image: a volume with every effect at rest.
    void TurnEffectsOff() {
        volume->gameObject().SetActive(true);
        volume->bloomIntensity = 0.0f;
        volume->bloomThreshold = 1.0f;
        volume->chromaticAberration = 0.0f;
        volume->depthOfField = false;
        volume->focusDistance = 10.0f;
    }
    void TearDown() override { engine::QualitySettings::SetQualityLevel(3); }

    std::vector<std::uint8_t> Draw() {
        app->Frame(1.0f / 60.0f);
        EXPECT_EQ(capture->glError, static_cast<GLenum>(GL_NO_ERROR));
        return capture->pixels;
    }

    static long Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        long sum = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            sum += std::abs(int(a[i]) - int(b[i]));
        return sum;
    }

    // Pixels that are neither sky nor ball (about 190): the softened rim of the ball.
    static int PartlyCovered(const std::vector<std::uint8_t>& px) {
        int n = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
            if (px[i + 1] > 40 && px[i + 1] < 170) ++n;
        return n;
    }

    // Draws the ball with edges hard and smoothed (at the current level) against the sky
    // and as flat colour filling the picture.
    void ExpectSmoothingOnEdgesOnly(int w, int h, int reach);

    std::unique_ptr<engine::App> app;
    FrameCapture* capture = nullptr;
    engine::Camera* camera = nullptr;
    PostProcessVolume* volume = nullptr;
};

// The first quality level that `pick` accepts, or -1.
int FirstLevel(const std::function<bool(const engine::QualityLevel&)>& pick) {
    const auto& levels = engine::QualitySettings::Levels();
    const auto found = std::find_if(levels.begin(), levels.end(), pick);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

TEST_F(ScreenEffectsTest, EachEffectChangesTheImageAndInertSettingsDoNot) {
    struct Case {
        const char* name;
        std::function<void(PostProcessVolume&)> set;
        bool changes;
    };
    const Case cases[] = {
        {"bloom",
         [](PostProcessVolume& v) {
             v.bloomIntensity = 1.0f;
             v.bloomThreshold = 0.5f;
         },
         true},
        {"bloom with nothing above its threshold",
         [](PostProcessVolume& v) {
             v.bloomIntensity = 1.0f;
             v.bloomThreshold = 50.0f;
         },
         false},
        {"chromatic aberration", [](PostProcessVolume& v) { v.chromaticAberration = 1.0f; }, true},
        {"depth of field focused short of the ball",
         [](PostProcessVolume& v) {
             v.depthOfField = true;
             v.focusDistance = 2.0f;
         },
         true},
        {"depth of field switched off with a focus set",
         [](PostProcessVolume& v) { v.focusDistance = 2.0f; }, false},
        {"every effect on a switched-off volume",
         [](PostProcessVolume& v) {
             v.bloomIntensity = 2.0f;
             v.bloomThreshold = 0.5f;
             v.chromaticAberration = 1.0f;
             v.depthOfField = true;
             v.focusDistance = 2.0f;
             v.gameObject().SetActive(false);
         },
         false},
    };
    // At full size without multisampling and with it (depth of field then reads a resolved
    // depth image), and with the world drawn smaller than the window: the ball's rim then
    // covers fewer of the image's pixels, and an effect there changes fewer of them.
    const int levels[] = {
        FirstLevel([](const engine::QualityLevel& q) {
            return q.renderScale == 1.0f && q.msaaSamples <= 1;
        }),
        FirstLevel([](const engine::QualityLevel& q) { return q.msaaSamples > 1; }),
        FirstLevel([](const engine::QualityLevel& q) { return q.renderScale < 1.0f; })};
    for (const int level : levels) {
        ASSERT_GE(level, 0);
        engine::QualitySettings::SetQualityLevel(level);
        SCOPED_TRACE(engine::QualitySettings::Current().name);
        const long enough = std::lround(20000.0f * engine::QualitySettings::Current().renderScale);
        const auto reference = Draw();
        ASSERT_FALSE(reference.empty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.set(*volume);
            const long diff = Difference(Draw(), reference);
            if (c.changes) {
                EXPECT_GT(diff, enough);
            } else {
                EXPECT_EQ(diff, 0);
            }
            TurnEffectsOff();
            EXPECT_EQ(Difference(Draw(), reference), 0) << "back to the reference";
        }
    }
}

// Whether the pixel at (x, y) differs clearly from one within `reach` pixels: it lies on
// an edge of the picture.
bool OnEdge(const std::vector<std::uint8_t>& px, int width, int height, int x, int y, int reach) {
    auto at = [&](int xx, int yy) {
        return px[(static_cast<std::size_t>(std::clamp(yy, 0, height - 1)) * width +
                   std::clamp(xx, 0, width - 1)) *
                      4 +
                  1];
    };
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (std::abs(int(at(x + dx, y + dy)) - int(at(x, y))) > 24) return true;
    return false;
}

// Every level that smooths edges without multisampling: at full size, and on a world
// image smaller than the window, whose edges are smoothed at its own size and then
// stretched (an edge there spans as many window pixels as one of its pixels does).
TEST_F(ScreenEffectsTest, EdgeSmoothingBlendsHardEdgesAndLeavesFlatColourAlone) {
    const int w = 640, h = 360;
    bool fullSize = false, smaller = false;
    for (int level = 0; level < static_cast<int>(engine::QualitySettings::Levels().size());
         ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        const engine::QualityLevel& q = engine::QualitySettings::Current();
        if (!q.edgeSmoothing || q.msaaSamples > 1) continue;
        SCOPED_TRACE(q.name);
        (q.renderScale < 1.0f ? smaller : fullSize) = true;
        const int reach = static_cast<int>(std::ceil(1.0f / q.renderScale));
        ExpectSmoothingOnEdgesOnly(w, h, reach);
    }
    EXPECT_TRUE(fullSize) << "a level smooths edges at full size without multisampling";
    EXPECT_TRUE(smaller) << "a level smooths the edges of a smaller world image";
}

void ScreenEffectsTest::ExpectSmoothingOnEdgesOnly(int w, int h, int reach) {
    struct Case {
        const char* name;
        Vec3 ballAt;
        float ballScale;
        bool hasEdges;
    };
    // The ball off the centre (a round rim against the sky), and the ball blown up right in
    // front of the camera so that one flat grey fills the whole picture.
    const Case cases[] = {{"ball against the sky", Vec3{2.5f, 0.5f, 0}, 1.0f, true},
                          {"flat grey filling the picture", Vec3{0, 0, 2}, 10.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& ball = app->scene().Find("Ball")->transform();
        ball.SetPosition(c.ballAt);
        ball.SetLocalScale(Vec3{c.ballScale});
        camera->antiAliasing = false;
        const auto hard = Draw();
        camera->antiAliasing = true;
        const auto soft = Draw();
        ASSERT_EQ(capture->width, w);
        ASSERT_EQ(hard.size(), soft.size());
        int changed = 0, changedOffEdges = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
                if (hard[i] == soft[i] && hard[i + 1] == soft[i + 1] && hard[i + 2] == soft[i + 2])
                    continue;
                ++changed;
                if (!OnEdge(hard, w, h, x, y, reach)) ++changedOffEdges;
            }
        EXPECT_EQ(changedOffEdges, 0) << "only pixels on an edge are blended";
        if (c.hasEdges) {
            EXPECT_GT(changed, 60) << "the rim's stair steps are blended";
        } else {
            EXPECT_EQ(changed, 0) << "flat colour keeps every pixel";
        }
    }
}

TEST_F(ScreenEffectsTest, BloomAroundABrightPointFadesSmoothlyAndFarAtEveryLevel) {
    engine::Transform& ball = app->scene().Find("Ball")->transform();
    ball.SetPosition(Vec3{0, 0, 0});
    ball.SetLocalScale(Vec3{0.15f});
    auto& material =
        *app->scene().Find("Ball")->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    material.SetColor("_EmissionColor", Color{6, 6, 6, 1});
    volume->bloomIntensity = 1.0f;
    volume->bloomThreshold = 1.0f;
    for (int level = 0; level < static_cast<int>(engine::QualitySettings::Levels().size());
         ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        SCOPED_TRACE(engine::QualitySettings::Current().name);
        const auto image = Draw();
        const int w = capture->width, row = capture->height / 2;
        auto green = [&](int x) {
            return int(image[(static_cast<std::size_t>(row) * w + x) * 4 + 1]);
        };
        int rim = w / 2;
        while (rim < w - 1 && green(rim + 1) >= 250) ++rim;
        ASSERT_LT(rim, w / 2 + 20) << "the point is small";
        // Outwards from the rim the glow only ever darkens (the dither moves a pixel by
        // one step at most), and it still shows well away from the point.
        for (int x = rim + 1; x + 1 < w; ++x)
            EXPECT_LE(green(x + 1), green(x) + 1) << "at column " << x;
        EXPECT_GT(green(rim + 20), green(w - 2) + 6) << "the glow reaches twenty pixels out";
    }
}

// Where along `row` the channel `c` (0 red, 2 blue) is last above half the ball's grey.
int LastLitColumn(const std::vector<std::uint8_t>& px, int width, int row, int c) {
    int last = -1;
    for (int x = 0; x < width; ++x)
        if (px[(static_cast<std::size_t>(row) * width + x) * 4 + c] > 96) last = x;
    return last;
}

TEST_F(ScreenEffectsTest, AberrationKeepsTheCentreSharpAndSpreadsColourTowardsTheEdges) {
    engine::Transform& ball = app->scene().Find("Ball")->transform();
    volume->chromaticAberration = 0.0f;
    ball.SetPosition(Vec3{0, 0, 0});
    const auto centred = Draw();
    volume->chromaticAberration = 1.0f;
    EXPECT_EQ(Difference(Draw(), centred), 0)
        << "a ball in the middle of the picture keeps its edges";

    // Near the right edge the colours part along the line from the centre: blue reaches
    // further out than red, while the inside of the flat grey ball stays grey.
    ball.SetPosition(Vec3{8.5f, 0, 0});
    volume->chromaticAberration = 0.0f;
    const auto sharp = Draw();
    volume->chromaticAberration = 1.0f;
    const auto spread = Draw();
    const int w = capture->width, row = capture->height / 2;
    EXPECT_EQ(LastLitColumn(sharp, w, row, 2), LastLitColumn(sharp, w, row, 0))
        << "no fringe without the effect";
    EXPECT_GT(LastLitColumn(spread, w, row, 2), LastLitColumn(spread, w, row, 0) + 4);
    const int middle =
        LastLitColumn(sharp, w, row, 1) - capture->height / 12;  // well inside the ball
    const std::size_t i = (static_cast<std::size_t>(row) * w + middle) * 4;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(spread[i + c], sharp[i + c], 2) << "channel " << c;
}

TEST_F(ScreenEffectsTest, AntiAliasingFollowsTheQualityLevelAndTheCameraSwitch) {
    for (int level = 0; level < static_cast<int>(engine::QualitySettings::Levels().size());
         ++level) {
        engine::QualitySettings::SetQualityLevel(level);
        const engine::QualityLevel& q = engine::QualitySettings::Current();
        SCOPED_TRACE(q.name);
        const engine::RenderSystem& renderer = *app->GetSubsystem<engine::RenderSystem>();
        camera->antiAliasing = false;
        const int hard = PartlyCovered(Draw());
        EXPECT_EQ(renderer.LastStats().samples, 1);
        EXPECT_FALSE(renderer.LastStats().edgeSmoothing);
        camera->antiAliasing = true;
        const auto image = Draw();
        const int soft = PartlyCovered(image);
        // A driver may round the count up (Mesa's software renderer makes 4 of 2), never down.
        if (q.msaaSamples > 1) {
            EXPECT_GE(renderer.LastStats().samples, q.msaaSamples);
        } else {
            EXPECT_EQ(renderer.LastStats().samples, 1);
        }
        // Multisampling makes the smoothing step unnecessary; it runs only without it.
        EXPECT_EQ(renderer.LastStats().edgeSmoothing, q.msaaSamples <= 1 && q.edgeSmoothing);
        if (q.msaaSamples > 1 || q.edgeSmoothing) {
            EXPECT_GT(soft, hard + 40) << "the rim is softened";
        } else {
            EXPECT_EQ(soft, hard) << "no anti-aliasing at this level";
        }
        // The ball is drawn at every level (the targets were re-made): its centre is grey.
        const int w = capture->width, h = capture->height;
        const std::size_t centre =
            (static_cast<std::size_t>(h / 2 - h / 24) * w + w / 2 + w / 8) * 4;
        ASSERT_LT(centre, image.size());
        EXPECT_NEAR(image[centre + 1], 191, 8);
    }
}

// A model only a few dozen pixels high is drawn from its mesh's coarse copy, and looks
// the same size; close up it is drawn in full.
TEST_F(ScreenEffectsTest, SmallModelsAreDrawnFromTheirCoarseCopyAtTheSameSize) {
    const engine::RenderSystem& renderer = *app->GetSubsystem<engine::RenderSystem>();
    engine::GameObject& object = *app->scene().Find("Ball");
    object.GetComponent<engine::MeshRenderer>()->mesh = engine::gen::Sphere(1.0f, 128, 64);
    engine::Transform& ball = object.transform();
    ball.SetPosition(Vec3{0, 0, 0});
    ball.SetLocalScale(Vec3{1.0f});
    Draw();
    EXPECT_EQ(renderer.LastStats().meshes, 1);
    EXPECT_EQ(renderer.LastStats().coarseMeshes, 0) << "about a hundred pixels high: in full";

    // A ball of radius 0.4 ten units away: about 12 pixels across its radius, so its
    // bounding sphere is well under the coarse-copy height.
    ball.SetLocalScale(Vec3{0.4f});
    const auto image = Draw();
    EXPECT_EQ(renderer.LastStats().coarseMeshes, 1);
    int covered = 0;
    for (std::size_t i = 0; i < image.size(); i += 4)
        if (image[i + 1] > 96) ++covered;
    const float pixelsPerUnit = static_cast<float>(capture->height) /
                                (2.0f * std::tan(camera->fieldOfView * 0.5f * engine::kDeg2Rad)) /
                                10.0f;
    const float disc = engine::kPi * std::pow(0.4f * pixelsPerUnit, 2.0f);
    EXPECT_NEAR(static_cast<float>(covered), disc, disc * 0.15f)
        << "the coarse ball covers the disc the full one would";
}

// Where the ball shows (green above half its grey) outside `skip`: pixel count and centre.
struct Disc {
    int pixels = 0;
    double x = 0.0, y = 0.0;
};
Disc BallIn(const std::vector<std::uint8_t>& px, int width, int height, int skipRight,
            int skipTop) {
    Disc d;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x < skipRight && y < skipTop) continue;
            if (px[(static_cast<std::size_t>(y) * width + x) * 4 + 1] <= 96) continue;
            ++d.pixels;
            d.x += x;
            d.y += y;
        }
    if (d.pixels > 0) {
        d.x /= d.pixels;
        d.y /= d.pixels;
    }
    return d;
}

// A level with a render scale below 1 draws the world into a smaller image and stretches it
// over the window; the interface on top stays at the window's size, pixel for pixel the
// same as at full scale.
TEST_F(ScreenEffectsTest, ASmallerWorldImageIsStretchedUnderAnInterfaceDrawnAtFullSize) {
    engine::AddInterface(*app);
    auto& finished = app->AddSubsystem<FrameCapture>(*app->window());
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(app->scene(), "Canvas");
    canvas.referenceResolution = engine::Vec2{640.0f, 360.0f};  // a canvas unit is a pixel
    // A panel in the top-left corner with a line of text on it (rows count from the top).
    engine::Image& panel = engine::UiFactory::CreateImage(
        canvas.gameObject(), "Panel", engine::ImageShape::Rectangle, Color{0.2f, 0.3f, 0.9f, 1.0f});
    engine::UiFactory::Place(panel.gameObject(), engine::Vec2{0.0f, 1.0f}, engine::Vec2{0.0f, 1.0f},
                             engine::Vec2{0.0f, 0.0f}, engine::Vec2{200.0f, 80.0f});
    engine::Text& label = engine::UiFactory::CreateText(panel.gameObject(), "Label", "Sharp text",
                                                        28.0f, engine::TextAnchor::MiddleCenter);
    label.color = Color{1, 1, 1, 1};
    engine::UiFactory::Stretch(label.gameObject());
    const int panelRight = 200, panelBottom = 80;

    const engine::RenderSystem& renderer = *app->GetSubsystem<engine::RenderSystem>();
    auto drawAt = [&](int level) {
        engine::QualitySettings::SetQualityLevel(level);
        Draw();
        return finished.pixels;
    };
    const int full = FirstLevel(
        [](const engine::QualityLevel& q) { return q.renderScale == 1.0f && q.msaaSamples <= 1; });
    const int small =
        FirstLevel([](const engine::QualityLevel& q) { return q.renderScale < 1.0f; });
    ASSERT_GE(full, 0);
    ASSERT_GE(small, 0);
    const auto sharp = drawAt(full);
    EXPECT_EQ(renderer.LastStats().imageWidth, 640);
    EXPECT_EQ(renderer.LastStats().imageHeight, 360);
    const auto stretched = drawAt(small);
    const float scale = engine::QualitySettings::Current().renderScale;
    EXPECT_EQ(renderer.LastStats().imageWidth, std::lround(640 * scale));
    EXPECT_EQ(renderer.LastStats().imageHeight, std::lround(360 * scale));
    ASSERT_EQ(finished.width, 640);
    ASSERT_EQ(sharp.size(), stretched.size());

    // The panel and its text, and the sky right beside them, are the same pixels at both.
    int textPixels = 0, differing = 0;
    for (int y = 0; y < panelBottom; ++y)
        for (int x = 0; x < panelRight; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 640 + x) * 4;
            if (sharp[i] > 200 && sharp[i + 1] > 200) ++textPixels;
            for (int c = 0; c < 3; ++c) differing += sharp[i + c] != stretched[i + c];
        }
    EXPECT_GT(textPixels, 200) << "the text is drawn";
    EXPECT_EQ(differing, 0) << "the interface does not depend on the world's scale";
    const std::size_t inside = (static_cast<std::size_t>(panelBottom - 1) * 640 + 10) * 4;
    const std::size_t below = (static_cast<std::size_t>(panelBottom) * 640 + 10) * 4;
    EXPECT_NEAR(stretched[inside + 2], 230, 3) << "the panel reaches its last row";
    EXPECT_LT(stretched[below + 2], 40) << "and the sky begins on the next";

    // The world covers the whole window at either scale: the ball is as large, in the same place.
    const Disc a = BallIn(sharp, 640, 360, panelRight, panelBottom);
    const Disc b = BallIn(stretched, 640, 360, panelRight, panelBottom);
    ASSERT_GT(a.pixels, 1000);
    EXPECT_NEAR(b.pixels, a.pixels, a.pixels * 0.03);
    EXPECT_NEAR(b.x, a.x, 0.5);
    EXPECT_NEAR(b.y, a.y, 0.5);
}

// The world's last pass covers the window, so the window is not cleared before it; with
// nothing to draw from, the window is cleared as before.
TEST_F(ScreenEffectsTest, TheWindowIsClearedOnlyWhenTheWorldDoesNotPaintAllOfIt) {
    const engine::RenderSystem& renderer = *app->GetSubsystem<engine::RenderSystem>();
    app->clearColor = Color{0.2f, 0.4f, 0.6f, 1.0f};
    const auto drawn = Draw();
    EXPECT_TRUE(renderer.PaintsWholeWindow());
    EXPECT_GT(BallIn(drawn, capture->width, capture->height, 0, 0).pixels, 1000);

    camera->SetEnabled(false);
    EXPECT_FALSE(renderer.PaintsWholeWindow());
    const auto cleared = Draw();
    int other = 0;
    for (std::size_t i = 0; i < cleared.size(); i += 4)
        other += std::abs(cleared[i] - 51) > 1 || std::abs(cleared[i + 1] - 102) > 1 ||
                 std::abs(cleared[i + 2] - 153) > 1;
    EXPECT_EQ(other, 0) << "the last frame's ball is gone: the clear colour fills the window";
}

}  // namespace
