/*
 * Reads a JSON file into two lists of texts and logs what it cannot use. The loader first settles
 * whether the file holds a JSON object at all; Texts then takes out each list separately, so a bad
 * or missing list does not affect the other.
 */
#include "game/shell/tip_catalogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"
#include "engine/core/json_limits.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {

using Json = nlohmann::json;

// With `keepPlaces` an unusable entry stays as an empty text, so the entries after it keep
// their index (the first planet's tips go by level).
std::vector<std::string> Texts(const Json& j, const char* key, const std::filesystem::path& file,
                               bool keepPlaces) {
    std::vector<std::string> out;
    const auto list = j.find(key);
    if (list == j.end() || !list->is_array()) {
        engine::Log::Error("tips: ", file.string(), " has no list \"", key, "\"");
        return out;
    }
    for (const Json& e : *list) {
        if (e.is_string() && !e.get<std::string>().empty())
            out.push_back(e.get<std::string>());
        else {
            engine::Log::Error("tips: ", file.string(), " has an unusable entry in \"", key,
                               "\": ", e.dump().substr(0, 80));
            // With places kept, "a", 5, "c" becomes "a", "", "c" and "c" stays at index 2;
            // otherwise "c" moves up to index 1.
            if (keepPlaces) out.emplace_back();
        }
    }
    return out;
}

}  // namespace

TipCatalogue LoadTipCatalogue(const std::filesystem::path& file) {
    const engine::files::ReadResult read = engine::files::ReadFile(file);
    // Nesting is checked before the parser runs. The false turns off parse exceptions: broken text
    // gives a discarded value, which fails the is_object test below just as the null Json() does.
    const Json j = read.ok() && engine::json_limits::NestingWithin(read.contents)
                       ? Json::parse(read.contents, nullptr, false)
                       : Json();
    if (!j.is_object()) {
        engine::Log::Error("tips: ", file.string(), " is not a set of tips (",
                           read.ok() ? "bad JSON" : read.error, ")");
        return {};
    }
    return {Texts(j, "firstPlanet", file, true), Texts(j, "anyTime", file, false)};
}

}  // namespace game
