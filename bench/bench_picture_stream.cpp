// Whole "marlinq-cli image convert" runs on large PNG pictures (2496 x 2496 and 5000 x 5000, RGB
// with smooth tones, edges and noise), which are read, limited, dithered and written row by row:
// the peak resident size of each run is reported (maxrss_kb). Then "image download" of the
// 2496 x 2496 picture to the emulator program, with the hexadecimal and the compressed (z64)
// graphic text and with the standard pacing and none, timed as whole commands.
#include <benchmark/benchmark.h>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

extern char** environ;

namespace {

// Directory of this executable plus "/.."; if readlink fails the result is just "/..". The CLI and
// emulator paths are built from it.
std::string BuildDir() {
    char self[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/..";
}

// Appends v big-endian, as PNG stores integers: 2496 becomes 00 00 09 C0.
void PutBig(std::string& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Writes one PNG chunk: the data length, the four-byte type and the data, then the CRC-32 of type
// and data together.
void Chunk(std::FILE* f, const char* type, const std::string& data) {
    std::string c;
    PutBig(c, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    c += body;
    PutBig(c, static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    std::fwrite(c.data(), 1, c.size(), f);
}

// An RGB PNG of side x side, deflated row by row so the bench itself stays small.
const std::string& PngFile(int side) {
    // Two cached paths: sides above 3000 use the second slot, so only two sizes are told apart; a
    // third size would reuse a slot's file.
    static std::string paths[2];
    std::string& path = paths[side > 3000 ? 1 : 0];
    // Later calls return the file written earlier without regenerating it.
    if (!path.empty())
        return path;
    path = "/tmp/marlinq-bench-stream-" + std::to_string(::getpid()) + "-" + std::to_string(side) + ".png";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite("\x89PNG\r\n\x1A\n", 1, 8, f);
    std::string header;
    PutBig(header, static_cast<std::uint32_t>(side));
    PutBig(header, static_cast<std::uint32_t>(side));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(f, "IHDR", header);
    z_stream z{};
    // Compression level 1 of zlib's 0..9, the fastest, keeps generating the file quick.
    deflateInit(&z, 1);
    // One scanline: a leading filter byte and side * 3 RGB bytes, 7489 bytes for side 2496.
    std::string row(static_cast<std::size_t>(side) * 3 + 1, '\0');
    // A 1 MiB output buffer; each batch of output bytes becomes its own IDAT chunk, so the file
    // may hold many.
    std::vector<unsigned char> out(1 << 20);
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        // Filter byte 0: the row is stored unfiltered.
        row[0] = 0;
        for (int x = 0; x < side; ++x) {
            noise = noise * 1103515245u + 12345u;
            // The same ramps, 64-pixel squares and noise as the bitmap picture of the image
            // benchmark; 4999 * 255 / 5000 = 254 still fits a byte.
            row[1 + x * 3] = static_cast<char>(x * 255 / side);
            row[2 + x * 3] = static_cast<char>(y * 255 / side);
            row[3 + x * 3] = static_cast<char>(((x / 64 + y / 64) % 2 ? 200 : 40) + (noise >> 28));
        }
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream; earlier rows let zlib keep data buffered between
        // calls.
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            const std::size_t have = out.size() - z.avail_out;
            if (have > 0)
                Chunk(f, "IDAT", std::string(reinterpret_cast<char*>(out.data()), have));
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    }
    deflateEnd(&z);
    Chunk(f, "IEND", "");
    std::fclose(f);
    // Registered each time a new file is written; the handler tries to remove every nonempty path,
    // so a second run finds nothing left.
    std::atexit([] {
        for (const std::string& p : paths)
            if (!p.empty())
                std::remove(p.c_str());
    });
    return path;
}

// Runs a program (no shell) and returns its peak resident size in KiB; -1 when it failed.
long RunMeasured(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    // Returns -1 for a wrong pid from wait4, a death by signal or a nonzero exit; otherwise the
    // child's ru_maxrss, in KiB on Linux.
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void BM_CliConvertPng(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    // PngFile is called before the timed loop, so writing a new PNG is never timed.
    const std::string in = PngFile(side);
    const std::string out = in + ".grf";
    long rss = 0;
    for (auto _ : state)
        rss = RunMeasured({BuildDir() + "/cli/marlinq-cli", "image", "convert", in, "--dither", "diffusion",
                           "--name", "BENCH", "--out", out});
    std::remove(out.c_str());
    // Only the last iteration's result is checked.
    if (rss < 0)
        state.SkipWithError("marlinq-cli failed (is it built?)");
    state.counters["maxrss_kb"] = static_cast<double>(rss);
}
// Each side runs the whole command three times; real time is used because the work happens in the
// child.
BENCHMARK(BM_CliConvertPng)
    ->ArgName("side")
    ->Arg(2496)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The emulator program on an ephemeral port, for the time of one benchmark.
class Emulator {
public:
    Emulator() {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output goes into the pipe and its standard error to /dev/null.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = BuildDir() + "/sim/marlinq-printer-sim";
        std::vector<std::string> args{program, "--listen", "127.0.0.1:0", "--family", "101"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, so the full built path is needed; on failure m_pid is
        // -1 and the destructor does nothing.
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        pollfd fd{out[0], POLLIN, 0};
        // Waits at most about 10 seconds, 100 polls of 100 ms each, stopping at the first newline.
        for (int i = 0; i < 100 && line.find('\n') == std::string::npos; ++i) {
            if (::poll(&fd, 1, 100) <= 0)
                continue;
            char c[256];
            const ssize_t n = ::read(out[0], c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        const std::string prefix = "listening on 127.0.0.1:";
        if (line.rfind(prefix, 0) == 0)
            m_port = "net:127.0.0.1:" + std::to_string(std::atoi(line.c_str() + prefix.size()));
    }
    ~Emulator() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;
    const std::string& Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    std::string m_port;
};

void BM_CliDownloadToEmulator(benchmark::State& state) {
    // range(0) selects the graphic text encoding and range(1) the pacing; the four Args rows cover
    // every combination.
    const bool z64 = state.range(0) != 0;
    const bool paced = state.range(1) != 0;
    const std::string in = PngFile(2496);
    // One emulator per benchmark instance, started before timing and shared by its iterations.
    Emulator emulator;
    if (emulator.Port().empty()) {
        state.SkipWithError("the emulator did not start (is it built?)");
        return;
    }
    long rss = 0;
    for (auto _ : state)
        rss = RunMeasured({BuildDir() + "/cli/marlinq-cli", "--port", emulator.Port(), "image", "download",
                           in, "--dither", "diffusion", "--name", "BENCH", "--yes", "--encoding",
                           z64 ? "z64" : "hex", "--pace", paced ? "spec" : "off"});
    if (rss < 0)
        state.SkipWithError("marlinq-cli failed");
    state.counters["maxrss_kb"] = static_cast<double>(rss);
}
// One run per combination, since each is a whole download command against the running emulator.
BENCHMARK(BM_CliDownloadToEmulator)
    ->ArgNames({"z64", "paced"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
