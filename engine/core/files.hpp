#pragma once
// File helpers. Writes are atomic: a temporary file beside the target is written, flushed
// and synced, the previous file is kept as "<name>.bak", the temporary is renamed over the
// target and the folder is synced. A reader never sees half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

namespace fs = std::filesystem;

struct WriteResult {
    bool ok = false;
    std::string error;  // what went wrong, for the log
};

WriteResult WriteAtomic(const fs::path& target, std::string_view contents);
std::optional<std::string> Read(const fs::path& path);
bool Exists(const fs::path& path);
bool Delete(const fs::path& path);
// The backup WriteAtomic keeps of the file it replaced.
fs::path BackupPath(const fs::path& target);
// Moves an unreadable file out of the way under a new, dated name and returns that name
// (empty when it could not be moved). The caller logs it.
fs::path SetAside(const fs::path& path);

}  // namespace engine::files
