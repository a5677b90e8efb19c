#include "app/StringTable.h"

namespace marlinq {

namespace {

struct NumberedText {
    int number;
    const char16_t* text;
};

constexpr NumberedText kTexts[] = {
    {102, u"Version"},
    {111, u"Port error! Check printer's port and retry to connect, please."},
    {216, u"Cannot open port! Please check printer and cable."},
    {217, u"Success open port."},
    {279, u"Abnormal data received.\nPlease reconnect the printer."},
    {281, u"No Available Ports"},
};

} // namespace

kvx::XStringW LoadString(int number) {
    for (const NumberedText& t : kTexts)
        if (t.number == number)
            return kvx::XStringW(t.text);
    return {};
}

} // namespace marlinq
