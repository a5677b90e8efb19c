#include "foundation/KVXQueue.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr std::size_t kBlock = 4096;

std::vector<std::uint8_t> Block() {
    std::vector<std::uint8_t> b(kBlock);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 31u);
    return b;
}

// The reader's steady state: one read appended, then taken by the exchange.
void BM_AppendTakeBlock(benchmark::State& state) {
    const auto block = Block();
    std::vector<std::uint8_t> out(kBlock);
    kvx::CKVXQueue q;
    for (auto _ : state) {
        q.Append(block.data(), block.size());
        benchmark::DoNotOptimize(q.Take(out.data(), out.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kBlock));
}
BENCHMARK(BM_AppendTakeBlock);

// A printer that keeps sending while nothing reads: 4 KiB reads appended to one growing queue.
// Growth is geometric, so the time per byte stays flat from 64 KiB to 32 MiB (linear in total).
void BM_AppendGrowTo(benchmark::State& state) {
    const auto block = Block();
    const auto total = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        kvx::CKVXQueue q;
        for (std::size_t held = 0; held < total; held += kBlock)
            q.Append(block.data(), block.size());
        benchmark::DoNotOptimize(q.Data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AppendGrowTo)->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->Arg(16 << 20)->Arg(32 << 20);

// Taking from the front shifts the rest down: draining a full queue block by block.
void BM_TakeDrain(benchmark::State& state) {
    const auto block = Block();
    const auto total = static_cast<std::size_t>(state.range(0));
    kvx::CKVXQueue full(total);
    for (std::size_t held = 0; held < total; held += kBlock)
        full.Append(block.data(), block.size());
    std::vector<std::uint8_t> out(kBlock);
    for (auto _ : state) {
        state.PauseTiming();
        kvx::CKVXQueue q(full);
        state.ResumeTiming();
        while (q.Take(out.data(), out.size()) > 0) {
        }
        benchmark::DoNotOptimize(q.Count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TakeDrain)->Arg(64 << 10)->Arg(1 << 20);

// The exchange moves what the port queued into its own queue.
void BM_MoveToBlock(benchmark::State& state) {
    const auto block = Block();
    kvx::CKVXQueue port;
    kvx::CKVXQueue reply(kBlock);
    for (auto _ : state) {
        port.Append(block.data(), block.size());
        benchmark::DoNotOptimize(port.MoveTo(reply, kBlock));
        reply.Wipe();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kBlock));
}
BENCHMARK(BM_MoveToBlock);

} // namespace
