#include "settings/CalibrationPage.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"
#include "settings/QxSettingExchange.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace marlinq {

namespace {

// A printer that keeps talking is not listened to for ever.
constexpr std::size_t kMaxReplyBytes = 4096;
// After the 64 bytes: how long to look for more, which would make the reply one of another kind.
constexpr int kSettleMs = 50;
// Draining what a failed scan left behind: quiet periods of this length, at most this many.
constexpr int kDrainPauseMs = 100;
constexpr int kDrainRounds = 20;

// Takes whatever is queued; the count, 0 when nothing was there.
int TakeQueued(std::vector<std::uint8_t>& into) {
    kvx::CKVXQueue queue;
    const int n = ReadReply(queue);
    if (n > 0 && into.size() < kMaxReplyBytes) {
        const std::size_t room = kMaxReplyBytes - into.size();
        into.insert(into.end(), queue.Data(), queue.Data() + std::min<std::size_t>(queue.Count(), room));
    }
    return n;
}

// The scan reply: the printer has had its scanning time; the counts may still be on their way,
// so what arrives within the reply time-out counts.
std::vector<std::uint8_t> ReadScanReply() {
    std::vector<std::uint8_t> reply;
    const std::uint64_t start = platform::TickMs();
    const auto limit = static_cast<std::uint64_t>(std::max(replyTimeout.load(), 0));
    while (reply.size() < static_cast<std::size_t>(kSensingReplyBytes) && CCommonPort::Instance().isOpen) {
        if (TakeQueued(reply) > 0)
            continue;
        if (platform::TickMs() - start >= limit)
            break;
        platform::SleepMs(10);
    }
    if (reply.size() >= static_cast<std::size_t>(kSensingReplyBytes)) {
        platform::SleepMs(kSettleMs);
        TakeQueued(reply);
    }
    TrafficWatch::NoteReply(static_cast<int>(reply.size()));
    return reply;
}

void Drain() {
    for (int i = 0; i < kDrainRounds && CCommonPort::Instance().isOpen; ++i) {
        platform::SleepMs(kDrainPauseMs);
        std::vector<std::uint8_t> discarded;
        if (TakeQueued(discarded) <= 0)
            break;
    }
}

void SendCommand(const std::string& command) {
    kvx::commandBuffer.Clear();
    kvx::commandBuffer.Append(command.data(), command.size());
    SendCommandBuffer();
}

} // namespace

CalibrationPage::CalibrationPage()
    : binWidth(SensingBinWidth(currentPrinter.get())), prefix(SensingCommandPrefix(currentPrinter.get())) {}

void CalibrationPage::Clear() {
    counts.fill(0);
    marks.fill(false);
    selectedLevel = -1;
    middleGapValue = 0;
    saveEnabled = false;
    m_analysis.reset();
}

CalibrationPage::ScanOutcome CalibrationPage::Scan(const ScanTick& tick) {
    if (labelLengthMm < kMinScanLengthMm || labelLengthMm > kMaxScanLengthMm)
        return ScanOutcome::Refused;
    WaitCursorScope wait;
    Clear();
    TrafficWatch watch;
    std::vector<std::uint8_t> reply;
    bool sent = false, stopped = false;
    {
        LabelModeScope wrap;
        const std::string command = SensingScanCommand(prefix, labelLengthMm, type);
        kvx::commandBuffer.Clear();
        kvx::commandBuffer.Append(command.data(), command.size());
        sent = SendCommandBuffer() == static_cast<int>(command.size());
        if (sent) {
            // The wait goes in slices, so a window can show how far it is and stop it.
            const int total = SensingScanWaitMs(labelLengthMm, CCommonPort::Instance().interfaceKind);
            constexpr int kSliceMs = 100;
            for (int waited = 0; waited < total;) {
                if (tick && !tick(waited, total)) {
                    stopped = true;
                    break;
                }
                const int slice = std::min(kSliceMs, total - waited);
                platform::SleepMs(slice);
                waited += slice;
            }
            if (tick && !stopped)
                tick(total, total);
            if (!stopped)
                reply = ReadScanReply();
        }
    }
    if (!sent || watch.Lost() || watch.ShortWrites() > 0)
        return ScanOutcome::LinkFailed;
    if (stopped) {
        // The printer's counts may still come: they must not be read as the answer to a later query.
        Drain();
        return ScanOutcome::Stopped;
    }
    const std::optional<SensingHistogram> decoded = DecodeSensingReply(reply);
    if (!decoded) {
        Drain();
        CurrentPrompts().ShowMessage(kSensingReadFailText, Icon::Warning);
        return reply.empty() ? ScanOutcome::NoReply : ScanOutcome::BadReply;
    }
    counts = *decoded;
    const SensingAnalysis analysis = AnalyseSensing(counts, type);
    m_analysis = analysis;
    if (analysis.Distance() <= 0) {
        // Without two humps there is no level between them; nothing is offered for storing.
        CurrentPrompts().ShowMessage(kSensingReadFailText, Icon::Warning);
        return ScanOutcome::NoHumps;
    }
    marks[static_cast<std::size_t>(analysis.L)] = true;
    marks[static_cast<std::size_t>(analysis.H)] = true;
    selectedLevel = analysis.m;
    middleGapValue = LevelValue(analysis.m, binWidth);
    saveEnabled = true;
    return analysis.Close() ? ScanOutcome::CloseHumps : ScanOutcome::Done;
}

bool CalibrationPage::LevelEnabled(int bin) const {
    return saveEnabled && m_analysis && m_analysis->Enabled(bin);
}

bool CalibrationPage::ChooseLevel(int bin) {
    if (!LevelEnabled(bin))
        return false;
    selectedLevel = bin;
    middleGapValue = LevelValue(bin, binWidth);
    return true;
}

PageOutcome CalibrationPage::Save() {
    if (selectedLevel < 0 || !saveEnabled) {
        CurrentPrompts().ShowMessage(kSelectSensingLevelText, Icon::Warning);
        return PageOutcome::Refused;
    }
    return SaveValue(middleGapValue);
}

PageOutcome CalibrationPage::SaveValue(int middleValue) {
    TrafficWatch watch;
    {
        LabelModeScope wrap;
        SendCommand(SensingSaveCommand(prefix, middleValue, GapCount()));
    }
    Clear();
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

PageOutcome CalibrationPage::Cancel() {
    Clear();
    TrafficWatch watch;
    {
        LabelModeScope wrap;
        SendCommand(SensingCancelCommand(prefix));
    }
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

CalibrationDetail::CalibrationDetail(const SensingAnalysis& analysis, const SensingHistogram& counts,
                                     int gapCount, int binWidth, char prefix)
    : m_L(std::clamp(analysis.L, 0, kSensingBins - 1)), m_H(std::clamp(analysis.H, 0, kSensingBins - 1)),
      m_distance(analysis.Distance()), m_countL(counts[static_cast<std::size_t>(m_L)]),
      m_countH(counts[static_cast<std::size_t>(m_H)]), m_gapCount(gapCount), m_binWidth(binWidth),
      m_prefix(prefix) {}

PageOutcome CalibrationDetail::Save() {
    if (MiddleValue() == 0) {
        CurrentPrompts().ShowMessage(kSelectSensingLevelText, Icon::Warning);
        return PageOutcome::Refused;
    }
    TrafficWatch watch;
    {
        LabelModeScope wrap;
        SendCommand(SensingSaveCommand(m_prefix, MiddleValue(), m_gapCount));
    }
    return watch.Ok() ? PageOutcome::Done : PageOutcome::LinkFailed;
}

std::string CountText(int count) {
    char text[16];
    std::snprintf(text, sizeof text, "%4.4d", count);
    return text;
}

} // namespace marlinq
