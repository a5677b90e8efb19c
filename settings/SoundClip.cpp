/*
 * Builds sound-clip packets and sends them to the printer. A clip comes either from a user file
 * checked against kMaxClipBytes or from the built-in set, and SoundClipPacket puts a header with
 * type and length in front of it. SoundTransfer::Run sends the packet in fixed-size chunks, then
 * polls with a model query until a reply containing a line feed shows the clip was stored,
 * reporting progress through the atomic range and position. SoundTransferWorker runs that on its
 * own thread and ends it through the transfer's stop flag.
 */
#include "settings/SoundClip.h"

#include "app/CommonPort.h"
#include "app/TrafficWatch.h"
#include "foundation/KVXQueue.h"
#include "platform/Clock.h"
#include "settings/EmbeddedSounds.h"
#include "settings/QxSettingExchange.h"
#include "settings/SettingTexts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace marlinq {

std::vector<std::uint8_t> SoundClipPacket(int type, std::span<const std::uint8_t> clip) {
    const auto length = static_cast<std::uint32_t>(clip.size());
    std::vector<std::uint8_t> packet = {0x1B, 0x1B, 0x1C, 0x53, 0x50, static_cast<std::uint8_t>(type)};
    // The length goes out least-significant byte first: a 0x00012345-byte clip adds 45 23 01 00.
    for (int shift = 0; shift < 32; shift += 8)
        packet.push_back(static_cast<std::uint8_t>(length >> shift));
    packet.insert(packet.end(), clip.begin(), clip.end());
    return packet;
}

std::string ClipSizeText(std::uintmax_t bytes) {
    char text[48];
    // Divides by 1048576, so 1572864 bytes show as "1.500 MB".
    std::snprintf(text, sizeof text, "%.3lf MB", static_cast<double>(bytes) / 1048576.0);
    return text;
}

std::span<const std::uint8_t> BuiltInClip(int type) {
    // Built-in files are looked up by the name "alarm" plus the type, e.g. "alarm3" for type 3; no
    // match gives an empty span.
    const std::string wanted = "alarm" + std::to_string(type);
    for (const EmbeddedFile& file : BuiltInSoundFiles())
        if (wanted == file.name)
            return file.bytes;
    return {};
}

std::vector<std::string> SoundCategoryNames() {
    std::vector<std::string> names = SettingChoices(314);
    // "Beep Sound" and "Alarm Sound" have no clip of their own.
    if (names.size() > kSoundCategories)
        names.resize(kSoundCategories);
    return names;
}

ClipFile CheckClipFile(const std::string& path) {
    std::error_code error;
    // A missing, non-regular or unreadable path yields the default ClipFile, which is Unreadable
    // with size 0.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return {};
    // The limit is exclusive: a file of exactly 2097152 bytes is TooLarge.
    return {size >= kMaxClipBytes ? ClipFile::Check::TooLarge : ClipFile::Check::Ok, size};
}

bool ReadClipFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Read at most the limit, so a file that grew since it was chosen is still refused.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(kMaxClipBytes));
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // Filling the whole buffer means the file has at least kMaxClipBytes bytes, so it is refused;
    // reaching end of file earlier only sets eof/fail, which is accepted.
    if (got >= kMaxClipBytes || in.bad())
        return false;
    data.resize(got);
    bytes = std::move(data);
    return true;
}

int SoundTransfer::ChunkSize(bool ethernet) {
    return ethernet ? 1024 : 4096;
}

int SoundTransfer::ChunkRange(std::size_t packetSize, bool ethernet) {
    // Integer division: a 10000-byte packet over USB (4096) gives 2, and a packet shorter than one
    // chunk gives 1 rather than 0.
    return std::max(1, static_cast<int>(packetSize / static_cast<std::size_t>(ChunkSize(ethernet))));
}

SoundTransfer::Result SoundTransfer::Run(std::span<const std::uint8_t> packet, bool ethernet) {
    LabelModeScope wrap;
    // A send failure counts as Stopped when the stop flag is set, because the chunk loop also
    // returns false on a stop.
    if (!SendChunks(packet, ethernet))
        return m_stop ? Result::Stopped : Result::LinkFailed;
    if (m_stop)
        return Result::Stopped;
    const bool confirmed = AwaitConfirmation();
    if (m_stop)
        return Result::Stopped;
    return confirmed ? Result::Done : Result::NotConfirmed;
}

bool SoundTransfer::SendChunks(std::span<const std::uint8_t> packet, bool ethernet) {
    TrafficWatch watch;
    const std::size_t chunk = static_cast<std::size_t>(ChunkSize(ethernet));
    range = ChunkRange(packet.size(), ethernet);
    position = 0;
    std::size_t offset = 0;
    // Each pass pauses kChunkPause ms, including before the first chunk. Whole chunks go out while
    // at least `chunk` bytes remain, and the shorter tail ends the loop. Example: 9000 bytes over
    // Ethernet send eight 1024-byte chunks, then 808 bytes.
    while (!m_stop) {
        platform::SleepMs(kChunkPause);
        const std::size_t remaining = packet.size() - offset;
        if (remaining < chunk) {
            if (remaining > 0)
                SendBytes(packet.data() + offset, static_cast<int>(remaining));
            // Sets the bar to full; this matters for a packet shorter than one chunk, where
            // position was never advanced.
            position = range.load();
            return watch.Ok();
        }
        SendBytes(packet.data() + offset, static_cast<int>(chunk));
        // Stops at the first chunk TrafficWatch reports as failed; the tail's result is checked
        // the same way on return.
        if (!watch.Ok())
            return false;
        offset += chunk;
        ++position;
    }
    return false;
}

bool SoundTransfer::AwaitConfirmation() {
    // The printer stays silent while it stores the clip and answers the model query again once done.
    static const std::uint8_t kModelQuery[] = {'^', 'P', 'I', '0', '\r', '\n'};
    constexpr int kQueryLength = static_cast<int>(sizeof kModelQuery);
    platform::SleepMs(kBeforeConfirm);
    // One query goes out before polling starts; each round then exchanges another query and waits
    // up to replyTimeout for a reply.
    SendBytes(kModelQuery, kQueryLength);
    range = kConfirmRounds;
    position = 0;
    bool confirmed = false;
    // Runs at most kConfirmRounds (55) rounds and ends early on a stop, on confirmation or when
    // the port closes. The 700 ms pauses alone add up to 38.5 s.
    for (int round = 0; round < kConfirmRounds && !m_stop && !confirmed; ++round) {
        ++position;
        platform::SleepMs(kRoundPause);
        std::uint8_t reply[256] = {};
        const int stored = ExchangeReply(kModelQuery, kQueryLength, replyTimeout.load(), 1, nullptr, 0,
                                         nullptr, 0, reply, static_cast<int>(sizeof reply));
        if (stored > 0) {
            platform::SleepMs(kResendPause);
            SendBytes(kModelQuery, kQueryLength);
            const auto end = reply + std::min(stored, static_cast<int>(sizeof reply));
            // Any reply that contains a line feed counts as confirmation; a reply without one
            // keeps the polling going.
            confirmed = std::find(reply, end, 0x0A) != end;
        }
        if (!CCommonPort::Instance().isOpen)
            break;
    }
    position = kConfirmRounds;
    if (confirmed) {
        // The answers to the extra queries are of no use to anyone.
        kvx::CKVXQueue rest;
        // Reads and discards whatever is still pending, so answers to the extra queries don't
        // reach a later exchange.
        ReadReply(rest);
    }
    return confirmed;
}

void SoundTransferWorker::Start(std::vector<std::uint8_t> packet, bool ethernet) {
    // Any earlier run is stopped and joined first, so m_packet is never replaced while a thread
    // reads it.
    Stop();
    m_packet = std::move(packet);
    m_finished = false;
    // Clears a stop left by an earlier Stop; without this the new run would end as Stopped at
    // once.
    m_transfer.Rearm();
    m_thread = std::thread([this, ethernet] {
        // m_finished is set only after m_result, so a caller that sees Finished() and then calls
        // Take reads a complete result.
        m_result = m_transfer.Run(m_packet, ethernet);
        m_finished = true;
    });
}

SoundTransfer::Result SoundTransferWorker::Take() {
    // Without a thread this returns the last result, which is Stopped before any run.
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

void SoundTransferWorker::Stop() {
    if (!m_thread.joinable())
        return;
    // The flag is checked between chunks and between rounds, so the join waits at most for the
    // current step.
    m_transfer.RequestStop();
    m_thread.join();
}

} // namespace marlinq
