#pragma once
// A linked GL shader program built from GLSL that carries no version line: the right
// one for desktop GL or GL ES is put in front (gl::ShaderPrelude), followed by the
// caller's `defines` (lines such as "#define BLOOM\n") that pick the variant of a shader
// with optional parts. Compile and link errors are logged with the program's name and
// kept in Error(). Needs a GL context.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.hpp"

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines = {});
    // Reads `vertexFile` and `fragmentFile` from `folder` (e.g. "mesh.vert", "mesh.frag").
    bool Load(const std::filesystem::path& folder, const std::string& vertexFile, const std::string& fragmentFile,
              std::string_view defines = {});

    bool Valid() const { return program_ != 0; }
    const std::string& Error() const { return error_; }
    unsigned Handle() const { return program_; }
    void Use() const;

    // -1 for uniforms the program does not have (setting those does nothing).
    int Location(const char* uniform) const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, const Mat3& value) const;

private:
    void Release();
    unsigned program_ = 0;
    std::string name_;
    std::string error_;
    mutable std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
