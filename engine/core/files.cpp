/*
 * Writes and reads whole files through POSIX descriptors and reports failures as result values. A
 * write fills a temporary beside the target, syncs it, keeps the old file as a backup and only
 * then renames the temporary onto the target's name, so the order of those steps is what protects
 * the data. A read checks type and size on the descriptor it has already opened, then loops to the
 * end of the file under a byte limit. The folder lock lives exactly as long as its open
 * descriptor.
 */
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "engine/core/time.hpp"

namespace engine::files {
namespace {

// One call to write may accept fewer bytes than offered, so the view shrinks by what was taken
// until it is empty. With 10 bytes and a first call that takes 6, the next call offers the last 4.
// On false, errno still holds the reason and part of the data may already be in the file.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename changes the folder, not the file, so syncing the file alone would not make the new name
// durable. A target given as a bare file name has an empty parent, which means the current folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

// A second call on an object that already holds a lock returns true at once, without opening
// anything.
bool FolderLock::Take(const fs::path& folder, std::string& error) {
    if (fd_ >= 0) return true;
    const fs::path path = folder / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno(("cannot make the lock file " + path.string()).c_str());
        return false;
    }
    // What counts is the lock on the open file, not the existence of the file, so a lock file left
    // from an earlier run does no harm. LOCK_NB makes a held lock fail at once with EWOULDBLOCK
    // instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "another copy of the game is using " + folder.string()
                                     : Errno(("cannot lock " + path.string()).c_str());
        ::close(fd);
        return false;
    }
    // The descriptor must stay open from here on, because closing it gives up the lock.
    fd_ = fd;
    return true;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

// The suffix is appended, not swapped for the extension: "save.json" becomes "save.json.bak".
fs::path BackupPath(const fs::path& target) {
    fs::path p = target;
    p += ".bak";
    return p;
}

WriteResult WriteAtomic(const fs::path& target, std::string_view contents, KeepBackup keep,
                        const WriteStepHook& proceed) {
    // An empty hook never stops the write. A stop returns without clean-up, so the disk looks as
    // it would after a crash at that step.
    const auto stopped = [&](WriteStep step) { return proceed && !proceed(step); };
    const WriteResult crashed{false, "stopped part-way"};
    std::error_code ec;
    const fs::path folder = target.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    fs::path temp = target;
    temp += ".tmp";
    // A temporary left by a crash (or anything planted at its name, a link included) goes
    // first; the new one is made exclusively and never through a link, so the write cannot
    // land outside the data folder.
    if (!fs::is_directory(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
    // A folder at the temporary's name is not removed above; O_EXCL then makes this open fail and
    // the write ends with an error.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return {false, Errno(("cannot create " + temp.string()).c_str())};
    const std::size_t half = contents.size() / 2;
    const bool halfStop =
        stopped(WriteStep::TemporaryCreated) ||
        (WriteAll(fd, contents.substr(0, half)) && stopped(WriteStep::HalfWritten));
    if (halfStop) {
        ::close(fd);
        return crashed;
    }
    // The data must be on disk before the rename. Otherwise a power cut could keep the new name
    // but lose the contents behind it.
    if (!WriteAll(fd, contents.substr(half)) || ::fsync(fd) != 0) {
        // The message is built before the clean-up, since close and remove can change errno.
        WriteResult r{false, Errno(("cannot write " + temp.string()).c_str())};
        ::close(fd);
        fs::remove(temp, ec);
        return r;
    }
    if (::close(fd) != 0) {
        fs::remove(temp, ec);
        return {false, Errno(("cannot close " + temp.string()).c_str())};
    }
    if (stopped(WriteStep::TemporaryComplete)) return crashed;

    // Keep the file being replaced as the backup; a hard link leaves the target in place
    // until the rename, so there is no moment without a complete file.
    if (keep == KeepBackup::Yes && fs::exists(target, ec)) {
        const fs::path backup = BackupPath(target);
        // A hard link cannot be made over an existing name, so the older backup has to go first.
        fs::remove(backup, ec);
        if (stopped(WriteStep::OldBackupRemoved)) return crashed;
        // The link is a second name for the old file's data. The rename below only repoints the
        // target's name, so the backup keeps the old contents. File systems without hard links get
        // a copy instead.
        fs::create_hard_link(target, backup, ec);
        if (ec) fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
        if (stopped(WriteStep::BackupKept)) return crashed;
    }
    // A rename replaces the target in one step only within one file system, which is why the
    // temporary sits in the same folder.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        WriteResult r{false, Errno(("cannot replace " + target.string()).c_str())};
        fs::remove(temp, ec);
        return r;
    }
    if (stopped(WriteStep::Replaced)) return crashed;
    SyncFolder(folder);
    return {true, {}};
}

ReadResult ReadFile(const fs::path& path, std::size_t maxBytes) {
    using Status = ReadResult::Status;
    ReadResult r;
    // Non-blocking, so a pipe planted at the name cannot hold the start-up for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist at that
        // name and it counts as missing.
        r.status = errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::CannotRead;
        r.error = Errno(("cannot open " + path.string()).c_str());
        return r;
    }
    struct stat st {};
    // Asking the descriptor rather than the path makes sure that the file inspected is the file
    // read, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r.status = Status::CannotRead;
        r.error = Errno(("cannot inspect " + path.string()).c_str());
    } else if (!S_ISREG(st.st_mode)) {
        r.status = Status::Unusable;
        r.error = path.string() + " is not a regular file";
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        r.status = Status::Unusable;
        r.error = path.string() + " is " + std::to_string(st.st_size) + " bytes, more than the " +
                  std::to_string(maxBytes) + " allowed";
    } else {
        r.contents.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        r.status = Status::Ok;
        // Read to the end, however the size changed since fstat, but never past the bound.
        while (true) {
            // A full buffer does not prove the end of the file; only a read of 0 bytes does, so it
            // grows and reads again. With a limit of 10000, a 3000-byte file fills its buffer,
            // which grows to 6000, and the next read returns 0. Growth stops at 10001, and filling
            // that one extra byte shows that the file is too large.
            if (got == r.contents.size()) {
                if (r.contents.size() > maxBytes) {
                    r.status = Status::Unusable;
                    r.error = path.string() + " grew past the " + std::to_string(maxBytes) +
                              " bytes allowed";
                    break;
                }
                r.contents.resize(
                    std::min(std::max<std::size_t>(r.contents.size() * 2, 4096), maxBytes + 1));
            }
            const ssize_t n = ::read(fd, r.contents.data() + got, r.contents.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = Status::CannotRead;
                r.error = Errno(("cannot read " + path.string()).c_str());
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Cuts off the unused tail of the buffer, or drops partial data after a failure.
        r.contents.resize(r.status == Status::Ok ? got : 0);
    }
    ::close(fd);
    return r;
}

std::optional<std::string> Read(const fs::path& path) {
    ReadResult r = ReadFile(path);
    if (!r.ok()) return std::nullopt;
    return std::move(r.contents);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// False covers both a missing file and a failed removal.
bool Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

// The name carries whole seconds, so two files set aside within one second would collide; later
// tries add "-1", "-2" and so on up to "-99". The existence check matters because a rename would
// silently replace an earlier file.
fs::path SetAside(const fs::path& path) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(Time::Now().time_since_epoch()).count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path aside = path;
        aside += ".unreadable-" + std::to_string(stamp) +
                 (attempt ? "-" + std::to_string(attempt) : std::string());
        std::error_code ec;
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        return ec ? fs::path{} : aside;
    }
    return {};
}

}  // namespace engine::files
