/*
 * Compares this step's overlapping pairs with the last step's to find which began and which ended.
 */
#include "engine/physics/trigger_pairs.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

void TriggerPairs::Update(std::vector<ColliderPair> now, std::vector<ColliderPair>& enters,
                          std::vector<ColliderPair>& exits) {
    // set_difference needs both ranges sorted, and a pair reported twice would otherwise enter
    // twice.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    enters.clear();
    exits.clear();
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(enters));
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(),
                        std::back_inserter(exits));
    pairs_ = std::move(now);
}

void TriggerPairs::Drop(ColliderId id) {
    // Erasing keeps the rest in order, as the next Update needs.
    std::erase_if(pairs_, [&](const ColliderPair& p) { return p.a == id || p.b == id; });
}

}  // namespace engine
