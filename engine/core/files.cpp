#include "engine/core/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/time.hpp"

namespace engine::files {
namespace {

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

fs::path BackupPath(const fs::path& target) {
    fs::path p = target;
    p += ".bak";
    return p;
}

WriteResult WriteAtomic(const fs::path& target, std::string_view contents) {
    std::error_code ec;
    const fs::path folder = target.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    fs::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, Errno(("cannot create " + temp.string()).c_str())};
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        WriteResult r{false, Errno(("cannot write " + temp.string()).c_str())};
        ::close(fd);
        fs::remove(temp, ec);
        return r;
    }
    if (::close(fd) != 0) {
        fs::remove(temp, ec);
        return {false, Errno(("cannot close " + temp.string()).c_str())};
    }

    // Keep the file being replaced as the backup; a hard link leaves the target in place
    // until the rename, so there is no moment without a complete file.
    if (fs::exists(target, ec)) {
        const fs::path backup = BackupPath(target);
        fs::remove(backup, ec);
        fs::create_hard_link(target, backup, ec);
        if (ec) fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        WriteResult r{false, Errno(("cannot replace " + target.string()).c_str())};
        fs::remove(temp, ec);
        return r;
    }
    SyncFolder(folder);
    return {true, {}};
}

std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

fs::path SetAside(const fs::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           Time::Now().time_since_epoch())
                           .count();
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
