#include "engine/render/quality.hpp"

#include "engine/core/log.hpp"

namespace engine {

const std::vector<QualityLevel>& QualitySettings::Levels() {
    static const std::vector<QualityLevel> levels{
        {"Low", 1, false, 4, 3, 600},
        {"Medium", 1, true, 4, 4, 1500},
        {"High", 1, true, 4, 4, 4000},
        {"Ultra", 4, false, 2, 6, 8000},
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
