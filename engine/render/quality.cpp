#include "engine/render/quality.hpp"

#include "engine/core/log.hpp"

namespace engine {

const std::vector<QualityLevel>& QualitySettings::Levels() {
    static const std::vector<QualityLevel> levels{
        // The bloom chain of the smaller images starts at a quarter of the window, as at High.
        {"Low", 0.5f, 1, false, 2, 3, 600},
        {"Medium", 0.75f, 1, true, 3, 4, 1500},
        {"High", 1.0f, 1, true, 4, 4, 4000},
        {"Ultra", 1.0f, 4, false, 2, 6, 8000},
    };
    return levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const auto& l : Levels()) names.push_back(l.name);
    return names;
}

void QualitySettings::SetQualityLevel(int index) {
    const int last = static_cast<int>(Levels().size()) - 1;
    if (index < 0 || index > last) {
        Log::Warning("quality level ", index, " does not exist; using ", index < 0 ? 0 : last);
        index = index < 0 ? 0 : last;
    }
    if (index == level_) return;
    level_ = index;
    onChange.Invoke(index);
}

}  // namespace engine
