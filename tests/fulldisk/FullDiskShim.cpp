// A full disk under one folder, without root: preloaded (LD_PRELOAD) into a test, this library
// stands in front of the C library's calls that put bytes on a disk. Armed for a folder, a write
// to a regular file under it fails with ENOSPC and writes nothing, or first takes the few bytes the
// disk still holds (a short write); the flushes can fail on their own, as a disk that accepted the
// bytes into its cache and could not place them. Pipes, sockets, terminals and files elsewhere
// pass. RLIMIT_FSIZE cannot do this: it lets a file be rewritten within its size, which is how
// SQLite reuses its WAL.
//
// The test arms it with orv_full_disk_arm (tests/FullDisk.h); a child process is started with
// ORV_FULL_DISK=<folder>[:<bytes left>[:<errno of the flushes>]] in its environment (a folder
// without ':' in its name). Unarmed, a call costs one relaxed load before the real one. Armed, a
// call on a file descriptor takes no lock and allocates nothing, so threads and signal handlers
// may write at any time.
//
// Not covered: stdio (fwrite reaches the kernel inside the C library, past any interposition) and
// stores into a mapped file.

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

// The real functions' pointers are typed after the C library's declarations, whose attributes
// (nonnull, warn_unused_result) a pointer type cannot carry; they matter at the callers, not here.
#pragma GCC diagnostic ignored "-Wignored-attributes"

namespace {

// The real functions, found once at load (so that no write has to call dlsym), or at the first
// call when another library's initialisation writes before this one's has run.
template <class Function> struct Next {
    const char* name;
    std::atomic<void*> address{nullptr};

    Function get() {
        void* found = address.load(std::memory_order_relaxed);
        if (found == nullptr) {
            found = dlsym(RTLD_NEXT, name);
            address.store(found, std::memory_order_relaxed);
        }
        return reinterpret_cast<Function>(found);
    }
};

#define ORV_INTERPOSED(X)                                                                          \
    X(write)                                                                                       \
    X(pwrite)                                                                                      \
    X(pwrite64)                                                                                    \
    X(writev)                                                                                      \
    X(pwritev)                                                                                     \
    X(pwritev64)                                                                                   \
    X(pwritev2)                                                                                    \
    X(pwritev64v2)                                                                                 \
    X(sendfile)                                                                                    \
    X(sendfile64)                                                                                  \
    X(copy_file_range)                                                                             \
    X(splice)                                                                                      \
    X(fallocate)                                                                                   \
    X(fallocate64)                                                                                 \
    X(posix_fallocate)                                                                             \
    X(posix_fallocate64)                                                                           \
    X(ftruncate)                                                                                   \
    X(ftruncate64)                                                                                 \
    X(truncate)                                                                                    \
    X(truncate64)                                                                                  \
    X(fsync)                                                                                       \
    X(fdatasync)                                                                                   \
    X(sync_file_range)                                                                             \
    X(ioctl)

#define ORV_DECLARE_NEXT(name) Next<decltype(&::name)> next_##name{#name};
ORV_INTERPOSED(ORV_DECLARE_NEXT)
#undef ORV_DECLARE_NEXT

std::atomic<bool> armed{false};

// The folder, absolute, without its trailing slash ("" for the root). Each arming fills the next
// slot of a ring and then publishes it, so a writer reads a whole folder without waiting even
// while a test arms again; it reads once more only when the ring came round to its slot
// meanwhile. Arming number 0 is "none".
constexpr unsigned kSlots = 8;
struct Folder {
    std::atomic<char> path[PATH_MAX];
    std::atomic<size_t> length;
};
Folder folders[kSlots];
std::atomic<unsigned> begun{0};
std::atomic<unsigned> published{0};
std::atomic_flag arming = ATOMIC_FLAG_INIT;

// What the disk still takes, in bytes, counted over all the folder's files; negative: no limit.
std::atomic<long long> bytesLeft{0};
// The errno of a flush of the folder's files; 0: flushes pass.
std::atomic<int> syncError{0};

bool isArmed() {
    if (!armed.load(std::memory_order_relaxed))
        return false;
    // Pairs with the arming's release, so the folder and the budget read below are the armed ones.
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

bool underFolder(const char* path, size_t length) {
    for (;;) {
        const unsigned current = published.load(std::memory_order_acquire);
        if (current == 0)
            return false;
        const Folder& folder = folders[current % kSlots];
        const size_t folderLength = folder.length.load(std::memory_order_relaxed);
        bool under =
            length >= folderLength && (length == folderLength || path[folderLength] == '/');
        for (size_t i = 0; under && i < folderLength; ++i)
            under = folder.path[i].load(std::memory_order_relaxed) == path[i];
        std::atomic_thread_fence(std::memory_order_acquire);
        if (begun.load(std::memory_order_relaxed) - current < kSlots)
            return under;
    }
}

// The path the kernel holds for fd, without allocating.
ssize_t pathOf(int fd, char (&path)[PATH_MAX]) {
    char link[32] = "/proc/self/fd/";
    size_t at = std::strlen(link);
    char digits[12];
    int count = 0;
    unsigned value = static_cast<unsigned>(fd);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        link[at++] = digits[--count];
    link[at] = '\0';
    return readlink(link, path, sizeof path);
}

// Whether fd is a regular file under the armed folder (or, for a flush, the folder or one of its
// subfolders). errno is left as it was, for the real call to set.
bool onFullDisk(int fd, bool directoriesToo, struct stat* status = nullptr) {
    const int saved = errno;
    struct stat own;
    struct stat& st = status != nullptr ? *status : own;
    bool result = false;
    if (fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || (directoriesToo && S_ISDIR(st.st_mode)))) {
        char path[PATH_MAX];
        const ssize_t length = pathOf(fd, path);
        result = length > 0 && underFolder(path, static_cast<size_t>(length));
    }
    errno = saved;
    return result;
}

bool pathOnFullDisk(const char* file, struct stat* status) {
    const int saved = errno;
    char resolved[PATH_MAX];
    const bool result = stat(file, status) == 0 && S_ISREG(status->st_mode) &&
                        realpath(file, resolved) != nullptr &&
                        underFolder(resolved, std::strlen(resolved));
    errno = saved;
    return result;
}

bool noRoomLeft() {
    return bytesLeft.load(std::memory_order_relaxed) == 0;
}

// Takes up to count bytes of what the disk still holds (all of them when there is no limit).
size_t takeRoom(size_t count, bool& limited) {
    long long left = bytesLeft.load(std::memory_order_relaxed);
    for (;;) {
        if (left < 0) {
            limited = false;
            return count;
        }
        const long long granted =
            static_cast<unsigned long long>(left) < count ? left : static_cast<long long>(count);
        if (bytesLeft.compare_exchange_weak(left, left - granted, std::memory_order_relaxed)) {
            limited = true;
            return static_cast<size_t>(granted);
        }
    }
}

// All of count or nothing, for a reservation of space.
bool takeAllRoom(long long count) {
    long long left = bytesLeft.load(std::memory_order_relaxed);
    for (;;) {
        if (left < 0)
            return true;
        if (left < count)
            return false;
        if (bytesLeft.compare_exchange_weak(left, left - count, std::memory_order_relaxed))
            return true;
    }
}

// What a call took and did not write goes back (unless a new arming has lifted the limit).
void giveRoomBack(long long count) {
    long long left = bytesLeft.load(std::memory_order_relaxed);
    while (count > 0 && left >= 0 &&
           !bytesLeft.compare_exchange_weak(left, left + count, std::memory_order_relaxed)) {
    }
}

// One write of count bytes to fd, already known to be armed: write(n) makes the real call for the
// first n bytes.
template <class Write> ssize_t writeWithinRoom(int fd, size_t count, Write&& write) {
    if (count == 0 || !onFullDisk(fd, false))
        return write(count);
    bool limited = false;
    const size_t granted = takeRoom(count, limited);
    if (granted == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = write(granted);
    if (limited)
        giveRoomBack(static_cast<long long>(granted) - (written > 0 ? written : 0));
    return written;
}

// A vectored write: on a short write only the first bytes' buffers go to the real call, cut at
// the last one (and at most kCut buffers, which a short write may also stop at).
template <class Write>
ssize_t writeVectorWithinRoom(int fd, const iovec* buffers, int count, Write&& write) {
    if (count <= 0 || count > IOV_MAX)
        return write(buffers, count);
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += buffers[i].iov_len;
    return writeWithinRoom(fd, total, [&](size_t allowed) -> ssize_t {
        if (allowed == total)
            return write(buffers, count);
        constexpr int kCut = 64;
        iovec cut[kCut];
        int used = 0;
        for (int i = 0; i < count && used < kCut && allowed > 0; ++i) {
            cut[used] = buffers[i];
            if (cut[used].iov_len > allowed)
                cut[used].iov_len = allowed;
            allowed -= cut[used].iov_len;
            ++used;
        }
        return write(cut, used);
    });
}

// 0, or ENOSPC when a reservation of [offset, offset + length) does not fit. Only what lies past
// the end of the file counts: a full disk still lets a file keep the blocks it has.
int reserveRoom(int fd, int mode, off64_t offset, off64_t length, long long& taken) {
    taken = 0;
    struct stat st;
    if ((mode & (FALLOC_FL_PUNCH_HOLE | FALLOC_FL_COLLAPSE_RANGE)) != 0 ||
        !onFullDisk(fd, false, &st))
        return 0;
    const long long end = offset > LLONG_MAX - length ? LLONG_MAX : offset + length;
    const long long beyond = end - st.st_size;
    if (beyond <= 0)
        return 0;
    if (!takeAllRoom(beyond))
        return ENOSPC;
    taken = beyond;
    return 0;
}

template <class Allocate>
int fallocateWithinRoom(int fd, int mode, off64_t offset, off64_t length, Allocate&& allocate) {
    long long taken = 0;
    if (const int error = reserveRoom(fd, mode, offset, length, taken)) {
        errno = error;
        return -1;
    }
    const int result = allocate();
    if (result != 0)
        giveRoomBack(taken);
    return result;
}

template <class Allocate>
int posixFallocateWithinRoom(int fd, off64_t offset, off64_t length, Allocate&& allocate) {
    long long taken = 0;
    if (const int error = reserveRoom(fd, 0, offset, length, taken))
        return error;
    const int result = allocate();
    if (result != 0)
        giveRoomBack(taken);
    return result;
}

// A file may shrink on a full disk (that is how space comes back); it grows into a hole, which
// takes no blocks, so only a disk with no room at all refuses it.
bool growthRefused(int fd, off64_t length) {
    struct stat st;
    return noRoomLeft() && onFullDisk(fd, false, &st) && length > st.st_size;
}

bool syncRefused(int fd, int& error) {
    error = syncError.load(std::memory_order_relaxed);
    return error != 0 && onFullDisk(fd, true);
}

void say(const char* text) {
    const ssize_t ignored = next_write.get()(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

} // namespace

extern "C" {

int orv_full_disk_arm(const char* folder, long long bytes, int failSync) {
    if (folder == nullptr || *folder == '\0') {
        errno = EINVAL;
        return -1;
    }
    char resolved[PATH_MAX];
    if (realpath(folder, resolved) == nullptr) {
        // A folder that does not exist yet is taken as written, if it cannot be misread.
        if (folder[0] != '/' || std::strlen(folder) >= sizeof resolved)
            return -1;
        std::strcpy(resolved, folder);
    }
    size_t length = std::strlen(resolved);
    while (length > 0 && resolved[length - 1] == '/')
        --length;

    while (arming.test_and_set(std::memory_order_acquire)) {
    }
    const unsigned next = published.load(std::memory_order_relaxed) + 1;
    begun.store(next, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    Folder& slot = folders[next % kSlots];
    for (size_t i = 0; i < length; ++i)
        slot.path[i].store(resolved[i], std::memory_order_relaxed);
    slot.length.store(length, std::memory_order_relaxed);
    bytesLeft.store(bytes < 0 ? -1 : bytes, std::memory_order_relaxed);
    syncError.store(failSync, std::memory_order_relaxed);
    published.store(next, std::memory_order_release);
    armed.store(true, std::memory_order_release);
    arming.clear(std::memory_order_release);
    return 0;
}

void orv_full_disk_disarm(void) {
    armed.store(false, std::memory_order_release);
}

ssize_t write(int fd, const void* buffer, size_t count) {
    const auto real = next_write.get();
    if (!isArmed())
        return real(fd, buffer, count);
    return writeWithinRoom(fd, count, [&](size_t n) { return real(fd, buffer, n); });
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    const auto real = next_pwrite.get();
    if (!isArmed())
        return real(fd, buffer, count, offset);
    return writeWithinRoom(fd, count, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    const auto real = next_pwrite64.get();
    if (!isArmed())
        return real(fd, buffer, count, offset);
    return writeWithinRoom(fd, count, [&](size_t n) { return real(fd, buffer, n, offset); });
}

ssize_t writev(int fd, const iovec* buffers, int count) {
    const auto real = next_writev.get();
    if (!isArmed())
        return real(fd, buffers, count);
    return writeVectorWithinRoom(fd, buffers, count,
                                 [&](const iovec* b, int n) { return real(fd, b, n); });
}

ssize_t pwritev(int fd, const iovec* buffers, int count, off_t offset) {
    const auto real = next_pwritev.get();
    if (!isArmed())
        return real(fd, buffers, count, offset);
    return writeVectorWithinRoom(fd, buffers, count,
                                 [&](const iovec* b, int n) { return real(fd, b, n, offset); });
}

ssize_t pwritev64(int fd, const iovec* buffers, int count, off64_t offset) {
    const auto real = next_pwritev64.get();
    if (!isArmed())
        return real(fd, buffers, count, offset);
    return writeVectorWithinRoom(fd, buffers, count,
                                 [&](const iovec* b, int n) { return real(fd, b, n, offset); });
}

ssize_t pwritev2(int fd, const iovec* buffers, int count, off_t offset, int flags) {
    const auto real = next_pwritev2.get();
    if (!isArmed())
        return real(fd, buffers, count, offset, flags);
    return writeVectorWithinRoom(
        fd, buffers, count, [&](const iovec* b, int n) { return real(fd, b, n, offset, flags); });
}

ssize_t pwritev64v2(int fd, const iovec* buffers, int count, off64_t offset, int flags) {
    const auto real = next_pwritev64v2.get();
    if (!isArmed())
        return real(fd, buffers, count, offset, flags);
    return writeVectorWithinRoom(
        fd, buffers, count, [&](const iovec* b, int n) { return real(fd, b, n, offset, flags); });
}

ssize_t sendfile(int out, int in, off_t* offset, size_t count) noexcept {
    const auto real = next_sendfile.get();
    if (!isArmed())
        return real(out, in, offset, count);
    return writeWithinRoom(out, count, [&](size_t n) { return real(out, in, offset, n); });
}

ssize_t sendfile64(int out, int in, off64_t* offset, size_t count) noexcept {
    const auto real = next_sendfile64.get();
    if (!isArmed())
        return real(out, in, offset, count);
    return writeWithinRoom(out, count, [&](size_t n) { return real(out, in, offset, n); });
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count,
                        unsigned int flags) {
    const auto real = next_copy_file_range.get();
    if (!isArmed())
        return real(in, inOffset, out, outOffset, count, flags);
    return writeWithinRoom(out, count,
                           [&](size_t n) { return real(in, inOffset, out, outOffset, n, flags); });
}

ssize_t splice(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t count,
               unsigned int flags) {
    const auto real = next_splice.get();
    if (!isArmed())
        return real(in, inOffset, out, outOffset, count, flags);
    return writeWithinRoom(out, count,
                           [&](size_t n) { return real(in, inOffset, out, outOffset, n, flags); });
}

int fallocate(int fd, int mode, off_t offset, off_t length) {
    const auto real = next_fallocate.get();
    if (!isArmed())
        return real(fd, mode, offset, length);
    return fallocateWithinRoom(fd, mode, offset, length,
                               [&] { return real(fd, mode, offset, length); });
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length) {
    const auto real = next_fallocate64.get();
    if (!isArmed())
        return real(fd, mode, offset, length);
    return fallocateWithinRoom(fd, mode, offset, length,
                               [&] { return real(fd, mode, offset, length); });
}

int posix_fallocate(int fd, off_t offset, off_t length) {
    const auto real = next_posix_fallocate.get();
    if (!isArmed())
        return real(fd, offset, length);
    return posixFallocateWithinRoom(fd, offset, length, [&] { return real(fd, offset, length); });
}

int posix_fallocate64(int fd, off64_t offset, off64_t length) {
    const auto real = next_posix_fallocate64.get();
    if (!isArmed())
        return real(fd, offset, length);
    return posixFallocateWithinRoom(fd, offset, length, [&] { return real(fd, offset, length); });
}

int ftruncate(int fd, off_t length) noexcept {
    const auto real = next_ftruncate.get();
    if (isArmed() && growthRefused(fd, length)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept {
    const auto real = next_ftruncate64.get();
    if (isArmed() && growthRefused(fd, length)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, length);
}

int truncate(const char* file, off_t length) noexcept {
    const auto real = next_truncate.get();
    struct stat st;
    if (isArmed() && noRoomLeft() && pathOnFullDisk(file, &st) && length > st.st_size) {
        errno = ENOSPC;
        return -1;
    }
    return real(file, length);
}

int truncate64(const char* file, off64_t length) noexcept {
    const auto real = next_truncate64.get();
    struct stat st;
    if (isArmed() && noRoomLeft() && pathOnFullDisk(file, &st) && length > st.st_size) {
        errno = ENOSPC;
        return -1;
    }
    return real(file, length);
}

int fsync(int fd) {
    const auto real = next_fsync.get();
    int error = 0;
    if (isArmed() && syncRefused(fd, error)) {
        errno = error;
        return -1;
    }
    return real(fd);
}

int fdatasync(int fd) {
    const auto real = next_fdatasync.get();
    int error = 0;
    if (isArmed() && syncRefused(fd, error)) {
        errno = error;
        return -1;
    }
    return real(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags) {
    const auto real = next_sync_file_range.get();
    int error = 0;
    if (isArmed() && syncRefused(fd, error)) {
        errno = error;
        return -1;
    }
    return real(fd, offset, count, flags);
}

// A copy by reflink (QFile::copy tries it first) would share the source's blocks and so slip
// past the writes; on a full disk it is refused, and the copy falls back to writing.
int ioctl(int fd, unsigned long int request, ...) noexcept {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const auto real = next_ioctl.get();
    if ((request == FICLONE || request == FICLONERANGE) && isArmed() && onFullDisk(fd, false)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, request, argument);
}

} // extern "C"

namespace {

// Resolves every real function before any write needs one, then arms from ORV_FULL_DISK. A child
// that was meant to see a full disk and cannot must not run on a disk with room: it ends at once.
__attribute__((constructor)) void armFromEnvironment() {
#define ORV_RESOLVE(name) next_##name.get();
    ORV_INTERPOSED(ORV_RESOLVE)
#undef ORV_RESOLVE

    const char* setting = std::getenv("ORV_FULL_DISK");
    if (setting == nullptr || *setting == '\0')
        return;
    char folder[PATH_MAX];
    const char* colon = std::strchr(setting, ':');
    const size_t length =
        colon != nullptr ? static_cast<size_t>(colon - setting) : std::strlen(setting);
    long long bytes = 0;
    long sync = 0;
    bool valid = length > 0 && length < sizeof folder;
    if (valid && colon != nullptr) {
        char* end = nullptr;
        errno = 0;
        bytes = std::strtoll(colon + 1, &end, 10);
        valid = errno == 0 && end != colon + 1 && (*end == '\0' || *end == ':');
        if (valid && *end == ':') {
            const char* syncText = end + 1;
            sync = std::strtol(syncText, &end, 10);
            valid = end != syncText && *end == '\0' && sync >= 0 && sync < 4096;
        }
    }
    if (valid) {
        std::memcpy(folder, setting, length);
        folder[length] = '\0';
        valid = orv_full_disk_arm(folder, bytes, static_cast<int>(sync)) == 0;
    }
    if (!valid) {
        say("orv_full_disk: cannot arm ORV_FULL_DISK=");
        say(setting);
        say(" (<folder>[:<bytes left>[:<errno of the flushes>]])\n");
        _exit(125);
    }
}

} // namespace
