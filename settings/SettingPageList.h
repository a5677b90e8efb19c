#pragma once

#include <vector>

namespace marlinq {

struct PrinterModel;

// The pages of the User Setting Manager, by generation, in the order the tab control shows them.
enum class SettingPage {
    QxInterface,
    QxBasic,
    QxAdvanced,
    QxClock,
    Language,
    QxPower,
    QxMp3,
    QxEmulation,
    QxOthers,
    TagoInterface,
    TagoPrintPage,
    TagoHardwareInfo,
    TagoPower,
    TagoPrinterInfo,
};

// The pages the printer gets; none without a printer.
std::vector<SettingPage> SettingPagesFor(const PrinterModel* printer);
// The tab title as the string table holds it ("Print && Page" with its doubled ampersand).
const char* SettingPageTitle(SettingPage page);

} // namespace marlinq
