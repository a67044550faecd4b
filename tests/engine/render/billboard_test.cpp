// Lines and particles thinner than a pixel of a world image drawn smaller than the window
// are widened to that pixel and made fainter by as much; without a limit they keep their size.
#include "engine/render/billboard.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/platform/app.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"

namespace {

using engine::Vec3;

// The camera at the origin looking along +Z; `thinnest` world units at one unit away.
engine::ViewInfo View(float thinnest) {
    return engine::ViewInfo{Vec3{0.0f}, Vec3{0, 0, 1}, Vec3{0, 1, 0}, Vec3{1, 0, 0}, thinnest};
}

TEST(ThinGeometry, KeepVisibleWidensToThePixelAndThinsTheColour) {
    struct Case {
        const char* name;
        float thinnest;
        float depth;
        float width;
        float widthAfter;
        float alphaAfter;
    };
    const Case cases[] = {
        {"half a pixel wide", 0.01f, 10.0f, 0.05f, 0.1f, 0.5f},
        {"half a pixel twice as far away", 0.01f, 20.0f, 0.1f, 0.2f, 0.5f},
        {"wider than a pixel", 0.01f, 10.0f, 0.3f, 0.3f, 1.0f},
        {"nothing to draw", 0.01f, 10.0f, 0.0f, 0.0f, 1.0f},
        {"no limit", 0.0f, 10.0f, 0.05f, 0.05f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float width = c.width, alpha = 1.0f;
        engine::KeepVisible(View(c.thinnest), Vec3{3.0f, -2.0f, c.depth}, width, alpha);
        EXPECT_FLOAT_EQ(width, c.widthAfter);
        EXPECT_FLOAT_EQ(alpha, c.alphaAfter);
    }
}

TEST(ThinGeometry, LinesAndSparksKeepTheirWeightAtTheThinnestWidth) {
    engine::AppOptions o;
    o.headless = true;
    engine::App app(o);
    app.Init();
    engine::AddRenderer(app);
    auto& line = app.scene().CreateObject("Line").AddComponent<engine::LineRenderer>();
    line.useWorldSpace = true;
    line.SetPositionCount(2);
    line.SetPosition(0, Vec3{-1, 0, 10});
    line.SetPosition(1, Vec3{1, 0, 10});
    line.startWidth = line.endWidth = 0.02f;
    auto& sparks = app.scene().CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    sparks.transform().SetPosition(Vec3{0, 0, 10});
    sparks.shape = engine::ParticleSystem::ShapeType::Point;
    sparks.rateOverTime = 0.0f;
    sparks.startSpeed = 0.0f;
    sparks.startSize = 0.05f;
    sparks.Emit(1);

    struct Case {
        const char* name;
        float thinnest;
        float lineWidth, lineAlpha;
        float sparkSize, sparkAlpha;
    };
    // A pixel is 0.1 wide ten units away at a limit of 0.01: the line is a fifth of it, the
    // spark half of it on both sides.
    const Case cases[] = {{"world image at the window's size", 0.0f, 0.02f, 1.0f, 0.05f, 1.0f},
                          {"smaller world image", 0.01f, 0.1f, 0.2f, 0.1f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::BillboardBatch batch;
        line.AppendGeometry(View(c.thinnest), batch);
        ASSERT_EQ(batch.vertices.size(), 4u);
        EXPECT_NEAR(glm::length(batch.vertices[1].position - batch.vertices[0].position),
                    c.lineWidth, 1e-5f);
        EXPECT_NEAR(batch.vertices[0].color.a, c.lineAlpha, 1e-5f);

        batch.Clear();
        sparks.AppendGeometry(View(c.thinnest), batch);
        ASSERT_EQ(batch.vertices.size(), 4u);
        EXPECT_NEAR(glm::length(batch.vertices[1].position - batch.vertices[0].position),
                    c.sparkSize, 1e-5f);
        EXPECT_NEAR(glm::length(batch.vertices[3].position - batch.vertices[0].position),
                    c.sparkSize, 1e-5f);
        EXPECT_NEAR(batch.vertices[0].color.a, c.sparkAlpha, 1e-5f);
    }
}

}  // namespace
