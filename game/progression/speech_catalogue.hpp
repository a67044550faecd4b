#pragma once
// The authored speeches: one JSON file per speech in assets/speeches/, loaded in name
// order, so each type's speeches keep the index order the story asks for them by. A name
// opens with six characters the log leaves out: the type's mark and a two-digit place
// ("Sto07 ", "Oth00 ", "Ach03 "). The structures' level-up speeches are Achievement speeches,
// so the Other speeches are exactly the advice the level-end checks count.
//   { "name": "Sto00 Landfall", "type": "Story",
//     "lines": [ { "speaker": "Core", "text": "..." , "clip": "optional sound name" } ] }
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class SpeechType : int { System = 0, Story = 1, Other = 2, Achievement = 3 };
enum class Speaker : int {
    System = 0,
    Core = 1,
    Mac = 2,
    Vivoz = 3,
    Vendetta = 4,
    Zirud = 5,
    VivozReborn = 6
};

std::string_view SpeechTypeName(SpeechType type);
std::string_view SpeakerName(Speaker speaker);

struct SpeechGroup {
    Speaker currentSpeaker = Speaker::System;
    std::string speechClip;  // name of a voice clip in the sound library; empty for none
    std::string speechText;
};

struct SpeechScptObj {
    std::string name;  // identity: the read list stores it
    SpeechType type = SpeechType::System;
    std::vector<SpeechGroup> speechGroups;
};

// Speeches renamed since a save could have read them: an old save's read list takes their
// new names, so a speech it has heard stays heard.
void RenameRetiredSpeeches(std::vector<std::string>& readNames);

// Loads every *.json speech of `folder`, sorted by file name. A file that cannot be used is
// skipped with a log line naming it and what is wrong.
std::vector<SpeechScptObj> LoadSpeechCatalogue(const std::filesystem::path& folder);

}  // namespace game
