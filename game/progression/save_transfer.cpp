/*
 * Turns a save into an export file plus the same data as text, lists the exports a folder holds,
 * and vets a candidate before it can become a game. Export and ExportFiles meet only in the file
 * name: its prefix and suffix mark an export, and its UTC stamp gives the order. CheckFile passes
 * what it reads on to Check, so a file and a pasted text face the same tests. Nothing here applies
 * a save; the caller gets either data or an error.
 */
#include "game/progression/save_transfer.hpp"

#include <algorithm>
#include <ctime>

#include "engine/core/files.hpp"

namespace game::save_transfer {

namespace files = engine::files;

std::string ExportFileName(OtherData::TimePoint now, std::string_view tag) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char stamp[32];
    // Fixed-width fields from the year down to the second make name order the same as time order,
    // which ExportFiles relies on.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    return std::string(kExportPrefix) + stamp + std::string(tag) + std::string(kExportSuffix);
}

Exported Export(const std::filesystem::path& folder, const SaveData& data, OtherData::TimePoint now,
                std::string_view tag) {
    Exported e;
    const auto json = SaveToJson(data);
    // Set before the write, so the text is still there to copy when the file cannot be written.
    e.text = json.dump();
    const std::filesystem::path file = folder / ExportFileName(now, tag);
    const files::WriteResult written =
        files::WriteAtomic(file, json.dump(2), files::KeepBackup::No);
    if (written.ok)
        e.file = file;
    else
        e.error = written.error;
    return e;
}

std::vector<std::filesystem::path> ExportFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kExportPrefix) || !name.ends_with(kExportSuffix)) continue;
        // Not through a link, and nothing but a file.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        found.push_back(it->path());
    }
    // The name decides, not the file's own time. Within one second an untagged export comes before
    // one tagged "-before-import", since '.' sorts after '-'.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.filename().string() > b.filename().string();
    });
    if (found.size() > kFilesOffered) found.resize(kFilesOffered);
    return found;
}

Checked Check(std::string_view text, const SaveData& fresh, const SaveLimits& limits) {
    Checked c;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        c.error = "There is nothing to import: copy an exported save first.";
        return c;
    }
    // A text of exactly 1,048,576 bytes passes. The test stands before the copy and the parse, so
    // neither runs on more than that.
    if (text.size() > kMaxImportBytes) {
        c.error = "This is too large to be a saved game (" + std::to_string(text.size() / 1024) +
                  " KB; a save is a few KB).";
        return c;
    }
    std::string reason;
    std::optional<ParsedSave> parsed = SaveFromJson(std::string(text), fresh, limits, reason);
    if (!parsed) {
        c.error = "This is not a saved game we can read: " + reason + ".";
        return c;
    }
    if (!parsed->problems.empty()) {
        c.error = "This save cannot be imported: " + parsed->problems.front();
        if (parsed->problems.size() > 1)
            c.error += " (and " + std::to_string(parsed->problems.size() - 1) + " more)";
        c.error += ".";
        return c;
    }
    c.data = std::move(parsed->data);
    return c;
}

Checked CheckFile(const std::filesystem::path& file, const SaveData& fresh,
                  const SaveLimits& limits) {
    const files::ReadResult read = files::ReadFile(file, kMaxImportBytes);
    if (!read.ok()) {
        Checked c;
        c.error = "The file " + file.filename().string() + " cannot be read: " + read.error + ".";
        return c;
    }
    return Check(read.contents, fresh, limits);
}

}  // namespace game::save_transfer
