#pragma once
// Moving a saved game between machines: an export is the save's own JSON, written as a
// file in the data folder (named by the UTC date and time) and handed over as text to
// copy. An import takes such a file — one of those the folder holds, never a path typed
// in — or a pasted text, and treats it as hostile: it is bounded in size and nesting and
// read exactly as the game reads its save, and where loading would repair a field
// (missing records aside, a wrong type or a value out of range), an import refuses it
// with the first reason, so nothing the player did not mean to load replaces their game.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/save_record.hpp"

namespace game::save_transfer {

// Far above any save the game writes (a few kilobytes), far below what would stall it.
inline constexpr std::size_t kMaxImportBytes = std::size_t{1} << 20;
inline constexpr std::string_view kExportPrefix = "halcyra-export-";
inline constexpr std::string_view kExportSuffix = ".json";
// How many of the newest export files an import offers.
inline constexpr std::size_t kFilesOffered = 3;

// "halcyra-export-2026-12-26-175512.json", with `tag` ("-before-import") before the suffix.
std::string ExportFileName(OtherData::TimePoint now, std::string_view tag = {});

struct Exported {
    std::filesystem::path file;  // empty when it could not be written
    std::string text;            // the save as one line of JSON
    std::string error;
};
Exported Export(const std::filesystem::path& folder, const SaveData& data, OtherData::TimePoint now,
                std::string_view tag = {});

// The export files in `folder`, newest first (by name, which holds the time), at most
// kFilesOffered; only regular files named by ExportFileName.
std::vector<std::filesystem::path> ExportFiles(const std::filesystem::path& folder);

struct Checked {
    std::optional<SaveData> data;
    std::string error;  // for the player, when there is no data
};
Checked Check(std::string_view text, const SaveData& fresh, const SaveLimits& limits);
Checked CheckFile(const std::filesystem::path& file, const SaveData& fresh,
                  const SaveLimits& limits);

}  // namespace game::save_transfer
