/*
 * Holds a picture and the user's size, rotation and dither, produces the one-bit result and sends
 * it as download data. Open keeps the side-limited picture in memory. Inspect keeps only its size
 * and path, and Convert then re-reads the file row by row through ConvertFile. TypeWidth and
 * TypeHeight follow the stored ratios while keepAspect is set. SendGraphic writes the data in
 * 4096-byte pieces with pacing, progress and a stop flag.
 */
#include "content/ImageConverter.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "content/GraphicData.h"
#include "content/PictureStream.h"
#include "foundation/XString.h"
#include "platform/Clock.h"
#include "ports/PortListMng.h"
#include "settings/PrinterInfo.h"

#include <algorithm>

namespace marlinq {

namespace {

// Clamps to 1 .. kMaxGraphicSide: 0 gives 1 and 5000 gives 2496.
int Side(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 1, kMaxGraphicSide));
}

} // namespace

bool ImageConverter::Load(const std::string& path, bool& limited) {
    if (!Open(path, limited))
        return false;
    Convert();
    return true;
}

bool ImageConverter::Open(const std::string& path, bool& limited) {
    limited = false;
    const auto rows = platform::OpenImageRows(path);
    if (!rows)
        return false;
    // Read row by row and limited on the way, so a picture far over the printer's size is never
    // held whole.
    std::optional<platform::Image> image = LimitedPicture(*rows);
    if (!image)
        return false;
    // limited is judged from the file's own size, while source already holds the limited picture.
    limited = LimitGraphicSize(rows->Width(), rows->Height()).limited;
    source = std::move(*image);
    TakeLoadedSize(source.width, source.height);
    // An empty path makes Convert work from the in-memory source, not the file.
    m_path.clear();
    return true;
}

bool ImageConverter::Inspect(const std::string& path, bool& limited) {
    limited = false;
    const auto rows = platform::OpenImageRows(path);
    if (!rows)
        return false;
    const LimitedSize size = LimitGraphicSize(rows->Width(), rows->Height());
    limited = size.limited;
    // An empty source sends Convert to ConvertFile with the stored path.
    source = {};
    TakeLoadedSize(size.width, size.height);
    m_path = path;
    return true;
}

void ImageConverter::TakeLoadedSize(int loadedWidth, int loadedHeight) {
    width = loadedWidth;
    height = loadedHeight;
    keepAspect = true;
    // The ratios come from the loaded size; TypeWidth and TypeHeight use them to derive the other
    // side.
    heightRatio = static_cast<double>(height) / width;
    widthRatio = static_cast<double>(width) / height;
    rotation = 0;
    dither = platform::DitherMethod::None;
    converted = {};
}

bool ImageConverter::ConvertFile() {
    // Clearing first leaves no stale result when the file cannot be read or converted.
    converted = {};
    const auto rows = platform::OpenImageRows(m_path);
    if (!rows)
        return false;
    std::optional<platform::MonoImage> mono = ConvertPictureRows(*rows, {width, height, rotation, dither});
    if (!mono)
        return false;
    converted = std::move(*mono);
    return true;
}

void ImageConverter::Convert() {
    if (source.Empty()) {
        if (!m_path.empty())
            ConvertFile();
        return;
    }
    // Resampling happens only for a set size that differs from the source; otherwise `before`
    // refers to source without a copy. Rotation is applied after resizing.
    const bool resize = width > 0 && height > 0 && (width != source.width || height != source.height);
    const platform::Image sized =
        resize ? platform::ResampleNearest(source, width, height) : platform::Image{};
    const platform::Image& before = resize ? sized : source;
    converted = rotation ? platform::Dither(platform::Rotate(before, rotation), dither)
                         : platform::Dither(before, dither);
}

void ImageConverter::TypeWidth(int value, bool convert) {
    width = Side(value);
    // For 90 or 270 degrees the other ratio is used. With a 200 x 100 picture, typing width 400
    // gives height 200 at 0 degrees, or 800 at 90 degrees.
    if (keepAspect)
        height = Side(static_cast<long long>(width * (rotation % 180 ? widthRatio : heightRatio)));
    if (convert)
        Convert();
}

void ImageConverter::TypeHeight(int value, bool convert) {
    height = Side(value);
    // The product is truncated toward zero before Side clamps it.
    if (keepAspect)
        width = Side(static_cast<long long>(height * (rotation % 180 ? heightRatio : widthRatio)));
    if (convert)
        Convert();
}

void ImageConverter::TakeRatios() {
    // The guard avoids dividing by zero.
    if (width <= 0 || height <= 0)
        return;
    heightRatio = static_cast<double>(height) / width;
    widthRatio = static_cast<double>(width) / height;
}

std::string ImageConverter::DownloadData(GraphicFormat format, const std::string& drive,
                                         const std::string& name, GraphicEncoding encoding) const {
    // The PNG form ignores `encoding`.
    return format == GraphicFormat::Png ? PngData(converted, drive, name)
                                        : GrfData(converted, drive, name, encoding);
}

bool PngOffered() {
    const PrinterModel* printer = currentPrinter.get();
    if (!printer || printer->family == 1)
        return false;
    // The firmware date comes from the "^PI2" query reply.
    return PngDownloadAllowed(printer->family, kvx::Narrow(printer->modelName), InfoQuery("^PI2\r\n"));
}

namespace {

// The port's pause after each write for the time of one download.
class PortPause {
public:
    // Only with pacing off does this change the port: its pause after each write is set to 1 for
    // the download, because the loop itself then does not sleep.
    explicit PortPause(Pace pace) {
        if (pace != Pace::Off)
            return;
        m_port = kvx::CPortListMng::Instance().Find(CCommonPort::Instance().portId);
        if (m_port) {
            m_before = m_port->GetDefaultWritePause();
            m_port->SetDefaultWritePause(1);
        }
    }
    // Restoring in the destructor covers every return path of SendGraphic.
    ~PortPause() {
        if (m_port)
            m_port->SetDefaultWritePause(m_before);
    }
    PortPause(const PortPause&) = delete;
    PortPause& operator=(const PortPause&) = delete;

private:
    kvx::CPortInterface* m_port = nullptr;
    int m_before = 0;
};

} // namespace

SendResult SendGraphic(const std::string& data, const ProgressFn& progress, const std::atomic<bool>* stop,
                       Pace pace) {
    constexpr std::size_t kPiece = 4096;
    const int wait = pace == Pace::Off ? 0 : 50;
    PortPause portPause(pace);
    TrafficWatch watch;
    // Progress counts only whole pieces and is at least 1: 10000 bytes give 2 steps, and the last
    // 1808 bytes go after the loop.
    const int steps = std::max<int>(1, static_cast<int>(data.size() / kPiece));
    if (progress)
        progress(0, steps);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t at = 0;
    int position = 0;
    // Either the caller's stop flag or a traffic failure ends the sending.
    auto stopped = [&] { return (stop && stop->load()) || TrafficWatch::Failing(); };
    for (; data.size() - at >= kPiece && !stopped(); at += kPiece) {
        platform::SleepMs(wait);
        // A lost connection leaves `at` short of the end, so the result is LinkFailed.
        if (!CheckConnection())
            break;
        ParallelPause();
        SendBytes(bytes + at, static_cast<int>(kPiece));
        if (progress)
            progress(++position, steps);
    }
    // The remainder goes only once every full piece was sent and no stop came. Empty data sends
    // nothing and ends with at equal to the size.
    if (data.size() - at < kPiece && at < data.size() && !stopped()) {
        platform::SleepMs(wait);
        SendBytes(bytes + at, static_cast<int>(data.size() - at));
        at = data.size();
    }
    // The final progress call comes even after a stop, so a progress display always reaches its
    // end.
    if (progress)
        progress(steps, steps);
    // Done needs every byte handed to the port and no traffic failure.
    return watch.Ok() && at == data.size() ? SendResult::Done : SendResult::LinkFailed;
}

} // namespace marlinq
