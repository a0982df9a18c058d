/*
 * Keeps one data directory and its lock for the whole process, and reads, replaces, renames and
 * removes whole files. The default directory is set up on first use when none was chosen. Moving
 * to another directory drops the lock, so it has to be taken again there. A successful change runs
 * in a fixed order: the file operation, the flush of its folder, then the changed hook, which
 * therefore sees the finished result.
 */
#include "engine/data/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace mr {

namespace fs = std::filesystem;

bool Storage::SetDataDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return false;
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    // Compared with the separator added, so "data" and "data/" are the same directory and naming
    // it again keeps the lock.
    if (path != dataPath) ReleaseDataDirectory();
    dataPath = path;
    return true;
}

bool Storage::HoldDataDirectory() {
    if (lockFd >= 0) return true;
    const std::string path = persistentDataPath() + kLockName;
    // Opened for reading only: an open lock never keeps the folder's file system from turning read-only.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return !Exists(path);   // a read-only folder without a lock file: no game holds it
    // LOCK_NB fails at once instead of waiting for the other holder. The lock lasts as long as the
    // descriptor stays open, which is why it is kept in lockFd.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd = fd;
    return true;
}

void Storage::ReleaseDataDirectory() {
    if (lockFd < 0) return;
    ::close(lockFd);
    lockFd = -1;
}

std::string Storage::DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A variable that is set but empty counts as missing; without either one the current folder is
    // used.
    if (xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
    else base = ".";
    return base + "/mazerally/";
}

const std::string& Storage::persistentDataPath() {
    // When the default cannot be created the path stays empty, and the next call tries again.
    if (dataPath.empty()) SetDataDirectory(DefaultDataDirectory());
    return dataPath;
}

bool Storage::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Storage::ReadAll(const std::string& path, std::string& out, size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text;
    char chunk[65536];
    // A short last chunk makes the read fail though it brought bytes, so gcount decides: 70000
    // bytes come as 65536, then 4464, and the next read brings none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, size_t(in.gcount()));
        if (text.size() > maxBytes) return false;   // checked while reading: the file may still be growing
    }
    if (in.bad()) return false;
    // Filled only after the whole file was read, so a failure leaves the caller's text alone.
    out = std::move(text);
    return true;
}

std::string Storage::ReadFault(const std::string& path, size_t maxBytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (size_t(st.st_size) > maxBytes)
        return "is too large (" + std::to_string(st.st_size) + " bytes, at most " + std::to_string(maxBytes) + ")";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
    ::close(fd);
    return std::string();
}

bool Storage::WriteAtomic(const std::string& path, const std::string& content) {
    // The process id keeps two processes from writing the same temporary file.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            // A write of zero bytes sets no errno, so a full disk is reported for it. The value is
            // saved because closing and unlinking may overwrite errno.
            const int fault = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = fault;
            return false;
        }
        done += size_t(n);
    }
    // The content must reach the disk before the rename, or a power loss could leave the final
    // name on an incomplete file.
    bool ok = ::fsync(fd) == 0;
    // close stands first in the condition so that it also runs after a failed flush.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int fault = errno;   // what went wrong, kept past the clean-up
        ::unlink(tmp.c_str());
        errno = fault;
        return false;
    }
    SyncFolderOf(path);
    if (changed) changed(path);
    return true;
}

bool Storage::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    // Both names are reported, since one file vanished and another appeared.
    if (changed) {
        changed(from);
        changed(to);
    }
    return true;
}

bool Storage::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    SyncFolderOf(path);
    if (changed) changed(path);
    return true;
}

void Storage::SyncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "a.json" gives ".", "/a.json" gives "/", and "x/y/a.json" gives "x/y".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace mr
