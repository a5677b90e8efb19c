// Byte sources and the row-reader plumbing shared by the picture decoders.
#include "platform/ImageRows.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads from a span it does not own, so the bytes must outlive the source.
class Memory final : public ByteSource {
public:
    explicit Memory(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) override {
        if (offset >= m_bytes.size())
            return 0;
        // Clamps to what is left: 10 bytes asked for at offset 95 of 100 gives 5.
        const std::size_t n = std::min<std::uint64_t>(size, m_bytes.size() - offset);
        std::memcpy(out, m_bytes.data() + offset, n);
        return n;
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

// Owns the descriptor and closes it when destroyed; copying is deleted, so one descriptor is never
// closed twice. The size is the one fstat reported at opening.
class File final : public ByteSource {
public:
    File(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~File() override { ::close(m_fd); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    std::uint64_t Size() const override { return m_size; }
    // Loops because pread may return fewer bytes than asked. An interrupted call is retried, and
    // an error or end of file stops the loop with the count so far.
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) override {
        std::size_t done = 0;
        while (done < size && offset + done < m_size) {
            const ssize_t n = ::pread(m_fd, out + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    int m_fd;
    std::uint64_t m_size;
};

class Whole final : public RowReader {
public:
    explicit Whole(Image image) : m_image(std::move(image)) {
        m_width = m_image.width;
        m_height = m_image.height;
        m_bits = m_image.bitsPerPixel;
    }
    bool Next(std::uint8_t* rgb) override {
        if (m_row >= m_height)
            return false;
        std::copy_n(m_image.Row(m_row++), static_cast<std::size_t>(m_width) * 3, rgb);
        return true;
    }

private:
    Image m_image;
    int m_row = 0;
};

} // namespace

std::unique_ptr<ByteSource> MemorySource(std::span<const std::uint8_t> bytes) {
    return std::make_unique<Memory>(bytes);
}

// Opens read-only with close-on-exec. Anything that is not a regular file, or is empty, is refused
// and its descriptor closed.
std::unique_ptr<ByteSource> FileSource(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<File>(fd, static_cast<std::uint64_t>(info.st_size));
}

// The end is clamped to the source's size, so the default end reads to the end of the source.
SequentialReader::SequentialReader(ByteSource& source, std::uint64_t start, std::uint64_t end)
    : m_source(source), m_position(start), m_end(std::min(end, source.Size())) {}

// Refills the buffer from m_position with at most 16384 bytes, never past m_end. It returns false
// at the end or when the source yields nothing, which leaves m_at equal to m_count, so later calls
// fail too.
bool SequentialReader::Fill() {
    if (m_position >= m_end)
        return false;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(sizeof m_buffer, m_end - m_position));
    m_count = m_source.ReadAt(m_position, m_buffer, want);
    m_at = 0;
    return m_count > 0;
}

// Copies buffered bytes and refills as needed. m_position advances with each copied byte, so it
// always holds the absolute offset of the next byte.
std::size_t SequentialReader::Read(std::uint8_t* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        if (m_at == m_count && !Fill())
            break;
        const std::size_t n = std::min(size - done, m_count - m_at);
        std::memcpy(out + done, m_buffer + m_at, n);
        m_at += n;
        m_position += n;
        done += n;
    }
    return done;
}

bool SequentialReader::Byte(std::uint8_t& out) {
    if (m_at == m_count && !Fill())
        return false;
    out = m_buffer[m_at++];
    ++m_position;
    return true;
}

// Zero and negative sides are refused, so a header whose last column lies before its first is
// stopped here.
bool StreamedSizeAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxStreamedSide && height <= kMaxStreamedSide;
}

// An empty image gives no reader.
std::unique_ptr<RowReader> WholeRows(Image image) {
    if (image.Empty())
        return nullptr;
    return std::make_unique<Whole>(std::move(image));
}

// The whole-picture limits are checked before the buffer is allocated. A single failed row
// discards everything.
std::optional<Image> ReadWhole(RowReader& rows) {
    if (!ImageSizeAllowed(rows.Width(), rows.Height()))
        return std::nullopt;
    Image image;
    image.width = rows.Width();
    image.height = rows.Height();
    image.bitsPerPixel = rows.BitsPerPixel();
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y)
        if (!rows.Next(image.Row(y)))
            return std::nullopt;
    return image;
}

// Maps each target position i to i * from / to, rounded down: from 3 to 5 gives 0, 0, 1, 1, 2. The
// product is taken in long long so large sides do not overflow int. A negative `to` gives an empty
// map.
std::vector<int> NearestMap(int from, int to) {
    std::vector<int> map(static_cast<std::size_t>(std::max(to, 0)));
    for (int i = 0; i < to; ++i)
        map[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<long long>(i) * from / to);
    return map;
}

std::unique_ptr<RowReader> ImageRows(std::unique_ptr<ByteSource> source, ImageFormat format,
                                     std::uint64_t reduceAbove) {
    // FileSource gives nothing for a file it cannot open, and that ends here as no reader.
    if (!source)
        return nullptr;
    switch (format) {
    case ImageFormat::Bmp:
        return BmpRows(std::move(source));
    case ImageFormat::Pcx:
        return PcxRows(std::move(source));
    case ImageFormat::Png:
        return PngRows(std::move(source));
    case ImageFormat::Jpeg:
        return JpegRows(std::move(source), reduceAbove);
    case ImageFormat::Tiff:
        return TiffRows(std::move(source));
    case ImageFormat::Gif:
        return GifRows(std::move(source));
    default:
        return nullptr;
    }
}

std::unique_ptr<RowReader> OpenImageRows(const std::string& path) {
    const ImageFormat format = FormatForPath(path);
    if (format == ImageFormat::Unknown)
        return nullptr;
    // Passing kMaxImagePixels as reduceAbove makes large JPEG pictures come reduced. In-memory
    // decodes through DecodeImage use the default 0 and are never reduced.
    return ImageRows(FileSource(path), format, kMaxImagePixels);
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, ImageFormat format) {
    const auto rows = ImageRows(MemorySource(bytes), format);
    return rows ? ReadWhole(*rows) : std::nullopt;
}

std::optional<Image> DecodeBmp(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Bmp);
}
std::optional<Image> DecodePcx(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Pcx);
}
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Png);
}
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Jpeg);
}
std::optional<Image> DecodeTiff(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Tiff);
}
std::optional<Image> DecodeGif(std::span<const std::uint8_t> bytes) {
    return DecodeImage(bytes, ImageFormat::Gif);
}

// Reads the file whole; a JPEG above kMaxImagePixels arrives reduced through OpenImageRows.
std::optional<Image> LoadImageFile(const std::string& path) {
    const auto rows = OpenImageRows(path);
    return rows ? ReadWhole(*rows) : std::nullopt;
}

} // namespace platform
