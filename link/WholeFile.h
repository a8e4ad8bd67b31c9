#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Who may read a file written whole.
enum class FileReaders {
    // A file that is there keeps its permissions; a new one gets those the umask leaves.
    AsBefore,
    // Its owner alone (0600), whatever it had before: the file holds the service password's hash.
    OwnerOnly,
};

// The one way the program writes a whole file. The bytes go to a temporary file beside it, every
// write checked, reach the disk (fsync), and the temporary is renamed over the file, whose folder
// is then flushed too: a full disk, a folder that is gone or read-only, a crash or a power cut at
// any moment leave the old file or the whole new one under its name, never a cut one. The folder
// is never created.
//
// Empty on success; else a message for the operator naming the file and the system's reason
// ("/camp/12_12_2026.txt": No space left on device), and the old file is as it was -- except when
// only the closing or the last flush of the folder failed: the new file is then in place, but may
// not outlast a power cut.
std::string replaceWholeFile(const std::string& path, std::string_view contents,
                             FileReaders readers);

// Whether an addition creates a missing file.
enum class MissingFile {
    Create,   // with the permissions the umask leaves; its folder is never created
    LeaveOut, // the file is a switch someone turns on by creating it: without it, nothing is added
};

// Adds contents at the end of the file. Every write is checked; when one fails (a full disk, a
// file grown past its limit), the file is cut back to its length before, so it never ends in
// part of the contents. Nothing is flushed to the disk: this is for files that take small
// additions often, where a power cut may lose the last of them. Empty on success; else a message
// naming the file and the system's reason, as replaceWholeFile's.
std::string appendToFile(const std::string& path, std::string_view contents,
                         MissingFile missing = MissingFile::Create);

// A temporary is named "<file name>" + kTemporaryMark + six letters or digits. While it writes,
// its writer holds a lock on it (flock), which ends with the writer's process. Before each write
// into a folder, the temporaries there that no one holds locked are removed: a crash or a power
// cut left them. An empty one is spared until it is this old, since its writer locks it only a
// moment after creating it.
inline constexpr std::string_view kTemporaryMark = ".orv-tmp-";
inline constexpr std::chrono::seconds kEmptyTemporaryAge{60};
