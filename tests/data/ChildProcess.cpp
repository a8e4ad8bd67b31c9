/*
 * Starts a helper with posix_spawn, its standard output sent into a pipe whose read end the parent
 * keeps in out_. readLines gathers bytes in pending_ and returns complete lines only. running
 * polls waitpid without blocking and records the exit status; killHard and the destructor kill and
 * reap.
 */
#include "ChildProcess.h"

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    // On failure pid_ stays -1, so started() reports false.
    if (pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end lets read return 0 once the child has closed its own.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_)
        killHard();
    if (out_ >= 0)
        close(out_);
}

std::vector<std::string> ChildProcess::readLines(int timeoutMs) {
    pollfd p{out_, POLLIN, 0};
    char buffer[4096];
    while (poll(&p, 1, timeoutMs) > 0) {
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending_.append(buffer, static_cast<std::size_t>(n));
        // Only the first poll waits; later ones take what is already there.
        timeoutMs = 0;
    }
    std::vector<std::string> lines;
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    return lines;
}

bool ChildProcess::running() {
    if (reaped_)
        return false;
    int status = 0;
    reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
    succeeded_ = reaped_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return !reaped_;
}

std::vector<std::string> ChildProcess::killHard() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
    }
    return readLines(0);
}
