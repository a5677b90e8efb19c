#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A file written whole or not at all. The bytes go to a new private file beside the target (made with
// O_EXCL, so nothing planted there is written through) and replace the target by a rename only once
// every byte is on disk. A full disk, an error or a kill mid-write leaves the old file as it was; a
// symbolic link at the target is replaced, never followed; a target that is not a regular file (a
// device, a folder, a pipe) is refused before anything is written.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile(); // an uncommitted file is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Open(const std::string& path, std::string& error);
    bool Write(const void* data, std::size_t length);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, gives the file the old file's mode (0644 for a new one) and renames it over the target.
    bool Commit(std::string& error);
    void Abandon();

    const std::string& Path() const { return m_path; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    std::string m_path;
    std::string m_temp;
    int m_fd = -1;
    int m_writeErrno = 0;
};

// The whole of `bytes` as the file `path`, in the way above.
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& error);

} // namespace platform
