#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string failure(const std::string& path, int error) {
    return '"' + path + "\": " + std::generic_category().message(error);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view letters = name.substr(mark + kTemporaryMark.size());
    return letters.size() == kRandomLetters &&
           std::all_of(letters.begin(), letters.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

bool olderThan(const struct stat& status, std::chrono::seconds age) {
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
    const auto now = std::chrono::system_clock::now();
    // Either way: a clock set back after a power cut leaves the leftovers in the future.
    return now - modified > age || modified - now > age;
}

// A temporary that no one holds locked was left by a writer that is gone; one still empty may
// belong to a writer that has just created it and not yet locked it.
void removeIfLeftBehind(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        (status.st_size > 0 || olderThan(status, kEmptyTemporaryAge)))
        ::unlink(path.c_str());
    ::close(fd);
}

// What cannot be removed stays for a later write: the write itself reports a folder it cannot
// use.
void removeLeftTemporaries(const std::string& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name))
            removeIfLeftBehind(folder + '/' + entry->d_name);
    }
    ::closedir(entries);
}

int createTemporary(const std::string& path, FileReaders readers, std::string& temporary) {
    static thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    const mode_t mode = readers == FileReaders::OwnerOnly ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + std::string(kTemporaryMark);
        for (std::size_t i = 0; i < kRandomLetters; ++i)
            temporary += kLetters[letter(random)];
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The permissions are not the data: a file system that keeps none of its own (a stick's FAT)
// refuses them, and the file is written all the same.
void keepPermissions(const std::string& path, int fd) {
    struct stat old;
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd, old.st_mode & 07777);
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Some file systems cannot flush a folder (EINVAL): there the rename is all that can be done.
int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// A file kept behind a symbolic link (a settings file moved elsewhere by the technician) is
// replaced where the link leads, so the link stays. A dangling link, or one that cannot be
// followed, is written as it is named.
std::string linkTarget(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

} // namespace

std::string replaceWholeFile(const std::string& given, std::string_view contents,
                             FileReaders readers) {
    const std::string path = linkTarget(given);
    const std::string folder = folderOf(path);
    removeLeftTemporaries(folder);
    std::string temporary;
    const int fd = createTemporary(path, readers, temporary);
    if (fd < 0)
        return failure(given, errno);
    // Held until the temporary's name is gone, so that no other writer's start takes it for a
    // leftover. Another writer's cleaning may hold it for a moment (it spares a new, empty
    // one): this waits that moment out. A file system without locks leaves it unlocked, and
    // such a folder's cleaning spares it (see removeIfLeftBehind).
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (readers == FileReaders::AsBefore)
        keepPermissions(path, fd);
    if (!writeAll(fd, contents) || ::fsync(fd) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        return failure(given, error);
    }
    if (::close(fd) != 0 && errno != EINTR)
        return failure(given, errno);
    if (const int error = syncFolder(folder))
        return failure(given, error);
    return {};
}

std::string appendToFile(const std::string& path, std::string_view contents, MissingFile missing) {
    const int create = missing == MissingFile::Create ? O_CREAT : 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | create | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENOENT && missing == MissingFile::LeaveOut)
        return {};
    if (fd < 0)
        return failure(path, errno);
    struct stat before;
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(path, error);
    }
    if (!writeAll(fd, contents)) {
        const int error = errno;
        // A cut that fails too leaves the part written: the message still says the addition
        // failed.
        (void)::ftruncate(fd, before.st_size);
        ::close(fd);
        return failure(path, error);
    }
    if (::close(fd) != 0 && errno != EINTR) {
        const int error = errno;
        (void)::truncate(path.c_str(), before.st_size);
        return failure(path, error);
    }
    return {};
}
