#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Where a decoder takes its bytes from: a file read piece by piece (a large picture is never held
// whole) or bytes already in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Copies up to `size` bytes from `offset`; the count copied (short at the end).
    virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) = 0;
};

std::unique_ptr<ByteSource> MemorySource(std::span<const std::uint8_t> bytes);
// Nothing when the file cannot be opened or is not a regular file.
std::unique_ptr<ByteSource> FileSource(const std::string& path);

// Reads a source front to back through a buffer: what the run-length and library decoders need.
class SequentialReader {
public:
    explicit SequentialReader(ByteSource& source, std::uint64_t start = 0, std::uint64_t end = ~0ull);
    // Up to `size` bytes; fewer only at the end.
    std::size_t Read(std::uint8_t* out, std::size_t size);
    bool Byte(std::uint8_t& out);
    std::uint64_t Position() const { return m_position; }

private:
    bool Fill();
    ByteSource& m_source;
    std::uint64_t m_position;
    std::uint64_t m_end;
    std::uint8_t m_buffer[16384];
    std::size_t m_at = 0;
    std::size_t m_count = 0;
};

// A picture handed out row by row, top row first, each as 8-bit RGB (transparent parts already on
// white). The decoders keep a few rows, not the picture, where the format allows it.
class RowReader {
public:
    virtual ~RowReader() = default;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // What the file stored (1, 4, 8, 24 ...), as in Image.
    int BitsPerPixel() const { return m_bits; }
    // The next row into `rgb` (Width() * 3 bytes). False when the file is cut short or corrupt.
    virtual bool Next(std::uint8_t* rgb) = 0;

protected:
    int m_width = 0;
    int m_height = 0;
    int m_bits = 24;
};

// Limits of a streamed picture: its rows are never held together, so only the side (one row's
// buffer) is bounded; decoders that must hold the picture keep the whole-picture limits.
constexpr int kMaxStreamedSide = kMaxImageSide;
bool StreamedSizeAllowed(long long width, long long height);

// Row readers per format; nothing when the header is not one of that format or its size is refused.
// `reduceAbove`: pixels above which a decoder that can decode reduced does so (JPEG's scaled
// decode); 0 never reduces.
std::unique_ptr<RowReader> BmpRows(std::unique_ptr<ByteSource> source);
std::unique_ptr<RowReader> PcxRows(std::unique_ptr<ByteSource> source);
std::unique_ptr<RowReader> PngRows(std::unique_ptr<ByteSource> source);
std::unique_ptr<RowReader> JpegRows(std::unique_ptr<ByteSource> source, std::uint64_t reduceAbove);
std::unique_ptr<RowReader> TiffRows(std::unique_ptr<ByteSource> source);
std::unique_ptr<RowReader> GifRows(std::unique_ptr<ByteSource> source);
std::unique_ptr<RowReader> ImageRows(std::unique_ptr<ByteSource> source, ImageFormat format,
                                     std::uint64_t reduceAbove = 0);
// Opens a picture file by its extension for reading row by row; large JPEG pictures (above
// kMaxImagePixels) come reduced.
std::unique_ptr<RowReader> OpenImageRows(const std::string& path);

// Serves a picture already decoded whole.
std::unique_ptr<RowReader> WholeRows(Image image);
// Reads every row; nothing when a row fails or the picture is over the whole-picture limits.
std::optional<Image> ReadWhole(RowReader& rows);

// Nearest-pixel index maps as ResampleNearest uses them: for each of `to` positions the source
// position of `from`.
std::vector<int> NearestMap(int from, int to);

} // namespace platform
