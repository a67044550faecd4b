/*
 * Turns a folder of JSON files into speeches and translates between enum values and their names.
 * LoadSpeechCatalogue gathers and sorts the paths, then hands each file's text to ParseSpeech,
 * which yields a complete speech or the reason for refusing it. Both name tables work in two
 * directions: FromName looks words up while parsing, SpeechTypeName and SpeakerName turn values
 * back into words. RenameRetiredSpeeches stands apart and touches only a list of read names.
 */
#include "game/progression/speech_catalogue.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {
// A name's position is its enum value, so both tables must keep the order of SpeechType and
// Speaker: "Story" at 1 is SpeechType::Story.
constexpr std::array<std::string_view, 4> kTypeNames{"System", "Story", "Other", "Achievement"};
constexpr std::array<std::string_view, 7> kSpeakerNames{"System",   "Core",  "Mac",        "Vivoz",
                                                        "Vendetta", "Zirud", "VivozReborn"};

template <typename E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

std::optional<SpeechScptObj> ParseSpeech(const std::string& text, std::string& error) {
    // Parsing with exceptions off turns malformed text into a discarded value. Since j is const,
    // an absent key must not be read with [], so contains comes first for each field.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SpeechScptObj speech;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        error = "has no name";
        return std::nullopt;
    }
    speech.name = j["name"].get<std::string>();
    const auto type = j.contains("type") && j["type"].is_string()
                          ? FromName<SpeechType>(kTypeNames, j["type"].get<std::string>())
                          : std::nullopt;
    if (!type) {
        error = "has no known type (System, Story, Other or Achievement)";
        return std::nullopt;
    }
    speech.type = *type;
    if (!j.contains("lines") || !j["lines"].is_array() || j["lines"].empty()) {
        error = "has no lines";
        return std::nullopt;
    }
    for (const auto& line : j["lines"]) {
        SpeechGroup group;
        const auto speaker =
            line.is_object() && line.contains("speaker") && line["speaker"].is_string()
                ? FromName<Speaker>(kSpeakerNames, line["speaker"].get<std::string>())
                : std::nullopt;
        // One bad line rejects the whole speech. A speaker is only found in an object, so the text
        // lookup needs no object test of its own.
        if (!speaker || !line.contains("text") || !line["text"].is_string()) {
            error = "has a line without a known speaker and a text";
            return std::nullopt;
        }
        group.currentSpeaker = *speaker;
        group.speechText = line["text"].get<std::string>();
        if (line.contains("clip") && line["clip"].is_string())
            group.speechClip = line["clip"].get<std::string>();
        speech.speechGroups.push_back(std::move(group));
    }
    return speech;
}

}  // namespace

std::string_view SpeechTypeName(SpeechType type) {
    // A negative value becomes a huge index here, so it too fails the bound check and gives
    // "Unknown".
    const auto i = static_cast<std::size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : std::string_view("Unknown");
}

std::string_view SpeakerName(Speaker speaker) {
    const auto i = static_cast<std::size_t>(speaker);
    return i < kSpeakerNames.size() ? kSpeakerNames[i] : std::string_view("Unknown");
}

void RenameRetiredSpeeches(std::vector<std::string>& readNames) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kRenamed{{
        {"Oth01 Structures", "Ach00 Machine Gun"},
    }};
    for (std::string& name : readNames)
        for (const auto& [before, after] : kRenamed)
            if (name == before) name = after;
    // A save that heard a speech under both names keeps it once.
    std::vector<std::string> kept;
    // The first occurrence keeps its place: Oth01 Structures, Sto00 Landfall, Ach00 Machine Gun
    // ends as Ach00 Machine Gun, Sto00 Landfall.
    for (std::string& name : readNames)
        if (std::find(kept.begin(), kept.end(), name) == kept.end())
            kept.push_back(std::move(name));
    readNames = std::move(kept);
}

std::vector<SpeechScptObj> LoadSpeechCatalogue(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path());
    if (ec)
        engine::Log::Error("speeches: cannot read the folder ", folder.string(), ": ",
                           ec.message());
    std::sort(paths.begin(), paths.end());

    std::vector<SpeechScptObj> speeches;
    for (const auto& path : paths) {
        // This reason stands if Read gives nothing; ParseSpeech replaces it when it refuses the
        // content. Success leaves through continue, before the log line.
        std::string error = "cannot be read";
        if (const auto text = engine::files::Read(path))
            if (auto speech = ParseSpeech(*text, error)) {
                speeches.push_back(std::move(*speech));
                continue;
            }
        engine::Log::Error("speeches: ", path.filename().string(), " ", error, "; skipped");
    }
    return speeches;
}

}  // namespace game
