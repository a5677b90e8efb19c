#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace marlinq {

// Sound clips for the four alarm events of QX printers that play them: the packet, the file check,
// the built-in clips and the transfer.

// Files of this size or more are refused.
inline constexpr std::uintmax_t kMaxClipBytes = 2097152;
// Categories 1 "Cover Open", 2 "Paper Empty", 3 "TPH Overheat", 4 "Auto Cutter Error".
inline constexpr int kSoundCategories = 4;

// 1B 1B 1C 'S' 'P', the type, the clip's length (32-bit little-endian), the clip.
std::vector<std::uint8_t> SoundClipPacket(int type, std::span<const std::uint8_t> clip);
// "%.3lf MB" of the size in MiB.
std::string ClipSizeText(std::uintmax_t bytes);
// The built-in clip of a category (1 to 4); empty for any other.
std::span<const std::uint8_t> BuiltInClip(int type);
// The category names (the first four entries of string 314).
std::vector<std::string> SoundCategoryNames();

// A clip file chosen by the user.
struct ClipFile {
    enum class Check { Ok, TooLarge, Unreadable };
    Check check = Check::Unreadable;
    std::uintmax_t size = 0;
};
ClipFile CheckClipFile(const std::string& path);
// The file's bytes when it is still a clip of an acceptable size.
bool ReadClipFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// The transfer of one packet and the printer's confirmation that it stored the clip.
class SoundTransfer {
public:
    enum class Result { Done, NotConfirmed, LinkFailed, Stopped };
    static constexpr int kConfirmRounds = 55;
    static constexpr int kChunkPause = 20, kBeforeConfirm = 500, kRoundPause = 700, kResendPause = 200;

    // 1024 bytes on Ethernet, 4096 otherwise.
    static int ChunkSize(bool ethernet);
    // The progress bar's range while the chunks go out: the number of whole chunks, at least 1.
    static int ChunkRange(std::size_t packetSize, bool ethernet);

    // Runs on the calling thread. Progress goes to `range` and `position` as the window's bar shows it.
    Result Run(std::span<const std::uint8_t> packet, bool ethernet);

    // Asks a running transfer to end at its next step.
    void RequestStop() { m_stop = true; }
    // Ready for another run after a stop.
    void Rearm() { m_stop = false; }
    std::atomic<int> range{1};
    std::atomic<int> position{0};

private:
    bool SendChunks(std::span<const std::uint8_t> packet, bool ethernet);
    bool AwaitConfirmation();
    std::atomic<bool> m_stop{false};
};

// The transfer on a worker thread, as the MP3 page runs it: the window polls Finished() from its
// timer and is told the result once. Stopping sets the stop flag and joins; the worker never waits
// longer than one exchange's time-out before it sees the flag.
class SoundTransferWorker {
public:
    ~SoundTransferWorker() { Stop(); }
    void Start(std::vector<std::uint8_t> packet, bool ethernet);
    bool Running() const { return m_thread.joinable() && !m_finished; }
    bool Finished() const { return m_finished; }
    // The result once Finished(); joins the worker.
    SoundTransfer::Result Take();
    void Stop();
    const SoundTransfer& Transfer() const { return m_transfer; }

private:
    std::vector<std::uint8_t> m_packet;
    SoundTransfer m_transfer;
    std::atomic<bool> m_finished{false};
    SoundTransfer::Result m_result = SoundTransfer::Result::Stopped;
    std::thread m_thread;
};

} // namespace marlinq
