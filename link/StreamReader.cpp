#include "StreamReader.h"

#include <chrono>

namespace {

constexpr char kCr = '\r';
// Floor of one read cycle, so that a port whose Read returns at once (closed, hung up) is not
// polled in a tight loop.
constexpr std::chrono::milliseconds kReadCycle{1};
// While the stream is quiet the reader sleeps in the operating system until bytes come, in
// slices short enough that a stop is noticed within one.
constexpr std::chrono::milliseconds kQuietSlice{20};
// While it flows the reader lets a few milliseconds of characters gather between reads instead
// of taking them one or two at a time; every line complete by then is taken in that read.
constexpr std::chrono::milliseconds kFlowingPause{5};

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
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kFlowingPause, [this] { return stop_; });
        } else {
            port_.AwaitInput(kQuietSlice);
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
    const std::string_view text(buffer_);
    std::size_t start = 0;
    for (auto cr = text.find(kCr); cr != std::string_view::npos; cr = text.find(kCr, start)) {
        // A line without the marker is noise or the answer of another command.
        const std::string_view line = text.substr(start, cr - start);
        if (const auto marker = line.find(marker_); marker != std::string_view::npos) {
            onLine_(line.substr(marker + 1));
        }
        start = cr + 1;
    }
    buffer_.erase(0, start);
}
