/*
 * Loads the profile from the main file or, failing that, its backup, and writes it back
 * atomically. Each file's fate is reduced to an Outcome, from which Load decides whether to go on,
 * fall back to an empty profile or declare the profile unusable.
 */
#include "game/progression/profile_file.hpp"

#include <optional>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace files = engine::files;

namespace {

enum class Outcome { Read, Missing, Refused, Unusable };

// Assigns `into` only on Read. Refused leaves the file where it is, while Unusable means its
// content failed and a move aside was attempted.
Outcome TryRead(const std::filesystem::path& path, LocalProfile& into) {
    const files::ReadResult read = files::ReadFile(path);
    using Status = files::ReadResult::Status;
    if (read.status == Status::Missing) return Outcome::Missing;
    if (read.status == Status::CannotRead) {
        engine::Log::Error("profile ", path.string(), " cannot be read (", read.error,
                           "); left as it is");
        return Outcome::Refused;
    }
    // Starts with the read error; if the read succeeded, ProfileFromJson supplies the reason
    // instead.
    std::string why = read.error;
    if (read.ok())
        if (std::optional<LocalProfile> p = ProfileFromJson(read.contents, why)) {
            into = std::move(*p);
            return Outcome::Read;
        }
    const auto aside = files::SetAside(path);
    engine::Log::Error("profile ", path.string(), " is unreadable (", why, "); set aside as ",
                       aside.empty() ? std::string("(could not be moved)") : aside.string());
    return Outcome::Unusable;
}

}  // namespace

ProfileFile::LoadResult ProfileFile::Load() const {
    LoadResult result;
    const Outcome main = TryRead(Path(), result.profile);
    if (main == Outcome::Read) return result;
    if (main == Outcome::Refused) {
        result.usable = false;
        return result;
    }
    // Reached when the main file is missing as well as when it was unusable.
    const Outcome backup = TryRead(files::BackupPath(Path()), result.profile);
    if (backup == Outcome::Read) {
        engine::Log::Info("profile restored from ", files::BackupPath(Path()).string());
        return result;
    }
    result.profile = {};
    // An unreadable backup also blocks use, even if the main file is merely missing. With both
    // missing, the empty profile is usable and no warning is logged.
    if (backup == Outcome::Refused) result.usable = false;
    if (main == Outcome::Unusable || backup == Outcome::Unusable)
        engine::Log::Warning("starting an empty profile at ", Path().string());
    return result;
}

bool ProfileFile::Write(const LocalProfile& profile) const {
    const auto written = files::WriteAtomic(Path(), ProfileToJson(profile));
    if (!written.ok) engine::Log::Error("the profile could not be saved: ", written.error);
    return written.ok;
}

}  // namespace game
