#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marlinq {

// The printer's two program storages, in the order every storage choice lists them.
inline constexpr std::array<const char*, 2> kBasStorages = {"E:", "A:"};

// The storage named by the text ("e:" too), as index into kBasStorages; -1 when it is none.
int BasStorageIndex(std::string_view text);

// What became of a typed program name: the name to store, or the message that refuses it
// (352 nothing but blanks, 357 a character the command line cannot carry, 350 too long, with
// `length` the length without ".BAS").
struct BasNameCheck {
    std::string name;
    int message = 0;
    int length = 0;
};

// Blanks removed, upper case, ".BAS" added when missing, at most 24 characters with it.
BasNameCheck NormalizeBasName(std::string_view typed);

// A program name for delete and run goes out as typed, but only printable ASCII without the quote
// that ends the command's name and without wildcards (a pattern would reach more than one program).
bool IsSendableProgramName(std::string_view name);

// Command texts; `storage` stands directly in front of the program name.
std::string StoreBeginCommand(std::string_view storage, std::string_view name);
inline constexpr std::string_view kStoreEndCommand = "\r\nXE\r\n";
inline constexpr std::string_view kPrintListingCommand = "XP\r\n";
inline constexpr std::string_view kStopCommand = "XQ\r\n";
std::string ListCommand(std::string_view storage);
std::string DeleteCommand(std::string_view storage, std::string_view name);
// "E:" keeps its names in upper case; the other storage is cleared of both spellings.
std::vector<std::string> DeleteAllCommands(std::string_view storage);
std::string RunCommand(std::string_view storage, std::string_view name);

// The program names of one listing reply (its line end already cut), in reply order; empty pieces
// between separators are no programs.
std::vector<std::string> SplitListing(std::string_view text);

// Progress steps of an upload or transfer of `length` bytes in 4096-byte pieces: at least one.
inline constexpr std::size_t kPieceSize = 4096;
int ProgressSteps(std::uint64_t length);

} // namespace marlinq
