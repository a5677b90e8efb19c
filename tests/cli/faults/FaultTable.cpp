/*
 * Runs a command line verb against the emulator once without faults and once per fault row, then
 * checks how each faulted run ends. RunFaultTable takes the clean run as the baseline: it must
 * exit 0, send bytes and, when a kept file is named, rewrite it. For each row, RunOnce starts a
 * fresh emulator with the row's --fault options and its own record files, runs the program under a
 * deadline, waits for the record to settle and then stops the emulator. The row is judged by exit
 * status, message and text that must stay hidden. It is also judged by whether what reached the
 * printer is a prefix of the clean run's bytes or, for rows that go on, follows the clean run's
 * commands in order.
 */
#include "cli/faults/FaultTable.h"

#include "cli/Subprocess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace clitest {

namespace {

using Clock = std::chrono::steady_clock;

// The program under test, run in a separate process by the clean run and by every row.
const std::string kCli = MARLINQ_BINARY_DIR "/cli/marlinq-cli";
// Far past every time-out a row meets (the longest is a 10 s listing query): a run still going
// then is hanging.
constexpr int kDeadlineMs = 45000;

// Words joined by single spaces, e.g. {"settings", "get", "basic"} gives "settings get basic", for
// traces and the report line.
std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words)
        line += (line.empty() ? "" : " ") + w;
    return line;
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A file not yet written counts as 0 bytes instead of failing the run.
    return ec ? 0 : size;
}

// Bytes a command line handed to its socket just before it ended may still be on their way to the
// emulator: wait until the record holds `wanted` bytes or has stopped growing.
void LetTheRecordSettle(const std::string& path, std::uintmax_t wanted) {
    // Stops at the first of three events: the size reaching wanted, 500 ms without growth, or 15 s
    // in all. With wanted 0, as in the clean run, it returns at once.
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    std::uintmax_t last = SizeOf(path);
    auto stillSince = Clock::now();
    while (Clock::now() < deadline && last < wanted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::uintmax_t now = SizeOf(path);
        if (now != last) {
            last = now;
            stillSince = Clock::now();
        } else if (Clock::now() - stillSince > std::chrono::milliseconds(500)) {
            break;
        }
    }
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    // An unreadable folder yields an empty set through ec instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

struct Outcome {
    // Exit status and output of the program.
    RunResult run;
    // Raw bytes the emulator recorded from the program.
    std::string received;
    std::vector<std::string> commands; // one decoded command a line, as the emulator saw them
    // Wall time of the program's run alone, shown on the report line.
    double seconds = 0;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text ended by a newline becomes a line; a last line without one is dropped, e.g. "a\nb"
    // gives {"a"}.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The first command of `some` that does not follow, in order, from `all`; empty when all do.
std::string FirstNotFollowing(const std::vector<std::string>& some, const std::vector<std::string>& all) {
    // Position in all just past the last match, so each command of some must be found after the
    // one before. Example: some {A, A} and all {A, B} returns A, because no A is left after the
    // first.
    std::size_t at = 0;
    for (const std::string& command : some) {
        while (at < all.size() && all[at] != command)
            ++at;
        if (at == all.size())
            return command.empty() ? "(empty line)" : command;
        ++at;
    }
    return {};
}

Outcome RunOnce(const FaultVerb& verb, const std::vector<std::string>& faults, std::uintmax_t expected) {
    Outcome o;
    TempDir wire;
    const std::string record = wire.Path() + "/received.bin";
    const std::string commands = wire.Path() + "/commands.txt";
    // The row's faults are appended as --fault pairs after the verb's own emulator options.
    std::vector<std::string> emulator = verb.emulator;
    for (const std::string& f : faults)
        emulator.insert(emulator.end(), {"--fault", f});
    // A record of our own, so that it can be watched while the emulator runs.
    emulator.insert(emulator.end(), {"--record", record, "--record-commands", commands});
    SimProcess sim(emulator);
    // A failed emulator start marks the test failed and returns an empty outcome.
    if (!sim.Started()) {
        ADD_FAILURE() << sim.StartError();
        return o;
    }
    std::vector<std::string> argv = {kCli, "--port", sim.PortArg()};
    argv.insert(argv.end(), verb.words.begin(), verb.words.end());
    const auto start = Clock::now();
    // The deadline makes a hung program come back instead of blocking the test; RunFaultTable
    // treats status -1 as still running.
    o.run = Run(argv, kDeadlineMs);
    o.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // expected is the clean run's byte count, so a faulted run that sent everything does not wait
    // out the 500 ms pause.
    LetTheRecordSettle(record, expected);
    const auto stopping = Clock::now();
    // The emulator is stopped only after the record settles, and its files are read only after the
    // stop.
    sim.StopAndRecord();
    // The emulator must stop at once, even with a reply pending.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - stopping).count(), 5.0) << "slow emulator stop";
    o.received = ReadFile(record);
    o.commands = Lines(ReadFile(commands));
    return o;
}

// Up to 40 bytes from at, with printable ASCII kept as is and other bytes shown as \xHH (a
// carriage return becomes \x0D), for the mismatch message.
std::string Printable(const std::string& bytes, std::size_t at) {
    std::string out;
    for (std::size_t i = at; i < bytes.size() && i < at + 40; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// The record with each run of back-to-back copies of `query` taken as one.
std::string WithoutRepeats(std::string bytes, const std::string& query) {
    if (query.empty())
        return bytes;
    const std::string twice = query + query;
    // The search restarts at the same position after each erase, so a run of any length collapses;
    // three copies of ^cp\r\n in a row become one.
    for (auto at = bytes.find(twice); at != std::string::npos; at = bytes.find(twice, at))
        bytes.erase(at, query.size());
    return bytes;
}

bool SaysOneOf(const std::string& said, const std::string& texts) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = texts.find('|', start);
        // With no bar left, bar - start spans the rest of texts, so the last alternative is tried
        // too; e.g. "a|b" tries a, then b.
        if (said.find(texts.substr(start, bar - start)) != std::string::npos)
            return true;
        if (bar == std::string::npos)
            return false;
        start = bar + 1;
    }
}

} // namespace

void RunFaultTable(const FaultVerb& verb, const std::vector<FaultRow>& rows) {
    const std::string kOld = "the file as it was\n";
    // The kept file is seeded with known text before the clean run, so the check below can see
    // that it was rewritten.
    if (!verb.keptFile.empty())
        std::ofstream(verb.keptFile, std::ios::binary) << kOld;
    const Outcome clean = RunOnce(verb, {}, 0);
    // A baseline that fails or sends nothing leaves the rows nothing to compare with, so the table
    // stops here.
    ASSERT_EQ(clean.run.status, 0) << Joined(verb.words) << "\n" << clean.run.err;
    ASSERT_FALSE(clean.received.empty());
    if (!verb.keptFile.empty()) {
        ASSERT_NE(ReadFile(verb.keptFile), kOld) << "the clean run did not write " << verb.keptFile;
    }

    for (const FaultRow& row : rows) {
        SCOPED_TRACE(Joined(verb.words) + "  --fault " + Joined(row.faults));
        std::string folder;
        std::set<std::string> before;
        if (!verb.keptFile.empty()) {
            // Reset before each row, since the clean run and any row that succeeds rewrite it; the
            // folder listing is taken now to catch leftover files afterwards.
            std::ofstream(verb.keptFile, std::ios::binary | std::ios::trunc) << kOld;
            folder = std::filesystem::path(verb.keptFile).parent_path().string();
            before = FilesIn(folder);
        }
        // The clean byte count lets LetTheRecordSettle stop as soon as a faulted run has sent as
        // much.
        const Outcome o = RunOnce(verb, row.faults, clean.received.size());
        // One report line per row, with the verb cut to 28 characters.
        std::printf("[ fault ] %-28s | %-34s | exit %2d | %5.1f s\n",
                    Joined(verb.words).substr(0, 28).c_str(), Joined(row.faults).c_str(), o.run.status,
                    o.seconds);
        // Status -1 from Run means the deadline passed, and the row's other checks would tell
        // nothing.
        ASSERT_NE(o.run.status, -1) << "still running after " << kDeadlineMs << " ms\n" << o.run.err;
        EXPECT_EQ(o.run.status, row.status) << "stdout: " << o.run.out << "\nstderr: " << o.run.err;
        // Success messages are looked for on stdout and failure messages on stderr.
        const std::string& said = row.status == 0 ? o.run.out : o.run.err;
        EXPECT_TRUE(SaysOneOf(said, row.message))
            << "wanted \"" << row.message << "\" in: " << said << o.run.err;

        if (!row.notShown.empty()) {
            EXPECT_EQ(o.run.out.find(row.notShown), std::string::npos) << "stdout: " << o.run.out;
        }
        // Whatever reached the printer is where a clean run stands at that moment: nothing sent twice
        // and nothing a clean run would not send.
        if (row.goesOn) {
            // Rows that go on may skip a clean run's commands after a failure, so only their order
            // and number are checked, not a byte prefix.
            EXPECT_EQ(FirstNotFollowing(o.commands, clean.commands), "")
                << "a command a clean run does not send at that point (or sends fewer times)";
        } else {
            // Back-to-back copies of the row's query are collapsed first, so retries of a probe a
            // clean run sends once are no mismatch. same then counts the bytes shared with the
            // start of the clean record, and every received byte must be among them.
            const std::string received = WithoutRepeats(o.received, row.asksAgain);
            std::size_t same = 0;
            while (same < received.size() && same < clean.received.size() &&
                   received[same] == clean.received[same])
                ++same;
            EXPECT_EQ(same, received.size())
                << "the printer received " << received.size() << " bytes that part from a clean run's "
                << clean.received.size() << " at byte " << same << ": \"" << Printable(received, same)
                << "\" where a clean run sends \"" << Printable(clean.received, same) << "\"";
        }
        if (o.run.status == 0) {
            // A faulted run that still exits 0 must have delivered as many bytes as the clean run.
            EXPECT_EQ(o.received.size(), clean.received.size())
                << "exit 0, but the printer did not get everything";
        }
        if (!verb.keptFile.empty() && o.run.status != 0) {
            EXPECT_EQ(ReadFile(verb.keptFile), kOld) << "a failed run changed " << verb.keptFile;
            // Comparing the folder listing before and after catches a partial or temporary file
            // the failed run left beside the kept one.
            EXPECT_EQ(FilesIn(folder), before) << "a failed run left a file behind";
        }
    }
}

} // namespace clitest
