#pragma once
// The fuzzers' corpora, tests/corpus/<name>/: valid and damaged inputs, and every input a
// fuzzer ever broke something with. The ordinary test run replays each file as a test of its
// own, so a crash once found stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

inline std::filesystem::path CorpusFolder(std::string_view name) {
    return std::filesystem::path(HALCYRA_SOURCE_DIR) / "tests" / "corpus" / name;
}

// Every file of the corpus, in name order (empty when the folder is missing, which the
// replay test reports).
inline std::vector<std::filesystem::path> CorpusFiles(std::string_view name) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder(name), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string ReadCorpusFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A test name from a file name: letters and digits kept, anything else an underscore.
inline std::string CorpusTestName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace game::testing
