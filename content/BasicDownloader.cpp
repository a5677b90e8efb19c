/*
 * Sends BASIC programs and program commands to the printer and reads back the storages' listings.
 * UploadProgram streams a file between the store-begin and store-end commands. BasicDownloader
 * keeps the chosen storage and names, refreshes one listing per storage, and sends the print,
 * delete, stop and run commands through the shared command buffer. Each printer operation opens
 * its own TrafficWatch, and the BasicDownloader operations store its verdict in m_linkFailed. Most
 * sends are bracketed by LabelModeWrap(true) and LabelModeWrap(false).
 */
#include "content/BasicDownloader.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace marlinq {

namespace {

// Ethernet takes a program in one write; larger files than this go in writes of this size, so
// memory stays bounded whatever file is chosen.
constexpr std::size_t kLargestEthernetWrite = 1u << 20;

bool IsParallel() {
    return CCommonPort::Instance().interfaceKind == kInterfaceParallel;
}

// Sends the bytes directly, without going through the shared command buffer.
int SendRaw(std::string_view text) {
    return SendBytes(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));
}

} // namespace

int SendCommandText(std::string_view text) {
    // Wiping first keeps an earlier command still in the shared buffer from going out again with
    // this one.
    kvx::commandBuffer.Wipe();
    kvx::AppendCommand(kvx::Widen(text));
    return SendCommandBuffer();
}

bool InspectProgramFile(const std::string& path, ChosenFile& file) {
    // Opening at the end lets tellg give the size without reading the file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::error_code error;
    // The regular-file check also refuses a directory, which opening alone does not rule out. On
    // refusal, `file` is left untouched.
    if (!in || !std::filesystem::is_regular_file(path, error))
        return false;
    file.path = path;
    file.size = static_cast<std::uint64_t>(in.tellg());
    std::string name = std::filesystem::path(path).filename().string();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    file.name = name;
    return true;
}

SendResult UploadProgram(const std::string& path, const std::string& storage, const std::string& name,
                         const ProgressFn& progress) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return SendResult::CannotOpen;
    const auto length = static_cast<std::uint64_t>(in.tellg());
    // Rewinds after measuring so reading starts at the first byte.
    in.seekg(0);
    TrafficWatch watch;
    bool readFailed = false;
    LabelModeWrap(true);
    const int steps = ProgressSteps(length);
    if (progress)
        progress(0, steps);
    // The worker has the connection to itself; the begin line goes out like every command text
    // (ASCII, so its bytes are the same in every code page) without the window's command buffer.
    SendRaw(StoreBeginCommand(storage, name));
    {
        std::lock_guard lock(connectionLock());
        const bool ethernet = CCommonPort::Instance().interfaceKind == kInterfaceEthernet;
        // Ethernet sends pieces of up to 1 MiB; every other interface sends 4096-byte pieces.
        const std::size_t piece = ethernet ? kLargestEthernetWrite : kPieceSize;
        std::vector<std::uint8_t> buffer(piece);
        std::uint64_t left = length;
        int position = 0;
        // Because this is a do-while, an empty file still passes once. No byte is read or sent,
        // and the end command follows the begin command directly.
        do {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece));
            if (n > 0 && !in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(n))) {
                readFailed = true; // the file shrank under us: the program is ended where it stands
                break;
            }
            if (n > 0)
                SendBytes(buffer.data(), static_cast<int>(n));
            left -= n;
            // Progress moves only on full 4096-byte pieces off Ethernet. 10000 bytes go out as
            // 4096, 4096 and 1808, report positions 1 and 2, then the final 2 of 2.
            if (!ethernet && n == kPieceSize && progress)
                progress(++position, steps);
        } while (left > 0 && !readFailed && !TrafficWatch::Failing());
        if (progress)
            progress(steps, steps);
        // The end command is sent even after a short read or a failing link.
        SendRaw(kStoreEndCommand);
        LabelModeWrap(false);
    }
    // A failed link is reported before a short read.
    if (!watch.Ok())
        return SendResult::LinkFailed;
    if (readFailed)
        return SendResult::CannotOpen;
    // The second storage takes its time to keep a program before it can list it.
    if (BasStorageIndex(storage) != 0)
        platform::SleepMs(5000);
    return SendResult::Done;
}

void BasicDownloader::TakeFileName(const std::string& upperName) {
    // The same name becomes the store, delete and run name at once.
    basName = deleteName = runName = upperName;
}

bool BasicDownloader::RefreshListing() {
    WaitCursorScope wait;
    TrafficWatch watch;
    storageListings.clear();
    // A parallel port waits up to 30 s for each storage's reply; other interfaces wait 1 s.
    const int timeout = IsParallel() ? 30000 : 1000;
    static const std::uint8_t kLineEnd[] = {'\r', '\n'};
    std::vector<std::string> listings;
    listingCut = false;
    // Listings are collected in kBasStorages order, so listing i belongs to the storage index that
    // Rows uses.
    for (const char* s : kBasStorages) {
        kvx::commandBuffer.Wipe();
        kvx::AppendCommand(kvx::Widen(ListCommand(s)));
        // The reply is read until the two-byte line end or until the time-out.
        std::string text = kvx::Narrow(QueryCommandBufferText(timeout, nullptr, 0, kLineEnd, 2));
        // Only a whole line end is cut: a reply that was cut short keeps its last name whole.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.resize(text.size() - 2);
        else
            listingCut = true;
        // A pause follows each query, 2 s longer on a parallel port.
        platform::SleepMs(50);
        if (IsParallel())
            platform::SleepMs(2000);
        listings.push_back(std::move(text));
    }
    m_linkFailed = !watch.Ok();
    // The listings are kept only when the whole refresh passed the link check. Otherwise
    // storageListings stays empty from the clear above.
    if (!m_linkFailed)
        storageListings = std::move(listings);
    return !m_linkFailed;
}

std::vector<std::pair<std::string, std::string>> BasicDownloader::Rows() const {
    std::vector<std::pair<std::string, std::string>> rows;
    // A storage with no listing, such as after a failed refresh, gives no rows.
    if (static_cast<std::size_t>(storage) >= storageListings.size())
        return rows;
    for (std::string& name : SplitListing(storageListings[static_cast<std::size_t>(storage)]))
        rows.emplace_back(Storage(), std::move(name));
    return rows;
}

void BasicDownloader::SelectRow(int row) {
    const auto rows = Rows();
    // A row outside the listing is ignored and the names stay as they were.
    if (row >= 0 && static_cast<std::size_t>(row) < rows.size())
        TakeFileName(rows[static_cast<std::size_t>(row)].second);
}

bool BasicDownloader::CheckName(const std::string& name) {
    // Cleared first, so a refused name does not read as a link failure.
    m_linkFailed = false;
    if (name.empty()) {
        CurrentPrompts().ShowMessage(288, Icon::Warning);
        return false;
    }
    if (!IsSendableProgramName(name)) {
        CurrentPrompts().ShowMessage(357, Icon::Warning);
        return false;
    }
    return true;
}

bool BasicDownloader::PrintListing() {
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(kPrintListingCommand);
    LabelModeWrap(false);
    m_linkFailed = !watch.Ok();
    return !m_linkFailed;
}

bool BasicDownloader::DeleteOne() {
    WaitCursorScope wait;
    // A refused name returns before any traffic.
    if (!CheckName(deleteName))
        return false;
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(DeleteCommand(Storage(), deleteName));
    // The listing is read again only after a 500 ms pause, and only while the link holds.
    platform::SleepMs(500);
    if (watch.Ok())
        RefreshListing();
    LabelModeWrap(false);
    // The outer watch decides the result, overriding what RefreshListing stored.
    m_linkFailed = !watch.Ok();
    return !m_linkFailed;
}

bool BasicDownloader::DeleteAll() {
    if (!CurrentPrompts().AskYesNo(346)) {
        CurrentPrompts().ShowMessage(347, Icon::Information);
        return false;
    }
    return DeleteAllConfirmed();
}

bool BasicDownloader::DeleteAllConfirmed() {
    WaitCursorScope wait;
    TrafficWatch watch;
    LabelModeWrap(true);
    // "E:" gets one delete command and the other storage gets two, each followed by 500 ms.
    for (const std::string& command : DeleteAllCommands(Storage())) {
        SendCommandText(command);
        platform::SleepMs(500);
    }
    if (watch.Ok())
        RefreshListing();
    LabelModeWrap(false);
    m_linkFailed = !watch.Ok();
    return !m_linkFailed;
}

bool BasicDownloader::Stop() {
    WaitCursorScope wait;
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(kStopCommand);
    LabelModeWrap(false);
    platform::SleepMs(1000);
    m_linkFailed = !watch.Ok();
    return !m_linkFailed;
}

bool BasicDownloader::Start() {
    // A failed Stop ends Start with nothing run. The name is checked after Stop, so a refused run
    // name still leaves the program stopped.
    if (!Stop())
        return false;
    WaitCursorScope wait;
    if (!CheckName(runName))
        return false;
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(RunCommand(Storage(), runName));
    LabelModeWrap(false);
    m_linkFailed = !watch.Ok();
    return !m_linkFailed;
}

} // namespace marlinq
