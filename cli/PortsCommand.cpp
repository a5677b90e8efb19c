#include "CommandsImpl.h"
#include "Session.h"
#include "app/PortProviders.h"
#include "ports/PortKind.h"
#include "ports/PortListMng.h"

#include <iostream>
#include <string>

namespace cli {

namespace {

struct KindWord {
    const char* word;
    int kind;
};

constexpr KindWord kKindWords[] = {
    {"usb", kvx::kPortUsb},      {"serial", kvx::kPortSerial}, {"bt", kvx::kPortBluetooth},
    {"lpt", kvx::kPortParallel}, {"net", kvx::kPortNetwork},   {"wifi", kvx::kPortWifi},
};

const char* WordOf(int kind) {
    for (const KindWord& k : kKindWords)
        if (k.kind == kind)
            return k.word;
    return "?";
}

} // namespace

int RunPorts(const Arguments& args) {
    int kinds = 0;
    if (args.Has("--kind")) {
        const std::string word = args.Value("--kind");
        for (const KindWord& k : kKindWords)
            if (word == k.word)
                kinds = k.kind;
        if (!kinds) {
            Complain("--kind must be usb, serial, bt, lpt, net or wifi");
            return kExitUsage;
        }
    } else {
        kinds = kvx::kPortUsb | kvx::kPortSerial | kvx::kPortBluetooth | kvx::kPortParallel;
    }
    const std::vector<marlinq::ListedPort> ports = marlinq::ListPorts(kvx::CPortListMng::Instance(), kinds);
    ListingText out(args.Has("--json"));
    for (const marlinq::ListedPort& p : ports) {
        if (out.Json()) {
            out.Add("{\"kind\":" + JsonString(WordOf(p.kind)) + ",\"name\":" + JsonString(p.name) +
                    ",\"device\":" + JsonString(p.device) + ",\"vendorId\":" + JsonString(p.vendorId) +
                    ",\"productId\":" + JsonString(p.productId) + ",\"serial\":" + JsonString(p.serial) +
                    ",\"model\":" + JsonString(p.modelName) + "}");
            continue;
        }
        std::string line = std::string(WordOf(p.kind)) + "\t" + p.name;
        for (const std::string* field : {&p.device, &p.modelName, &p.serial})
            if (!field->empty())
                line += "\t" + *field;
        if (!p.vendorId.empty())
            line += "\t" + p.vendorId + ":" + p.productId;
        out.Add(line);
    }
    std::cout << out.Text();
    return kExitOk;
}

} // namespace cli
