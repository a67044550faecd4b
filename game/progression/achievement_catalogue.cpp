/*
 * Builds the list of achievement titles, descriptions and icons from a JSON file. The list starts
 * full of placeholders, and each valid entry replaces the one at its index, so callers get
 * kAchievementCount entries even when the file is missing or broken. Problems with a named file
 * are logged rather than returned.
 */
#include "game/progression/achievement_catalogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"
#include "engine/core/json_limits.hpp"
#include "engine/core/log.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/achi_man.hpp"

namespace game {

namespace {

using Json = nlohmann::json;

// A missing key and a value of another type both come back as an empty string, which Parse treats
// as absent for the fields it requires.
std::string Text(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count; 3.0 or "3" yields the fallback.
int Int(const Json& o, const char* key, int fallback) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// On false `out` may already be partly filled, so the caller must discard it.
bool Parse(const Json& e, AchievementInfo& out) {
    if (!e.is_object()) return false;
    out.title = Text(e, "title");
    out.description = Text(e, "description");
    const auto icon = e.find("icon");
    if (out.title.empty() || out.description.empty() || icon == e.end() || !icon->is_object())
        return false;
    out.icon.emblem = Text(*icon, "emblem");
    out.icon.glyph = Text(*icon, "glyph");
    out.icon.tier = Int(*icon, "tier", 0);
    const std::string color = Text(*icon, "color");
    if (out.icon.emblem.empty() || color.empty()) return false;
    out.icon.color = TovikLibrary::HexToColor(color);
    // The glyph is required only when the emblem is "glyph"; other emblems may leave it out.
    return out.icon.emblem != "glyph" || !out.icon.glyph.empty();
}

}  // namespace

std::vector<AchievementInfo> LoadAchievementCatalogue(const std::filesystem::path& file) {
    std::vector<AchievementInfo> out(AchiMan::kAchievementCount);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].title = "Achievement " + std::to_string(i);
        out[i].description = "";
        out[i].icon.glyph = "\u2605";
    }
    if (file.empty()) return out;  // no assets at all (a bare test scene)
    const engine::files::ReadResult read = engine::files::ReadFile(file);
    // Nesting is checked before the text is parsed. With exceptions turned off, bad JSON yields a
    // discarded value, which is not an object and so takes the error path below, as an unreadable
    // file does.
    const Json j = read.ok() && engine::json_limits::NestingWithin(read.contents)
                       ? Json::parse(read.contents, nullptr, false)
                       : Json();
    const auto list = j.is_object() ? j.find("achievements") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        engine::Log::Error("achievements: ", file.string(), " is not a list of achievements (",
                           read.ok() ? "bad JSON" : read.error, ")");
        return out;
    }
    std::vector<bool> seen(out.size(), false);
    for (const Json& e : *list) {
        // A missing index becomes -1 and fails the range check, so the entry is skipped while the
        // rest still load.
        const int index = Int(e, "index", -1);
        // Fresh for each entry, so nothing from a rejected one leaks into the next.
        AchievementInfo info;
        if (index < 0 || index >= static_cast<int>(out.size()) || !Parse(e, info)) {
            engine::Log::Error("achievements: ", file.string(), " has an unusable entry ",
                               e.dump().substr(0, 80));
            continue;
        }
        // If two entries share an index, the later one wins.
        out[static_cast<std::size_t>(index)] = std::move(info);
        seen[static_cast<std::size_t>(index)] = true;
    }
    // A gap is only logged; its placeholder, such as "Achievement 5", stays in the result.
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) engine::Log::Error("achievements: ", file.string(), " lacks achievement ", i);
    return out;
}

}  // namespace game
