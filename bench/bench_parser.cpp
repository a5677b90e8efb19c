/*
 * Measures the two parsers on 1 MiB of synthetic input fed in 4096-byte reads. The printer parser
 * gets mostly random bytes, with status recognition off and then on. The gateway parser gets
 * framed packets for devices 1 to 4. Each timed iteration first builds a fresh parser with timing
 * paused. After every read it wipes the queues the parser filled, so queue growth never enters the
 * measurement.
 */
#include "device/KVXParser.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kTotal = 1 << 20;
constexpr std::size_t kRead = 4096;

// Printer output: mostly text and graphics bytes, with a 4-byte status now and then and the odd
// byte that starts a status without finishing one.
std::vector<std::uint8_t> MixedData() {
    // Fixed seeds make every run feed the same bytes.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> data;
    data.reserve(kTotal);
    while (data.size() < kTotal) {
        const int pick = byte(random);
        // About 2 picks in 256 insert the whole 4-byte sequence; otherwise one random byte goes
        // in, which can itself start a sequence that does not complete.
        if (pick < 2) {
            for (std::uint8_t b : {0x14, 0x00, 0x00, 0x0F})
                data.push_back(b);
        } else {
            data.push_back(static_cast<std::uint8_t>(byte(random)));
        }
    }
    // The loop can overshoot by up to three bytes when the last pick was a sequence; trimming
    // makes the size exactly kTotal, a multiple of kRead (256 reads).
    data.resize(kTotal);
    return data;
}

void FeedPrinter(benchmark::State& state, bool recognition) {
    const auto data = MixedData();
    std::size_t statuses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        kvx::CPrinterParser parser;
        parser.SetUseDevice(0, true);
        parser.SetStatusRecognition(0, recognition);
        state.ResumeTiming();
        for (std::size_t at = 0; at < data.size(); at += kRead) {
            parser.Input(data.data() + at, kRead);
            // The port's reader hands the bytes on; keep the queue from growing across reads.
            parser.DataQueue(0)->Wipe();
            // Counts four queued bytes as one status; the running total exists so the work cannot
            // be optimized away.
            statuses += parser.StatusQueue(0)->Count() / 4;
            parser.StatusQueue(0)->Wipe();
        }
        benchmark::DoNotOptimize(statuses);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kTotal));
}

void BM_PrinterParser_RecognitionOff(benchmark::State& state) {
    FeedPrinter(state, false);
}
BENCHMARK(BM_PrinterParser_RecognitionOff);

void BM_PrinterParser_RecognitionOn(benchmark::State& state) {
    FeedPrinter(state, true);
}
BENCHMARK(BM_PrinterParser_RecognitionOn);

// 1 MiB of gateway packets of mixed sizes for a few devices, read in blocks that cut packets.
std::vector<std::uint8_t> Packets() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 600);
    std::uniform_int_distribution<int> device(1, 4);
    std::vector<std::uint8_t> stream;
    stream.reserve(kTotal + 1024);
    // The last packet may run past kTotal by up to 606 bytes, which the reservation covers; the
    // stream is not trimmed.
    while (stream.size() < kTotal) {
        const auto n = static_cast<std::size_t>(length(random));
        // Each packet is the three letters, a device byte 1..4 and a big-endian length; n = 600
        // gives 0x02, 0x58.
        stream.insert(stream.end(), {'K', 'V', 'X', static_cast<std::uint8_t>(device(random)),
                                     static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF)});
        stream.insert(stream.end(), n, 0x5A);
    }
    return stream;
}

void BM_HubraParser_Packets(benchmark::State& state) {
    const auto stream = Packets();
    for (auto _ : state) {
        state.PauseTiming();
        kvx::CHubraParser parser;
        state.ResumeTiming();
        for (std::size_t at = 0; at < stream.size(); at += kRead) {
            // min keeps the last read inside the stream, whose length need not be a multiple of
            // kRead; reads cut packets at arbitrary points.
            parser.Input(stream.data() + at, std::min(kRead, stream.size() - at));
            for (int d = 1; d <= 4; ++d)
                parser.DataQueue(d)->Wipe();
        }
        benchmark::DoNotOptimize(parser.PendingCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(stream.size()));
}
BENCHMARK(BM_HubraParser_Packets);

} // namespace
