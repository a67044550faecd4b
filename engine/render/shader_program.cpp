/*
 * Builds a GL program from a vertex and a fragment source and sets its uniforms by name. Load
 * reads the two files and passes them to Build, which compiles both, links them and keeps the
 * program only if every step worked. Each Set goes through Location, which remembers what GL
 * answered until the program is released. The Set calls write to the program in use, so Use() has
 * to come first.
 */
#include "engine/render/shader_program.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/gl_context.hpp"

namespace engine {
namespace {

// Returns 0 and fills `error` on failure. The order of the parts matters: GLSL wants the version
// line first, and the defines must precede the source that tests them.
GLuint Compile(GLenum type, std::string_view defines, std::string_view source, std::string& error) {
    const std::string full = std::string(gl::ShaderPrelude()) + std::string(defines) + std::string(source);
    const GLuint shader = glCreateShader(type);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte is reserved, so the buffer is not empty even when the driver reports
        // no log.
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
    // Without a living context no GL call may be made, so the name is only forgotten. The
    // locations go too, as they belong to this one program.
    if (program_ && gl::ContextAlive()) glDeleteProgram(program_);
    program_ = 0;
    locations_.clear();
}

bool ShaderProgram::Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
                          std::string_view defines) {
    // The old program is dropped before compiling, so a failed build leaves Valid() false rather
    // than the previous shader in use.
    Release();
    name_ = std::move(name);
    error_.clear();
    const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexSource, error_);
    // After a failed vertex shader the fragment shader is not tried, which keeps the first message
    // in error_.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, error_) : 0;
    if (vs && fs) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) {
            program_ = program;
        } else {
            GLint length = 0;
            glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
            std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
            glGetProgramInfoLog(program, length, nullptr, log.data());
            error_ = "link: " + log;
            glDeleteProgram(program);
        }
    }
    // The shader objects are not needed after linking. GL only marks those still attached to a
    // living program and frees them together with it.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!program_) Log::Error("shader '", name_, "' failed: ", error_);
    return program_ != 0;
}

bool ShaderProgram::Load(const std::filesystem::path& folder, const std::string& vertexFile,
                         const std::string& fragmentFile, std::string_view defines) {
    std::string vs, fs;
    if (!ReadFile(folder / vertexFile, vs) || !ReadFile(folder / fragmentFile, fs)) {
        error_ = "cannot read " + (folder / vertexFile).string() + " or " + (folder / fragmentFile).string();
        Log::Error("shader '", vertexFile, "': ", error_);
        // A failed read ends like a failed build: any earlier program is gone and Valid() is
        // false.
        Release();
        return false;
    }
    // The name is for the log: "mesh.vert" and "mesh.frag" with "#define BLOOM\n" become
    // "mesh.vert+mesh.frag (#define BLOOM )", kept on one line by turning line breaks into spaces.
    std::string name = vertexFile + "+" + fragmentFile;
    if (!defines.empty()) {
        std::string variant(defines);
        std::replace(variant.begin(), variant.end(), '\n', ' ');
        name += " (" + variant + ")";
    }
    return Build(std::move(name), vs, fs, defines);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* uniform) const {
    if (!program_) return -1;
    const auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(program_, uniform);
    // A -1 is remembered as well, so a uniform the program lacks is looked up in GL only once.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* u, int v) const { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, float v) const { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, Vec2 v) const { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, Vec3 v) const { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, Vec4 v) const { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void ShaderProgram::Set(const char* u, const Mat4& v) const {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL expects.
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const Mat3& v) const {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine
