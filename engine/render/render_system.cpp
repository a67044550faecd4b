#include "engine/render/render_system.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/billboard.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gen/texture_gen.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shader_program.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

constexpr GLenum kHdrFormat = GL_RGBA16F;

// A colour texture (and optionally a depth texture) with its framebuffer.
struct Target {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    int levels = 1;

    void Release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteTextures(1, &color);
        if (depth) glDeleteTextures(1, &depth);
        *this = {};
    }

    bool Make(int w, int h, bool withDepth, bool mipmapped, GLenum format = kHdrFormat) {
        Release();
        width = std::max(w, 1);
        height = std::max(h, 1);
        levels = 1;
        if (mipmapped)
            while ((width >> levels) > 0 && (height >> levels) > 0 && levels < 8) ++levels;
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        for (int l = 0; l < levels; ++l)
            glTexImage2D(GL_TEXTURE_2D, l, static_cast<GLint>(format), std::max(width >> l, 1),
                         std::max(height >> l, 1), 0, GL_RGBA,
                         format == kHdrFormat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        // Smaller levels are only made (and filtered from) when a pass asks for them.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (withDepth) {
            glGenTextures(1, &depth);
            glBindTexture(GL_TEXTURE_2D, depth);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0,
                         GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
};

// The multisampled image the world is drawn into before it is resolved.
struct MsaaTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int samples = 1;

    void Release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteRenderbuffers(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
        *this = {};
    }

    bool Make(int w, int h, int wanted) {
        Release();
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        samples = std::clamp(wanted, 1, std::max(1, static_cast<int>(maxSamples)));
        if (samples <= 1) return true;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kHdrFormat, w, h);
        // Drivers round an unsupported count up (Mesa's software renderer only has 4).
        GLint made = samples;
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &made);
        samples = std::max(1, static_cast<int>(made));
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!ok) {
            Log::Warning("multisampling x", samples, " is not available; drawing without it");
            Release();
        }
        return ok;
    }
};

struct DrawItem {
    Renderer* renderer;
    const Material* material;
    float distance;
    Mesh* mesh = nullptr;  // meshes: the one drawn (the renderer's, or its coarse copy)
    int firstIndex = 0;    // billboards: range in the frame's stream
    int indexCount = 0;
    int firstInstance = 0;  // meshes: range in the frame's instance stream
    int instanceCount = 0;
};

// What each copy of a mesh brings to the instanced draw (vertex locations 4 to 10).
struct MeshInstance {
    Mat4 model;
    Mat3 normalMatrix;
};

Vec2 TexelOf(const Target& t) {
    return Vec2{1.0f / static_cast<float>(t.width), 1.0f / static_cast<float>(t.height)};
}

bool DepthOfFieldOn(const PostProcessVolume* v) {
    return v && v->depthOfField && v->blurStrength > 0.0f;
}
bool AberrationOn(const PostProcessVolume* v) {
    return v && v->chromaticAberration > 0.0f;
}

// The composite and the finishing shaders are built once per combination of their
// optional effects; a variant's index has one bit per effect. A world image smaller than
// the window gets its effects at its own size, and a last pass with kScaled alone
// stretches it over the window.
enum CompositeFeature : unsigned { kDepthOfField = 1, kBloom = 2, kForFinish = 4 };
constexpr std::size_t kCompositeVariants = 8;
enum FinishFeature : unsigned { kEdgeSmoothing = 1, kAberration = 2, kScaled = 4 };
constexpr std::size_t kFinishVariants = 8;

bool FinishDrawn(unsigned features) {
    return features != 0 && (features == kScaled || (features & kScaled) == 0);
}

// Levels of the bloom chain at most: the combining pass has a sampler for each one below the first.
constexpr int kMaxBloomLevels = 8;
// Largest first bloom level (in pixels) that the smaller levels are summed onto in one pass.
constexpr int kCombineArea = 320 * 180;

std::string CompositeDefines(unsigned features) {
    std::string defines;
    if (features & kDepthOfField) defines += "#define DEPTH_OF_FIELD\n";
    if (features & kBloom) defines += "#define BLOOM\n";
    if (features & kForFinish) defines += "#define FOR_FINISH\n";
    return defines;
}

std::string FinishDefines(unsigned features) {
    std::string defines;
    if (features & kEdgeSmoothing) defines += "#define EDGE_SMOOTHING\n";
    if (features & kAberration) defines += "#define ABERRATION\n";
    if (features & kScaled) defines += "#define SCALED\n";
    return defines;
}

// A side of the world image for a side of the window: at least a pixel, at most the window's.
int ScaledSize(int windowSize, float scale) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(windowSize) * scale)), 1,
                      std::max(windowSize, 1));
}

const Mesh* MeshOf(const DrawItem& item) {
    return item.mesh;
}

// A model drawn smaller than this (in pixels, the height of the sphere round its bounds)
// is drawn from its mesh's coarse copy: software GL pays for every triangle it sets up,
// and a model a few dozen pixels high shows none of the detail those triangles carry.
constexpr float kCoarseBelowPixels = 48.0f;

// The mesh to draw for `r`: its own, or the coarse copy when it is small on screen.
Mesh* MeshToDraw(const MeshRenderer& r, const engine::Bounds& bounds, float distance,
                 float pixelsPerUnitAtOne) {
    Mesh* mesh = r.mesh.get();
    if (!mesh) return nullptr;
    const float radius = 0.5f * glm::length(bounds.size);
    if (distance <= radius) return mesh;
    if (2.0f * radius * pixelsPerUnitAtOne / distance >= kCoarseBelowPixels) return mesh;
    Mesh* coarse = mesh->Coarse();
    return coarse ? coarse : mesh;
}

}  // namespace

struct RenderSystem::Impl {
    Window& window;
    std::filesystem::path shaderFolder;
    ShaderProgram meshShader, billboardShader, prefilterShader, downShader, upShader;
    ShaderProgram combineShader;  // built for the number of levels it sums
    std::size_t combineLevels = 0;
    std::size_t combineInto =
        0;  // the bloom level the smaller ones are summed onto (the last: none)
    std::array<ShaderProgram, kCompositeVariants> compositeShaders;
    std::array<ShaderProgram, kFinishVariants> finishShaders;
    bool ready = false;
    bool warnedNoCamera = false;

    MsaaTarget msaa;
    Target scene;               // resolved HDR image with depth (mipmapped for depth of field)
    Target graded;              // 8-bit image for the finishing pass, made when first needed
    Target finished;            // a smaller image with its effects, before it is stretched
    std::vector<Target> bloom;  // halving chain
    // The window size, samples and quality level the targets were made for.
    int targetWidth = 0, targetHeight = 0, targetSamples = 0, targetQuality = -1;

    GLuint emptyVao = 0;
    GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
    GLuint instanceVbo = 0;
    std::vector<MeshInstance> instances;
    BillboardBatch batch;
    TexturePtr glow;
    RenderStats stats;
    EventToken qualityToken = 0;

    Impl(Window& w, std::filesystem::path folder) : window(w), shaderFolder(std::move(folder)) {}

    bool Init() {
        gl::SetContextAlive(true);
        ready = meshShader.Load(shaderFolder, "mesh.vert", "mesh.frag") &&
                billboardShader.Load(shaderFolder, "billboard.vert", "billboard.frag") &&
                prefilterShader.Load(shaderFolder, "fullscreen.vert", "bloom_prefilter.frag") &&
                downShader.Load(shaderFolder, "fullscreen.vert", "bloom_down.frag") &&
                upShader.Load(shaderFolder, "fullscreen.vert", "bloom_up.frag");
        for (unsigned features = 0; features < kCompositeVariants && ready; ++features)
            ready = compositeShaders[features].Load(shaderFolder, "fullscreen.vert",
                                                    "composite.frag", CompositeDefines(features));
        for (unsigned features = 0; features < kFinishVariants && ready; ++features)
            if (FinishDrawn(features))
                ready = finishShaders[features].Load(shaderFolder, "fullscreen.vert", "finish.frag",
                                                     FinishDefines(features));
        glGenVertexArrays(1, &emptyVao);
        glGenVertexArrays(1, &streamVao);
        glGenBuffers(1, &streamVbo);
        glGenBuffers(1, &streamIbo);
        glGenBuffers(1, &instanceVbo);
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
        const auto stride = static_cast<GLsizei>(sizeof(BillboardVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(BillboardVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
        glBindVertexArray(0);
        glow = gen::RadialGlow(64, 1.6f);
        qualityToken = QualitySettings::onChange.Subscribe([this](int) { targetQuality = -1; });
        RestoreState();
        if (!ready)
            Log::Error("the world cannot be drawn: its shaders did not build (looked in ",
                       shaderFolder.string(), "; --assets DIR points at the game's data folder)");
        return ready;
    }

    ~Impl() {
        QualitySettings::onChange.Unsubscribe(qualityToken);
        msaa.Release();
        scene.Release();
        graded.Release();
        finished.Release();
        for (Target& t : bloom) t.Release();
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &streamVao);
        glDeleteBuffers(1, &streamVbo);
        glDeleteBuffers(1, &streamIbo);
        glDeleteBuffers(1, &instanceVbo);
        glow.reset();
    }

    void EnsureTargets(int w, int h, bool antiAliasing) {
        const QualityLevel& q = QualitySettings::Current();
        const int samples = antiAliasing ? q.msaaSamples : 1;
        if (w == targetWidth && h == targetHeight && samples == targetSamples &&
            targetQuality == QualitySettings::GetQualityLevel())
            return;
        targetWidth = w;
        targetHeight = h;
        targetSamples = samples;
        targetQuality = QualitySettings::GetQualityLevel();
        const int iw = ScaledSize(w, q.renderScale), ih = ScaledSize(h, q.renderScale);
        if (!scene.Make(iw, ih, true, true))
            Log::Error("the HDR scene image could not be made (", iw, " x ", ih, ")");
        msaa.Make(iw, ih, samples);
        graded.Release();
        finished.Release();
        for (Target& t : bloom) t.Release();
        bloom.clear();
        int bw = iw / std::max(q.bloomDownscale, 1), bh = ih / std::max(q.bloomDownscale, 1);
        for (int i = 0; i < std::min(q.bloomLevels, kMaxBloomLevels) && bw >= 4 && bh >= 4; ++i) {
            bloom.emplace_back();
            bloom.back().Make(bw, bh, false, false);
            bw /= 2;
            bh /= 2;
        }
        // A small first level (at most a quarter of 1280 x 720) gets every smaller level
        // summed onto it at once. A larger one is reached the old way, one tent step per
        // level: summing many levels at its size would read more texels than the passes
        // it saves are worth.
        const bool small = !bloom.empty() && bloom[0].width * bloom[0].height <= kCombineArea;
        combineInto = small || bloom.empty() ? 0 : bloom.size() - 1;
        const std::size_t wanted = bloom.size() > 1 ? bloom.size() - 1 - combineInto : 0;
        if (wanted != combineLevels) {
            combineLevels = wanted;
            if (wanted > 0 &&
                !combineShader.Load(shaderFolder, "fullscreen.vert", "bloom_combine.frag",
                                    "#define LEVELS " + std::to_string(wanted) + "\n"))
                combineLevels = 0;
        }
    }

    static void RestoreState() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(0);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    void BindTexture(int unit, const TexturePtr& texture) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D,
                      texture ? texture->GlHandle() : Texture2D::White()->GlHandle());
    }

    void ApplyBlend(const Material& m, bool transparent) {
        if (!transparent) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            if (m.AdditiveBlend())
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
    }

    // Adds the renderer's matrices to the frame's instance stream.
    void AddInstance(const Renderer& r) {
        const Mat4& model = r.transform().LocalToWorldMatrix();
        instances.push_back({model, glm::transpose(glm::inverse(Mat3(model)))});
    }

    // Points the instance attributes of the bound vertex array at `first` in the stream.
    void BindInstances(int first) const {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
        const std::uintptr_t base = static_cast<std::uintptr_t>(first) * sizeof(MeshInstance);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribPointer(
                4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + c * sizeof(Vec4)));
            glVertexAttribDivisor(4 + c, 1);
        }
        for (GLuint c = 0; c < 3; ++c) {
            glEnableVertexAttribArray(8 + c);
            glVertexAttribPointer(
                8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + offsetof(MeshInstance, normalMatrix) +
                                        c * sizeof(Vec3)));
            glVertexAttribDivisor(8 + c, 1);
        }
    }

    void DrawMesh(const DrawItem& item, bool transparent) {
        if (!item.mesh || item.instanceCount == 0) return;
        const Material& m = *item.material;
        ApplyBlend(m, transparent);
        meshShader.Set("uColor", m.color());
        meshShader.Set("uRimColor", m.GetColor("_RimColor"));
        meshShader.Set("uWhiteOut", m.GetColor("_WhiteOut"));
        meshShader.Set("uEmission", m.GetColor("_EmissionColor"));
        meshShader.Set("uLit", m.shading == ShadingModel::Lit ? 1 : 0);
        meshShader.Set("uMainTexST", m.mainTextureScaleOffset);
        BindTexture(0, m.mainTexture());
        const int count = item.mesh->BindForDraw();
        if (count <= 0) return;
        BindInstances(item.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, item.instanceCount);
        ++stats.drawCalls;
        stats.meshes += item.instanceCount;
        if (item.mesh != static_cast<const MeshRenderer*>(item.renderer)->mesh.get())
            stats.coarseMeshes += item.instanceCount;
    }

    // Opaque items become one instanced draw per run of the same material and mesh; every
    // transparent mesh is drawn alone, in its sorted place. Fills the instance stream.
    std::vector<DrawItem> BatchMeshes(const std::vector<DrawItem>& opaque,
                                      std::vector<DrawItem>& transparent) {
        instances.clear();
        std::vector<DrawItem> batches;
        for (const DrawItem& item : opaque) {
            if (!MeshOf(item)) continue;
            if (!batches.empty() && batches.back().material == item.material &&
                MeshOf(batches.back()) == MeshOf(item)) {
                ++batches.back().instanceCount;
            } else {
                batches.push_back(item);
                batches.back().firstInstance = static_cast<int>(instances.size());
                batches.back().instanceCount = 1;
            }
            AddInstance(*item.renderer);
        }
        for (DrawItem& item : transparent) {
            if (item.indexCount > 0 || !MeshOf(item)) continue;
            item.firstInstance = static_cast<int>(instances.size());
            item.instanceCount = 1;
            AddInstance(*item.renderer);
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                     instances.empty() ? nullptr : instances.data(), GL_STREAM_DRAW);
        return batches;
    }

    void UseMeshShader(const Mat4& viewProjection, const Vec3& cameraPos) {
        meshShader.Use();
        meshShader.Set("uViewProjection", viewProjection);
        meshShader.Set("uMainTex", 0);
        meshShader.Set("uCameraPos", cameraPos);
        const Light* light = Light::Main();
        if (light) {
            meshShader.Set("uLightDir", light->Direction());
            meshShader.Set("uLightColor", Vec3(light->color) * light->intensity);
            meshShader.Set("uAmbient", Vec3(light->ambient));
        } else {
            meshShader.Set("uLightDir", Vec3{0.3f, -0.5f, 0.8f});
            meshShader.Set("uLightColor", Vec3{0.0f});
            meshShader.Set("uAmbient", Vec3{1.0f});
        }
    }

    void DrawBillboard(const DrawItem& item, const Mat4& viewProjection) {
        const Material& m = *item.material;
        ApplyBlend(m, true);
        glDisable(GL_CULL_FACE);
        billboardShader.Use();
        billboardShader.Set("uViewProjection", viewProjection);
        billboardShader.Set("uMainTex", 0);
        billboardShader.Set("uColor", m.color());
        billboardShader.Set("uEmission", m.GetColor("_EmissionColor"));
        const float boost = m.GetFloat("_Intensity");
        billboardShader.Set("uIntensity", boost > 0.0f ? boost : 1.0f);
        TexturePtr texture = m.mainTexture();
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer); sprite && sprite->sprite)
            texture = sprite->sprite;
        if (!texture && (dynamic_cast<ParticleSystem*>(item.renderer) ||
                         dynamic_cast<SpriteRenderer*>(item.renderer)))
            texture = glow;
        BindTexture(0, texture);
        glBindVertexArray(streamVao);
        glDrawElements(GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) *
                                               sizeof(std::uint32_t)));
        ++stats.drawCalls;
    }

    // Draws into the world image of `w` x `h` pixels. `needDepth`: the screen effects read
    // the depth of the image (depth of field). `scaled`: the image is smaller than the window.
    void DrawWorld(Scene& sceneRef, Camera& camera, int w, int h, bool needDepth, bool scaled) {
        const Mat4 viewProjection = camera.ViewProjectionMatrix();
        const Transform& ct = camera.transform();
        const Vec3 cameraPos = ct.Position();
        const Vec3 forward = ct.Forward();
        // Pixels (of the image) per world unit one unit in front of the camera.
        const float pixelsPerUnitAtOne =
            static_cast<float>(h) / (2.0f * std::tan(camera.fieldOfView * 0.5f * kDeg2Rad));
        const ViewInfo view{cameraPos, forward, ct.Up(), ct.Right(),
                            scaled ? 1.0f / pixelsPerUnitAtOne : 0.0f};

        std::vector<DrawItem> opaque, transparent;
        batch.Clear();
        for (Renderer* r : Renderer::All()) {
            if (&r->scene() != &sceneRef || !r->visible || !r->IsActiveAndEnabled()) continue;
            const Material* m = r->SharedMaterial().get();
            const engine::Bounds bounds = r->Bounds();
            const float distance = glm::dot(bounds.center - cameraPos, forward);
            if (auto* billboard = dynamic_cast<BillboardRenderer*>(r)) {
                const auto first = batch.indices.size();
                billboard->AppendGeometry(view, batch);
                const auto count = batch.indices.size() - first;
                if (count == 0) continue;
                if (auto* ps = dynamic_cast<ParticleSystem*>(r))
                    stats.particles += ps->ParticleCount();
                ++stats.billboards;
                transparent.push_back(
                    {r, m, distance, nullptr, static_cast<int>(first), static_cast<int>(count)});
            } else if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(r)) {
                DrawItem item{r, m, distance,
                              MeshToDraw(*meshRenderer, bounds, distance, pixelsPerUnitAtOne)};
                (m->Transparent() ? transparent : opaque).push_back(item);
            }
        }

        const GLuint drawFbo = msaa.fbo ? msaa.fbo : scene.fbo;
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
        glViewport(0, 0, w, h);
        const Color clear = App::Current() ? App::Current()->clearColor : Color{0, 0, 0, 1};
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(
            GL_CW);  // the world frame is left-handed: outward faces wind clockwise on screen

        // Opaque: grouped by material and mesh, nearest first within a group.
        std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.material != b.material) return a.material < b.material;
            if (MeshOf(a) != MeshOf(b)) return MeshOf(a) < MeshOf(b);
            return a.distance < b.distance;
        });

        // Transparent: by queue and sorting order, then farthest first.
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) {
                             if (a.material->renderQueue != b.material->renderQueue)
                                 return a.material->renderQueue < b.material->renderQueue;
                             if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                                 return a.renderer->sortingOrder < b.renderer->sortingOrder;
                             return a.distance > b.distance;
                         });
        const std::vector<DrawItem> opaqueBatches = BatchMeshes(opaque, transparent);
        UseMeshShader(viewProjection, cameraPos);
        for (const DrawItem& item : opaqueBatches) DrawMesh(item, false);

        if (!batch.vertices.empty()) {
            glBindVertexArray(streamVao);
            glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BillboardVertex)),
                         batch.vertices.data(), GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                         batch.indices.data(), GL_STREAM_DRAW);
        }
        bool meshShaderBound = true;
        for (const DrawItem& item : transparent) {
            if (item.indexCount > 0) {
                DrawBillboard(item, viewProjection);
                meshShaderBound = false;
            } else {
                if (!meshShaderBound) UseMeshShader(viewProjection, cameraPos);
                meshShaderBound = true;
                DrawMesh(item, true);
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);

        if (msaa.fbo) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.fbo);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            if (needDepth)
                glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
    }

    // `texel` is the source's texel size times how far apart the shader's taps should be.
    void FullscreenPass(ShaderProgram& program, const Target& into, GLuint source, Vec2 texel) {
        glBindFramebuffer(GL_FRAMEBUFFER, into.fbo);
        glViewport(0, 0, into.width, into.height);
        program.Use();
        program.Set("uSource", 0);
        program.Set("uTexel", texel);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    bool BloomOn(const PostProcessVolume* volume) const {
        return volume && volume->bloomIntensity > 0.0f && !bloom.empty() &&
               (bloom.size() == 1 || combineLevels == bloom.size() - 1 - combineInto);
    }

    // Adds the glow of every level below `combineInto` onto it, then carries the sum up
    // to the first level a tent step at a time. Expects additive blending on.
    void CombineBloom() {
        if (combineLevels > 0) SumLevels();
        for (std::size_t i = combineInto; i > 0; --i)
            FullscreenPass(upShader, bloom[i - 1], bloom[i].color, TexelOf(bloom[i]));
    }

    void SumLevels() {
        const Target& into = bloom[combineInto];
        glBindFramebuffer(GL_FRAMEBUFFER, into.fbo);
        glViewport(0, 0, into.width, into.height);
        combineShader.Use();
        for (std::size_t i = 1; i <= combineLevels; ++i) {
            const std::string n = std::to_string(i);
            const Target& level = bloom[combineInto + i];
            combineShader.Set(("uLevel" + n).c_str(), static_cast<int>(i - 1));
            combineShader.Set(("uTexel" + n).c_str(), TexelOf(level));
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i - 1));
            glBindTexture(GL_TEXTURE_2D, level.color);
        }
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        for (std::size_t i = combineLevels; i > 0; --i) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i - 1));
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }

    // Returns the bloom image, or 0 when bloom is off.
    GLuint Bloom(const PostProcessVolume* volume) {
        if (!BloomOn(volume)) return 0;
        glBindVertexArray(emptyVao);
        glDisable(GL_BLEND);
        prefilterShader.Use();
        prefilterShader.Set("uThreshold", std::max(volume->bloomThreshold, 0.0f));
        // The four prefilter taps spread so that together they cover every scene pixel under
        // a bloom pixel (a bright spark must not flicker in and out between frames).
        const float spread = std::max(
            1.0f, static_cast<float>(scene.width) / static_cast<float>(bloom[0].width) * 0.5f);
        FullscreenPass(prefilterShader, bloom[0], scene.color, TexelOf(scene) * spread);
        for (std::size_t i = 1; i < bloom.size(); ++i)
            FullscreenPass(downShader, bloom[i], bloom[i - 1].color, TexelOf(bloom[i - 1]));
        if (bloom.size() > 1) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            CombineBloom();
            glDisable(GL_BLEND);
        }
        return bloom[0].color;
    }

    // Which effects of the finishing pass this frame needs (none: the composite writes the
    // final image itself).
    unsigned FinishFeatures(const PostProcessVolume* volume) const {
        return (stats.edgeSmoothing ? kEdgeSmoothing : 0u) |
               (AberrationOn(volume) ? kAberration : 0u);
    }

    // Grades the HDR image into `into` (the window's framebuffer, or the 8-bit image the
    // finishing pass reads), pixel for pixel.
    void Composite(const Camera& camera, const PostProcessVolume* volume, GLuint bloomTexture,
                   GLuint into, bool forFinish, int w, int h) {
        const bool dof = DepthOfFieldOn(volume);
        const unsigned features = (dof ? kDepthOfField : 0u) | (bloomTexture ? kBloom : 0u) |
                                  (forFinish ? kForFinish : 0u);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scene.color);
        // Depth of field blurs by reading smaller levels of the image; without it only the
        // full-size level is made, and read unfiltered.
        if (dof) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        glViewport(0, 0, w, h);
        glDisable(GL_BLEND);
        glBindVertexArray(emptyVao);
        const ShaderProgram& composite = compositeShaders[features];
        composite.Use();
        composite.Set("uScene", 0);
        composite.Set("uDepth", 1);
        composite.Set("uBloom", 2);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, scene.depth);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, bloomTexture);
        if (volume) {
            composite.Set("uBloomIntensity", volume->bloomIntensity);
            composite.Set("uFocusDistance", volume->focusDistance);
            composite.Set("uBlurStrength", volume->blurStrength);
        }
        composite.Set("uMaxLod", static_cast<float>(std::min(scene.levels - 1, 5)));
        composite.Set("uClip", Vec2{camera.nearClipPlane, camera.farClipPlane});
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        if (dof) {
            glActiveTexture(GL_TEXTURE0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
    }

    // Edge smoothing and aberration, or the stretch, from `source` into `into`, of `w` x
    // `h` pixels.
    void Finish(const PostProcessVolume* volume, unsigned features, GLuint source, GLuint into,
                int w, int h) {
        glBindFramebuffer(GL_FRAMEBUFFER, into);
        glViewport(0, 0, w, h);
        const ShaderProgram& finish = finishShaders[features];
        finish.Use();
        finish.Set("uImage", 0);
        finish.Set("uAberration", volume ? std::min(volume->chromaticAberration, 1.0f) : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    void Render(Scene& sceneRef) {
        stats = {};
        if (!ready) return;
        Camera* camera = Camera::Main();
        if (!camera) {
            if (!warnedNoCamera) Log::Warning("no camera in the scene; nothing drawn");
            warnedNoCamera = true;
            return;
        }
        warnedNoCamera = false;
        const int w = window.PixelWidth(), h = window.PixelHeight();
        if (w < 1 || h < 1) return;
        EnsureTargets(w, h, camera->antiAliasing);
        // The world is drawn at the quality level's scale; the last pass stretches it over
        // the window, which the interface then draws on at full size.
        const int iw = scene.width, ih = scene.height;
        const bool scaled = iw != w || ih != h;
        stats.imageWidth = iw;
        stats.imageHeight = ih;
        stats.samples = msaa.fbo ? msaa.samples : 1;
        stats.edgeSmoothing =
            camera->antiAliasing && stats.samples == 1 && QualitySettings::Current().edgeSmoothing;
        const PostProcessVolume* volume = PostProcessVolume::Active();
        DrawWorld(sceneRef, *camera, iw, ih, DepthOfFieldOn(volume), scaled);
        const GLuint bloomTexture = Bloom(volume);
        const unsigned effects = FinishFeatures(volume);
        // A smaller image gets its effects at its own size, where its edges' stair steps
        // are and where they cost a fraction of the window's pixels; then it is stretched.
        const bool graded8 = effects != 0 || scaled;
        if (graded8 && (graded.width != iw || graded.height != ih))
            graded.Make(iw, ih, false, false, GL_RGBA8);
        Composite(*camera, volume, bloomTexture, graded8 ? graded.fbo : 0, graded8, iw, ih);
        GLuint image = graded.color;
        if (effects != 0 && scaled) {
            if (finished.width != iw || finished.height != ih)
                finished.Make(iw, ih, false, false, GL_RGBA8);
            Finish(volume, effects, graded.color, finished.fbo, iw, ih);
            image = finished.color;
        } else if (effects != 0) {
            Finish(volume, effects, graded.color, 0, w, h);
        }
        if (scaled) Finish(volume, kScaled, image, 0, w, h);
        RestoreState();
    }
};

RenderSystem::RenderSystem(Window& window, std::filesystem::path shaderFolder)
    : impl_(std::make_unique<Impl>(window, std::move(shaderFolder))) {
    impl_->Init();
    Screen::ObserveWindow();
}

RenderSystem::~RenderSystem() {
    impl_.reset();
    gl::SetContextAlive(false);
}

bool RenderSystem::Ready() const {
    return impl_->ready;
}
const RenderStats& RenderSystem::LastStats() const {
    return impl_->stats;
}

void RenderSystem::BeginFrame(Scene&) {
    Screen::ObserveWindow();
}

void RenderSystem::Render(Scene& scene) {
    impl_->Render(scene);
}

bool RenderSystem::PaintsWholeWindow() const {
    return impl_->ready && Camera::Main() && impl_->window.PixelWidth() > 0 &&
           impl_->window.PixelHeight() > 0;
}

NullRenderSystem::NullRenderSystem(int width, int height) {
    Screen::Observe(width, height);
}

bool AddRenderer(App& app) {
    if (app.Headless() || !app.window()) {
        app.AddSubsystem<NullRenderSystem>(app.options().width, app.options().height);
        return true;
    }
    return app.AddSubsystem<RenderSystem>(*app.window(), app.AssetsFolder() / "shaders").Ready();
}

}  // namespace engine
