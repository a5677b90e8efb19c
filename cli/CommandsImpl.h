#pragma once

#include "Arguments.h"

#include <string>

namespace cli {

int RunIdentify(const Arguments& args);
int RunQuery(const Arguments& args);
int RunSend(const Arguments& args);
int RunCatalogue(const Arguments& args);
int RunSettings(const Arguments& args);
int RunInfo(const Arguments& args);
int RunPorts(const Arguments& args);
int RunDiscover(const Arguments& args);
// BASIC programs, file transfer and file merge.
int RunBas(const Arguments& args);
int RunTransfer(const Arguments& args);
int RunMerge(const Arguments& args);
int RunTerminal(const Arguments& args);
int RunCodes(const Arguments& args);

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& text);

} // namespace cli
