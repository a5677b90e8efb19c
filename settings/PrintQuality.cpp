/*
 * Builds and sends the print-quality sample labels and the speed and darkness batch. SampleGrid
 * derives the labels from the count position and the printer's speed list. PrintedIdentifiers,
 * Chosen and PrintSamples each rebuild the grid from the same countPosition and speeds, so the
 * identifiers agree between them. PrintSamples reads the printer's own darkness and speed, prints
 * each label with SettingBatch::SendText, then sends the read values back. SetToPrinter takes the
 * chosen label's values, optionally writes them to a UTF-16 file, and sends QualityBatchText.
 */
#include "settings/PrintQuality.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/XString.h"
#include "settings/QxBasicPage.h"
#include "settings/QxSettingCommands.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingBatch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <span>

namespace marlinq {

namespace {

int WholeSpeed(const std::string& speed) {
    // Parses a text with ReplyNumber in the same way for speed texts from the list and for the
    // darkness and speed replies.
    return ReplyNumber(std::span(reinterpret_cast<const std::uint8_t*>(speed.data()), speed.size()));
}

int CountAt(int position) {
    // Any out-of-range position falls back to the first count, 12.
    return position >= 0 && position < static_cast<int>(std::size(kLabelCounts)) ? kLabelCounts[position]
                                                                                 : kLabelCounts[0];
}

} // namespace

DarknessSteps DarknessStepsFor(int position) {
    static const DarknessSteps kSteps[] = {{8, 9}, {9, 5}, {7, 4}, {8, 3}, {7, 2}};
    // Example: position 2 starts at darkness 7 and steps by 4.
    return position >= 0 && position < static_cast<int>(std::size(kSteps)) ? kSteps[position] : kSteps[0];
}

std::string LabelIdentifier(int index) {
    if (index < 0 || index >= 26 * 26)
        return {};
    // Example: index 27 gives 'B' from 27 / 26 and 'B' from 27 % 26, so "BB". Indexes of 676 and
    // above give an empty text.
    return {static_cast<char>('A' + index / 26), static_cast<char>('A' + index % 26)};
}

std::vector<SampleLabel> SampleGrid(int countPosition, const std::vector<std::string>& speeds) {
    std::vector<SampleLabel> grid;
    const int n = CountAt(countPosition);
    const int s = static_cast<int>(speeds.size());
    // Without speeds nothing is printed, which also keeps n / s from dividing by zero.
    if (s == 0)
        return grid;
    const DarknessSteps d = DarknessStepsFor(countPosition);
    // Each speed gets n / s labels and any remainder is dropped. Identifiers for speed a start at
    // a * n / s, so they can skip values. Example: 24 labels and 5 speeds give 4 labels per speed
    // at darkness 7, 11, 15 and 19, with identifiers 0-3, 4-7, 9-12, 14-17 and 19-22; 8, 13, 18
    // and 23 are never printed.
    const int perSpeed = n / s;
    for (int a = 0; a < s; ++a)
        for (int i = 0; i < perSpeed; ++i)
            grid.push_back({i + a * n / s, speeds[static_cast<std::size_t>(a)], d.start + i * d.step});
    return grid;
}

const SampleLabel* LabelWithIdentifier(const std::vector<SampleLabel>& grid, int identifier) {
    for (const SampleLabel& label : grid)
        if (label.identifier == identifier)
            return &label;
    return nullptr;
}

std::string SampleLabelText(const SampleLabel& label) {
    char line[128];
    std::string text;
    auto add = [&](const char* l) { text += std::string(l) + "\r\n"; };
    // Darkness goes first, ahead of ^XA, as a two-digit value: 7 becomes "~SD07".
    std::snprintf(line, sizeof line, "~SD%02d", label.darkness);
    add(line);
    add("^XA");
    add("^LH0,0");
    add(("^PR" + std::to_string(WholeSpeed(label.speed))).c_str());
    add("^FO36,36^BY3^BCN,120,Y,N,N^FDABCDEFG^FS");
    add("^FO500,36,^BY3^BCR,120,Y,N,N^FDABCDEFGHI^FS");
    add("^FO36,240^A0N,60,60^FDIdentifier:^FS");
    add(("^FO330,240^A0N,90,90^FD" + LabelIdentifier(label.identifier) + "^FS").c_str());
    add("^FO36,345^A0N,60,60^FDDarkness:^FS");
    add(("^FO330,345^A0N,90,90^FD" + std::to_string(label.darkness) + "^FS").c_str());
    add("^FO36,450^A0N,60,60^FDSpeed:^FS");
    add(("^FO330,450^A0N,90,90^FD" + label.speed + "^FS").c_str());
    add("^PQ1,0,1,Y");
    add("^XZ");
    return text;
}

std::string QualityBatchText(const std::string& speed, int darkness) {
    char text[32];
    std::snprintf(text, sizeof text, "~SD%02d", darkness);
    SettingBatch batch;
    batch.Add(text);
    const std::string s = std::to_string(WholeSpeed(speed));
    // The same whole speed fills both ^PR fields.
    batch.Add("^PR" + s + "," + s);
    return batch.Text();
}

std::string Utf16FileBytes(const std::string& text) {
    const kvx::XStringW wide = kvx::Widen(text);
    std::string bytes = "\xFF\xFE";
    for (char16_t c : wide.view()) {
        // Each UTF-16 unit is stored low byte first: 'A' becomes 41 00.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

PrintQuality::PrintQuality() {
    if (currentPrinter) {
        const auto wide = currentPrinter->speedList.view();
        // The wide speed list is copied unit by unit into a narrow string and split at commas.
        speeds = SplitList(std::string(wide.begin(), wide.end()), ',');
    }
}

std::vector<int> PrintQuality::PrintedIdentifiers() const {
    std::vector<int> ids;
    for (const SampleLabel& label : SampleGrid(countPosition, speeds))
        ids.push_back(label.identifier);
    return ids;
}

std::vector<std::string> PrintQuality::Identifiers() const {
    std::vector<std::string> ids;
    for (int j : PrintedIdentifiers())
        ids.push_back(LabelIdentifier(j));
    return ids;
}

bool PrintQuality::Chosen(SampleLabel& label) const {
    if (manual) {
        // Manual mode needs a valid speed index and a darkness of 0 to 30; its label carries
        // identifier -1.
        if (speed < 0 || static_cast<std::size_t>(speed) >= speeds.size() || darkness < 0 || darkness > 30)
            return false;
        label = {-1, speeds[static_cast<std::size_t>(speed)], darkness};
        return true;
    }
    const auto grid = SampleGrid(countPosition, speeds);
    // An identifier the grid skips, such as 8 in the five-speed example above, gives false, and
    // SetToPrinter then returns Refused.
    const SampleLabel* found = LabelWithIdentifier(grid, identifier);
    if (!found)
        return false;
    label = *found;
    return true;
}

bool PrintQuality::PrintSamples() {
    std::vector<SampleLabel> labels;
    if (manual) {
        SampleLabel one;
        if (!Chosen(one))
            return true;
        labels.push_back(one);
    } else {
        labels = SampleGrid(countPosition, speeds);
    }
    WaitCursorScope wait;
    TrafficWatch watch;
    LabelModeScope wrap;
    // Each sample sets its own darkness and speed, and the printer keeps the last label's: its own
    // values are read first and put back when the samples are done.
    const std::string darknessReply = QxTextQuery(kTextDarkness);
    const std::string speedReply = QxTextQuery(kTextSpeed);
    if (!watch.Ok())
        return false;
    const int ownDarkness = WholeSpeed(darknessReply);
    const int ownSpeed = WholeSpeed(speedReply);
    for (const SampleLabel& label : labels)
        SettingBatch::SendText(SampleLabelText(label));
    char text[32];
    // The darkness read back is clamped to 0..30 before it is sent as two digits.
    std::snprintf(text, sizeof text, "~SD%02d", std::clamp(ownDarkness, 0, 30));
    SettingBatch restore;
    restore.Add(text);
    // A speed that did not read as a positive number is not put back.
    if (ownSpeed > 0)
        restore.Add("^PR" + std::to_string(ownSpeed) + "," + std::to_string(ownSpeed));
    // Only the running values: the stored ones were never changed, so no save command follows.
    std::string restoreText = restore.Text();
    const std::string save = "^XA^JUS^XZ\r\n";
    if (restoreText.ends_with(save))
        restoreText.resize(restoreText.size() - save.size());
    SettingBatch::SendText(restoreText);
    if (!watch.Ok())
        return false;
    // These are recorded only after the restore traffic succeeded; a failure keeps the previous
    // values.
    restoredDarkness = std::clamp(ownDarkness, 0, 30);
    restoredSpeed = ownSpeed;
    return true;
}

PageOutcome PrintQuality::SetToPrinter() {
    SampleLabel label;
    if (!Chosen(label))
        return PageOutcome::Refused;
    WaitCursorScope wait;
    const std::string text = QualityBatchText(label.speed, label.darkness);
    if (saveToFile) {
        const std::string path = CurrentPrompts().ChooseSaveFile("ZPL files(*.zpl)|*.zpl||", "");
        if (path.empty()) {
            CurrentPrompts().ShowMessage(214, Icon::Warning);
            return PageOutcome::Refused;
        }
        // The file is written before anything is sent. The stream state is checked after close, so
        // a failed open or a failed write also refuses and sends nothing.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string bytes = Utf16FileBytes(text);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
            return PageOutcome::Refused;
    }
    TrafficWatch watch;
    {
        // The wrap covers only the send and ends before the watch is asked.
        LabelModeScope wrap;
        SettingBatch::SendText(text);
    }
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

} // namespace marlinq
