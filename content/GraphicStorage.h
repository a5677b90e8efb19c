#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// One stored graphic as the listing shows it.
struct StorageRow {
    std::string drive; // "R:"
    std::string file;  // "LOGO.GRF"
    int sizeKb = 0;
    bool operator==(const StorageRow&) const = default;
};

struct DriveListing {
    std::vector<StorageRow> rows;
    std::string freeText; // kilobytes free, or "N/A"
};

inline const std::vector<std::string> kGraphicDrives = {"R:", "E:"};

// "^XA\r\n^HW" drive "*.EXT\r\n^XZ\r\n".
std::string StorageQueryText(std::string_view drive, std::string_view extension);
// Reads one drive's collected replies: spaces and the echoed patterns dropped, pieces between ":",
// a piece with a full stop after its first character names a file (name, stop, three letters) and
// its size; the last piece carries "BYTESFREE" and the free bytes.
DriveListing ParseDriveReply(std::string reply, std::string_view drive,
                             const std::vector<std::string>& extensions);
std::string RemoveCommand(const StorageRow& row);
std::string TestPrintCommand(const StorageRow& row);
// Texts 343 and 344 on two lines.
std::string ListingErrorText();

// The printer side of the image converter: drive listings, removal and test prints. Every
// operation runs on the calling thread and blocks while it queries.
class GraphicStorage {
public:
    std::vector<std::string> drives = kGraphicDrives;
    std::vector<std::string> extensions{"GRF"};
    int selectedDrive = 0;
    bool abnormal = true; // until a listing succeeded
    bool storageRead = false;

    // Asks every drive for every extension. False (abnormal set, no replies kept) when a drive's
    // replies do not name it, which is also what a silent printer gives.
    bool ReadStorages();
    // The selected drive's rows and free space; empty and "N/A" without a listing.
    DriveListing Shown() const;
    // True when name.ext is listed on the selected drive, case ignored.
    bool Exists(std::string_view fileName) const;
    // Both refuse while abnormal (the listing error text is the caller's to show) and without rows;
    // false when a write did not reach the printer. Remove lists again afterwards.
    bool Remove(const std::vector<StorageRow>& rows);
    bool TestPrint(const std::vector<StorageRow>& rows);

private:
    std::vector<std::string> m_replies; // per drive, in drive order
};

} // namespace marlinq
