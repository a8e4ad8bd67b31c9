/*
 * Publishes a pseudo-terminal under a COM name. portsFolder resolves the folder from the
 * environment. The constructor creates that folder and places a symbolic link COMn pointing at the
 * terminal. The destructor removes the link only while it still points at this object's terminal.
 */
#include "LineLink.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void makeFolders(const std::string& folder) {
    // Creates each prefix in turn, skipping a leading slash: for /a/b it tries /a, then /a/b.
    // Folders that already exist are accepted.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            throw std::runtime_error("cannot create " + prefix + ": " + std::strerror(errno));
        }
        if (slash == std::string::npos) {
            return;
        }
    }
}

bool isSymlink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string linkTarget(const std::string& path) {
    char buffer[4096];
    // readlink does not terminate its result, so the returned length bounds the string. A failure
    // gives an empty string.
    const ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

std::string portsFolder() {
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = environment("HOME");
        if (home.empty()) {
            throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME is set");
        }
        config = home + "/.config";
    }
    return config + "/Quarvel/ports";
}

LineLink::LineLink(int comNumber, const std::string& terminalPath)
    : target_(terminalPath) {
    if (comNumber < 1 || comNumber > 99) {
        throw std::runtime_error("COM" + std::to_string(comNumber) +
                                 " is not a port number from 1 to 99");
    }
    const std::string folder = portsFolder();
    makeFolders(folder);
    path_ = folder + "/COM" + std::to_string(comNumber);
    // Only a symbolic link is cleared. Any other file at that path makes symlink fail below, and
    // the constructor throws.
    if (isSymlink(path_)) {
        unlink(path_.c_str());
    }
    if (symlink(terminalPath.c_str(), path_.c_str()) != 0) {
        throw std::runtime_error("cannot publish " + path_ + ": " + std::strerror(errno));
    }
}

LineLink::~LineLink() {
    // Another simulator may have taken the port over since; its link is not ours to remove.
    if (linkTarget(path_) == target_) {
        unlink(path_.c_str());
    }
}

} // namespace sim
