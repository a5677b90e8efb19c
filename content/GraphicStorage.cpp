/*
 * Lists the graphics stored on the printer's drives by sending a "^HW" query for each drive and
 * extension, and builds delete ("^ID") and test-print ("^IM") commands. ReadStorages keeps the raw
 * framed replies per drive. Shown parses the selected drive's reply on each call, and Exists
 * searches the parsed rows. Remove and TestPrint refuse until a listing has succeeded and cleared
 * `abnormal`; Remove lists again afterwards.
 */
#include "content/GraphicStorage.h"

#include "app/CommonPort.h"
#include "app/StringTable.h"
#include "app/TrafficWatch.h"
#include "content/BasicDownloader.h"
#include "foundation/CommandBuffer.h"
#include "foundation/XString.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>

namespace marlinq {

namespace {

// Searching resumes at the erase point, so directly repeated matches are all removed.
void RemoveAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

// The bound stops accumulation before the value can overflow 64 bits.
std::uint64_t LeadingNumber(std::string_view text) {
    std::uint64_t v = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || v > (1ull << 50))
            break;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string StorageQueryText(std::string_view drive, std::string_view extension) {
    return "^XA\r\n^HW" + std::string(drive) + "*." + std::string(extension) + "\r\n^XZ\r\n";
}

DriveListing ParseDriveReply(std::string reply, std::string_view drive,
                             const std::vector<std::string>& extensions) {
    DriveListing listing;
    // Spaces go first so the echoed patterns can match exactly as "*.EXT\r\n".
    RemoveAll(reply, " ");
    for (const std::string& x : extensions)
        RemoveAll(reply, "*." + x + "\r\n");
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Every colon splits, including the one in each drive name. A file piece therefore ends with
    // the character that precedes the next colon.
    for (std::size_t colon = reply.find(':'); colon != std::string::npos; colon = reply.find(':', start)) {
        pieces.push_back(reply.substr(start, colon - start));
        start = colon + 1;
    }
    pieces.push_back(reply.substr(start));
    for (const std::string& piece : pieces) {
        const auto stop = piece.find('.');
        if (stop == std::string::npos || stop == 0)
            continue;
        // The name runs to three characters past the full stop. The size is the rest minus its
        // last character, and LeadingNumber reads its digits until the first non-digit.
        const std::size_t nameEnd = std::min(piece.size(), stop + 4);
        const std::string size =
            nameEnd < piece.size() ? piece.substr(nameEnd, piece.size() - 1 - nameEnd) : "";
        listing.rows.push_back(
            {std::string(drive), piece.substr(0, nameEnd),
             static_cast<int>(std::min<std::uint64_t>(LeadingNumber(size) / 1024, INT_MAX))});
    }
    // pieces is never empty, because the text after the last colon is always pushed.
    std::string last = pieces.back();
    if (last.find("BYTESFREE") == std::string::npos) {
        listing.freeText = "N/A";
    } else {
        for (const char* word : {"RAM", "ONBOARDFLASH", "BYTESFREE", "\r\n\x03"})
            RemoveAll(last, word);
        listing.freeText = std::to_string(LeadingNumber(last) / 1024);
    }
    return listing;
}

std::string RemoveCommand(const StorageRow& row) {
    return "^XA\r\n^ID" + row.drive + row.file + "\r\n^XZ\r\n";
}

std::string TestPrintCommand(const StorageRow& row) {
    return "^XA\r\n^F00,100^IM" + row.drive + row.file + "^FS\r\n^XZ\r\n";
}

std::string ListingErrorText() {
    return kvx::Narrow(LoadString(343)) + "\n" + kvx::Narrow(LoadString(344));
}

bool GraphicStorage::ReadStorages() {
    // Each reply is framed by STX CR LF and ends with CR LF ETX; both go to the query as its
    // delimiters.
    static constexpr std::uint8_t kHeader[] = {0x02, 0x0D, 0x0A};
    static constexpr std::uint8_t kTerminator[] = {0x0D, 0x0A, 0x03};
    m_replies.clear();
    abnormal = false;
    std::vector<std::string> replies;
    for (const std::string& drive : drives) {
        std::string text;
        for (const std::string& x : extensions) {
            // Wiping first makes each query send only its own command.
            kvx::commandBuffer.Wipe();
            kvx::AppendCommand(kvx::Widen(StorageQueryText(drive, x)));
            const std::string reply = kvx::Narrow(QueryCommandBufferText(10000, kHeader, 3, kTerminator, 3));
            text += reply;
            // A reply that never reached its terminator ran into the time-out: a listing cut short
            // would pass for a complete one with files and free space missing.
            const bool complete =
                reply.size() >= std::size(kTerminator) &&
                std::equal(std::begin(kTerminator), std::end(kTerminator),
                           reply.end() - std::size(kTerminator),
                           [](std::uint8_t t, char c) { return t == static_cast<std::uint8_t>(c); });
            // The accumulated text must also contain the drive name, which an empty reply from a
            // silent printer never does. On failure m_replies stays cleared.
            if (!complete || text.find(drive) == std::string::npos) {
                abnormal = true;
                storageRead = true;
                return false;
            }
            // A 50 ms pause separates consecutive queries.
            platform::SleepMs(50);
        }
        replies.push_back(std::move(text));
    }
    // Replies are kept only when every drive and extension answered completely.
    m_replies = std::move(replies);
    storageRead = true;
    return true;
}

DriveListing GraphicStorage::Shown() const {
    const auto drive = static_cast<std::size_t>(selectedDrive);
    // An out-of-range selection, or no listing yet, gives an empty listing rather than an index
    // error.
    if (selectedDrive < 0 || drive >= m_replies.size() || drive >= drives.size())
        return {{}, "N/A"};
    return ParseDriveReply(m_replies[drive], drives[drive], extensions);
}

bool GraphicStorage::Exists(std::string_view fileName) const {
    // Both sides are uppercased, so "logo.grf" matches "LOGO.GRF".
    const std::string wanted = Upper(fileName);
    for (const StorageRow& row : Shown().rows)
        if (Upper(row.file) == wanted)
            return true;
    return false;
}

bool GraphicStorage::Remove(const std::vector<StorageRow>& rows) {
    if (abnormal || rows.empty())
        return false;
    // One watch spans all the writes, so a failure in any of them makes the result false.
    TrafficWatch watch;
    for (const StorageRow& row : rows)
        SendCommandText(RemoveCommand(row));
    const bool sent = watch.Ok();
    // The listing is refreshed so Shown reflects the removal. The result reports the writes, not
    // this re-read.
    ReadStorages();
    return sent;
}

bool GraphicStorage::TestPrint(const std::vector<StorageRow>& rows) {
    if (abnormal || rows.empty())
        return false;
    TrafficWatch watch;
    for (const StorageRow& row : rows) {
        // Each test print is preceded by a 500 ms pause.
        platform::SleepMs(500);
        SendCommandText(TestPrintCommand(row));
    }
    return watch.Ok();
}

} // namespace marlinq
