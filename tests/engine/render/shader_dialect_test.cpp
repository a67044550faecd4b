// Every shader of the world renderer, in every variant the renderer builds, and the
// interface's kept image must compile both as GLSL 3.30 core (desktop) and as GLSL ES 3.00
// (phones, WebGL2), so that a port needs no shader rewrite. Checked with the reference compiler,
// without a GL context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/gl_context.hpp"

namespace {

namespace fs = std::filesystem;

struct ShaderVariant {
    std::string file;
    std::string stage;  // the compiler's name for it: vert or frag
    std::string defines;
};

std::vector<ShaderVariant> RendererShaders() {
    std::vector<ShaderVariant> v{{"mesh.vert", "vert", ""},
                                 {"mesh.frag", "frag", ""},
                                 {"billboard.vert", "vert", ""},
                                 {"billboard.frag", "frag", ""},
                                 {"fullscreen.vert", "vert", ""},
                                 {"bloom_prefilter.frag", "frag", ""},
                                 {"bloom_down.frag", "frag", ""},
                                 {"bloom_up.frag", "frag", ""},
                                 // The interface's kept image.
                                 {"ui_image.vert", "vert", ""},
                                 {"ui_image.frag", "frag", ""}};
    // The composite and the finishing pass are built with each combination of their
    // optional effects.
    auto everyCombination = [&v](const char* file, const std::vector<const char*>& effects) {
        for (unsigned mask = 0; mask < (1u << effects.size()); ++mask) {
            std::string defines;
            for (unsigned bit = 0; bit < effects.size(); ++bit)
                if (mask & (1u << bit)) defines += std::string("#define ") + effects[bit] + "\n";
            v.push_back({file, "frag", defines});
        }
    };
    everyCombination("composite.frag", {"DEPTH_OF_FIELD", "BLOOM", "FOR_FINISH"});
    everyCombination("finish.frag", {"EDGE_SMOOTHING", "ABERRATION", "SCALED"});
    for (int levels = 1; levels <= 7; ++levels)
        v.push_back(
            {"bloom_combine.frag", "frag", "#define LEVELS " + std::to_string(levels) + "\n"});
    return v;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShaderDialects, EveryRendererShaderCompilesAsDesktopAndAsEsGlsl) {
    if (std::system("command -v glslangValidator >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "glslangValidator is not installed (Debian: glslang-tools)";
    const fs::path folder = fs::path(HALCYRA_ASSETS_DIR) / "shaders";
    const fs::path scratch =
        fs::temp_directory_path() / ("halcyra-glsl-" + std::to_string(std::random_device{}()));
    fs::create_directories(scratch);
    struct Dialect {
        const char* name;
        const char* prelude;
    };
    const Dialect dialects[] = {{"GLSL 3.30 core", engine::gl::DesktopShaderPrelude()},
                                {"GLSL ES 3.00", engine::gl::EsShaderPrelude()}};
    for (const ShaderVariant& s : RendererShaders()) {
        const std::string source = ReadAll(folder / s.file);
        ASSERT_FALSE(source.empty()) << s.file;
        for (const Dialect& d : dialects) {
            SCOPED_TRACE(s.file + " " + d.name + (s.defines.empty() ? "" : " with " + s.defines));
            const fs::path input = scratch / ("shader." + s.stage);
            const fs::path output = scratch / "compiler.txt";
            std::ofstream(input, std::ios::binary) << d.prelude << s.defines << source;
            const std::string command = "glslangValidator -S " + s.stage + " '" + input.string() +
                                        "' > '" + output.string() + "' 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(output);
        }
    }
    fs::remove_all(scratch);
}

}  // namespace
