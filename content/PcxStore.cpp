/*
 * Builds and sends the printer commands that store a one-bit PCX picture under a name, delete it,
 * list stored pictures and recall it. PcxStoreBytes makes the stored bytes, either by dithering a
 * decodable picture row by row into PCX or by passing any other file through whole. Those bytes go
 * either into a PRN file (PcxPrnFile in memory, WritePcxPrnFile streamed) or to the printer
 * through SendPcxStore, each framed the same way: the store header, the bytes, then two CRs. Both
 * sends put their commands inside LabelModeWrap(true)/(false) and report success from a
 * TrafficWatch held over the whole exchange.
 */
#include "content/PcxStore.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "platform/Clock.h"
#include "platform/ImageRows.h"

#include <algorithm>
#include <fstream>

namespace marlinq {

// Example: "photograph1.png" keeps "photograph1", then "photograph" when qxSettings is 1 and
// "photogra" otherwise. A title shorter than four characters gives an empty name, which
// ValidPcxName refuses.
std::string PcxDefaultName(std::string_view fileTitle, int qxSettings) {
    const std::string_view stem = fileTitle.substr(0, fileTitle.size() >= 4 ? fileTitle.size() - 4 : 0);
    return std::string(stem.substr(0, qxSettings == 1 ? 10 : 8));
}

// A single quote would close the quoted name in the IS, ID and IR commands, and a byte below 0x20
// or equal to 0x7F would break the line. Bytes at or above 0x80 pass.
bool ValidPcxName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '\'' || u < 0x20 || u == 0x7F;
    });
}

namespace {

// The picture dithered row by row into one bit per dot; nothing when a row cannot be read.
std::optional<platform::MonoImage> DitheredRows(platform::RowReader& rows, platform::DitherMethod dither) {
    // A source of one bit per pixel is converted with DitherMethod::None, whatever method was
    // chosen.
    const platform::DitherMethod method = rows.BitsPerPixel() <= 1 ? platform::DitherMethod::None : dither;
    platform::MonoImage mono = platform::MonoImage::Blank(rows.Width(), rows.Height());
    platform::RowDither rowDither(rows.Width(), method);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(rows.Width()) * 3);
    std::vector<std::uint8_t> tones(static_cast<std::size_t>(rows.Width()));
    for (int y = 0; y < rows.Height(); ++y) {
        if (!rows.Next(rgb.data()))
            return std::nullopt;
        for (int x = 0; x < rows.Width(); ++x)
            tones[static_cast<std::size_t>(x)] =
                platform::Tone(rgb.data() + static_cast<std::size_t>(x) * 3, method);
        // Rows are fed in order from 0 to Height-1, and each fills its own stride-wide slice of
        // mono.bits.
        rowDither.Row(tones.data(), y, mono.bits.data() + static_cast<std::size_t>(y) * mono.stride);
    }
    return mono;
}

} // namespace

std::optional<std::vector<std::uint8_t>> PcxStoreBytes(const std::string& path,
                                                       platform::DitherMethod dither) {
    // The header decides first: a picture is read row by row, and only a file that is none is read
    // whole, once, to be stored as it is.
    if (const auto rows = platform::OpenImageRows(path))
        if (const auto mono = DitheredRows(*rows, dither))
            return platform::EncodePcx1(*mono);
    // This is also reached when the header opens but a row fails, so such a file is stored
    // unchanged. Opening at the end lets tellg give the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position cannot be read.
    if (size < 0)
        return std::nullopt;
    std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size())))
        return std::nullopt;
    return file;
}

bool WritePcxPrnFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string_view name,
                     bool wrap) {
    // Written in its parts, so a large store is not copied once more into one text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The prefix is built with an explicit length of 5 because it holds a NUL byte. Its closing
    // counterpart ends in \x01 and can be a plain literal.
    const std::string head =
        (wrap ? std::string("\x1B\x19\x19P\x00", 5) : std::string()) + PcxStoreHeader(bytes.size(), name);
    const std::string tail = std::string("\r\r") + (wrap ? "\x1B\x19\x19P\x01" : "");
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    // If the file could not be opened, every write fails, and flush then converts to false.
    return static_cast<bool>(out.flush());
}

std::string PcxStoreHeader(std::size_t size, std::string_view name) {
    // Example: 1234 bytes named "logo" give IS1234,'logo'. The size counts only the picture bytes,
    // not the CRs after them.
    return "IS" + std::to_string(size) + ",'" + std::string(name) + "'";
}

std::string PcxPrnFile(const std::vector<std::uint8_t>& bytes, std::string_view name, bool wrap) {
    std::string out;
    if (wrap)
        out += std::string("\x1B\x19\x19P\x00", 5);
    out += PcxStoreHeader(bytes.size(), name);
    out.append(bytes.begin(), bytes.end());
    out += "\r\r";
    if (wrap)
        out += "\x1B\x19\x19P\x01";
    return out;
}

std::string PcxDeleteCommand(std::string_view name) {
    return "ID'" + std::string(name) + "'\r\nII\r\n";
}

std::string PcxRecallCommand(std::string_view x, std::string_view y, std::string_view name) {
    return "IR" + std::string(x) + "," + std::string(y) + ",'" + std::string(name) + "'\rP1\r";
}

bool LabelWrapApplies() {
    const PrinterModel* printer = currentPrinter.get();
    return printer && printer->family == 201 && printer->posEmulation;
}

SendResult SendPcxStore(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        const ProgressFn& progress) {
    constexpr std::size_t kPiece = 4096;
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(PcxStoreHeader(bytes.size(), name));
    // Example: 10000 bytes give 2 steps. The pieces at 0 and 4096 each advance the progress, and
    // the 1808-byte tail is sent last. A store under 4096 bytes still reports one step.
    const int steps = std::max<int>(1, static_cast<int>(bytes.size() / kPiece));
    if (progress)
        progress(0, steps);
    // Over Ethernet all the bytes go in one write, with no connection check or pause, and the
    // progress jumps from 0 to steps.
    if (CCommonPort::Instance().interfaceKind == kInterfaceEthernet) {
        if (!bytes.empty())
            SendBytes(bytes.data(), static_cast<int>(bytes.size()));
    } else {
        std::size_t at = 0;
        int position = 0;
        // The loop ends early when the traffic watch reports failure or the connection check
        // fails.
        for (; bytes.size() - at >= kPiece && !TrafficWatch::Failing(); at += kPiece) {
            if (!CheckConnection())
                break;
            ParallelPause();
            SendBytes(bytes.data() + at, static_cast<int>(kPiece));
            if (progress)
                progress(++position, steps);
        }
        // Only a tail shorter than a piece is sent here. If the loop stopped with a full piece or
        // more left, nothing further goes out.
        if (at < bytes.size() && bytes.size() - at < kPiece && !TrafficWatch::Failing())
            SendBytes(bytes.data() + at, static_cast<int>(bytes.size() - at));
    }
    if (progress)
        progress(steps, steps);
    // Two CRs close the data. The recall then places the picture at 100,100 and prints it once.
    SendCommandText("\r\r");
    SendCommandText(PcxRecallCommand("100", "100", name));
    LabelModeWrap(false);
    return watch.Ok() ? SendResult::Done : SendResult::LinkFailed;
}

bool SendPcxCommand(std::string_view text) {
    TrafficWatch watch;
    LabelModeWrap(true);
    SendCommandText(text);
    LabelModeWrap(false);
    return watch.Ok();
}

} // namespace marlinq
