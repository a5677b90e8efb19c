#pragma once

// The command groups behind Respond; each returns false when the command is not its own.

#include "sim/Respond.h"

#include <string>
#include <string_view>
#include <vector>

namespace sim::detail {

bool RespondStatusInfo(PrinterState& state, const Command& command, TimePoint now, Reply& reply);
bool RespondHostStatus(PrinterState& state, const Command& command, Reply& reply);
bool RespondTagoSettings(PrinterState& state, const Command& command, Reply& reply);
bool RespondBinarySettings(PrinterState& state, const Command& command, Reply& reply);
bool RespondZplSettings(PrinterState& state, const Command& command, Reply& reply);
bool RespondStorage(PrinterState& state, const Command& command, Reply& reply);
bool RespondImagesAndFonts(PrinterState& state, const Command& command, Reply& reply);
bool RespondBasic(PrinterState& state, const Command& command, Reply& reply);
bool RespondRfid(PrinterState& state, const Command& command, Reply& reply);
bool RespondCalibrationSound(PrinterState& state, const Command& command, TimePoint now, Reply& reply);
// Keeps what builds labels and counts the printed ones; true when the command is one of those.
bool TrackLabels(PrinterState& state, const Command& command);

// Helpers shared by the groups.
std::string Upper(std::string_view text);
bool GlobMatch(std::string_view pattern, std::string_view text, bool ignoreCase);
// C atoi rule: optional sign, leading digits, 0 when none; also reports whether digits were found.
long LeadingNumber(std::string_view text, bool* found = nullptr);
std::vector<std::string> SplitComma(std::string_view text);
// The text between the first pair of single quotes, or the whole text when it has none.
std::string Unquote(std::string_view text);
std::string WithoutLineEnd(std::string_view text);
// The command name without its "^" or "*" prefix ("^MBR" and "*MBR" both give "MBR").
std::string_view Bare(const Command& command);
std::string SignedThreeDigits(int value);
// A label the printer makes: printed and counted at once when it is ready, else held until it is.
void AddLabel(PrinterState& state, const std::string& language, std::vector<std::string> lines, int copies,
              std::vector<std::string> graphics = {});
// Adds a line to a label being built, within the bounds one label keeps.
void KeepLine(std::vector<std::string>& lines, std::string line);

// The shared picture, font and program memory: the cost of one entry, whether replacing an entry
// of oldCost (0 for a new one) by one of newCost fits, and the charge once it is stored or erased.
std::size_t StoreCost(const std::string& name, std::size_t dataBytes);
bool StoreFits(const PrinterState& state, std::size_t oldCost, std::size_t newCost);
void StoreCharge(PrinterState& state, std::size_t oldCost, std::size_t newCost);

} // namespace sim::detail
