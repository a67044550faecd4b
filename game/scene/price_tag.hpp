#pragma once
// Keeps a buy button's price label telling the truth at a glance: in its own colour while a
// press would be paid, in red while it would be refused, and (for purchases with levels)
// with the count and total that the held buy modifiers would buy. The shop says what its
// offer is through `quote`; the label is written again only when the money, the settlers,
// the modifiers or the shop's own text changed, not every frame.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"
#include "game/shops/bulk_buy.hpp"

namespace engine {
class Text;
}

namespace game {

class PriceTag : public engine::Component {
public:
    using Quote = std::function<std::optional<PriceQuote>(BuyMode)>;

    engine::Ref<engine::Text> price;
    // Nothing while the shop has nothing on offer (the label keeps the shop's prompt).
    Quote quote;
    // Levelled purchases follow the held modifiers; one-off ones always quote one.
    bool followsModifiers = false;
    engine::Color normalColor{1.0f};
    engine::Color shortColor{1.0f};

    // Puts a tag on `label`'s object, remembering its colour as the affordable one.
    static PriceTag& Attach(engine::Text& label, Quote quote, bool followsModifiers);
    // The red of a refused price: the theme's danger colour, or a deep red for a label drawn
    // dark (the ink on a primary button's accent), where the light red would not read.
    static engine::Color ShortColorFor(engine::Color normal);

    // Re-reads the offer now.
    void Refresh();
    void Update() override;

private:
    BuyMode mode_ = BuyMode::one;
    MegaInt money_, settlers_;
    std::string written_;
    bool fresh_ = false;
};

}  // namespace game
