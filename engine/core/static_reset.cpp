/*
 * Appends reset callbacks to one list that is never emptied, so each run repeats them all in
 * registration order.
 */
#include "engine/core/static_reset.hpp"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first call, so static initialisers in other sources can register in any order.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool StaticReset::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StaticReset::RunAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
