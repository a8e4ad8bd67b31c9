/*
 * Tests the stream readers that parse controller lines, each starting at a marker letter and
 * ending at CR. ChunkPort hands out one scripted chunk per Read. drained tells when the reader
 * thread has finished with everything pushed. The LayoutRun lambdas build one reader per layout,
 * push chunks through feed, and render what the main thread gets back as a '|'-joined string that
 * the case table compares. Other tests cover several lines per read, the bounded record queue that
 * drops its oldest records, and a prompt Terminate.
 */
#include "WaitFor.h"
#include "trCalibrazioneLinee.h"
#include "trControlloTazzeVuote.h"
#include "trTestEncoder.h"
#include "trTestMemorizzato.h"
#include "trTracciaGrafica.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace {

using namespace std::chrono_literals;

// A controller port that hands out one scripted chunk per Read, so a test decides exactly what
// each read of the reader sees, and counts the reads.
class ChunkPort : public IPort {
public:
    bool Open() override { return true; }
    void Close() override {}
    bool Write(const std::string&) override { return true; }
    // The int maximum is ignored: a whole chunk is returned however long. An empty queue waits up
    // to 1 ms and then reports nothing. This gives the reader a pause without spinning.
    bool Read(std::string& out, int) override {
        out.clear();
        std::unique_lock lock(mutex_);
        ++reads_;
        if (chunks_.empty()) {
            arrived_.wait_for(lock, 1ms);
            return false;
        }
        out = chunks_.front();
        chunks_.pop_front();
        // This records which Read took the last chunk, so drained can tell when a later Read has
        // come back for more.
        lastTakenAt_ = reads_;
        return true;
    }

    void push(const std::string& chunk) {
        std::lock_guard lock(mutex_);
        chunks_.push_back(chunk);
        arrived_.notify_all();
    }
    // Waits until every pushed chunk is taken and the reader came back for more, i.e. it has
    // done all it does with what it got.
    bool drained() {
        // reads_ > lastTakenAt_ means the reader asked again after its last chunk. Since one
        // thread reads and parses in turn, that chunk has been fully handled.
        return waitFor([&] {
            std::lock_guard lock(mutex_);
            return chunks_.empty() && reads_ > lastTakenAt_;
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::string> chunks_;
    long reads_ = 0;
    long lastTakenAt_ = 0;
};

std::string join(std::initializer_list<std::string> fields) {
    std::string text;
    for (const auto& field : fields) {
        // An empty field after the first still gets its separator, so "3","001","","" joins to
        // "3|001||".
        text += (text.empty() ? "" : "|") + field;
    }
    return text;
}

std::string sampleFields() {
    std::string samples;
    // Each sample is four digits, 1000+i. With 100 samples, as the expected 1001 and 1100 imply,
    // the trace line is 13 header bytes, 400 sample bytes and the CR: 414.
    for (int i = 1; i <= rcTracciaGrafica::kSamples; ++i) {
        samples += std::to_string(1000 + i).substr(0, 4);
    }
    return samples;
}

// Feeds the chunks to a started reader of one layout and shows what the main thread gets.
using LayoutRun = std::function<std::string(ChunkPort&, const std::vector<std::string>&)>;

template <typename Reader, typename Show>
std::string feed(ChunkPort& port, Reader& reader, const std::vector<std::string>& chunks,
                 Show show) {
    // Start comes before the pushes so the thread is already reading.
    reader.Start();
    for (const auto& chunk : chunks) {
        port.push(chunk);
    }
    port.drained();
    return show(reader);
}

const LayoutRun calibration = [](ChunkPort& port, const std::vector<std::string>& chunks) {
    tCalibrazioneLinee reader(port);
    return feed(port, reader, chunks, [](tCalibrazioneLinee& r) {
        rcCalibrazioneLinee rec;
        return r.Pop(rec) ? join({rec.line, rec.passes, rec.factor, rec.weight}) : "none";
    });
};
const LayoutRun emptyCups = [](ChunkPort& port, const std::vector<std::string>& chunks) {
    tControlloTazzeVuote reader(port);
    return feed(port, reader, chunks, [](tControlloTazzeVuote& r) {
        rcCOntrolloTazzeVuote rec;
        return r.Pop(rec) ? join({rec.line, rec.cup, rec.cupAgain, rec.deviation}) : "none";
    });
};
const LayoutRun storedNet = [](ChunkPort& port, const std::vector<std::string>& chunks) {
    tTestMemorizzato reader(port);
    return feed(port, reader, chunks, [](tTestMemorizzato& r) {
        std::string shown;
        for (int line = 1; line <= tTestMemorizzato::kLines; ++line) {
            const auto rec = r.Record(line);
            shown += "[" + join({rec.line, rec.cup, rec.tare, rec.net}) + "]";
        }
        return shown;
    });
};
const LayoutRun encoder = [](ChunkPort& port, const std::vector<std::string>& chunks) {
    tTestEncoder reader(port);
    return feed(port, reader, chunks, [](tTestEncoder& r) {
        const auto f = r.Record().fields;
        return join({f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
    });
};
const LayoutRun trace = [](ChunkPort& port, const std::vector<std::string>& chunks) {
    tTracciaGrafica reader(port, 1);
    return feed(port, reader, chunks, [](tTracciaGrafica& r) {
        rcTracciaGrafica rec;
        if (!r.Pop(rec)) {
            return std::string("none");
        }
        return join({rec.cup, rec.minimum, rec.maximum, rec.samples.front(), rec.samples.back(),
                     std::to_string(r.LastTraceLine().size())});
    });
};

const std::string kTraceLine = "O004201000900" + sampleFields() + "\r";
// Shows a stored-net line that no record filled: its number, then three zeros padded to four
// characters.
std::string unset(int line) {
    return "[" + std::to_string(line) + "|   0|   0|   0]";
}

TEST(StreamReader, LayoutsCutTheirFieldsAfterTheMarker) {
    struct Case {
        const char* what;
        const LayoutRun* run;
        std::vector<std::string> chunks;
        std::string shown;
    };
    const Case cases[] = {
        {"calibration", &calibration, {"P2001209870250\r"}, "2|0012|0987|0250"},
        {"noise lines and text before the marker",
         &calibration,
         {"xx\r\r", "abcP4000109990200\r"},
         "4|0001|0999|0200"},
        {"line split across reads", &calibration, {"P1000", "2100", "00150\r"}, "1|0002|1000|0150"},
        {"no CR yet", &calibration, {"P2001209870250"}, "none"},
        {"line cut short", &calibration, {"P3001\r"}, "3|001||"},
        {"empty cup", &emptyCups, {"N30042-15\r"}, "3|0042|0042|-15"},
        {"stored net",
         &storedNet,
         {"S2 012   0 250\r"},
         unset(1) + "[2|  12|   0| 250]" + unset(3) + unset(4)},
        {"stored net, line 7 is line 1",
         &storedNet,
         {"S70005-0030040\r"},
         "[1|   5|  -3|  40]" + unset(2) + unset(3) + unset(4)},
        {"encoder",
         &encoder,
         {"T0120001002x 003000400050006\r"},
         "  12|   1|   2|   3|   4|   5|   6"},
        // The first chunk holding a CR loses its first byte, here the marker of the first line.
        {"trace", &trace, {kTraceLine, kTraceLine}, "0042|0100|0900|1001|1100|414"},
        {"trace, first chunk without CR",
         &trace,
         {"#O0042", "X" + kTraceLine.substr(5)},
         "0042|0100|0900|1001|1100|414"},
    };
    // Each case gets a fresh port and reader.
    for (const auto& c : cases) {
        ChunkPort port;
        EXPECT_EQ((*c.run)(port, c.chunks), c.shown) << c.what;
    }
}

TEST(StreamReader, TakesEveryCompleteLineOfARead) {
    ChunkPort port;
    tCalibrazioneLinee reader(port);
    reader.Start();
    // One read holds two complete lines, a noise line, and the start "P30" of a third. The reader
    // takes both complete lines and keeps the unfinished tail.
    port.push("P1000100020003\rnoise\rP2000400050006\rP30");
    ASSERT_TRUE(port.drained());
    rcCalibrazioneLinee record;
    for (const char* line : {"1", "2"}) {
        ASSERT_TRUE(reader.Pop(record));
        EXPECT_EQ(record.line, line);
    }
    EXPECT_FALSE(reader.Pop(record)) << "the third line is not complete yet";

    port.push("00700080009\r");
    ASSERT_TRUE(port.drained());
    ASSERT_TRUE(reader.Pop(record));
    EXPECT_EQ(record.line + record.passes, "30007");
}

// Lines that arrive faster than the window takes them: the reader keeps up with its line, and the
// queue keeps the newest records and counts the ones it let go.
TEST(StreamReader, AFullQueueDropsTheOldestAndCountsThem) {
    ChunkPort port;
    tCalibrazioneLinee reader(port);
    reader.Start();
    // 240 lines in one chunk outrun the queue's default capacity. The expectations assume that
    // capacity is below 240.
    constexpr int kSent = 240;
    std::string burst;
    for (int i = 1; i <= kSent; ++i) {
        burst += "P1" + std::to_string(1000 + i) + "00000000\r";
    }
    port.push(burst);
    ASSERT_TRUE(port.drained());

    constexpr int kKept = RecordQueue<rcCalibrazioneLinee>::kDefaultCapacity;
    EXPECT_EQ(reader.Dropped(), std::size_t{kSent - kKept});
    rcCalibrazioneLinee record;
    // Only the last kKept records remain, oldest first. Their passes run from 1000 + 241 - kKept
    // to 1240.
    for (int i = kSent - kKept + 1; i <= kSent; ++i) {
        ASSERT_TRUE(reader.Pop(record));
        EXPECT_EQ(record.passes, std::to_string(1000 + i));
    }
    EXPECT_FALSE(reader.Pop(record));
}

TEST(StreamReader, TerminateStopsTheThreadPromptly) {
    ChunkPort port;
    tTracciaGrafica reader(port, 0);
    reader.Start();
    const auto asked = std::chrono::steady_clock::now();
    reader.Terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    // A trace line pushed after Terminate must still be unparsed 10 ms later.
    port.push(kTraceLine);
    std::this_thread::sleep_for(10ms);
    rcTracciaGrafica record;
    EXPECT_FALSE(reader.Pop(record)) << "nothing is read after Terminate";
}

} // namespace
