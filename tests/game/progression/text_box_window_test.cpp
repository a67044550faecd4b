// The dialogue box drawn in a real window (Xvfb under scripts/test): a speech over a small
// scene, saved to /tmp for a look, and checked for a dark panel with a bright portrait.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_subsystem.hpp"
#include "game/progression/speaker_portraits.hpp"
#include "game/progression/text_box_builder.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/ui_bar.hpp"

namespace {

// Renders the dialogue box and the speakers' portraits in a real window and judges the result by
// its pixels. SetUp opens the window, adds the renderer and the interface, and loads a scene that
// Build fills with a lit planet, the box, a notice and a bar. A test then runs frames until the
// picture has settled, saves it as a PNG and reads the pixels back. Samples are taken through At
// by fractions of the window size, so positions in the 1280 x 720 layout carry over to the pixels
// that were read.
struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class TextBoxWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppOptions o;
        o.windowed = true;
        o.assetsDir = HALCYRA_ASSETS_DIR;
        app = std::make_unique<engine::App>(o);
        // Skipping in SetUp also keeps the test body from running, so no test gets as far as using
        // box or notice while they are still null.
        if (!app->Init()) GTEST_SKIP() << "no window could be opened here (run under xvfb-run): " << SDL_GetError();
        engine::AddRenderer(*app);
        engine::AddInterface(*app);
        // Build runs when the scene is loaded on the next line, and that is what sets box and
        // notice.
        app->RegisterScene(0, "Dialogue", [this](engine::Scene& s) { Build(s); });
        app->LoadScene(0);
    }

    void Build(engine::Scene& s) {
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -18.0f});
        cam.AddComponent<engine::Camera>();
        engine::GameObject& sun = s.CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
        sun.AddComponent<engine::Light>();
        engine::GameObject& planet = s.CreateObject("Planet");
        auto& r = planet.AddComponent<engine::MeshRenderer>();
        engine::gen::IcosphereSettings settings;
        settings.radius = 4.0f;
        settings.subdivisions = 4;
        r.mesh = engine::gen::Icosphere(settings);
        auto material = std::make_shared<engine::Material>("Planet");
        material->SetColor(engine::Color{0.25f, 0.45f, 0.8f, 1.0f});
        material->SetColor("_RimColor", engine::Color{0.4f, 0.7f, 1.0f, 1.0f});
        r.SetSharedMaterial(material);

        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "UI");
        engine::GameObject& c = canvas.gameObject();
        box = &game::BuildTextBox(c);
        notice = &game::BuildTemporaryMessage(c, "OtherTempText");
        // The notice and the bar below hang from the top edge by negative y offsets of 36 and 96,
        // well clear of the panel at the bottom of the layout.
        engine::UiFactory::Place(notice->gameObject(), engine::Vec2{0.5f, 1.0f}, engine::Vec2{0.5f, 1.0f},
                                 engine::Vec2{0.0f, -36.0f}, engine::Vec2{720.0f, 42.0f});
        game::UIBar& bar = game::BuildUIBar(c, "HealthBar", engine::Color{0.3f, 0.9f, 0.5f, 1.0f});
        engine::UiFactory::Place(bar.gameObject(), engine::Vec2{0.5f, 1.0f}, engine::Vec2{0.5f, 1.0f},
                                 engine::Vec2{0.0f, -96.0f}, engine::Vec2{420.0f, 14.0f});
        bar.SetBarValue(0.72f);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 30.0f);
    }

    // Takes fractions from the left and the top and returns the colour without its alpha. In a
    // 1280 x 720 window, 0.8 and 0.93 give x 1024 and y 669, so the byte index is (669 * 1280 +
    // 1024) * 4 = 3429376. The row is clamped to the last one but the column is not, so fx must
    // stay below 1.
    Pixel At(const std::vector<std::uint8_t>& px, int w, int h, float fx, float fy) const {
        const int x = static_cast<int>(fx * static_cast<float>(w));
        const int y = std::min(h - 1, static_cast<int>(fy * static_cast<float>(h)));  // from the top
        const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    std::unique_ptr<engine::App> app;
    // Both point at components owned by the scene, so they are valid only while it is loaded.
    game::TextBoxMan* box = nullptr;
    game::TemporaryMessage* notice = nullptr;
};

TEST_F(TextBoxWindow, ShowsASpeechAtTheBottomOfTheScreen) {
    box->SingleSpeech(game::Speaker::Mac,
                      "Mac here, chief engineer. Every structure you build fires on its own and pays into "
                      "the treasury. They keep earning while you are away, too.");
    // Its 10 s outlast the 200 frames below, which take about 6.7 s at 30 a second, so the notice
    // is still up in the saved picture.
    notice->DisplayMessage("Autopilot activated", 10.0f);
    // Typing 140 characters at 25 a second takes 5.6 s, which leaves about a second to spare.
    Frames(200);  // faded in and fully typed (140 characters)
    ASSERT_FALSE(box->running);

    std::string error;
    const std::string file = "/tmp/halcyra_text_box.png";
    // The file is just for looking at: a failed save does not fail the test, and the checks below
    // use the pixels read from the window.
    if (app->window()->SavePng(file, error)) std::printf("dialogue box written to %s\n", file.c_str());

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    // Checked before sampling, since At computes its index from this size.
    ASSERT_GT(w, 0);
    // Reference layout 1280 x 720: the panel spans x 140..1140 and y 526..698 from the top.
    const Pixel panel = At(px, w, h, 0.8f, 0.93f);
    // The sum runs from 0 to 765, so the limit means an average below 40 per channel.
    EXPECT_LT(panel.Sum(), 120) << "a dark panel";
    // The portrait (centred near x 226, y 612) holds bright and varied colour.
    int brightest = 0;
    std::vector<int> colours;
    // In the reference layout the samples span about x 179 to 269 and y 576 to 648, around the
    // middle of the portrait.
    for (float fy = 0.8f; fy <= 0.9f; fy += 0.01f)
        for (float fx = 0.14f; fx <= 0.21f; fx += 0.005f) {
            const Pixel p = At(px, w, h, fx, fy);
            brightest = std::max(brightest, p.Sum());
            // Cuts each channel to eight levels and packs them into one number, so nearly equal
            // shades count as one colour. For example 255, 128, 0 becomes 7, 4, 0 and then 448 +
            // 32 + 0 = 480.
            colours.push_back((p.r / 32) << 6 | (p.g / 32) << 3 | (p.b / 32));
        }
    // unique drops only neighbouring duplicates, so the list has to be sorted first.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(brightest, 450) << "the portrait is lit";
    EXPECT_GT(colours.size(), 12u) << "the portrait is a picture, not a flat disc";
    // The typed line: light glyphs on the dark panel, right of the portrait.
    int lit = 0;
    // Scans one pixel row, y 594 of 720, in about 300 steps from x 320 to 1088. More than 20 of
    // them must hit a bright glyph.
    for (float fx = 0.25f; fx < 0.85f; fx += 0.002f) lit += At(px, w, h, fx, 0.826f).Sum() > 450 ? 1 : 0;
    EXPECT_GT(lit, 20) << "text on the panel";
}

TEST_F(TextBoxWindow, DrawsEverySpeakersPortraitInItsOwnColours) {
    // The seven portraits side by side over the scene, large, for a look at them all.
    engine::GameObject& canvas = *app->scene().Find("UI");
    // Hides the panel so that it cannot cover the portraits; the artworks can still be read from
    // the component.
    box->gameObject().SetActive(false);
    constexpr float kSize = 160.0f;
    for (std::size_t i = 0; i < game::kSpeakerCount; ++i) {
        engine::Image& face = engine::UiFactory::CreateImage(canvas, "Face", engine::ImageShape::Rectangle, engine::Color{1.0f});
        face.texture = box->artworks[i];
        // Centres the row on the fourth portrait with a step of 174: the first lies at -522 and
        // the last at 522. Their outer edges reach 602, inside the 640 on either side of the
        // middle.
        const float x = (static_cast<float>(i) - 3.0f) * (kSize + 14.0f);
        engine::UiFactory::Place(face.gameObject(), engine::Vec2{0.5f}, engine::Vec2{0.5f}, engine::Vec2{x, -40.0f},
                                 engine::Vec2{kSize});
        engine::Text& name = engine::UiFactory::CreateText(canvas, "Name", std::string(game::LookOf(static_cast<game::Speaker>(i)).name),
                                                           18.0f, engine::TextAnchor::MiddleCenter);
        name.color = game::LookOf(static_cast<game::Speaker>(i)).accent;
        // The portrait ends 120 below the middle of the canvas and the name begins at 125, so the
        // two do not overlap.
        engine::UiFactory::Place(name.gameObject(), engine::Vec2{0.5f}, engine::Vec2{0.5f}, engine::Vec2{x, -140.0f},
                                 engine::Vec2{kSize, 30.0f});
    }
    Frames(2);
    std::string error;
    const std::string file = "/tmp/halcyra_speakers.png";
    if (app->window()->SavePng(file, error)) std::printf("speaker portraits written to %s\n", file.c_str());

    int w = 0, h = 0;
    const auto px = app->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    // Mean colour of each portrait's middle: seven clearly different pictures on screen.
    std::vector<Pixel> means;
    for (std::size_t i = 0; i < game::kSpeakerCount; ++i) {
        // Turns the placement above into a fraction of the width: the first portrait's centre is
        // 0.5 - 522 / 1280 = 0.092. A change to the spacing or offset there has to be followed
        // here.
        const float cx = 0.5f + (static_cast<float>(i) - 3.0f) * (kSize + 14.0f) / 1280.0f;
        Pixel sum{0, 0, 0};
        int n = 0;
        // The portrait's centre lies at y 400 of 720. The samples reach about 51 sideways and 40
        // upwards, at most 65 from the centre, so they stay inside the round face of radius 80 and
        // miss the background.
        for (float fy = 0.5f; fy < 0.6f; fy += 0.01f)
            for (float fx = cx - 0.04f; fx < cx + 0.04f; fx += 0.005f) {
                const Pixel p = At(px, w, h, fx, fy);
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
                ++n;
            }
        means.push_back({sum.r / n, sum.g / n, sum.b / n});
    }
    for (std::size_t a = 0; a < means.size(); ++a)
        for (std::size_t b = a + 1; b < means.size(); ++b) {
            // Adds up the differences of the three channel means, a scale of 0 to 765. A pair at
            // 25 or below counts as too alike, and the message names both speakers.
            const int d = std::abs(means[a].r - means[b].r) + std::abs(means[a].g - means[b].g) +
                          std::abs(means[a].b - means[b].b);
            EXPECT_GT(d, 25) << game::LookOf(static_cast<game::Speaker>(a)).name << " and "
                             << game::LookOf(static_cast<game::Speaker>(b)).name;
        }
}

}  // namespace
