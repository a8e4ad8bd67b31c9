#pragma once

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

// The disk under one folder is full for as long as this object lives: a write to a regular file
// under the folder fails with ENOSPC and writes nothing, once the disk has taken bytesLeft more
// bytes (counted over all the folder's files; the write that crosses the mark is cut short), and
// with failSync, fsync and fdatasync of its files fail with that errno (EIO, ENOSPC). Pipes,
// sockets, terminals and other folders are not touched. Child processes are not armed by this;
// start them with ORV_FULL_DISK=<folder>[:<bytes left>[:<errno>]] and LD_PRELOAD of the shim.
//
// It needs the shim of tests/fulldisk/ preloaded: orv_add_test(... FULL_DISK), run through ctest.
// Without it the constructor throws, so a test fails with the reason instead of passing on a disk
// with room. One folder at a time: a second FullDisk replaces the first, and either's end disarms.
class FullDisk {
public:
    // bytesLeft for a disk that takes every write and fails only at the flush.
    static constexpr long long writesPass = -1;

    // Whether the shim is loaded into this process.
    static bool available() { return function<Arm>("orv_full_disk_arm") != nullptr; }

    explicit FullDisk(const std::string& folder, long long bytesLeft = 0, int failSync = 0) {
        const Arm arm = function<Arm>("orv_full_disk_arm");
        if (arm == nullptr)
            throw std::runtime_error(
                "the full-disk shim is not loaded: give the test executable FULL_DISK in its "
                "orv_add_test and run it through ctest, or preload it by hand (LD_PRELOAD=" +
                std::string(shimPath()) + ")");
        if (arm(folder.c_str(), bytesLeft, failSync) != 0)
            throw std::runtime_error("the full-disk shim cannot arm " + folder + ": " +
                                     std::strerror(errno));
    }

    ~FullDisk() {
        if (const Disarm disarm = function<Disarm>("orv_full_disk_disarm"))
            disarm();
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The shim's file, for a child process started with LD_PRELOAD.
    static const char* shimPath() {
#ifdef ORV_FULL_DISK_SHIM
        return ORV_FULL_DISK_SHIM;
#else
        return "<build>/tests/fulldisk/liborv_full_disk.so";
#endif
    }

private:
    using Arm = int (*)(const char*, long long, int);
    using Disarm = void (*)();

    template <class Function> static Function function(const char* name) {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }
};
