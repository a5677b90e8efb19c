#pragma once

#include "foundation/XString.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace kvx {

// Log ids: a port's text log has the port id, its raw-byte log the port id + kByteLogOffset;
// kGeneralLogId is the utility classes' log.
constexpr int kByteLogOffset = 10000;
constexpr int kGeneralLogId = 1000;

// One process-wide trace log: one UTF-16LE text file per log id (and optionally one raw-byte file)
// in a folder beside the executable. Off unless a level is given or the marker file "trace.txt"
// stands beside the executable.
class XTraceLog {
public:
    struct TraceInfo_ {
        int level = 0;
        XStringW name;     // first part of the file name
        XStringW fileName; // empty until the first write
    };

    // The process-wide instance, made on first use.
    static XTraceLog& Instance();
    // True when an instance exists (it is deleted when its last log closes).
    static bool Exists();

    // Log control, used by the port manager.
    static void OpenLog(int level, int id, const XStringW& name, const XStringW& folder);
    static void CloseLog(int id);
    static void CloseByteLog(int portId) { CloseLog(portId + kByteLogOffset); }
    // Closes every log and deletes the instance (end of the program; tests between cases).
    static void CloseAll();

    // Trace calls. tag: "CClass::Method"; line: the source line.
    template <typename... Args>
    static void TraceInfo(int id, const char* tag, int line, const char16_t* format, const Args&... args) {
        if (Enabled(id, 1))
            Write(id, 1, false, tag, line, format, Pack(args...));
    }
    template <typename... Args>
    static void TraceDetail(int id, const char* tag, int line, const char16_t* format, const Args&... args) {
        if (Enabled(id, 2))
            Write(id, 2, false, tag, line, format, Pack(args...));
    }
    template <typename... Args>
    static void TraceError(int id, const char* tag, int line, const char16_t* format, const Args&... args) {
        if (Enabled(id, 1))
            Write(id, 1, true, tag, line, format, Pack(args...));
    }
    template <typename... Args>
    static void TraceFatal(int id, const char* tag, int line, const char16_t* format, const Args&... args) {
        WriteFatal(id, tag, line, format, Pack(args...));
    }
    static void TraceBytes(int id, const std::uint8_t* bytes, std::size_t count);

    // True when a line of this level for this id would be written (cheap; lets hot paths skip formatting).
    static bool Enabled(int id, int level);

    // Where "trace.txt"/"trace.bin" are looked for and relative log folders are rooted: the
    // executable's folder unless set (tests point it at a private folder).
    static void SetHomeFolder(const std::string& folder);
    static std::string HomeFolder();
    // Rollover limits: size in MiB (negative: no size test) and age in hours.
    static void SetLimits(int sizeMiB, int ageHours);
    // Folder of all log files once fixed; empty before.
    static std::string Folder();
    // Current file of a log id (full path), empty before its first write.
    static std::string CurrentFile(int id);
    // Level recorded for an id, 0 when none.
    static int Level(int id);

private:
    template <typename... Args> static std::array<FormatArg, sizeof...(Args)> Pack(const Args&... args) {
        return {FormatArg::From(args)...};
    }
    template <std::size_t N>
    static void Write(int id, int level, bool error, const char* tag, int line, const char16_t* format,
                      const std::array<FormatArg, N>& args) {
        WriteV(id, level, error, tag, line, format, FormatArgs(args.data(), N));
    }
    template <std::size_t N>
    static void WriteFatal(int id, const char* tag, int line, const char16_t* format,
                           const std::array<FormatArg, N>& args) {
        WriteFatalV(id, tag, line, format, FormatArgs(args.data(), N));
    }
    static void WriteV(int id, int level, bool error, const char* tag, int line, const char16_t* format,
                       FormatArgs args);
    static void WriteFatalV(int id, const char* tag, int line, const char16_t* format, FormatArgs args);
};

} // namespace kvx
