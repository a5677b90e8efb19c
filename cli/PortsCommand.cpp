/*
 * Lists the ports of the chosen kinds, either as tab-separated text lines or as one JSON object
 * per port, gathered in a ListingText and printed once at the end. A port whose open failed is
 * still listed, and its reason goes to standard error. Its state is then one of busy, no
 * permission or cannot open. In JSON the state field is written only for USB ports, while a text
 * line carries the state of any kind whose open failed.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "app/CommonPort.h"
#include "app/PortProviders.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"

#include <cerrno>
#include <iostream>
#include <string>

namespace cli {

namespace {

// Pairs a --kind word with its port kind flag, so the same table can parse the option and name a
// kind in the output.
struct KindWord {
    const char* word;
    int kind;
};

constexpr KindWord kKindWords[] = {
    {"usb", kvx::kPortUsb},      {"serial", kvx::kPortSerial}, {"bt", kvx::kPortBluetooth},
    {"lpt", kvx::kPortParallel}, {"net", kvx::kPortNetwork},   {"wifi", kvx::kPortWifi},
};

// Returns the word of the first entry whose flag equals the kind exactly; any other value, such as
// a combination of flags, gives "?".
const char* WordOf(int kind) {
    for (const KindWord& k : kKindWords)
        if (k.kind == kind)
            return k.word;
    return "?";
}

} // namespace

int RunPorts(const Arguments& args) {
    // Stays 0 when no word matches, and that 0 is how an unknown --kind is detected.
    int kinds = 0;
    if (args.Has("--kind")) {
        const std::string word = args.Value("--kind");
        // The word must equal a table word exactly and in the same case, so "USB" is refused.
        for (const KindWord& k : kKindWords)
            if (word == k.word)
                kinds = k.kind;
        if (!kinds) {
            Complain("--kind must be usb, serial, bt, lpt, net or wifi");
            return kExitUsage;
        }
    } else {
        // Without --kind, only usb, serial, bt and lpt are listed; net and wifi ports appear only
        // when asked for by name.
        kinds = kvx::kPortUsb | kvx::kPortSerial | kvx::kPortBluetooth | kvx::kPortParallel;
    }
    const std::vector<marlinq::ListedPort> ports = marlinq::ListPorts(kvx::CPortListMng::Instance(), kinds);
    ListingText out(args.Has("--json"));
    for (const marlinq::ListedPort& p : ports) {
        // A printer that is there but will not open now is listed (it keeps its number) and said so.
        const std::string state = p.openError == 0        ? "ready"
                                  : p.openError == EBUSY  ? "busy"
                                  : p.openError == EACCES ? "no permission"
                                                          : "cannot open";
        // The failure text is built with the USB interface whatever the port's kind.
        if (p.openError != 0)
            Complain(p.name + " (" + p.device +
                     "): " + OpenFailureText(p.openError, p.device, p.name, marlinq::kInterfaceUsb));
        if (out.Json()) {
            std::string entry =
                "{\"kind\":" + JsonString(WordOf(p.kind)) + ",\"name\":" + JsonString(p.name) +
                ",\"device\":" + JsonString(p.device) + ",\"vendorId\":" + JsonString(p.vendorId) +
                ",\"productId\":" + JsonString(p.productId) + ",\"serial\":" + JsonString(p.serial) +
                ",\"model\":" + JsonString(p.modelName);
            // Only USB entries carry "state" in JSON, and it includes "ready".
            if (p.kind == kvx::kPortUsb)
                entry += ",\"state\":" + JsonString(state);
            out.Add(entry + "}");
            continue;
        }
        // Empty fields are skipped, not left blank, so a column's position can differ between
        // lines; vendor and product appear as "vendor:product" only when a vendor id is known.
        std::string line = std::string(WordOf(p.kind)) + "\t" + p.name;
        for (const std::string* field : {&p.device, &p.modelName, &p.serial})
            if (!field->empty())
                line += "\t" + *field;
        if (!p.vendorId.empty())
            line += "\t" + p.vendorId + ":" + p.productId;
        // A port that opened is not marked in text; only a failed open adds its state.
        if (p.openError != 0)
            line += "\t" + state;
        out.Add(line);
    }
    std::cout << out.Text();
    return kExitOk;
}

} // namespace cli
