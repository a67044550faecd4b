#pragma once
// How many levels a press of a buy button asks for. Held on the keyboard: Shift ×5, Ctrl
// ×25, both together "max" (as many as the money allows). On a game pad the two triggers
// stand for Shift and Ctrl, as nothing else reads them. Read at the moment of the press
// and by the price labels, so the label always shows what a press would buy.
#include <string>

namespace game {

enum class BuyMode { one, five, twentyFive, max };

// What a mode asks for: a count, or as many as can be paid (`max`, with `count` the most
// ever bought in one press, so a free price cannot loop without end).
struct BuyOrder {
    int count = 1;
    bool max = false;
};

namespace buy_modifiers {

inline constexpr int kMaxCount = 1000;

BuyMode FromHeld(bool shift, bool ctrl);
// The mode of the keys and pad triggers held now.
BuyMode Current();
BuyOrder OrderOf(BuyMode mode);
// What a price label puts before the price for `count` levels in `mode`: nothing for
// one, "×5 · ", "×25 · " (or fewer, where the cap is nearer), "max ×N · ".
std::string CountPrefix(BuyMode mode, int count);

}  // namespace buy_modifiers

}  // namespace game
