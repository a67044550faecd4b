/*
 * Reads the saved game from disk, falls back on older copies when the main file fails, and writes
 * or deletes it. Parse turns one path into an Attempt; TryRead adds the setting aside of unusable
 * content, and Load sends the main file through it before it compares the fallback copies. Peek
 * uses Parse directly, so it moves no file. A caller must heed LoadResult::writable itself,
 * because Write does not know of it.
 */
#include "game/progression/save_file.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/save_backups.hpp"

namespace game {

namespace files = engine::files;

namespace {

// One file's fate: read, absent, refused by the system (left alone), or unusable (set aside).
struct Attempt {
    std::optional<SaveData> data;
    bool refused = false;
    std::string reason;
};

Attempt Parse(const std::filesystem::path& path, const SaveData& fresh, const SaveLimits& limits) {
    Attempt a;
    files::ReadResult read = files::ReadFile(path);
    using Status = files::ReadResult::Status;
    // Returned with an empty reason, which is how TryRead knows that an absent file needs no
    // setting aside and no log line.
    if (read.status == Status::Missing) return a;
    if (read.status == Status::CannotRead) {
        a.refused = true;
        a.reason = read.error;
        return a;
    }
    // A file that was found and not refused, yet not read, keeps the reader's reason and so is set
    // aside by TryRead. For a file that was read, SaveFromJson puts its own reason here on
    // failure.
    a.reason = read.error;
    if (read.ok())
        if (auto parsed = SaveFromJson(read.contents, fresh, limits, a.reason))
            a.data = std::move(parsed->data);
    return a;
}

// Reads one file; content that cannot be used is set aside with a log line saying why.
Attempt TryRead(const std::filesystem::path& path, const SaveData& fresh, const SaveLimits& limits,
                bool& setAside) {
    Attempt a = Parse(path, fresh, limits);
    if (a.data || a.refused || a.reason.empty()) return a;
    const auto aside = files::SetAside(path);
    setAside = true;
    engine::Log::Error("saved game ", path.string(), " is unreadable (", a.reason,
                       "); set aside as ",
                       aside.empty() ? std::string("(could not be moved)") : aside.string());
    return a;
}

}  // namespace

std::optional<SaveData> SaveFile::Peek(const SaveData& fresh, const SaveLimits& limits) const {
    if (auto a = Parse(Path(), fresh, limits); a.data) return a.data;
    return Parse(files::BackupPath(Path()), fresh, limits).data;
}

SaveFile::LoadResult SaveFile::Load(const SaveData& fresh, const SaveLimits& limits) const {
    LoadResult result;
    bool setAside = false;
    std::string refusedNotice;
    const auto attempt = [&](const std::filesystem::path& path) {
        Attempt a = TryRead(path, fresh, limits, setAside);
        if (!a.refused) return a;
        // The system would not let us read it (permissions, a failing disk): the file may
        // be perfectly good, so it is neither moved nor saved over.
        result.writable = false;
        engine::Log::Error("saved game ", path.string(), " cannot be read (", a.reason,
                           "); left as it is, and the game will not save over it");
        if (refusedNotice.empty())
            refusedNotice = "Your saved game cannot be read:\n" + a.reason +
                            "\nIt was left as it is, and this session will not be saved.";
        return a;
    };

    // A main file that reads ends the load here, so no fallback copy is opened, set aside or able
    // to turn writable off.
    if (Attempt main = attempt(Path()); main.data) {
        result.source = Source::File;
        result.data = std::move(*main.data);
        return result;
    }
    // The newest copy that reads wins; the previous save first among equals.
    std::optional<SaveData> best;
    std::filesystem::path bestPath;
    for (const std::filesystem::path& p : SaveBackups(Path()).Fallbacks()) {
        Attempt a = attempt(p);
        if (a.data && (!best || a.data->otherData.lastPlayed > best->otherData.lastPlayed)) {
            best = std::move(a.data);
            bestPath = p;
        }
    }
    if (!best) {
        result.data = fresh;
        // Neither refused nor set aside means that no file was found at all: a first start, which
        // gets no notice.
        if (!result.writable)
            result.notice = refusedNotice;
        else if (setAside)
            result.notice =
                "Your saved game could not be read and was set aside.\n"
                "A new game has begun.";
        return result;
    }
    result.source = Source::Backup;
    result.data = std::move(*best);
    engine::Log::Info("saved game restored from ", bestPath.string());
    const bool previous = bestPath == files::BackupPath(Path());
    // lastPlayed may lie up to a day ahead of the clock, since HoldToRanges allows that. A copy
    // stamped three hours ahead gives -10800 seconds, which the max below turns into 0.
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(
        engine::Time::Now() - result.data.otherData.lastPlayed);
    const std::string from =
        previous ? "the previous save"
                 : "a backup saved " +
                       TovikLibrary::TimeToString(std::max(age, std::chrono::seconds{0})) + " ago";
    // With a refused file about, the copy is played but not written back, as Write could replace
    // the very file that is to be left alone.
    if (!result.writable) {
        result.notice = refusedNotice + "\nYou are playing from " + from + ".";
        return result;
    }
    // Put the good copy back in place so the next start reads it directly.
    Write(result.data);
    result.notice = (setAside ? "Your saved game could not be read and was set aside.\n"
                              : "Your saved game was missing.\n") +
                    std::string("Your progress was restored from ") + from + ".";
    return result;
}

bool SaveFile::Write(const SaveData& data) const {
    const auto written = files::WriteAtomic(Path(), SaveToJson(data).dump(2));
    if (!written.ok) engine::Log::Error("the game could not be saved: ", written.error);
    return written.ok;
}

bool SaveFile::Exists() const {
    return files::Exists(Path());
}

bool SaveFile::Delete() const {
    const bool existed = files::Delete(Path());
    // Copies left behind would be picked up by the next Load and bring the deleted game back. The
    // result still speaks of the main file only.
    for (const std::filesystem::path& p : SaveBackups(Path()).Fallbacks()) files::Delete(p);
    return existed;
}

}  // namespace game
