// Any file as the File Transfer tool reads it: the byte-order-mark rules and the UTF-16 conversion
// never read past the file, and text without a UTF-16 mark comes out as it went in (less a UTF-8 mark).
#include "content/FileTransfer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char path[] = "/tmp/marlinq-fuzz-transfer-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return 0;
    ::close(fd);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    marlinq::TransferStream stream;
    std::string out;
    if (stream.Open(path)) {
        std::vector<std::uint8_t> piece(977);
        while (const std::size_t n = stream.Read(piece.data(), piece.size()))
            out.append(reinterpret_cast<const char*>(piece.data()), n);
        const std::string in(reinterpret_cast<const char*>(data), size);
        if (stream.Mark() == marlinq::TextMark::None && out != in)
            std::abort();
        if (stream.Mark() == marlinq::TextMark::Utf8 && out != in.substr(3))
            std::abort();
    }
    ::unlink(path);
    return 0;
}
