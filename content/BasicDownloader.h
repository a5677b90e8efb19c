#pragma once

#include "content/BasicCommands.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marlinq {

// Progress of a long send: position and range (0 to steps).
using ProgressFn = std::function<void(int position, int steps)>;

// How a send to the printer ended. FileChanged: the file changed while it was read and sent.
enum class SendResult { Done, CannotOpen, LinkFailed, FileChanged };

// The program file chosen for upload: name and size as the window shows them.
struct ChosenFile {
    std::string path;
    std::string name; // upper case, as the program is stored
    std::uint64_t size = 0;
};

// Opens the file to learn its size; nothing when it cannot be read.
bool InspectProgramFile(const std::string& path, ChosenFile& file);

// Stores a program file under storage + name: the store-begin command, the file's bytes, the
// store-end command, all under the connection lock from the first data byte on, so no other
// exchange lands inside the program. Safe to run on a worker thread.
SendResult UploadProgram(const std::string& path, const std::string& storage, const std::string& name,
                         const ProgressFn& progress);

// State and printer traffic of the BASIC downloader (the window and the command line drive it).
class BasicDownloader {
public:
    int storage = 0; // one storage for all four choices, index into kBasStorages
    std::string basName, deleteName, runName;
    std::vector<std::string> storageListings; // per storage, the names as the printer sent them
    bool listingCut = false; // a storage's reply ended without its line end (the time-out cut it)

    const char* Storage() const { return kBasStorages[static_cast<std::size_t>(storage)]; }

    // A chosen program file's name becomes the name to store, delete and run.
    void TakeFileName(const std::string& upperName);

    // Asks every storage for its programs. False, with no listing, when the printer did not answer.
    bool RefreshListing();
    // Rows of the shown storage: storage name and program name.
    std::vector<std::pair<std::string, std::string>> Rows() const;
    // A row picked in the listing names the program for store, delete and run.
    void SelectRow(int row);

    // Each of these reports its refusals through the prompts (288 no name, 357 a name that cannot
    // be sent) and returns false then or when the link failed.
    bool PrintListing();
    bool DeleteOne();
    // Asks first (346); "no" reports 347 and sends nothing.
    bool DeleteAll();
    bool DeleteAllConfirmed();
    bool Stop();
    // Always stops a running program first.
    bool Start();

    // Whether the last failed operation failed on the link (rather than on a refused input).
    bool LinkFailed() const { return m_linkFailed; }

private:
    bool CheckName(const std::string& name);
    bool m_linkFailed = false;
};

// Sends one command text through the shared command buffer.
int SendCommandText(std::string_view text);

} // namespace marlinq
