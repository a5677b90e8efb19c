/*
 * Sends the bitmap font's commands and download stream to the printer, or writes the stream to a
 * file. Each sender opens a TrafficWatch before writing and reports watch.Ok() afterwards. Bytes
 * go out in one of two ways: through the shared kvx::commandBuffer (SendBuffer) or straight
 * through SendBytes (SendDirect).
 */
#include "content/BitmapFontSend.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "foundation/CommandBuffer.h"
#include "platform/Clock.h"

#include <algorithm>
#include <fstream>

namespace marlinq {

namespace {

constexpr std::size_t kPiece = 4096;

// The shared buffer is wiped first, so nothing left from an earlier command goes out with these
// bytes.
void SendBuffer(std::string_view bytes) {
    kvx::commandBuffer.Wipe();
    kvx::commandBuffer.Append(bytes.data(), bytes.size());
    SendCommandBuffer();
}

void SendDirect(std::string_view bytes) {
    SendBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace

// With no identified printer, the defaults are family 101 and kr710 false.
BitmapFontPrinter CurrentBitmapFontPrinter() {
    const PrinterModel* printer = currentPrinter.get();
    if (!printer)
        return {};
    return {printer->family, printer->modelName == kvx::XStringW(u"KR-M710_LABEL")};
}

SendResult SendBitmapFontStream(const std::vector<std::uint8_t>& stream, int family,
                                const ProgressFn& progress) {
    TrafficWatch watch;
    // The step count covers only full pieces, with a minimum of one. A 10000-byte stream goes out
    // as 4096, 4096 and 1808 bytes, with steps 2. Progress reports 1 and 2 for the full pieces and
    // skips the short one, and the closing call reports 2 of 2. A 1000-byte stream gets 1 step.
    const int steps = std::max<int>(1, static_cast<int>(stream.size() / kPiece));
    if (progress)
        progress(0, steps);
    int position = 0;
    for (std::size_t at = 0; at < stream.size(); at += kPiece) {
        const std::size_t length = std::min(kPiece, stream.size() - at);
        // The pause comes before each piece, the first one included.
        platform::SleepMs(family == 1 ? 300 : 50);
        SendBytes(stream.data() + at, static_cast<int>(length));
        if (length == kPiece && progress)
            progress(std::min(++position, steps), steps);
    }
    if (progress)
        progress(steps, steps);
    return watch.Ok() ? SendResult::Done : SendResult::LinkFailed;
}

bool PrintBitmapFontList() {
    TrafficWatch watch;
    // The list command is sent between turning the label-mode wrap on and turning it off.
    LabelModeWrap(true);
    SendBuffer(kBitmapFontList);
    LabelModeWrap(false);
    return watch.Ok();
}

bool RemoveBitmapFont(std::string_view nameBytes) {
    TrafficWatch watch;
    SendBuffer(BitmapFontRemove(nameBytes));
    return watch.Ok();
}

bool SendBitmapFontTestPrint(const BitmapFontPrinter& printer, std::string_view text) {
    TrafficWatch watch;
    SendBuffer(text);
    // Family 1 gets no reset, matching the test print, which sets no label length for that family.
    if (printer.family != 1)
        SendDirect(kLabelLengthReset);
    return watch.Ok();
}

bool SendBitmapFontChart(const std::vector<ChartSend>& sends) {
    TrafficWatch watch;
    for (const ChartSend& send : sends) {
        if (send.direct)
            SendDirect(send.bytes);
        else
            SendBuffer(send.bytes);
    }
    return watch.Ok();
}

bool WriteBitmapFontFile(const std::string& path, const std::vector<std::uint8_t>& stream) {
    // An existing file is truncated. The flush result also reports a failed write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    return static_cast<bool>(out.flush());
}

} // namespace marlinq
