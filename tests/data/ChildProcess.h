#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A helper program started with its standard output on a pipe, to be read line by line and
// killed without warning.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits up to timeoutMs for output and returns the complete lines that arrived.
    std::vector<std::string> readLines(int timeoutMs);
    // True while the child has not ended by itself.
    bool running();
    // Once running() has said false: whether the child ended by returning 0.
    bool succeeded() const { return succeeded_; }
    // SIGKILL, then reaps the child; the lines printed before the kill are then read.
    std::vector<std::string> killHard();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    bool reaped_ = false;
    bool succeeded_ = false;
};
