/*
 * Checks FullDisk, which the tests expect to make writes under one folder fail as on a full disk
 * while it is in scope, and to leave every other file alone. The parametrized suite runs each
 * DiskCall's calls on a file in the armed folder and on one in a sibling folder, then compares the
 * outcome strings and the final contents with the row. Other tests cover pipes, sockets and
 * terminals, arming again, threads sharing a byte budget, SQLite in WAL mode, and a child process
 * that gets the setting through the preloaded shim and ORV_FULL_DISK.
 */
#include "FullDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, which the child-process cases rely on when
// no file was created.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& content) {
    // Failures go unchecked; it is only called before any FullDisk is armed.
    std::ofstream(path, std::ios::binary) << content;
}

// A call's result as the tables read it: the count (0 for success), or the name of its errno.
std::string outcome(long result) {
    // Only negative results read errno, so nothing may touch errno between the call and this. For
    // example, write returning 6 gives "6", and -1 with errno ENOSPC gives "ENOSPC"; other errors
    // give strerror text, which no table row expects.
    if (result >= 0)
        return std::to_string(result);
    switch (errno) {
    case ENOSPC:
        return "ENOSPC";
    case EIO:
        return "EIO";
    default:
        return std::strerror(errno);
    }
}

// posix_fallocate reports its error as its result.
std::string fallocateOutcome(int error) {
    // Moves the returned code into errno so that outcome can name it; a zero code gives "0".
    errno = error;
    return outcome(error == 0 ? 0 : -1);
}

// Moves to the end of the file; "" unless that fails.
std::string atEnd(int fd) {
    // The message ends with a space so that it reads as a prefix to the next call's outcome.
    return lseek(fd, 0, SEEK_END) < 0 ? "lseek failed " : "";
}

// A folder made full and one beside it whose name begins with the full one's.
struct Folders {
    // Deleted with its contents when Folders goes; it must stay declared first, because the two
    // paths below are built from its path.
    QTemporaryDir root;
    std::string full = root.filePath("disk").toStdString();
    // "disk2" begins with "disk", so the tests also check that only the folder itself counts as
    // full, not every path sharing its prefix.
    std::string beside = root.filePath("disk2").toStdString();

    Folders() {
        QDir().mkpath(QString::fromStdString(full));
        QDir().mkpath(QString::fromStdString(beside));
    }
};

// One row of the parametrized table: the FullDisk arguments, the calls to run, and the outcome and
// final content expected inside the full folder and beside it.
struct DiskCall {
    const char* name;
    // Bytes the full folder still takes: 0 refuses any growth; FullDisk::writesPass lets writes
    // through so that only the flushes are tested.
    long long bytesLeft;
    // The errno the flush rows expect from fsync and fdatasync inside the folder; 0 in the rows
    // that test no flush.
    int failSync;
    // The calls on an open file that holds "0123456789", and their outcomes.
    std::string (*calls)(int fd);
    // The outside pair expects every call to pass, for example "6" and "0123456789abcdef" for
    // WriteAtOnce.
    const char* inside;
    const char* insideContent;
    const char* outside;
    const char* outsideContent;
};

// Lets gtest show a row by its name rather than by its bytes.
void PrintTo(const DiskCall& c, std::ostream* os) {
    *os << c.name;
}

std::string writeAtEnd(int fd) {
    // A separate statement so the lseek surely runs before the write; the order in which the
    // operands of + are evaluated is not fixed. Without the seek, the file opened at offset 0
    // would be overwritten instead of extended.
    const std::string moved = atEnd(fd);
    return moved + outcome(write(fd, "abcdef", 6));
}

std::string pwriteInPlace(int fd) {
    // Overwrites bytes 3 and 4 without growing the file; even so, the table expects ENOSPC in the
    // full folder.
    return outcome(pwrite64(fd, "ab", 2, 3));
}

std::string writevAtEnd(int fd) {
    char ab[] = "ab";
    char cd[] = "cd";
    // Two 2-byte buffers, so a budget of 3 cuts the vector inside the second one and leaves "abc".
    const iovec buffers[] = {{ab, 2}, {cd, 2}};
    const std::string moved = atEnd(fd);
    return moved + outcome(writev(fd, buffers, 2));
}

std::string twoWrites(int fd) {
    const std::string first = writeAtEnd(fd);
    // With 4 bytes left, the first write stores "abcd" of "abcdef" and returns 4, and the second
    // gets ENOSPC.
    return first + " " + outcome(write(fd, "gh", 2));
}

std::string twoWritevs(int fd) {
    const std::string first = writevAtEnd(fd);
    // With 3 bytes left: "3" from the first writev, then ENOSPC from the second, leaving
    // "0123456789abc".
    return first + " " + writevAtEnd(fd);
}

std::string growThenShrink(int fd) {
    // Growing to 20 is refused in the full folder, but shrinking to 4 passes, so both files end as
    // "0123".
    const std::string grown = outcome(ftruncate(fd, 20));
    return grown + " " + outcome(ftruncate(fd, 4));
}

std::string reserveBeyondThenWithin(int fd) {
    // Reserves 64 KiB past the end without changing the size, which is refused inside the folder,
    // then reserves within the existing ten bytes, which passes.
    const std::string beyond = outcome(fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1 << 16));
    return beyond + " " + fallocateOutcome(posix_fallocate(fd, 0, 10));
}

// How QFile::copy fills its copy.
std::string sendfileAtEnd(int fd) {
    // Four bytes in memory, rewound so that sendfile reads them from the start.
    const int source = memfd_create("source", 0);
    if (source < 0 || write(source, "wxyz", 4) != 4 || lseek(source, 0, SEEK_SET) != 0)
        return "no source";
    const std::string moved = atEnd(fd);
    const std::string result = moved + outcome(sendfile(fd, source, nullptr, 4));
    // Closed on every path after the descriptor was made, so no row leaves it open.
    close(source);
    return result;
}

std::string writeAndFlush(int fd) {
    const std::string moved = atEnd(fd);
    const std::string written = moved + outcome(write(fd, "ab", 2));
    // The write passes because the row uses writesPass, so both files gain "ab"; with failSync set
    // to EIO, both flushes then report EIO inside the folder.
    const std::string synced = outcome(fsync(fd));
    return written + " " + synced + " " + outcome(fdatasync(fd));
}

// The file's data, then its folder's entry (how a file replaced by a rename is made to last).
std::string dataAndFolderFlush(int fd) {
    const std::string data = outcome(fdatasync(fd));
    // The buffer is zeroed and readlink is given one byte less, because readlink does not add a
    // terminating null.
    char path[PATH_MAX] = {};
    if (readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1) <= 0)
        return data + " no path";
    // For the inside file this is the full folder itself, and the row expects fsync on it to fail
    // with ENOSPC.
    const int folder =
        open(QFileInfo(path).absolutePath().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    const std::string entry = outcome(fsync(folder));
    close(folder);
    return data + " " + entry;
}

class FullDiskCall : public testing::TestWithParam<DiskCall> {};

// Both files are filled and opened before arming, and the scope ends arming before the files are
// closed and read back, so only the calls run while FullDisk is armed.
TEST_P(FullDiskCall, FailsAsArmedInTheFolderAndPassesBesideIt) {
    const DiskCall& c = GetParam();
    Folders folders;
    const std::string inside = folders.full + "/file";
    const std::string outside = folders.beside + "/file";
    writeFile(inside, "0123456789");
    writeFile(outside, "0123456789");
    const int in = open(inside.c_str(), O_RDWR);
    const int out = open(outside.c_str(), O_RDWR);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    std::string insideOutcome;
    std::string outsideOutcome;
    {
        FullDisk disk(folders.full, c.bytesLeft, c.failSync);
        insideOutcome = c.calls(in);
        outsideOutcome = c.calls(out);
    }
    close(in);
    close(out);
    EXPECT_EQ(insideOutcome, c.inside);
    EXPECT_EQ(readFile(inside), c.insideContent);
    EXPECT_EQ(outsideOutcome, c.outside);
    EXPECT_EQ(readFile(outside), c.outsideContent);
}

// The lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Calls, FullDiskCall,
    testing::Values(
        DiskCall{"WriteAtOnce", 0, 0, writeAtEnd, "ENOSPC", "0123456789", "6", "0123456789abcdef"},
        DiskCall{"PwriteInPlaceWithinTheSize", 0, 0, pwriteInPlace, "ENOSPC", "0123456789", "2",
                 "012ab56789"},
        DiskCall{"Writev", 0, 0, writevAtEnd, "ENOSPC", "0123456789", "4", "0123456789abcd"},
        DiskCall{"ShortWriteThenNoSpace", 4, 0, twoWrites, "4 ENOSPC", "0123456789abcd", "6 2",
                 "0123456789abcdefgh"},
        DiskCall{"ShortWritevCutInsideABuffer", 3, 0, twoWritevs, "3 ENOSPC", "0123456789abc",
                 "4 4", "0123456789abcdabcd"},
        DiskCall{"TruncateGrowsNotButShrinks", 0, 0, growThenShrink, "ENOSPC 0", "0123", "0 0",
                 "0123"},
        DiskCall{"ReservationPastTheEndRefused", 0, 0, reserveBeyondThenWithin, "ENOSPC 0",
                 "0123456789", "0 0", "0123456789"},
        DiskCall{"Sendfile", 0, 0, sendfileAtEnd, "ENOSPC", "0123456789", "4", "0123456789wxyz"},
        DiskCall{"FlushFailsWithEio", FullDisk::writesPass, EIO, writeAndFlush, "2 EIO EIO",
                 "0123456789ab", "2 0 0", "0123456789ab"},
        DiskCall{"FlushFailsWithNoSpace", FullDisk::writesPass, ENOSPC, dataAndFolderFlush,
                 "ENOSPC ENOSPC", "0123456789", "0 0", "0123456789"}),
    [](const auto& info) { return std::string(info.param.name); });

// Arming "/" makes every folder full; the tests expect the pipe, socket and terminal writes still
// to store their byte, while the regular file gets ENOSPC.
TEST(FullDisk, PipesSocketsAndTerminalsPassWhenEveryFolderIsFull) {
    QTemporaryDir root;
    const std::string file = root.filePath("file").toStdString();
    const int regular = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
    int pipeEnds[2];
    int sockets[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    // grantpt and unlockpt must succeed before ptsname's terminal can be opened.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    {
        FullDisk disk("/");
        EXPECT_EQ(write(pipeEnds[1], "p", 1), 1);
        EXPECT_EQ(write(sockets[0], "s", 1), 1);
        EXPECT_EQ(write(terminal, "t", 1), 1);
        EXPECT_EQ(outcome(write(regular, "f", 1)), "ENOSPC");
    }
    for (int fd : {regular, pipeEnds[0], pipeEnds[1], sockets[0], sockets[1], master, terminal})
        close(fd);
}

// While the first arming is in place, only the first file is refused. The second arming takes the
// other folder and a 2-byte budget, so the first file passes and the second stores 2 of 3 bytes.
// Each disarming lets 3 bytes through again.
TEST(FullDisk, DisarmingGivesTheRoomBackAndArmingAgainTakesANewFolderAndBudget) {
    Folders folders;
    const int first = open((folders.full + "/file").c_str(), O_WRONLY | O_CREAT, 0600);
    const int second = open((folders.beside + "/file").c_str(), O_WRONLY | O_CREAT, 0600);
    {
        FullDisk disk(folders.full);
        EXPECT_EQ(outcome(write(first, "abc", 3)), "ENOSPC");
        EXPECT_EQ(outcome(write(second, "abc", 3)), "3");
    }
    EXPECT_EQ(outcome(write(first, "abc", 3)), "3");
    {
        FullDisk disk(folders.beside, 2);
        EXPECT_EQ(outcome(write(first, "abc", 3)), "3");
        EXPECT_EQ(outcome(write(second, "abc", 3)), "2");
    }
    EXPECT_EQ(outcome(write(second, "abc", 3)), "3");
    close(first);
    close(second);
}

// 10007 is not a multiple of 7 (1429 writes make 10003), so one write must be cut to 4 bytes, and
// the total must still equal the budget exactly across the four threads.
TEST(FullDisk, ThreadsWritingAtOnceShareTheLastBytesExactly) {
    Folders folders;
    constexpr long long kRoom = 10007;
    constexpr int kThreads = 4;
    std::atomic<int> endedOnNoSpace{0};
    {
        FullDisk disk(folders.full, kRoom);
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t)
            writers.emplace_back([&, t] {
                const std::string file = folders.full + "/" + std::to_string(t);
                const int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
                // A short count is still positive and keeps the loop going; the next write returns
                // -1. errno is per thread, so each thread checks its own.
                while (write(fd, "0123456", 7) > 0) {
                }
                if (errno == ENOSPC)
                    ++endedOnNoSpace;
                close(fd);
            });
        for (std::thread& writer : writers)
            writer.join();
    }
    long long total = 0;
    for (int t = 0; t < kThreads; ++t)
        total += QFileInfo(QString::fromStdString(folders.full + "/" + std::to_string(t))).size();
    EXPECT_EQ(total, kRoom);
    // Every thread must have stopped on ENOSPC rather than on another error.
    EXPECT_EQ(endedOnNoSpace, kThreads);
}

// BEGIN IMMEDIATE, the insert and COMMIT; on failure the error of the step that failed, rolled
// back.
bool storeRow(QSqlDatabase& db, int num, QSqlError* error = nullptr) {
    QSqlQuery q(db);
    q.prepare("INSERT INTO note (num, text) VALUES (?, ?)");
    q.addBindValue(num);
    // 100 copies of one letter chosen by num, for example 27 gives 'b'; the check after reopening
    // rebuilds this text in SQL.
    q.addBindValue(QString(100, QChar('a' + num % 26)));
    QSqlQuery begin(db);
    QSqlQuery commit(db);
    // && stops at the first failure, so later steps never run and their lastError stays invalid,
    // which lets the error chosen below be the one from the step that failed.
    const bool stored = begin.exec("BEGIN IMMEDIATE") && q.exec() && commit.exec("COMMIT");
    if (!stored) {
        if (error != nullptr)
            *error = begin.lastError().isValid() ? begin.lastError()
                     : q.lastError().isValid()   ? q.lastError()
                                                 : commit.lastError();
        // Ends any transaction that BEGIN IMMEDIATE opened; its own result is ignored.
        QSqlQuery(db).exec("ROLLBACK");
    }
    return stored;
}

// Forty rows are committed before arming, and the 41st must fail with SQLite's full error. The
// connection closes while armed; after reopening with room again, rows 1 to 40 must be intact and
// row 41 must go in.
TEST(FullDisk, SqliteKeepsItsCommittedRowsAndTellsOfTheOneTheFullDiskRefused) {
    Folders folders;
    const QString file = QString::fromStdString(folders.full + "/archive");
    constexpr int kRows = 40;
    {
        // A named connection, removed at the end only after every QSqlDatabase and QSqlQuery using
        // it has gone out of scope.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "full-disk");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL") && q.next());
        ASSERT_EQ(q.value(0).toString(), "wal");
        ASSERT_TRUE(q.exec("PRAGMA synchronous=FULL"));
        ASSERT_TRUE(q.exec("CREATE TABLE note (num INTEGER PRIMARY KEY, text TEXT NOT NULL)"));
        for (int num = 1; num <= kRows; ++num)
            ASSERT_TRUE(storeRow(db, num)) << "row " << num;
        // Checkpointed, the next transaction writes the WAL again from its start: within the
        // file's size, where a file-size limit would let it through.
        ASSERT_TRUE(q.exec("PRAGMA wal_checkpoint(PASSIVE)"));
        q.finish();
        // A passive checkpoint leaves the WAL file's length in place, so the refused transaction
        // writes within an existing size.
        ASSERT_GT(QFileInfo(file + "-wal").size(), 0);
        {
            FullDisk disk(folders.full);
            QSqlError error;
            EXPECT_FALSE(storeRow(db, kRows + 1, &error));
            EXPECT_EQ(error.nativeErrorCode(), "13") // SQLITE_FULL
                << error.text().toStdString();
            // The program quits on the full disk: the last connection closes unable to
            // checkpoint.
            q = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("full-disk");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "full-disk-reopened");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        // integrity_check returns the single row "ok" when it finds nothing wrong.
        ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
        EXPECT_EQ(q.value(0).toString(), "ok");
        ASSERT_TRUE(q.exec("SELECT count(*), min(num), max(num) FROM note") && q.next());
        EXPECT_EQ(q.value(0).toInt(), kRows);
        EXPECT_EQ(q.value(1).toInt(), 1);
        EXPECT_EQ(q.value(2).toInt(), kRows);
        // Counts rows whose text differs from the one storeRow built for their num.
        ASSERT_TRUE(q.exec("SELECT count(*) FROM note WHERE text <> printf('%.100c', "
                           "char(97 + num % 26))") &&
                    q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "rows damaged";
        q.finish();
        // With room again the refused row goes in.
        EXPECT_TRUE(storeRow(db, kRows + 1));
    }
    QSqlDatabase::removeDatabase("full-disk-reopened");
}

// sh -c script with the shim preloaded and ORV_FULL_DISK as given (none when empty); its exit
// status.
int runShell(const std::string& script, const std::string& argument, const std::string& fullDisk) {
    // The child gets only these variables, so no inherited ORV_FULL_DISK or preload can change a
    // case.
    std::vector<std::string> environment = {"LD_PRELOAD=" + std::string(FullDisk::shimPath()),
                                            "PATH=/usr/bin:/bin"};
    if (!fullDisk.empty())
        environment.push_back("ORV_FULL_DISK=" + fullDisk);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    // The path becomes $1 after the "sh" given as $0, so it reaches the script without being
    // spliced into the script's text.
    std::string words[] = {"sh", "-c", script, "sh", argument};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    // -1 if spawning or waiting fails; a child killed by a signal gives 128 plus the signal
    // number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(FullDisk, AChildStartedWithTheSettingSeesTheFullDisk) {
    ASSERT_TRUE(FullDisk::available()) << "the shim the child preloads is the one built for this";
    Folders folders;
    struct Case {
        std::string setting;
        bool succeeds;
        bool created;
        std::string content;
    };
    // With no setting, the shell writes "x\n". With the full folder set, the file is created but
    // stays empty. ":1" lets one byte through, giving "x". With the sibling folder set, the file
    // in "disk" passes.
    const Case cases[] = {
        {"", true, true, "x\n"},
        {folders.full, false, true, ""},
        {folders.full + ":1", false, true, "x"},
        {folders.beside, true, true, "x\n"},
        // A setting the shim cannot read stops the child before it runs on a disk with room.
        {folders.full + ":lots", false, false, ""},
    };
    // A fresh file for each case, so no case reads another's output.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("ORV_FULL_DISK=" + c.setting);
        const std::string file = folders.full + "/out" + std::to_string(n++);
        const int status = runShell("echo x > \"$1\"", file, c.setting);
        EXPECT_EQ(status == 0, c.succeeds) << "exit status " << status;
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(file)), c.created);
        EXPECT_EQ(readFile(file), c.content);
    }
}

} // namespace
