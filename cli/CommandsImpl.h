#pragma once

#include "Arguments.h"
#include "content/BasicDownloader.h"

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
// The bitmap font builder: build a font to a PRN file or download it, list, remove, test print, chart.
int RunBitmapFont(const Arguments& args);
// Scalable fonts stored whole in a QX printer's memory: download, list, remove, test print.
int RunFont(const Arguments& args);
// The RFID encoder: configuration, tag write and read, tag passwords.
int RunRfid(const Arguments& args);
// Speech clips: text to speech, saved as MP3 or played.
int RunTts(const Arguments& args);
// The command tester's "Multi Send" of a command file.
int RunTester(const Arguments& args);
// The native-language builders of the command tester and the font finder.
int RunTago(const Arguments& args);
int RunFontFind(const Arguments& args);
// Printer profiles: save, compare and apply a printer's settings.
int RunProfile(const Arguments& args);
// identify, settings get and profile on several printers at once, one child process each.
bool WantsManyPrinters(const Arguments& args);
int RunManyPrinters(const Arguments& args);
// The printers' state for Prometheus: served over HTTP, printed once, or one printer's reading.
int RunMonitor(const Arguments& args);

} // namespace cli

namespace marlinq {
class GraphicStorage;
}

namespace cli {

// The progress line of a long transfer on a terminal (nothing when stderr is no terminal).
marlinq::ProgressFn Progress(const std::string& what);
// Lists the storage's drives; the listing error text (exit 1) when the printer's replies did not
// name them, exit 3 when the link failed.
int ReadStorages(marlinq::GraphicStorage& storage);
// Prints every drive's files and free space of a listing, as text or with --json.
int StorageList(const Arguments& args, marlinq::GraphicStorage& storage);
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
// A numbered message of the active language pack, and a text with its line breaks made spaces.
std::string Message(int number);
std::string OneLine(std::string text);

} // namespace cli
