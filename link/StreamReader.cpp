#include "StreamReader.h"

#include <chrono>

namespace {

constexpr char kCr = '\r';
// Floor of one read cycle, so that a port whose Read returns at once (closed, hung up) is not
// polled in a tight loop.
constexpr std::chrono::milliseconds kReadCycle{1};

} // namespace

StreamReader::StreamReader(IPort& port, char marker, LineHandler onLine, FirstChunk firstChunk)
    : port_(port)
    , marker_(marker)
    , onLine_(std::move(onLine))
    , dropFirstCharacter_(firstChunk == FirstChunk::DropFirstCharacter) {}

StreamReader::~StreamReader() {
    Terminate();
}

void StreamReader::Start() {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable() && !stop_) {
        thread_ = std::thread(&StreamReader::run, this);
    }
}

void StreamReader::Terminate() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
}

bool StreamReader::stopRequested() {
    std::lock_guard lock(mutex_);
    return stop_;
}

void StreamReader::run() {
    std::string chunk;
    while (!stopRequested()) {
        const auto cycleEnd = std::chrono::steady_clock::now() + kReadCycle;
        if (port_.Read(chunk, static_cast<int>(IPort::kBufferSize))) {
            append(std::move(chunk));
            examine();
        } else {
            std::unique_lock lock(mutex_);
            wake_.wait_until(lock, cycleEnd, [this] { return stop_; });
        }
    }
}

void StreamReader::append(std::string chunk) {
    if (dropFirstCharacter_ && chunk.find(kCr) != std::string::npos) {
        chunk.erase(0, 1);
        dropFirstCharacter_ = false;
    }
    buffer_ += chunk;
}

void StreamReader::examine() {
    // Lines that end before any marker are noise or answers of other commands: they go at once,
    // so that the CR left behind by the previous record never holds up the next one.
    auto cr = buffer_.find(kCr);
    auto marker = buffer_.find(marker_);
    while (cr != std::string::npos && (marker == std::string::npos || cr < marker)) {
        buffer_.erase(0, cr + 1);
        cr = buffer_.find(kCr);
        marker = buffer_.find(marker_);
    }
    if (cr == std::string::npos) {
        return;
    }
    onLine_(std::string_view(buffer_).substr(marker + 1, cr - marker - 1));
    buffer_.erase(0, cr);
}
