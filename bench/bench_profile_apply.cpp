// Applying a profile to one printer and to ten at once (one marlinq-cli child process per printer).
// Each run alternates between two profiles that differ in one value, so every printer is read,
// written and read back every time. Ten at once should take well under twice the time of one.
#include "sim/Printer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Declared here so that posix_spawn can hand each child process the benchmark's own environment.
extern char** environ;

namespace {

// The number of emulated printers started, and the larger of the two printer counts the benchmark
// runs with.
constexpr int kPrinters = 10;

// Builds the CLI's path from the running executable's own folder. For example,
// /build/bench/bench_profile_apply gives /build/bench/../cli/marlinq-cli. If readlink fails, self
// is empty and rfind returns npos, so the result is the bare "/../cli/marlinq-cli".
std::string CliPath() {
    char path[4096];
    // readlink does not terminate the text, so only the returned length n is used to build the
    // string.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
    return self.substr(0, self.rfind('/')) + "/../cli/marlinq-cli";
}

// Runs argv[0] with the given arguments, sends its stdout and stderr to /dev/null, and waits for
// it. Returns the child's exit status, or -1 when the spawn or the wait fails or the child did not
// exit normally. posix_spawn does not search PATH, so argv[0] must be a path.
int RunQuietly(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || ::waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts kPrinters emulators, saves printer 0's settings through the CLI as a.json, then writes
// b.json as a copy with only the darkness value changed. ok becomes true only at the very end, so
// any failed step leaves ok false.
struct Fleet {
    std::vector<std::unique_ptr<sim::Printer>> printers;
    std::string profiles[2];
    bool ok = false;

    Fleet() {
        for (int i = 0; i < kPrinters; ++i) {
            sim::PrinterOptions options;
            options.state = sim::DefaultState(101);
            printers.push_back(std::make_unique<sim::Printer>(options));
            if (!printers.back()->Start())
                return;
        }
        // mkdtemp rewrites the XXXXXX in place, so the name has to live in a writable array.
        char folder[] = "/tmp/bench_profile_XXXXXX";
        if (!::mkdtemp(folder))
            return;
        profiles[0] = std::string(folder) + "/a.json";
        profiles[1] = std::string(folder) + "/b.json";
        if (RunQuietly({CliPath(), "--port", Port(0), "profile", "save", profiles[0]}) != 0)
            return;
        std::ifstream in(profiles[0]);
        std::stringstream text;
        text << in.rdbuf();
        std::string b = text.str();
        const std::size_t at = b.find("\"darkness\": \"");
        if (at == std::string::npos)
            return;
        // 13 is the length of the searched text "darkness": " including its opening quote, so
        // value is the index of the first character of the setting.
        const std::size_t value = at + 13;
        // The old value runs up to the next quote. A value starting with "20" becomes "21", and
        // any other value becomes "20". For example, "darkness": "15" becomes "20", so the two
        // profiles always differ in this one value.
        b.replace(value, b.find('"', value) - value, b.compare(value, 2, "20") == 0 ? "21" : "20");
        std::ofstream(profiles[1]) << b;
        ok = true;
    }
    std::string Port(int i) const {
        return "net:127.0.0.1:" + std::to_string(printers[static_cast<std::size_t>(i)]->Port());
    }
};

// A function-local static, so the fleet is built on the first benchmark run only and shared by
// both printer counts.
Fleet& TheFleet() {
    static Fleet fleet;
    return fleet;
}

void BM_ApplyProfile(benchmark::State& state) {
    Fleet& fleet = TheFleet();
    if (!fleet.ok) {
        state.SkipWithError("the emulators or the first profile could not be set up");
        return;
    }
    // Only the first count printers get a --port, so Arg(1) uses printer 0 alone.
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> argv = {CliPath()};
    for (int i = 0; i < count; ++i)
        argv.insert(argv.end(), {"--port", fleet.Port(i)});
    // The empty last element is a slot for the profile path, which each iteration fills in.
    argv.insert(argv.end(), {"--jobs", "10", "profile", "apply", ""});
    int round = 0;
    for (auto _ : state) {
        // Rounds 0, 2 and 4 apply a.json and rounds 1, 3 and 5 apply b.json.
        argv.back() = fleet.profiles[round++ % 2];
        if (RunQuietly(argv) != 0) {
            state.SkipWithError("apply failed");
            return;
        }
    }
    // One item is one printer applied, so ten printers count ten items per iteration.
    state.SetItemsProcessed(state.iterations() * count);
}

// Wall-clock time is measured because the work runs in child processes, not on this thread's CPU.
BENCHMARK(BM_ApplyProfile)
    ->Arg(1)
    ->Arg(kPrinters)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(6);

} // namespace
