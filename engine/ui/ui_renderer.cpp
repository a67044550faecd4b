/*
 * Owns the GL objects for drawing the interface: one program, one vertex buffer and its layout, a
 * white texture and a copy of the glyph atlas. Init has to succeed before Draw does anything. Draw
 * uploads the whole list at once, then issues one call per batch, changing only the texture in
 * between. The atlas is brought up to date when a batch asks for it.
 */
#include "engine/ui/ui_renderer.hpp"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/files.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/font.hpp"

namespace engine {
namespace {

// Returns 0 on failure, with the stage and the driver's log in the error text and the shader
// already deleted.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    const std::string full = std::string(gl::ShaderPrelude()) + source;
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

UiRenderer::~UiRenderer() {
    // GL names can only be deleted while the context lives; after that there is nothing left to
    // release them from.
    if (gl::ContextAlive()) {
        if (program_) glDeleteProgram(program_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (white_) glDeleteTextures(1, &white_);
        if (atlas_) glDeleteTextures(1, &atlas_);
    }
    // Comes after the deletions, which depend on the flag, and only clears it when this renderer
    // was the one that set it.
    if (ownsContextFlag_) gl::SetContextAlive(false);
}

bool UiRenderer::Init(const std::filesystem::path& folder) {
    // Remembers who raised the flag, so that a renderer created beside another owner does not
    // lower it.
    if (!gl::ContextAlive()) {
        gl::SetContextAlive(true);
        ownsContextFlag_ = true;
    }
    const auto vs = files::Read(folder / "ui_vertex.glsl");
    const auto fs = files::Read(folder / "ui_fragment.glsl");
    if (!vs || !fs) {
        error_ = "cannot read the interface shaders ui_vertex.glsl and ui_fragment.glsl in " + folder.string();
        return false;
    }
    const GLuint v = Compile(GL_VERTEX_SHADER, *vs, error_);
    if (!v) return false;
    const GLuint f = Compile(GL_FRAGMENT_SHADER, *fs, error_);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // The linked program no longer needs the shaders. GL keeps an attached shader until the
    // program lets go of it, so deleting them here is fine even if the link failed.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error_ = std::string("interface shader link: ") + log;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    matrixLocation_ = glGetUniformLocation(program_, "uMatrix");
    // Setting a uniform acts on the program in use, so this must come first. The sampler stays on
    // unit 0, the unit Draw activates.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // The vertex array records each attribute together with the buffer bound now, so Draw need not
    // describe the layout again. The indices must match the inputs of the vertex shader, and a
    // change to UiVertex has to be followed here.
    auto attrib = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(UiVertex, position));
    attrib(1, 2, offsetof(UiVertex, uv));
    attrib(2, 4, offsetof(UiVertex, color));
    attrib(3, 2, offsetof(UiVertex, local));
    attrib(4, 4, offsetof(UiVertex, shape));
    attrib(5, 1, offsetof(UiVertex, mode));
    attrib(6, 1, offsetof(UiVertex, softness));
    glBindVertexArray(0);

    // Stands in for batches without a texture: sampling white leaves the vertex colour unchanged
    // when multiplied, so one shader serves both.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

unsigned UiRenderer::AtlasTexture() {
    const GlyphAtlas& atlas = Font::Atlas();
    if (!atlas_) glGenTextures(1, &atlas_);
    // Uploads only when the atlas version has moved on, so repeated batches in a frame cost
    // nothing more.
    if (atlasVersion_ == atlas.Version()) return atlas_;
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows are one byte per pixel and tightly packed. With GL's default alignment of 4, a row of
    // 510 bytes would be read as 512 and the glyphs would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new height needs new storage; otherwise the pixels are replaced in place. The remembered
    // height starts at 0, so the first upload allocates.
    if (atlasHeight_ != atlas.Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        atlasHeight_ = atlas.Height();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.Width(), atlas.Height(), GL_RED, GL_UNSIGNED_BYTE, atlas.Pixels().data());
    }
    atlasVersion_ = atlas.Version();
    return atlas_;
}

void UiRenderer::Draw(const UiDrawList& list, const Mat4& matrix) {
    if (!program_ || list.Vertices().empty()) return;
    // Read before anything changes, so these switches can be put back at the end.
    const GLboolean hadDepth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean hadBlend = glIsEnabled(GL_BLEND);
    const GLboolean hadCull = glIsEnabled(GL_CULL_FACE);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target ends up with true coverage. Alpha 0.5 over an
    // empty target gives 0.5; using the source alpha as factor there would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program_);
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, glm::value_ptr(matrix));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto& vertices = list.Vertices();
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    if (bytes > capacity_) {
        // Doubling leaves room to grow: a list of 1500 bytes reserves 3000, and a later one of
        // 2500 fits without a new allocation.
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : list.Batches()) {
        GLuint texture = white_;
        // Fetched before the bind below, because an upload binds the atlas texture itself.
        if (b.source.atlas) texture = AtlasTexture();
        else if (b.source.texture) texture = b.source.texture->GlHandle();
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glBindVertexArray(0);

    glDepthMask(depthMask);
    if (hadDepth) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    if (!hadBlend) glDisable(GL_BLEND);
    if (hadCull) glEnable(GL_CULL_FACE);
}

}  // namespace engine
