/*
 * Lists the setting pages a printer record gets and gives each page's tab title. QX records
 * (qxSettings 1) get Interface, Basic, Advanced, Language and Others. Clock, Power, MP3 and
 * Emulation pages are added from the record's flags and names. Every other record gets the Tago
 * page set, with Interface and Power only when flagged.
 */
#include "settings/SettingPageList.h"

#include "app/PrinterModel.h"

namespace marlinq {

std::vector<SettingPage> SettingPagesFor(const PrinterModel* printer) {
    if (!printer)
        return {};
    std::vector<SettingPage> pages;
    if (printer->qxSettings == 1) {
        // The Power page tests the catalogue name, while the Emulation page below tests the model
        // name.
        const bool m710 = printer->catalogueName == u"KR-M710_LABEL";
        pages.push_back(SettingPage::QxInterface);
        pages.push_back(SettingPage::QxBasic);
        pages.push_back(SettingPage::QxAdvanced);
        if (printer->hasClock)
            pages.push_back(SettingPage::QxClock);
        pages.push_back(SettingPage::Language);
        if (printer->family == 201 || m710)
            pages.push_back(SettingPage::QxPower);
        if (printer->hasMp3)
            pages.push_back(SettingPage::QxMp3);
        if (printer->modelName == u"KR-M710_LABEL")
            pages.push_back(SettingPage::QxEmulation);
        pages.push_back(SettingPage::QxOthers);
        return pages;
    }
    // Only bit 0 of hasSerialTab decides the Interface page.
    if (printer->hasSerialTab & 1)
        pages.push_back(SettingPage::TagoInterface);
    pages.push_back(SettingPage::Language);
    pages.push_back(SettingPage::TagoPrintPage);
    pages.push_back(SettingPage::TagoHardwareInfo);
    if (printer->hasPowerSave)
        pages.push_back(SettingPage::TagoPower);
    pages.push_back(SettingPage::TagoPrinterInfo);
    return pages;
}

const char* SettingPageTitle(SettingPage page) {
    switch (page) {
    case SettingPage::QxInterface:
    case SettingPage::TagoInterface:
        return "Interface";
    case SettingPage::QxBasic:
        return "Basic";
    case SettingPage::QxAdvanced:
        return "Advanced";
    case SettingPage::QxClock:
        return "Real-Time Clock";
    case SettingPage::Language:
        return "Language";
    case SettingPage::QxPower:
    case SettingPage::TagoPower:
        return "Power";
    case SettingPage::QxMp3:
        return "MP3 Download";
    case SettingPage::QxEmulation:
        return "Emulation";
    case SettingPage::QxOthers:
        return "Others";
    case SettingPage::TagoPrintPage:
        // Returned exactly as stored, with the doubled ampersand and trailing spaces.
        return "Print && Page        ";
    case SettingPage::TagoHardwareInfo:
        return "Hardware Info";
    case SettingPage::TagoPrinterInfo:
        return "Printer Info";
    }
    // Reached only for a value outside the enumeration, which gets an empty title.
    return "";
}

} // namespace marlinq
