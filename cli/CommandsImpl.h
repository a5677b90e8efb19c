#pragma once

#include "Arguments.h"

#include <string>

namespace cli {

int RunIdentify(const Arguments& args);
int RunQuery(const Arguments& args);
int RunSend(const Arguments& args);
int RunCatalogue(const Arguments& args);
int RunSettings(const Arguments& args);
int RunInfo(const Arguments& args);
int RunCalibrate(const Arguments& args);
int RunStatus(const Arguments& args);
int RunPorts(const Arguments& args);
int RunDiscover(const Arguments& args);
// BASIC programs, file transfer and file merge.
int RunBas(const Arguments& args);
int RunTransfer(const Arguments& args);
int RunMerge(const Arguments& args);
int RunTerminal(const Arguments& args);
int RunCodes(const Arguments& args);
// The QX clock, sound clips, print quality and maintenance commands.
int RunClock(const Arguments& args);
int RunSound(const Arguments& args);
int RunQuality(const Arguments& args);
int RunMaintenance(const Arguments& args);
// Pictures to printer graphics, the graphic storage and the TAGO image store.
int RunImage(const Arguments& args);
int RunStorage(const Arguments& args);
int RunPcx(const Arguments& args);
// The RFID encoder: configuration, tag write and read, tag passwords.
int RunRfid(const Arguments& args);
// Offline label preview.
int RunRender(const Arguments& args);

// The output of a listing command: with --json one array of the rows' objects, else one line per row.
class ListingText {
public:
    explicit ListingText(bool json) : m_json(json) {}
    bool Json() const { return m_json; }
    // A JSON object in JSON mode, else a text line without its line end.
    void Add(const std::string& row);
    std::string Text() const;

private:
    bool m_json;
    std::string m_rows;
};

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& text);

} // namespace cli
