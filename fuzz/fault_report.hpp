#pragma once
// A fault the shared check finds is a crash to libFuzzer: it is printed and the process
// aborts, so the fuzzer keeps the input as an artifact.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace game::fuzz {

inline void AbortOnFaults(const char* target, const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    for (const std::string& fault : faults) std::fprintf(stderr, "%s: %s\n", target, fault.c_str());
    std::abort();
}

}  // namespace game::fuzz
