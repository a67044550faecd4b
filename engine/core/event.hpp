#pragma once
// An ordered list of subscribers, called in the order they subscribed. Subscribing or
// unsubscribing from inside a handler is safe: a handler added during a call is first
// called on the next one, a handler removed during a call is not called again.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        const EventToken token = ++lastToken_;
        slots_.push_back(Slot{token, std::move(handler), true});
        return token;
    }

    void Unsubscribe(EventToken token) {
        for (auto& slot : slots_)
            if (slot.token == token && slot.live) {
                slot.live = false;
                ++dead_;
            }
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        // A deque keeps its elements in place when handlers add to it mid-call.
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (slots_[i].live) slots_[i].handler(args...);
        --depth_;
        Compact();
    }

    void Clear() {
        for (auto& slot : slots_) slot.live = false;
        dead_ = slots_.size();
        Compact();
    }

    std::size_t Count() const { return slots_.size() - dead_; }

private:
    struct Slot {
        EventToken token;
        Handler handler;
        bool live;
    };

    void Compact() {
        if (depth_ > 0 || dead_ == 0) return;
        std::erase_if(slots_, [](const Slot& s) { return !s.live; });
        dead_ = 0;
    }

    std::deque<Slot> slots_;
    EventToken lastToken_ = 0;
    std::size_t dead_ = 0;
    int depth_ = 0;
};

}  // namespace engine
