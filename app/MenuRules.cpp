/*
 * Lists the buttons of the two printer menus and decides which are enabled from the connection and
 * the identified printer's facts. Each rules function walks its table in order and returns one
 * state per entry, so the result lines up with QmrMenuButtons or QxMenuButtons.
 */
#include "app/MenuRules.h"

#include <array>

namespace marlinq::shell {

namespace {

// An id that no case in QmrMenuRules names is enabled whenever a printer is connected.
constexpr std::array<MenuButton, 9> kQmrButtons{{
    {1008, "Configure Printer Setting", "User Setting", "CUserSettingDialog", false},
    {1152, "Calibration Setting Manager", "User Setting", "CCalibrationTabDialog", false},
    {1007, "PCX File Downloader", "Downloader", "CPcxFileDownloaderDlg", false},
    {1021, "TTF Converter", "Downloader", "CTTFBmpConverterDlg", false},
    {1009, "File Transfer", "Downloader", "CFileTransferDlg", false},
    {1023, "Communication Tool", "Printer Tool", "CCommunicationDlg", false},
    {1022, "TAGO Test Tool", "Printer Tool", "CTAGO_CmdTesterDlg", false},
    {1294, "Set Configuration", "RFID", "CRFIDSetting", false},
    {1295, "Write/Read", "RFID", "CRFIDWriteRead", true},
}};

// The same id can name a different button here than in kQmrButtons (1022, 1023); QxMenuRules
// decides them by this table.
constexpr std::array<MenuButton, 13> kQxButtons{{
    {1008, "Configure Printer Setting", "User Setting", "CUserSettingDialog", false},
    {1016, "Configure Print Quality", "User Setting", "CUserSetting_QX_QualityDlg", false},
    {1152, "Calibration Setting Manager", "User Setting", "CCalibrationTabDialog", false},
    {1007, "PCX File Downloader", "Downloader", "CPcxFileDownloaderDlg", false},
    {1023, "Image Converter", "Downloader", "CImageConvertDlg", false},
    {1021, "TTF Converter", "Downloader", "CFontSelectionDlg", false},
    {1022, "BAS File Downloader", "Downloader", "CZBBASDownloaderDlg", false},
    {1019, "File Transfer", "", "CFileTransferDlg", false},
    {1017, "Printer Tool", "Printer Tool", "CPrinterTool_QX_Dlg", false},
    {1020, "Communication Tool", "Printer Tool", "CCommunicationDlg", false},
    {1073, "TAGO Test Tool", "Printer Tool", "CTAGO_CmdTesterDlg", false},
    {1076, "Set Configuration", "RFID", "CRFIDSetting", false},
    {1077, "Write/Read", "RFID", "CRFIDWriteRead", true},
}};

} // namespace

std::span<const MenuButton> QmrMenuButtons() {
    return kQmrButtons;
}
std::span<const MenuButton> QxMenuButtons() {
    return kQxButtons;
}

std::vector<ButtonState> QmrMenuRules(bool connected, const MenuPrinterFacts& printer) {
    // known needs both a connection and an identified printer; with no connection every button is
    // off.
    const bool known = connected && printer.identified;
    std::vector<ButtonState> states;
    for (const MenuButton& button : kQmrButtons) {
        bool enabled = connected;
        switch (button.id) {
        case 1008:
            // Printer settings only for models with qxSettings 0.
            enabled = known && printer.qxSettings == 0;
            break;
        case 1294:
        case 1295:
            enabled = known && printer.hasRfid;
            break;
        default:
            break;
        }
        states.push_back({button.id, enabled});
    }
    return states;
}

std::vector<ButtonState> QxMenuRules(bool connected, const MenuPrinterFacts& printer) {
    const bool known = connected && printer.identified;
    // qx and labelMode both imply known.
    const bool qx = known && printer.qxSettings == 1;
    const bool labelMode = known && !printer.posEmulation;
    std::vector<ButtonState> states;
    for (const MenuButton& button : kQxButtons) {
        bool enabled = connected;
        switch (button.id) {
        case 1008:
            enabled = qx;
            break;
        case 1016:
        case 1023:
        case 1021:
        case 1017:
            // A QX printer in POS emulation loses these four, Calibration and TAGO Test, but keeps
            // File Transfer, Communication Tool and PCX download.
            enabled = qx && !printer.posEmulation;
            break;
        case 1152:
        case 1073:
            enabled = labelMode;
            break;
        case 1022:
            // BAS download needs QX settings and BASIC support.
            enabled = qx && printer.hasBasic;
            break;
        case 1076:
        case 1077:
            enabled = known && printer.hasRfid;
            break;
        default:
            break;
        }
        states.push_back({button.id, enabled});
    }
    return states;
}

} // namespace marlinq::shell
