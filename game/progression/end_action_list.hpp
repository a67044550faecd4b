#pragma once
// One-shot actions for the next close of the dialogue box (the planet coming back after
// its death speech, a menu opening after advice). They belong to whichever speech closes
// next, not to the one that was showing when they were added.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class EndActionList {
public:
    using Token = std::uint64_t;

    Token Add(std::function<void()> action);
    // Forgets an action that has not run yet; a token that already ran does nothing.
    void Remove(Token token);
    // Runs the actions added so far in the order they were added, then forgets them. One
    // added while they run is kept for the next close instead of being dropped with them.
    void RunAndClear();
    void Clear();
    std::size_t Count() const { return actions_.size(); }

private:
    struct Entry {
        Token token;
        std::function<void()> action;
    };
    std::vector<Entry> actions_;
    std::vector<Entry> running_;
    Token lastToken_ = 0;  // never reused, so a stale token cannot hit a newer action
};

}  // namespace game
