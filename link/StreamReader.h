#pragma once

#include "IPort.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// The reading side of a streamed controller test: a thread that reads the port, finds lines that
// start with the stream's marker letter and end with CR, and hands each line's text (after the
// marker, without the CR) to the layout that owns it. Every complete line of a read is handed
// over, so that lines arriving together (a USB adapter delivers in packets) never leave the
// reader behind its line; an incomplete line stays for the next read. Text before the marker
// is ignored.
class StreamReader {
public:
    using LineHandler = std::function<void(std::string_view fields)>;

    enum class FirstChunk {
        Keep,
        // The first chunk that holds a CR loses its first character: the oscilloscope stream
        // begins with a stray byte of the start command's acknowledgement.
        DropFirstCharacter
    };

    StreamReader(IPort& port, char marker, LineHandler onLine,
                 FirstChunk firstChunk = FirstChunk::Keep);
    // Terminates and joins: the handler is never called after the reader is gone.
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    void Start();
    // Asks the thread to end and waits for it (at most one quiet wait of 20 ms). Safe to call
    // again.
    void Terminate();

private:
    void run();
    bool stopRequested();
    void append(std::string chunk);
    void examine();

    IPort& port_;
    const char marker_;
    const LineHandler onLine_;
    bool dropFirstCharacter_;
    std::string buffer_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
