// The BASIC program, file transfer and file merge commands.
#include "CommandsImpl.h"
#include "Interrupt.h"
#include "Session.h"
#include "app/PrinterModel.h"
#include "app/StringTable.h"
#include "app/TextEscapes.h"
#include "app/TrafficWatch.h"
#include "content/BasicDownloader.h"
#include "content/FileMerge.h"
#include "content/FileTransfer.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace cli {

namespace {

// A progress line on a terminal only; redirected output stays clean.
marlinq::ProgressFn ProgressLine(const std::string& what) {
    // An empty ProgressFn means the transfer runs with no progress callback at all.
    if (!::isatty(STDERR_FILENO))
        return {};
    // last starts at -1 so the first call always prints, and later calls print only when the whole
    // percentage changes: with 1000 steps, positions 10 to 19 give one "1%" line. 100LL keeps 100
    // * position from overflowing int, and steps of 0 or less show 100%.
    return [what, last = -1](int position, int steps) mutable {
        const int percent = steps > 0 ? static_cast<int>(100LL * position / steps) : 100;
        if (percent == last)
            return;
        last = percent;
        std::fprintf(stderr, "\r%s %d%% (%d/%d)", what.c_str(), percent, position, steps);
        // Each update starts with \r and rewrites the same line; the line end comes only once
        // position reaches steps.
        if (position >= steps)
            std::fputc('\n', stderr);
        std::fflush(stderr);
    };
}

// Connects and identifies; a printer without the BASIC interpreter refuses the command.
int Connected(const Arguments& args, Session& session) {
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // A null currentPrinter is refused the same way as a model without BASIC.
    if (!marlinq::currentPrinter || !marlinq::currentPrinter->hasBasic) {
        Complain("this printer has no BASIC interpreter");
        return kExitFailed;
    }
    return kExitOk;
}

// Maps a send result to an exit status. An unopenable file is a usage error and a file changed
// mid-send is a failure. Every other result counts as a link failure.
int ResultStatus(marlinq::SendResult result, const std::string& path) {
    switch (result) {
    case marlinq::SendResult::Done:
        return kExitOk;
    case marlinq::SendResult::CannotOpen:
        Complain(Message(107) + " " + path);
        return kExitUsage;
    case marlinq::SendResult::FileChanged:
        Complain(path + " changed while it was sent; what the printer got is not the file");
        return kExitFailed;
    default:
        Complain("the printer link failed during the transfer");
        return kExitNoConnection;
    }
}

int BasStore(const Arguments& args, const std::string& path, const std::string& storage) {
    marlinq::ChosenFile file;
    // The file is inspected before connecting, so a missing or unreadable file never opens the
    // port.
    if (!marlinq::InspectProgramFile(path, file)) {
        Complain(Message(107) + " " + path);
        return kExitUsage;
    }
    // The stored name is --name, or else the file's own name, after normalising. Message 350 gets
    // message 351 and the checked length appended; any other nonzero message is shown alone.
    const marlinq::BasNameCheck name = marlinq::NormalizeBasName(args.Value("--name", file.name));
    if (name.message == 350) {
        Complain(Message(350) + " " + Message(351) + std::to_string(name.length));
        return kExitUsage;
    }
    if (name.message != 0) {
        Complain(Message(name.message));
        return kExitUsage;
    }
    Session session;
    if (const int status = Connected(args, session); status != kExitOk)
        return status;
    const int status = ResultStatus(
        marlinq::UploadProgram(path, storage, name.name, ProgressLine("storing " + storage + name.name)),
        path);
    // The size shown is the one InspectProgramFile read, not a count of bytes sent.
    if (status == kExitOk)
        std::cout << "stored " << storage << name.name << " (" << file.size << " bytes)\n";
    return status;
}

int BasList(const Arguments& args, marlinq::BasicDownloader& basic) {
    marlinq::TrafficWatch watch;
    if (!basic.RefreshListing()) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    // A listing the time-out cut short would pass for the whole one.
    if (basic.listingCut) {
        Complain("the program listing came without its line end; it may be incomplete");
        return kExitFailed;
    }
    const bool json = args.Has("--json");
    // With --storage only the storage RunBas chose is listed; otherwise each entry of kBasStorages
    // is listed in turn. The loop sets basic.storage to pick the rows Rows() returns.
    const int only = args.Has("--storage") ? basic.storage : -1;
    std::string out = json ? "[" : "";
    bool first = true;
    for (int s = 0; s < static_cast<int>(marlinq::kBasStorages.size()); ++s) {
        if (only >= 0 && s != only)
            continue;
        basic.storage = s;
        for (const auto& [storage, name] : basic.Rows()) {
            // JSON rows get commas from the first flag, so the array is valid with zero or many
            // rows. Text rows pass the name's bytes through EscapeBytes.
            if (json)
                out += std::string(first ? "" : ",") + "{\"storage\":" + JsonString(storage) +
                       ",\"name\":" + JsonString(name) + "}";
            else
                out += storage + " " +
                       marlinq::EscapeBytes(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()) +
                       "\n";
            first = false;
        }
    }
    std::cout << out << (json ? "]\n" : "");
    return kExitOk;
}

// The printer takes a delete or run of a program it lacks without a word: ask the listing of the
// chosen storage first. The name is compared as it is sent, since that is how the printer finds it.
int ProgramListed(marlinq::BasicDownloader& basic, const std::string& name) {
    marlinq::TrafficWatch watch;
    // The chosen storage is saved before the refresh and restored after it, so Rows() reads that
    // storage whatever the refresh left selected.
    const int storage = basic.storage;
    if (!basic.RefreshListing()) {
        Complain(watch.Reason());
        return kExitNoConnection;
    }
    basic.storage = storage;
    for (const auto& row : basic.Rows())
        if (row.second == name)
            return kExitOk;
    // A cut listing matters only on a miss. A name found in a partial listing is there, but a
    // missing one may have been lost to the cut.
    if (basic.listingCut) {
        Complain("the program listing came without its line end; it may be incomplete");
        return kExitFailed;
    }
    Complain("no such file on the printer: " + std::string(basic.Storage()) + name);
    return kExitFailed;
}

const char* const kBasActions[] = {"store", "list", "print-list", "delete", "delete-all", "run", "stop"};

} // namespace

int RunBas(const Arguments& args) {
    const std::string& action = args.positional[0];
    bool known = false;
    // known ends true when the action equals any of the seven listed actions.
    for (const char* a : kBasActions)
        known = known || action == a;
    // store, delete and run need exactly one name after the action, and the other actions take
    // none, so "list X" or a bare "run" is a usage error.
    const bool takesName = action == "store" || action == "delete" || action == "run";
    if (!known || takesName != (args.positional.size() == 2)) {
        Complain("usage: marlinq-cli --port KIND:NAME " + std::string(FindCommand("bas")->usage));
        return kExitUsage;
    }
    marlinq::BasicDownloader basic;
    if (args.Has("--storage")) {
        // BasStorageIndex gives a negative index for a storage it does not recognise.
        basic.storage = marlinq::BasStorageIndex(args.Value("--storage"));
        if (basic.storage < 0) {
            Complain("--storage is E: or A:");
            return kExitUsage;
        }
    }
    // Names for delete and run are checked before connecting; store's name is checked inside
    // BasStore.
    if ((action == "delete" || action == "run") && !marlinq::IsSendableProgramName(args.positional[1])) {
        Complain(Message(357) + " " + args.positional[1]);
        return kExitUsage;
    }
    // --yes is demanded before anything connects, so a delete-all without it sends nothing.
    if (action == "delete-all" && !args.Has("--yes")) {
        Complain("delete-all removes every program of " + std::string(basic.Storage()) + "; add --yes");
        return kExitUsage;
    }
    // store leaves before the shared connection because BasStore checks the file and name first
    // and then connects itself.
    if (action == "store")
        return BasStore(args, args.positional[1], basic.Storage());

    Session session;
    if (const int status = Connected(args, session); status != kExitOk)
        return status;
    bool ok = false;
    // list returns BasList's own status; ok is used only by the actions that send a command.
    if (action == "list")
        return BasList(args, basic);
    if (action == "print-list") {
        ok = basic.PrintListing();
    } else if (action == "delete" || action == "run") {
        // The name is confirmed in the listing first because the printer says nothing about a
        // program it lacks.
        if (const int status = ProgramListed(basic, args.positional[1]); status != kExitOk)
            return status;
        if (action == "delete") {
            basic.deleteName = args.positional[1];
            ok = basic.DeleteOne();
        } else {
            basic.runName = args.positional[1];
            ok = basic.Start();
        }
    } else if (action == "delete-all") {
        ok = basic.DeleteAllConfirmed();
    } else {
        ok = basic.Stop();
    }
    if (!ok) {
        Complain("the printer link failed");
        return kExitNoConnection;
    }
    return kExitOk;
}

int RunTransfer(const Arguments& args) {
    const std::string& path = args.positional[0];
    // The size is read before the port opens: a missing file is refused early, and the size also
    // appears in the stop message.
    const std::optional<std::uint64_t> size = marlinq::TransferSize(path);
    if (!size) {
        Complain(Message(107) + " " + path);
        return kExitUsage;
    }
    marlinq::PortSpec port;
    if (!PortFromArguments(args, port))
        return kExitUsage;
    Session session;
    // With --identify the printer is connected and identified; otherwise the port is opened raw
    // and the file goes out with no identification exchange.
    if (const int status = args.Has("--identify") ? session.Connect(port) : session.OpenRaw(port);
        status != kExitOk)
        return status;
    std::uint64_t sent = 0;
    // Ctrl-C stops between two pieces, so the printer never gets half a piece.
    const InterruptStop interrupt;
    const marlinq::SendResult result = marlinq::TransferFile(path, ProgressLine("sending"), &sent);
    // An interrupt is checked before the result, so a stopped transfer exits kExitInterrupted with
    // the bytes sent so far, e.g. "stopped after 4096 of 10000 bytes".
    if (interrupt.Requested()) {
        Complain("stopped after " + std::to_string(sent) + " of " + std::to_string(*size) + " bytes");
        return kExitInterrupted;
    }
    const int status = ResultStatus(result, path);
    if (status == kExitOk)
        std::cout << "sent " << sent << " bytes\n";
    return status;
}

int RunMerge(const Arguments& args) {
    const std::string& target = args.positional[0];
    marlinq::FileMergeList list;
    // A folder that adds no files is refused only when no file paths follow the target. With paths
    // listed, the merge goes on with those.
    if (args.Has("--folder") && list.AddFolder(args.Value("--folder")) == 0 && args.positional.size() == 1) {
        Complain(Message(362));
        return kExitUsage;
    }
    for (std::size_t i = 1; i < args.positional.size(); ++i) {
        // AddFile returns 0 on success. A nonzero row is appended to message 361 with the path,
        // and the first such file stops the command.
        if (const int row = list.AddFile(args.positional[i]); row != 0) {
            Complain(Message(361) + std::to_string(row) + " " + args.positional[i]);
            return kExitUsage;
        }
    }
    const marlinq::MergeOutcome outcome = list.Merge(target);
    // Message 364 is the success outcome. Message 107 is followed by the target path, and any
    // other message by the detail with its line breaks turned into spaces. Only 363 exits
    // kExitFailed; the rest are usage errors.
    if (outcome.message != 364) {
        std::string detail = marlinq::MergeOutcomeDetail(outcome);
        for (char& c : detail)
            if (c == '\n')
                c = ' ';
        Complain(Message(outcome.message) + (outcome.message == 107 ? " " + target : detail));
        return outcome.message == 363 ? kExitFailed : kExitUsage;
    }
    // The count covers every row of the list, from the folder and from the listed files together.
    std::cout << "merged " << list.Rows().size() << " files into " << target << "\n";
    return kExitOk;
}

} // namespace cli
