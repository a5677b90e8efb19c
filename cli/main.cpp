// marlinq-cli: identify, query and feed a printer from a shell.
#include "Arguments.h"
#include "CliPrompts.h"
#include "CommandsImpl.h"
#include "Completion.h"
#include "Session.h"
#include "app/PortProviders.h"
#include "app/Prompts.h"
#include "app/VersionInfo.h"
#include "ports/PortListMng.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Maps the parsed command name to the function that runs it and returns that function's exit
// status.
int Dispatch(const cli::Arguments& args) {
    if (args.command == "identify")
        return cli::RunIdentify(args);
    if (args.command == "query")
        return cli::RunQuery(args);
    if (args.command == "send")
        return cli::RunSend(args);
    if (args.command == "settings")
        return cli::RunSettings(args);
    if (args.command == "status")
        return cli::RunStatus(args);
    if (args.command == "info")
        return cli::RunInfo(args);
    if (args.command == "calibrate")
        return cli::RunCalibrate(args);
    if (args.command == "ports")
        return cli::RunPorts(args);
    if (args.command == "discover")
        return cli::RunDiscover(args);
    // BASIC programs, file transfer and file merge.
    if (args.command == "bas")
        return cli::RunBas(args);
    if (args.command == "transfer")
        return cli::RunTransfer(args);
    if (args.command == "merge")
        return cli::RunMerge(args);
    if (args.command == "terminal")
        return cli::RunTerminal(args);
    if (args.command == "codes")
        return cli::RunCodes(args);
    if (args.command == "clock")
        return cli::RunClock(args);
    if (args.command == "sound")
        return cli::RunSound(args);
    if (args.command == "quality")
        return cli::RunQuality(args);
    if (args.command == "maintenance")
        return cli::RunMaintenance(args);
    if (args.command == "image")
        return cli::RunImage(args);
    if (args.command == "storage")
        return cli::RunStorage(args);
    if (args.command == "pcx")
        return cli::RunPcx(args);
    if (args.command == "bmpfont")
        return cli::RunBitmapFont(args);
    if (args.command == "font")
        return cli::RunFont(args);
    if (args.command == "rfid")
        return cli::RunRfid(args);
    if (args.command == "tts")
        return cli::RunTts(args);
    if (args.command == "tester")
        return cli::RunTester(args);
    if (args.command == "tago")
        return cli::RunTago(args);
    if (args.command == "fontfind")
        return cli::RunFontFind(args);
    if (args.command == "profile")
        return cli::RunProfile(args);
    if (args.command == "render")
        return cli::RunRender(args);
    if (args.command == "monitor")
        return cli::RunMonitor(args);
    // Any command name not listed above goes to RunCatalogue.
    return cli::RunCatalogue(args);
}

} // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is dropped, so argList holds only the user's words.
    const std::vector<std::string> argList(argv + 1, argv + argc);
    // --version is honoured only as the sole argument. With other words present, it goes through
    // the normal parser.
    if (argList.size() == 1 && argList[0] == "--version") {
        std::cout << marlinq::shell::VersionLine("marlinq-cli") << "\n";
        return cli::kExitOk;
    }
    // --complete is handled before parsing, so the partial command line being completed never has
    // to parse.
    if (!argList.empty() && argList[0] == "--complete") {
        // The words bash completion offers (resources/completion): verbs, or one verb's options.
        std::cout << cli::CompletionWords(std::vector<std::string>(argList.begin() + 1, argList.end()));
        return cli::kExitOk;
    }
    cli::Arguments args;
    std::string error;
    // A parse error prints the reason and a pointer to --help, then exits with the usage code.
    if (!cli::ParseArguments(argList, args, error)) {
        cli::Complain(error);
        std::cerr << "Try 'marlinq-cli --help'.\n";
        return cli::kExitUsage;
    }
    // spec is null for a name the catalogue does not know; help then falls back to the general
    // text.
    const cli::CommandSpec* spec = cli::FindCommand(args.command);
    // Help returns before trace levels or port providers are set up, so printing help never
    // touches the ports.
    if (args.help) {
        std::cout << (spec ? cli::CommandHelp(*spec) : cli::GeneralHelp());
        return cli::kExitOk;
    }
    // The trace level is checked as 0 to 2 and set on the port list singleton before the providers
    // are installed on it.
    if (args.Has("--trace-level")) {
        int level = 0;
        if (!cli::ParseInt(args.Value("--trace-level"), 0, 2, level)) {
            cli::Complain("--trace-level must be 0, 1 or 2");
            return cli::kExitUsage;
        }
        kvx::CPortListMng::Instance().SetLogLevel(level);
    }
    // The providers go into the same singleton that sessions use, before any command runs.
    marlinq::InstallPortProviders(kvx::CPortListMng::Instance());
    // The CLI prompts are handed to a scope object that lives until main returns. Every command
    // below runs inside that scope, including the calls that use CurrentPrompts().
    cli::CliPrompts prompts;
    marlinq::ScopedPrompts promptScope(prompts);
    // The exporter serves many printers its own way.
    if (args.command != "monitor" && cli::WantsManyPrinters(args))
        return cli::RunManyPrinters(args);
    const int status = Dispatch(args);
    // A command that wrote its last bytes into the network's send queue is done only once the
    // printer took them: one that dropped the link just after would otherwise read as success.
    if (status == cli::kExitOk && cli::SessionLostData())
        return cli::kExitNoConnection;
    // Statuses other than kExitOk pass through unchanged.
    return status;
}
