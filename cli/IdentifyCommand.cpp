/*
 * Prints the model record of the printer a session connects to, as aligned text or as one JSON
 * object. Fields flattens the record into named values in a fixed order and marks which are texts,
 * so both outputs share one list. ListingText builds a list row by row and frames it as a JSON
 * array only in JSON mode, and JsonString quotes a value for either.
 */
#include "CommandsImpl.h"
#include "Session.h"
#include "app/PrinterModel.h"
#include "foundation/KVXJson.h"

#include <cstdio>
#include <iostream>
#include <utility>
#include <vector>

namespace cli {

void ListingText::Add(const std::string& row) {
    // In JSON mode the first row is led by a newline and each later row by a comma and newline, so
    // rows a and b give "\na,\nb" before framing.
    if (m_json)
        m_rows += (m_rows.empty() ? "\n" : ",\n") + row;
    else
        m_rows += row + "\n";
}

std::string ListingText::Text() const {
    if (!m_json)
        return m_rows;
    // No rows give "[]\n", with no stray newline inside. Rows a and b give "[\na,\nb\n]\n".
    return m_rows.empty() ? "[]\n" : "[" + m_rows + "\n]\n";
}

std::string JsonString(const std::string& text) {
    return kvx::CKVXJson::Quote(text);
}

namespace {

// The record's fields in their order; texts marked so they are quoted in JSON.
struct Field {
    const char* name;
    std::string value;
    bool text;
};

std::vector<Field> Fields(const marlinq::PrinterModel& p) {
    auto num = [](int v) { return std::to_string(v); };
    return {{"family", num(p.family), false},
            {"qxSettings", num(p.qxSettings), false},
            {"inch", num(p.inch), false},
            {"vendorId", kvx::Narrow(p.vendorId), true},
            {"productId", kvx::Narrow(p.productId), true},
            {"modelName", kvx::Narrow(p.modelName), true},
            {"catalogueName", kvx::Narrow(p.catalogueName), true},
            {"dpi", num(p.dpi), false},
            {"speedList", kvx::Narrow(p.speedList), true},
            {"hasRfid", num(p.hasRfid), false},
            {"hasClock", num(p.hasClock), false},
            {"hasDongleType", num(p.hasDongleType), false},
            {"posEmulation", num(p.posEmulation), false},
            {"hasMp3", num(p.hasMp3), false},
            {"hasBluetooth", num(p.hasBluetooth), false},
            {"hasPeelOff", num(p.hasPeelOff), false},
            {"maxLength", num(p.maxLength), false},
            {"maxWidth", num(p.maxWidth), false},
            {"hasBasic", num(p.hasBasic), false},
            {"hasPowerSave", num(p.hasPowerSave), false},
            {"hasSerialTab", num(p.hasSerialTab), false}};
}

} // namespace

int RunIdentify(const Arguments& args) {
    Session session;
    if (const int status = session.Connect(args); status != kExitOk)
        return status;
    // The successful Connect is what sets currentPrinter, which is read without a null check here.
    const marlinq::PrinterModel& p = *marlinq::currentPrinter;
    const std::vector<Field> fields = Fields(p);
    if (args.Has("--json")) {
        std::string out = "{";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += (i ? "," : "") + JsonString(fields[i].name) + ":";
            // Numbers go out bare and texts quoted, so numeric fields stay JSON numbers.
            out += fields[i].text ? JsonString(fields[i].value) : fields[i].value;
        }
        std::cout << out << "}\n";
    } else {
        for (const Field& f : fields) {
            std::string name = f.name;
            // Pads or cuts the name to 15 characters so the values line up in one column.
            name.resize(15, ' ');
            std::cout << name << f.value << "\n";
        }
    }
    return kExitOk;
}

} // namespace cli
