#pragma once
// The set of overlapping collider pairs from one step to the next. Ids carry a generation,
// so a pair of a collider that left can never be mistaken for one of its slot's next owner.
#include <cstdint>
#include <vector>

namespace engine {

struct ColliderId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::uint64_t Key() const { return (std::uint64_t{slot} << 32) | generation; }
    friend bool operator==(ColliderId a, ColliderId b) { return a.Key() == b.Key(); }
};

// a.Key() < b.Key()
struct ColliderPair {
    ColliderId a;
    ColliderId b;

    static ColliderPair Of(ColliderId x, ColliderId y) {
        return x.Key() < y.Key() ? ColliderPair{x, y} : ColliderPair{y, x};
    }
    friend bool operator==(const ColliderPair& p, const ColliderPair& q) {
        return p.a == q.a && p.b == q.b;
    }
    friend bool operator<(const ColliderPair& p, const ColliderPair& q) {
        return p.a.Key() != q.a.Key() ? p.a.Key() < q.a.Key() : p.b.Key() < q.b.Key();
    }
};

class TriggerPairs {
public:
    // Replaces the set with `now` (any order, duplicates allowed) and returns what changed:
    // pairs only in the new set enter, pairs only in the old one exit; both sorted.
    void Update(std::vector<ColliderPair> now, std::vector<ColliderPair>& enters,
                std::vector<ColliderPair>& exits);
    // Forgets every pair of a collider that left, so it gets no exit.
    void Drop(ColliderId id);
    const std::vector<ColliderPair>& Current() const { return pairs_; }

private:
    std::vector<ColliderPair> pairs_;  // sorted, unique
};

}  // namespace engine
