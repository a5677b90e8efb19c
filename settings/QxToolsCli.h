#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace marlinq {

// The QX tools driven from a command line: the clock, sound clips, print quality and maintenance.
// Each has a check of what can be checked before the printer is known and a run on the identified
// printer. Results: 0 done, 1 the printer refused, 2 the command line is wrong (nothing sent),
// 3 the link failed or the printer stopped answering.
struct QxToolOptions {
    bool json = false;
    std::string category;                         // sound: 1 to 4
    std::string count, speed, darkness, id, save; // quality
    // Sound transfer progress (position, range); may be empty.
    std::function<void(int, int)> progress;
};

// "set [now|YYYY-MM-DDTHH:MM:SS]".
int CheckClockCommand(const std::vector<std::string>& words, std::string& error);
int RunClockCommand(const std::vector<std::string>& words, std::ostream& out, std::string& error);

// "download FILE" or "restore", with the category.
int CheckSoundCommand(const std::vector<std::string>& words, const QxToolOptions& options,
                      std::string& error);
int RunSoundCommand(const std::vector<std::string>& words, const QxToolOptions& options, std::ostream& out,
                    std::string& error);

// "print" or "set": --count N (with --id for set) or --speed S --darkness D; --save FILE for set.
int CheckQualityCommand(const std::vector<std::string>& words, const QxToolOptions& options,
                        std::string& error);
int RunQualityCommand(const std::vector<std::string>& words, const QxToolOptions& options, std::ostream& out,
                      std::string& error);

// "config", "objects", "calibrate", "factory-reset", "diag-enter" or "diag-exit".
// "factory-reset" needs `yes`: without it nothing is sent.
int CheckMaintenanceCommand(const std::vector<std::string>& words, bool yes, std::string& error);
int RunMaintenanceCommand(const std::vector<std::string>& words, bool yes, std::string& error);

} // namespace marlinq
