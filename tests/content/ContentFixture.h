#pragma once

#include "settings/SettingsFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace marlinq::test {

// A private folder for the files a test writes; removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "marlinq-content-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::string& Root() const { return m_path; }

private:
    std::string m_path;
};

// A connected family-101 printer on virtual time, with a folder for files.
class ContentFixture : public SettingsFixture {
protected:
    TempFolder folder;
};

} // namespace marlinq::test
