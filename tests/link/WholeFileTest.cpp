/*
 * Tests replaceWholeFile, which replaces a file's whole contents and returns an empty string or an
 * error message. Folder gives each test its own temporary directory, and the helpers write, read,
 * inspect the mode of and back-date files in it. The cases cover symlinks kept in place, modes
 * chosen by FileReaders, an error for a missing folder, and a parameterized table of temporaries
 * left beside a file. That table pins which leftovers the next write into the folder deletes.
 */
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of its own for each test, removed with what is left in it.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/orv-wholefile-XXXXXX";
        path_ = ::mkdtemp(name);
    }
    // Only plain entries are unlinked, and then the folder is removed. Every test leaves files
    // only.
    ~Folder() {
        for (const std::string& name : entries())
            ::unlink(file(name).c_str());
        ::rmdir(path_.c_str());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        if (DIR* dir = ::opendir(path_.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.insert(name);
            }
            ::closedir(dir);
        }
        return names;
    }

private:
    std::string path_;
};

void put(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    // Keeps permission, setuid, setgid and sticky bits, and drops the file-type bits.
    return status.st_mode & 07777;
}

void setAge(const std::string& path, std::chrono::seconds age) {
    const time_t then = std::time(nullptr) - static_cast<time_t>(age.count());
    // Access and modification times are both set to now minus age.
    const timespec times[2] = {{then, 0}, {then, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(WholeFile, ReplacesTheFileAndLeavesNothingElseBehind) {
    Folder folder;
    put(folder.file("day.txt"), "yesterday\r\n");
    EXPECT_EQ(replaceWholeFile(folder.file("day.txt"), "today\r\n", FileReaders::AsBefore), "");
    EXPECT_EQ(bytesOf(folder.file("day.txt")), "today\r\n");
    // The only entry left is day.txt, so no temporary survives a successful replace.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"day.txt"});
}

TEST(WholeFile, AFileBehindALinkIsReplacedWhereTheLinkLeadsAndTheLinkStays) {
    Folder folder;
    put(folder.file("kept.reg"), "old");
    // A relative link target, resolved inside the folder.
    ASSERT_EQ(::symlink("kept.reg", folder.file("settings.reg").c_str()), 0);
    EXPECT_EQ(replaceWholeFile(folder.file("settings.reg"), "new", FileReaders::OwnerOnly), "");
    struct stat status {};
    ASSERT_EQ(::lstat(folder.file("settings.reg").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(bytesOf(folder.file("kept.reg")), "new");
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"kept.reg", "settings.reg"}));
}

TEST(WholeFile, AFileOfPasswordsIsTheOwnersAloneWhateverItWasAndOthersKeepTheirs) {
    Folder folder;
    // With umask 022, a new file made with 0666 gets 0644, which is what day.txt is expected to
    // have.
    const mode_t umaskBefore = ::umask(022);
    put(folder.file("settings.reg"), "old");
    ::chmod(folder.file("settings.reg").c_str(), 0644);
    put(folder.file("kl2.ini"), "old");
    ::chmod(folder.file("kl2.ini").c_str(), 0664);

    EXPECT_EQ(replaceWholeFile(folder.file("settings.reg"), "new", FileReaders::OwnerOnly), "");
    EXPECT_EQ(replaceWholeFile(folder.file("fresh.reg"), "new", FileReaders::OwnerOnly), "");
    EXPECT_EQ(replaceWholeFile(folder.file("kl2.ini"), "new", FileReaders::AsBefore), "");
    EXPECT_EQ(replaceWholeFile(folder.file("day.txt"), "new", FileReaders::AsBefore), "");
    ::umask(umaskBefore);

    // OwnerOnly forces 0600 on both the existing 0644 file and a new one. AsBefore keeps kl2.ini
    // at 0664 and gives a new day.txt the umask-derived 0644.
    EXPECT_EQ(modeOf(folder.file("settings.reg")), 0600u);
    EXPECT_EQ(modeOf(folder.file("fresh.reg")), 0600u);
    EXPECT_EQ(modeOf(folder.file("kl2.ini")), 0664u);
    EXPECT_EQ(modeOf(folder.file("day.txt")), 0644u);
}

TEST(WholeFile, AFolderThatIsNotThereIsNamedWithTheSystemsReasonAndNotMade) {
    Folder folder;
    const std::string path = folder.file("as400/day.txt");
    const std::string failure = replaceWholeFile(path, "today", FileReaders::AsBefore);
    // The message is the quoted path, a colon, and strerror(ENOENT). entries() being empty shows
    // the as400 folder was not created.
    EXPECT_EQ(failure, '"' + path + "\": " + std::strerror(ENOENT));
    EXPECT_TRUE(folder.entries().empty());
}

// What a writer cut off by a power cut or a kill leaves beside the file, and what it must not
// take for that.
struct LeftoverCase {
    const char* name;
    const char* fileName;
    std::string bytes;
    std::chrono::seconds age;
    bool heldByLiveWriter;
    bool removed;
};

class Leftovers : public testing::TestWithParam<LeftoverCase> {};

TEST_P(Leftovers, TheNextWriteIntoTheFolderRemovesOnlyWhatNoWriterHolds) {
    const LeftoverCase& c = GetParam();
    Folder folder;
    put(folder.file("settings.reg"), "old");
    put(folder.file(c.fileName), c.bytes);
    setAge(folder.file(c.fileName), c.age);
    // A live writer of another process holds its temporary locked until it renames it.
    const int held = ::open(folder.file(c.fileName).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    if (c.heldByLiveWriter) {
        ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    }

    // Another file of the folder: the leftovers of every file there go.
    EXPECT_EQ(replaceWholeFile(folder.file("kl2.ini"), "new", FileReaders::AsBefore), "");
    ::close(held);

    // The file being replaced is kl2.ini, so this cleanup runs on behalf of a different file's
    // write.
    EXPECT_EQ(folder.entries().count(c.fileName), c.removed ? 0u : 1u);
    if (!c.removed) {
        EXPECT_EQ(bytesOf(folder.file(c.fileName)), c.bytes);
    }
    // settings.reg must keep its content, so cleanup touches only the leftovers.
    EXPECT_EQ(bytesOf(folder.file("settings.reg")), "old");
}

using std::chrono::seconds;
const seconds kFresh{0};
// 60 s past kEmptyTemporaryAge, so an old empty temporary is safely past the age limit.
const seconds kOld = kEmptyTemporaryAge + seconds(60);

// The temporaries are named file, then a marker, then six characters. With that name, any unlocked
// non-empty one goes, old or fresh. An empty one goes only once past kEmptyTemporaryAge, since it
// may be just created and not yet locked. A locked one stays. Names that only contain the marker,
// add a suffix, or lack the file part stay too.
INSTANTIATE_TEST_SUITE_P(
    Temporaries, Leftovers,
    testing::Values(
        LeftoverCase{"CutOffWhileWriting", "settings.reg.orv-tmp-a1B2c3", "[HKEY", kFresh, false,
                     true},
        LeftoverCase{"CutOffLongAgo", "settings.reg.orv-tmp-Zz9Yy8", "[HKEY", kOld, false, true},
        LeftoverCase{"OfALiveWriter", "settings.reg.orv-tmp-a1B2c3", "[HKEY", kOld, true, false},
        LeftoverCase{"JustCreatedNotYetLocked", "settings.reg.orv-tmp-a1B2c3", "", kFresh, false,
                     false},
        LeftoverCase{"CreatedAndCutOffLongAgo", "settings.reg.orv-tmp-a1B2c3", "", kOld, false,
                     true},
        LeftoverCase{"ATechniciansCopy", "settings.reg.backup", "[HKEY", kOld, false, false},
        LeftoverCase{"ANameThatOnlyLooksLikeOne", "settings.reg.orv-tmp-a1B2c3.txt", "[HKEY", kOld,
                     false, false},
        LeftoverCase{"TheMarkAlone", ".orv-tmp-a1B2c3", "[HKEY", kOld, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
