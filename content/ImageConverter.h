#pragma once

#include "content/BasicDownloader.h"
#include "content/GraphicData.h"
#include "platform/Image.h"

#include <atomic>
#include <string>

namespace marlinq {

enum class GraphicFormat { Grf, Png };

// The picture side of the image converter: the loaded source, the size, rotation and dithering
// choices and the one-bit result that is previewed and downloaded. The window and the command line
// both drive it.
class ImageConverter {
public:
    platform::Image source;
    platform::MonoImage converted;
    int width = 0; // of the picture before it is turned
    int height = 0;
    int rotation = 0; // 0, 90, 180, 270 (clockwise)
    platform::DitherMethod dither = platform::DitherMethod::None;
    bool keepAspect = true;
    double heightRatio = 1; // height / width
    double widthRatio = 1;  // width / height

    // Decodes the file by its extension and converts it plainly. False (nothing changed) when it is
    // not a picture; `limited` when a side was over 2496 dots and was cut (message 322).
    bool Load(const std::string& path, bool& limited);
    // The same without the first conversion, for a caller that sets its choices and converts once.
    bool Open(const std::string& path, bool& limited);
    // Reads only the picture's header: the sizes are set as Open sets them, and each conversion reads
    // the file again row by row instead of keeping the picture (for one conversion of a large file).
    bool Inspect(const std::string& path, bool& limited);
    // Converts afresh from the source with the current choices; after Inspect, from the file (an
    // empty result when the file cannot be read to its end).
    void Convert();
    // A typed size: limited to 1 .. 2496; with the aspect kept the other side follows.
    // `convert` false leaves the conversion to the caller (several choices set at once).
    void TypeWidth(int value, bool convert = true);
    void TypeHeight(int value, bool convert = true);
    // Retakes the two ratios from the current fields (ticking "Keep aspect ratio").
    void TakeRatios();
    bool Loaded() const { return !source.Empty(); }

    std::string DownloadData(GraphicFormat format, const std::string& drive, const std::string& name,
                             GraphicEncoding encoding = GraphicEncoding::Hex) const;

private:
    void TakeLoadedSize(int loadedWidth, int loadedHeight);
    bool ConvertFile();
    std::string m_path; // set by Inspect
};

// Asks the printer's firmware date ("^PI2") and tells whether PNG downloads are offered.
bool PngOffered();

// How a download is paced: as the window paces it (50 ms before each piece and the port's pause
// after each write), or at the speed the link takes it, for printers that keep up.
enum class Pace { Standard, Off };

// Sends a download in 4096-byte pieces, each after 50 ms, a full piece after the connection check
// (and the parallel pause), the rest last; the progress steps once per full piece. `stop` is tested
// between pieces. Meant for a worker thread. With Pace::Off no pause is kept between pieces and the
// port's pause after each write is cut to a millisecond.
SendResult SendGraphic(const std::string& data, const ProgressFn& progress, const std::atomic<bool>* stop,
                       Pace pace = Pace::Standard);

} // namespace marlinq
