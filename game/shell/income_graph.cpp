/*
 * Turns a list of incomes into points on a logarithmic scale and lays one image bar between each
 * pair of neighbours. Show asks Points for the positions, then reuses the bars in `segments_`,
 * adding more only when a longer list needs them. `shown_` counts the bars placed by the latest
 * call, and the bars beyond it are hidden.
 */
#include "game/shell/income_graph.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/number_text.hpp"

namespace game {

namespace {

// The power of ten of a positive amount; nothing earned sits at the bottom.
double Log10(MegaInt m) {
    // The negated test also sends NaN here, so no logarithm is taken of zero, a negative value or
    // NaN.
    if (!(m.val > 0.0f)) return -1.0;
    // The amount is val times ten to the power, so the logarithm is a sum: val 1000 with power 6
    // gives 3 + 6 = 9.
    return std::log10(static_cast<double>(m.val)) + m.power;
}

}  // namespace

std::vector<engine::Vec2> IncomeGraph::Points(const std::vector<MegaInt>& samples,
                                              engine::Vec2 size) {
    std::vector<engine::Vec2> points;
    if (samples.empty()) return points;
    std::vector<double> logs;
    for (const MegaInt m : samples) logs.push_back(Log10(m));
    const auto [lo, hi] = std::minmax_element(logs.begin(), logs.end());
    const double span = *hi - *lo;
    // The number of gaps between samples, held to at least 1 so that a single sample lands at x =
    // 0 instead of dividing by zero.
    const float last = static_cast<float>(std::max<std::size_t>(1, samples.size() - 1));
    for (std::size_t i = 0; i < logs.size(); ++i) {
        // Logs of 2, 3 and 4 in a plot 200 by 100 give (0, 0), (100, 50) and (200, 100). Equal
        // samples have no span to divide by and sit at half height.
        const float y = span > 0.0 ? static_cast<float>((logs[i] - *lo) / span) : 0.5f;
        points.push_back({size.x * static_cast<float>(i) / last, size.y * y});
    }
    return points;
}

void IncomeGraph::Show(const std::vector<MegaInt>& samples) {
    const bool drawn = samples.size() >= 2;
    if (engine::Text* t = emptyLabel.Get()) t->gameObject().SetActive(!drawn);
    for (engine::Text* t : {topLabel.Get(), bottomLabel.Get()})
        if (t) t->gameObject().SetActive(drawn);
    shown_ = 0;
    engine::GameObject* area = plot.Get();
    if (drawn && area) {
        const auto* rect = area->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect ? rect->Rect() : engine::Rect{};
        const std::vector<engine::Vec2> points = Points(samples, {r.width, r.height});
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Each pass leaves more than i entries, so one new bar at a time is always enough to
            // make segments_[i] valid.
            if (segments_.size() <= i)
                segments_.emplace_back(
                    &engine::UiFactory::CreateImage(*area, "Segment" + std::to_string(i),
                                                    engine::ImageShape::Rectangle, lineColor));
            engine::Image* segment = segments_[i].Get();
            if (!segment) continue;
            const engine::Vec2 a = points[i], b = points[i + 1];
            const engine::Vec2 d = b - a;
            engine::GameObject& o = segment->gameObject();
            o.SetActive(true);
            // The bar is centred on the midpoint and made one line width longer than the distance,
            // so neighbouring bars overlap at their shared point and leave no notch. A step of
            // (30, 40) is 50 long and gives a bar of 52.5.
            engine::UiFactory::Place(o, engine::Vec2{0.0f}, engine::Vec2{0.5f}, (a + b) * 0.5f,
                                     engine::Vec2{glm::length(d) + kLineWidth, kLineWidth});
            // The angle is in radians, as glm::angleAxis takes it; a step of (10, 10) turns the
            // bar by an eighth of a circle.
            o.transform().SetLocalRotation(
                glm::angleAxis(std::atan2(d.y, d.x), engine::Vec3{0.0f, 0.0f, 1.0f}));
            ++shown_;
        }
        // Taken from the samples and not from the logarithms, because the labels print the amounts
        // themselves.
        const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
        if (engine::Text* t = topLabel.Get()) t->text = "$" + RateText(*hi) + "/s";
        if (engine::Text* t = bottomLabel.Get()) t->text = "$" + RateText(*lo) + "/s";
    }
    // Bars left from a longer graph are kept for reuse. With fewer than two samples, or no plot,
    // shown_ is 0 and this hides them all.
    for (std::size_t i = static_cast<std::size_t>(shown_); i < segments_.size(); ++i)
        if (engine::Image* s = segments_[i].Get()) s->gameObject().SetActive(false);
}

}  // namespace game
