// Shared materials and the copy a renderer makes on its first write.
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

TEST(Material, RenderersShareUntilOneWrites) {
    engine::Scene scene;
    auto shared = std::make_shared<Material>("Hull");
    shared->SetColor("_Color", Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto& a = scene.CreateObject("A").AddComponent<MeshRenderer>();
    auto& b = scene.CreateObject("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // Writing to the shared material changes both.
    shared->SetColor("_RimColor", Color{1, 0, 0, 1});
    EXPECT_EQ(b.SharedMaterial()->GetColor("_RimColor"), (Color{1, 0, 0, 1}));

    // Re-colouring one enemy leaves the other alone.
    a.GetMaterial().SetColor("_WhiteOut", Color{1, 0, 0, 0});
    EXPECT_TRUE(a.OwnsMaterial());
    EXPECT_NE(a.SharedMaterial(), shared);
    EXPECT_EQ(b.SharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor("_WhiteOut"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(a.SharedMaterial()->GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1.0f})) << "the copy keeps the values";

    // Later writes go to the same copy.
    Material* copy = &a.GetMaterial();
    a.GetMaterial().SetColor(Color{1, 1, 1, 0.5f});
    EXPECT_EQ(copy, &a.GetMaterial());
    EXPECT_TRUE(a.SharedMaterial()->Transparent());
    EXPECT_FALSE(shared->Transparent());

    // Giving the renderer a shared material again ends its ownership.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.OwnsMaterial());
}

TEST(Material, MissingPropertiesReadAsShaderDefaults) {
    Material m;
    EXPECT_EQ(m.color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(m.GetColor("_RimColor"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(m.GetFloat("_Intensity"), 0.0f);
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_FALSE(m.HasProperty("_RimColor"));
    m.SetColor("_RimColor", Color{0.5f});
    EXPECT_TRUE(m.HasProperty("_RimColor"));
}

TEST(Material, ARendererWithoutOneGetsItsOwnDefault) {
    engine::Scene scene;
    auto& a = scene.CreateObject("A").AddComponent<MeshRenderer>();
    auto& b = scene.CreateObject("B").AddComponent<MeshRenderer>();
    ASSERT_NE(a.SharedMaterial(), nullptr);
    a.GetMaterial().SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(b.SharedMaterial()->color(), (Color{1, 1, 1, 1}));
}

}  // namespace
