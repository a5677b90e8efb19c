#include "content/ImageConverter.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "content/GraphicData.h"
#include "foundation/XString.h"
#include "platform/Clock.h"
#include "settings/PrinterInfo.h"

#include <algorithm>

namespace marlinq {

namespace {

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
    std::optional<platform::Image> image = platform::LoadImageFile(path);
    limited = false;
    if (!image)
        return false;
    const LimitedSize size = LimitGraphicSize(image->width, image->height);
    if (size.limited) {
        limited = true;
        *image = platform::ResampleNearest(*image, size.width, size.height);
    }
    source = std::move(*image);
    width = source.width;
    height = source.height;
    keepAspect = true;
    heightRatio = static_cast<double>(height) / width;
    widthRatio = static_cast<double>(width) / height;
    rotation = 0;
    dither = platform::DitherMethod::None;
    converted = {};
    return true;
}

void ImageConverter::Convert() {
    if (source.Empty())
        return;
    const bool resize = width > 0 && height > 0 && (width != source.width || height != source.height);
    const platform::Image sized =
        resize ? platform::ResampleNearest(source, width, height) : platform::Image{};
    const platform::Image& before = resize ? sized : source;
    converted = rotation ? platform::Dither(platform::Rotate(before, rotation), dither)
                         : platform::Dither(before, dither);
}

void ImageConverter::TypeWidth(int value, bool convert) {
    width = Side(value);
    if (keepAspect)
        height = Side(static_cast<long long>(width * (rotation % 180 ? widthRatio : heightRatio)));
    if (convert)
        Convert();
}

void ImageConverter::TypeHeight(int value, bool convert) {
    height = Side(value);
    if (keepAspect)
        width = Side(static_cast<long long>(height * (rotation % 180 ? heightRatio : widthRatio)));
    if (convert)
        Convert();
}

void ImageConverter::TakeRatios() {
    if (width <= 0 || height <= 0)
        return;
    heightRatio = static_cast<double>(height) / width;
    widthRatio = static_cast<double>(width) / height;
}

std::string ImageConverter::DownloadData(GraphicFormat format, const std::string& drive,
                                         const std::string& name) const {
    return format == GraphicFormat::Png ? PngData(converted, drive, name) : GrfData(converted, drive, name);
}

bool PngOffered() {
    const PrinterModel* printer = currentPrinter.get();
    if (!printer || printer->family == 1)
        return false;
    return PngDownloadAllowed(printer->family, kvx::Narrow(printer->modelName), InfoQuery("^PI2\r\n"));
}

SendResult SendGraphic(const std::string& data, const ProgressFn& progress, const std::atomic<bool>* stop) {
    constexpr std::size_t kPiece = 4096;
    TrafficWatch watch;
    const int steps = std::max<int>(1, static_cast<int>(data.size() / kPiece));
    if (progress)
        progress(0, steps);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t at = 0;
    int position = 0;
    auto stopped = [&] { return (stop && stop->load()) || TrafficWatch::Failing(); };
    for (; data.size() - at >= kPiece && !stopped(); at += kPiece) {
        platform::SleepMs(50);
        if (!CheckConnection())
            break;
        ParallelPause();
        SendBytes(bytes + at, static_cast<int>(kPiece));
        if (progress)
            progress(++position, steps);
    }
    if (data.size() - at < kPiece && at < data.size() && !stopped()) {
        platform::SleepMs(50);
        SendBytes(bytes + at, static_cast<int>(data.size() - at));
        at = data.size();
    }
    if (progress)
        progress(steps, steps);
    return watch.Ok() && at == data.size() ? SendResult::Done : SendResult::LinkFailed;
}

} // namespace marlinq
