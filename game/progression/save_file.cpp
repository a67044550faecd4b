#include "game/progression/save_file.hpp"

#include <optional>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace files = engine::files;

namespace {

// Reads and parses one file; on failure sets it aside and says why.
std::optional<SaveData> TryRead(const std::filesystem::path& path, const SaveData& fresh,
                                const SaveLimits& limits, bool& setAside) {
    if (!files::Exists(path)) return std::nullopt;
    const std::optional<std::string> text = files::Read(path);
    std::string error = "cannot be opened";
    if (text) {
        if (auto parsed = SaveFromJson(*text, fresh, limits, error)) return parsed->data;
    }
    const auto aside = files::SetAside(path);
    setAside = true;
    engine::Log::Error("saved game ", path.string(), " is unreadable (", error, "); set aside as ",
                       aside.empty() ? std::string("(could not be moved)") : aside.string());
    return std::nullopt;
}

}  // namespace

SaveFile::LoadResult SaveFile::Load(const SaveData& fresh, const SaveLimits& limits) const {
    LoadResult result;
    const auto path = Path();
    bool setAside = false;
    if (auto data = TryRead(path, fresh, limits, setAside)) {
        result.source = Source::File;
        result.data = std::move(*data);
        return result;
    }
    if (auto data = TryRead(files::BackupPath(path), fresh, limits, setAside)) {
        result.source = Source::Backup;
        result.data = std::move(*data);
        // Put the good copy back in place so the next start reads it directly.
        Write(result.data);
        if (setAside)
            result.notice =
                "Your saved game could not be read and was set aside.\n"
                "Your progress was restored from the previous save.";
        return result;
    }
    result.data = fresh;
    if (setAside)
        result.notice =
            "Your saved game could not be read and was set aside.\n"
            "A new game has begun.";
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
    files::Delete(files::BackupPath(Path()));
    return existed;
}

}  // namespace game
