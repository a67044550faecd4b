/*
 * Keeps a list of one-shot callbacks, each with its own token, and runs them as a batch.
 */
#include "game/progression/end_action_list.hpp"

#include <algorithm>
#include <utility>

namespace game {

EndActionList::Token EndActionList::Add(std::function<void()> action) {
    actions_.push_back(Entry{++lastToken_, std::move(action)});
    return lastToken_;
}

void EndActionList::Remove(Token token) {
    const auto matches = [token](const Entry& e) { return e.token == token; };
    std::erase_if(actions_, matches);
    // Removed from the batch being run: it is skipped.
    for (Entry& e : running_)
        if (matches(e)) e.action = nullptr;
}

void EndActionList::RunAndClear() {
    running_ = std::exchange(actions_, {});
    // The action is moved out before the call, so removing its own token while it runs cannot
    // destroy the function being executed.
    for (std::size_t i = 0; i < running_.size(); ++i)
        if (auto action = std::move(running_[i].action)) action();
    running_.clear();
}

void EndActionList::Clear() {
    actions_.clear();
    for (Entry& e : running_) e.action = nullptr;
}

}  // namespace game
