#pragma once
// A small line graph of the income samples, drawn with interface images: one thin bar
// turned to join each pair of neighbouring points. Incomes grow by orders of magnitude, so
// the height is the power of ten between the lowest and the highest sample (a flat line
// when they are equal); the two labels name the highest and the lowest.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IncomeGraph : public engine::Component {
public:
    // --- Set by the scene: the plot area and the labels.
    engine::Ref<engine::GameObject> plot;
    engine::Ref<engine::Text> topLabel, bottomLabel, emptyLabel;
    engine::Color lineColor{1.0f};
    static constexpr float kLineWidth = 2.5f;

    // Draws `samples`, oldest first; fewer than two show the empty label instead.
    void Show(const std::vector<MegaInt>& samples);

    // Where sample i of n lies in the plot, from (0, 0) at the lower left to the plot's size.
    static std::vector<engine::Vec2> Points(const std::vector<MegaInt>& samples, engine::Vec2 size);
    int SegmentsShown() const { return shown_; }

private:
    std::vector<engine::Ref<engine::Image>> segments_;
    int shown_ = 0;
};

}  // namespace game
