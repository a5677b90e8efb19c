/*
 * Prints the device catalogue, one entry per line or as a JSON array, keeping only the entries
 * that pass the optional --family and --category filters. FamilyOf maps each entry's detail type
 * to the family number that --family is compared with. The same number is written into each JSON
 * entry.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "device/KVXDeviceList.h"

#include <cstdio>
#include <iostream>

namespace cli {

namespace {

// Detail type 13 maps to 1; 11, 12 and 14 map to 101; 70 and 71 map to 201. Every other type maps
// to 0, which no --family value can match.
int FamilyOf(int detailType) {
    if (detailType == 13)
        return 1;
    if (detailType == 11 || detailType == 12 || detailType == 14)
        return 101;
    if (detailType == 70 || detailType == 71)
        return 201;
    return 0;
}

} // namespace

int RunCatalogue(const Arguments& args) {
    int family = 0;
    if (args.Has("--family")) {
        // The 1..201 parse rejects anything that is not a number. The check after it keeps only
        // the three nonzero values FamilyOf can return.
        if (!ParseInt(args.Value("--family"), 1, 201, family) ||
            (family != 1 && family != 101 && family != 201)) {
            Complain("--family must be 1, 101 or 201");
            return kExitUsage;
        }
    }
    int category = 0;
    // An entry passes when this number equals either its TypeCode or its detailType.
    if (args.Has("--category") && !ParseInt(args.Value("--category"), 1, 99, category)) {
        Complain("--category wants a type code (1..8) or a detail type");
        return kExitUsage;
    }
    const kvx::CKVXDeviceList& list = kvx::CKVXDeviceList::Instance();
    const bool json = args.Has("--json");
    std::string out = json ? "[" : "";
    // first decides the separator before each JSON entry. After the loop it also tells whether the
    // array is empty, so no matches give "[]".
    bool first = true;
    for (const auto& entry : list.Entries()) {
        const kvx::CKVXDeviceInfo& e = *entry;
        if (family && FamilyOf(e.detailType) != family)
            continue;
        if (category && category != e.TypeCode() && category != e.detailType)
            continue;
        const std::string name = kvx::Narrow(kvx::CKVXDeviceList::DisplayName(e));
        const std::string pid = kvx::Narrow(e.productId);
        const std::string type = kvx::Narrow(list.TypeText(e.TypeCode()));
        if (json) {
            out += first ? "\n" : ",\n";
            out += "{\"name\":" + JsonString(name) + ",\"names\":" + JsonString(kvx::Narrow(e.name)) +
                   ",\"detailType\":" + std::to_string(e.detailType) + ",\"type\":" + JsonString(type) +
                   ",\"family\":" + std::to_string(FamilyOf(e.detailType)) +
                   ",\"dpi\":" + std::to_string(e.dpi) + ",\"productId\":" + JsonString(pid) +
                   ",\"vendorId\":" + JsonString(kvx::Narrow(e.vendorId)) + "}";
        } else {
            char line[256];
            // snprintf cuts the line at 255 characters. The name column is padded to 16, and the
            // pid shows "-" when it is empty.
            std::snprintf(line, sizeof(line), "%-16s %3d  %3d dpi  pid %-4s  %s", name.c_str(), e.detailType,
                          e.dpi, pid.empty() ? "-" : pid.c_str(), type.c_str());
            out += line;
            // When the raw name holds '|', the text past the display name's length plus one
            // character is shown as the other names.
            if (e.name.Find(u'|') >= 0)
                out += "  (also " + kvx::Narrow(e.name).substr(name.size() + 1) + ")";
            out += "\n";
        }
        first = false;
    }
    if (json)
        out += first ? "]\n" : "\n]\n";
    std::cout << out;
    return kExitOk;
}

} // namespace cli
