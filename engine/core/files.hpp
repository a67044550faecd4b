#pragma once
// File helpers. Writes are atomic: a temporary file beside the target is written, flushed
// and synced, the previous file is kept as "<name>.bak", the temporary is renamed over the
// target and the folder is synced. A reader never sees half a file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

namespace fs = std::filesystem;

struct WriteResult {
    bool ok = false;
    std::string error;  // what went wrong, for the log
};

enum class KeepBackup { Yes, No };
// The moments between the steps of an atomic write, in order. A test can stop a write at
// any of them, as a crash would, to show that the target or its backup is always whole.
enum class WriteStep {
    TemporaryCreated,
    HalfWritten,
    TemporaryComplete,
    OldBackupRemoved,
    BackupKept,
    Replaced
};
using WriteStepHook =
    std::function<bool(WriteStep)>;  // false: stop here, leaving everything as it is
WriteResult WriteAtomic(const fs::path& target, std::string_view contents,
                        KeepBackup keep = KeepBackup::Yes, const WriteStepHook& proceed = {});

// Far above anything the game writes or ships (a save is a few kilobytes).
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

struct ReadResult {
    enum class Status {
        Ok,
        Missing,     // nothing at that name
        Unusable,    // not a regular file (a folder, a pipe, a device) or larger than allowed
        CannotRead,  // there, but the system refused it (permissions, I/O): leave it alone
    };
    Status status = Status::Missing;
    std::string contents;
    std::string error;  // for the log and the player, when not Ok
    bool ok() const { return status == Status::Ok; }
};
// Reads a regular file of at most `maxBytes`; never blocks on a pipe or reads a device.
ReadResult ReadFile(const fs::path& path, std::size_t maxBytes = kMaxReadBytes);
// The contents of a readable regular file within the bound, else nullopt.
std::optional<std::string> Read(const fs::path& path);
bool Exists(const fs::path& path);
bool Delete(const fs::path& path);
// An advisory lock on a folder (a lock file in it), so that two copies of the program
// never write one save through each other. Released when destroyed or the process ends.
class FolderLock {
public:
    static constexpr const char* kFileName = "halcyra.lock";
    // Takes the lock; false with the reason in `error` when another process holds it or the
    // lock file cannot be made.
    bool Take(const fs::path& folder, std::string& error);
    ~FolderLock();
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// The backup WriteAtomic keeps of the file it replaced.
fs::path BackupPath(const fs::path& target);
// Moves an unreadable file out of the way under a new, dated name and returns that name
// (empty when it could not be moved). The caller logs it.
fs::path SetAside(const fs::path& path);

}  // namespace engine::files
