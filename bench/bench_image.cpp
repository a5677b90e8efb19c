// The image converter's work on the largest picture a printer stores (2496 x 2496, RGB): each way to
// black and white, then the GRF hex text and the PNG download, beside ImageMagick's
// "convert -colorspace gray -dither FloydSteinberg -monochrome" of the same picture in the same run.
// The whole "marlinq-cli image convert" command is timed against the whole "convert" command, and
// the peak resident size of each is reported (maxrss_kb). ImageMagick is installed when missing.
#include "content/GraphicData.h"
#include "platform/Image.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <limits.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawnp, so each measured command runs with this process's environment.
extern char** environ;

namespace {

// Side of the square test picture in pixels; 2496 x 2496 x 3 gives 18,690,048 RGB bytes.
constexpr int kSide = 2496;

// A picture with smooth tones, edges and noise, so no method meets only easy cases.
const platform::Image& Picture() {
    // Built once on first call and shared by every benchmark, so generating the pixels is never
    // inside a timed loop.
    static const platform::Image picture = [] {
        platform::Image image;
        image.width = image.height = kSide;
        image.rgb.resize(static_cast<std::size_t>(kSide) * kSide * 3);
        std::uint32_t noise = 12345;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // A linear congruential step from a fixed seed, so the picture is the same on
                // every run; only its top four bits (0..15) are used below.
                noise = noise * 1103515245u + 12345u;
                std::uint8_t* p = image.Row(y) + x * 3;
                // Red ramps with x and green with y: x = 2495 gives 2495 * 255 / 2496 = 254, so
                // the ramp stays within a byte.
                p[0] = static_cast<std::uint8_t>(x * 255 / kSide);
                p[1] = static_cast<std::uint8_t>(y * 255 / kSide);
                // Blue alternates between 40 and 200 on 64-pixel squares, plus 0..15 of noise; at
                // most 215, so the cast never wraps.
                p[2] = static_cast<std::uint8_t>(((x / 64 + y / 64) % 2 ? 200 : 40) + (noise >> 28));
            }
        return image;
    }();
    return picture;
}

// The picture as a 24-bit bitmap file, read by both commands.
const std::string& PictureFile() {
    // Written once per process; the process id in the path keeps concurrent runs from sharing a
    // file.
    static const std::string path = [] {
        const platform::Image& image = Picture();
        const std::string file = "/tmp/marlinq-bench-image-" + std::to_string(::getpid()) + ".bmp";
        // Each row is 7488 bytes, a multiple of four, so the bitmap needs no row padding; size is
        // the 54-byte header plus 18,690,048 pixel bytes.
        const std::uint32_t stride = kSide * 3, size = 54 + stride * kSide;
        std::vector<std::uint8_t> b(54, 0);
        // Stores v little-endian in the four bytes starting at offset at, as the bitmap header
        // fields are laid out.
        auto put = [&](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        b[0] = 'B', b[1] = 'M';
        put(2, size);
        put(10, 54);
        put(14, 40);
        put(18, kSide);
        // A positive height makes the bitmap bottom-up, which is why the loop below writes the
        // last row first.
        put(22, kSide);
        b[26] = 1, b[28] = 24;
        for (int y = kSide - 1; y >= 0; --y)
            for (int x = 0; x < kSide; ++x) {
                const std::uint8_t* p = image.Row(y) + x * 3;
                // Bitmap pixels are stored blue, green, red, so the RGB channels are reversed.
                b.insert(b.end(), {p[2], p[1], p[0]});
            }
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        // Removes the file at exit; the lambda captures nothing and reaches the path through the
        // already initialized static.
        std::atexit([] { std::remove(PictureFile().c_str()); });
        return file;
    }();
    return path;
}

bool HaveConvert() {
    // The check, and the install attempt, happen once per process; a failed install leaves the
    // ImageMagick benchmark skipped.
    static const bool have = [] {
        if (std::system("convert -version >/dev/null 2>&1") == 0)
            return true;
        // The package is installed only when running as root; otherwise the first failed check
        // stands.
        if (::geteuid() == 0)
            std::system("apt-get install -y -qq imagemagick >/dev/null 2>&1");
        return std::system("convert -version >/dev/null 2>&1") == 0;
    }();
    return have;
}

std::string CliPath() {
    char self[PATH_MAX] = {};
    // readlink does not terminate the buffer, so the returned length n is what builds the string.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
    // Strips the executable's own name; if readlink failed the directory is empty, rfind gives
    // npos, and the result becomes "/../cli/marlinq-cli".
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/../cli/marlinq-cli";
}

// Runs a program (no shell) and returns its peak resident size in KiB; -1 when it failed.
long RunMeasured(std::vector<std::string> args) {
    // The pointers point into args, which is taken by value and lives until the spawn and the wait
    // are done.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to /dev/null; standard error is inherited.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH, which lets "convert" be named without a directory.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    // A wrong pid, a death by signal or a nonzero exit status each count as failure (-1).
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // ru_maxrss of the reaped child, which Linux reports in KiB.
    return usage.ru_maxrss;
}

// range(0) takes each value 0..4 from DenseRange and is cast straight to a DitherMethod.
void BM_Dither(benchmark::State& state) {
    const auto method = static_cast<platform::DitherMethod>(state.range(0));
    const platform::Image& image = Picture();
    for (auto _ : state) {
        platform::MonoImage mono = platform::Dither(image, method);
        benchmark::DoNotOptimize(mono.bits.data());
    }
    // Items are pixels: 6,230,016 per iteration.
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_Dither)->ArgName("method")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GrfData(benchmark::State& state) {
    // Dithered once before the loop, so only the GRF text is timed.
    const platform::MonoImage mono = platform::Dither(Picture(), platform::DitherMethod::ErrorDiffusion);
    for (auto _ : state) {
        std::string data = marlinq::GrfData(mono, "R:", "BENCH");
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_GrfData)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PngData(benchmark::State& state) {
    const platform::MonoImage mono = platform::Dither(Picture(), platform::DitherMethod::ErrorDiffusion);
    for (auto _ : state) {
        std::string data = marlinq::PngData(mono, "R:", "BENCH");
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_PngData)->Unit(benchmark::kMillisecond)->Iterations(3);

// The in-memory pipeline of one download: dithering plus the GRF text.
void BM_DiffusionToGrf(benchmark::State& state) {
    // Both steps run inside the loop, so this time is dithering plus text generation for one
    // download.
    for (auto _ : state) {
        std::string data = marlinq::GrfData(
            platform::Dither(Picture(), platform::DitherMethod::ErrorDiffusion), "R:", "BENCH");
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_DiffusionToGrf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImageMagickConvert(benchmark::State& state) {
    if (!HaveConvert()) {
        state.SkipWithError("ImageMagick's convert is not installed");
        return;
    }
    const std::string out = PictureFile() + ".im.pbm";
    long rss = 0;
    // Only the last iteration's peak size survives; a failure in an earlier iteration is
    // overwritten by a later success.
    for (auto _ : state)
        rss = RunMeasured({"convert", PictureFile(), "-colorspace", "gray", "-dither", "FloydSteinberg",
                           "-monochrome", out});
    std::remove(out.c_str());
    if (rss < 0)
        state.SkipWithError("convert failed");
    state.counters["maxrss_kb"] = static_cast<double>(rss);
}
// Real time is used because the work runs in a child process; this process's CPU time would show
// almost nothing.
BENCHMARK(BM_ImageMagickConvert)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_CliImageConvert(benchmark::State& state) {
    const std::string out = PictureFile() + ".grf";
    long rss = 0;
    for (auto _ : state)
        rss = RunMeasured({CliPath(), "image", "convert", PictureFile(), "--dither", "diffusion", "--format",
                           "grf", "--name", "BENCH", "--out", out});
    std::remove(out.c_str());
    if (rss < 0)
        state.SkipWithError("marlinq-cli failed (is it built?)");
    state.counters["maxrss_kb"] = static_cast<double>(rss);
}
BENCHMARK(BM_CliImageConvert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
