#include "foundation/XTraceLog.h"

#include "foundation/TraceSecret.h"
#include "platform/ModulePath.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kvx {

namespace {

constexpr int kDefaultSizeMiB = 3;
constexpr int kDefaultAgeHours = 1;
constexpr long long kMiB = 1024LL * 1024LL;

struct Entry {
    XTraceLog::TraceInfo_ info;
    long long createdMs = 0; // wall-clock time the current file name was formed
};

// Everything the process-wide log owns; it lives from the first OpenLog until the last CloseLog.
struct TraceState {
    XTraceLog object;
    std::map<int, Entry> entries;
    std::string folder; // fixed by the first log opened
    int sizeLimitMiB = kDefaultSizeMiB;
    int ageLimitHours = kDefaultAgeHours;
};

std::mutex g_mutex;
std::unique_ptr<TraceState> g_state;
// Count of open logs, read without the lock so that hot paths cost one atomic load while logging is off.
std::atomic<int> g_openLogs{0};
std::string g_homeFolder; // empty: the executable's folder

struct LocalTime {
    std::tm tm{};
    int ms = 0;
    long long epochMs = 0;
};

LocalTime Now() {
    LocalTime t;
    const auto now = std::chrono::system_clock::now();
    t.epochMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(t.epochMs / 1000);
    t.ms = static_cast<int>(t.epochMs % 1000);
    localtime_r(&secs, &t.tm);
    return t;
}

std::string HomeFolderLocked() {
    return g_homeFolder.empty() ? platform::ModuleFolder() : g_homeFolder;
}

bool MarkerPresent(const std::string& home, const char* name) {
    if (home.empty())
        return false;
    const std::string path = home + "/" + name;
    return ::access(path.c_str(), F_OK) == 0;
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The user's own place for logs, for a program whose folder it may not write to (an installed one):
// $XDG_STATE_HOME/marlinq, else ~/.local/state/marlinq; empty when neither is known.
std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return StripTrailingSlashes(state) + "/marlinq";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return StripTrailingSlashes(home) + "/.local/state/marlinq";
    return {};
}

// Empty: "Log"; relative: beside the home folder, or in the user's state folder when the home folder
// cannot be written; absolute: as given. Without any such folder a relative folder has no place (the
// result is empty and lines are dropped) rather than landing in "/".
std::string ResolveFolder(const std::string& folder, const std::string& home) {
    std::string f = folder.empty() ? std::string("Log") : folder;
    if (f.front() == '/')
        return StripTrailingSlashes(f);
    std::string base = home;
    if (base.empty() || ::access(base.c_str(), W_OK) != 0) {
        base = StateFolder();
        // The state folder is the user's own and may not exist yet: each missing level is made.
        for (std::size_t at = base.find('/', 1); !base.empty(); at = base.find('/', at + 1)) {
            ::mkdir(base.substr(0, at).c_str(), 0700);
            if (at == std::string::npos)
                break;
        }
    }
    if (base.empty())
        return {};
    return base + "/" + StripTrailingSlashes(f);
}

// A log name comes from a port name the user typed: it must stay one file name inside the log folder.
std::string SafeFileStem(const XStringW& name) {
    std::string stem = Narrow(name);
    for (char& c : stem) {
        if (c == '/' || c == '\\' || c == '\0')
            c = '_';
    }
    if (stem.empty() || stem == "." || stem == "..")
        stem = "log";
    return stem;
}

std::string FormFileName(const std::string& stem, const LocalTime& t, const char* extension) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "_%02d%02d_%02d%02d", t.tm.tm_mon + 1, t.tm.tm_mday, t.tm.tm_hour,
                  t.tm.tm_min);
    return stem + stamp + extension;
}

// A file that does not exist yet is never too big.
bool TooBig(const std::string& path, int limitMiB) {
    struct stat st {};
    if (limitMiB < 0 || ::stat(path.c_str(), &st) != 0)
        return false;
    return static_cast<long long>(st.st_size) / kMiB >= limitMiB;
}

// Picks the file for the next write of an entry, rolling over by size or age. Called under the lock.
std::string FileFor(TraceState& s, Entry& e, bool byteLog, const LocalTime& now) {
    const char* extension = byteLog ? ".bin" : ".log";
    const std::string stem = SafeFileStem(e.info.name);
    if (e.info.fileName.IsEmpty()) {
        e.info.fileName = Widen(FormFileName(stem, now, extension));
        e.createdMs = now.epochMs;
    }
    std::string path = s.folder + "/" + Narrow(e.info.fileName);
    const bool old = now.epochMs - e.createdMs > static_cast<long long>(s.ageLimitHours) * 3600LL * 1000LL;
    if (!old && !TooBig(path, s.sizeLimitMiB))
        return path;
    // A new file named after the current minute. Within the same minute that name may be the full
    // file itself; a counted suffix then keeps the new lines out of it.
    std::string name = FormFileName(stem, now, extension);
    for (int n = 2;
         n < 1000 && (name == Narrow(e.info.fileName) || TooBig(s.folder + "/" + name, s.sizeLimitMiB));
         ++n) {
        std::string base = FormFileName(stem, now, "");
        name = base + "_" + std::to_string(n) + extension;
    }
    e.info.fileName = Widen(name);
    e.createdMs = now.epochMs;
    return s.folder + "/" + name;
}

// One append of the whole record; a file that cannot be opened drops it.
void AppendToFile(const std::string& path, const std::string& folder, const void* data, std::size_t size) {
    if (folder.empty())
        return;
    // Logs hold printer traffic (raw-byte logs hold every setting sent, keys included): owner only.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == ENOENT) {
        ::mkdir(folder.c_str(), 0700);
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (fd < 0)
        return;
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string Utf16Le(const XStringW& text) {
    const std::u16string_view v = text.view();
    std::string bytes(v.size() * 2, '\0');
    for (std::size_t i = 0; i < v.size(); ++i) {
        bytes[2 * i] = static_cast<char>(v[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v[i] >> 8);
    }
    return bytes;
}

XStringW FormatLine(const LocalTime& t, const char* tag, int line, bool error, const char16_t* format,
                    FormatArgs args) {
    XStringW text;
    text.Format(u"(%02d:%02d:%02d.%03d) %s(%d) : ", t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.ms,
                tag ? tag : "", line);
    if (error)
        text += u"<ERROR> ";
    text.AppendFormatV(format, args);
    text += u"\r\n";
    return text;
}

} // namespace

XTraceLog& XTraceLog::Instance() {
    std::lock_guard lock(g_mutex);
    if (!g_state)
        g_state = std::make_unique<TraceState>();
    return g_state->object;
}

bool XTraceLog::Exists() {
    std::lock_guard lock(g_mutex);
    return g_state != nullptr;
}

void XTraceLog::OpenLog(int level, int id, const XStringW& name, const XStringW& folder) {
    std::lock_guard lock(g_mutex);
    const std::string home = HomeFolderLocked();
    if (id >= kByteLogOffset) {
        // Raw-byte logs answer to their own marker file.
        if (level < 1 && MarkerPresent(home, "trace.bin"))
            level = 1;
    } else if (MarkerPresent(home, "trace.txt")) {
        ++level;
    }
    if (level > 2)
        level = 2;
    if (level <= 0)
        return;
    if (!g_state)
        g_state = std::make_unique<TraceState>();
    TraceState& s = *g_state;
    if (s.folder.empty())
        s.folder = ResolveFolder(Narrow(folder), home);
    auto it = s.entries.find(id);
    if (it == s.entries.end()) {
        Entry e;
        e.info.name = name;
        if (name.GetLength() >= 4 && name.Right(4).CompareNoCase(u".exe") == 0)
            e.info.name = name.Left(name.GetLength() - 4);
        it = s.entries.emplace(id, std::move(e)).first;
        g_openLogs.fetch_add(1);
    }
    it->second.info.level = level;
}

void XTraceLog::CloseLog(int id) {
    std::lock_guard lock(g_mutex);
    if (!g_state)
        return;
    if (g_state->entries.erase(id) > 0)
        g_openLogs.fetch_sub(1);
    if (g_state->entries.empty())
        g_state.reset();
}

void XTraceLog::CloseAll() {
    std::lock_guard lock(g_mutex);
    g_state.reset();
    g_openLogs.store(0);
}

bool XTraceLog::Enabled(int id, int level) {
    if (g_openLogs.load(std::memory_order_relaxed) == 0)
        return false;
    std::lock_guard lock(g_mutex);
    if (!g_state)
        return false;
    const auto it = g_state->entries.find(id);
    return it != g_state->entries.end() && it->second.info.level >= level;
}

void XTraceLog::WriteV(int id, int level, bool error, const char* tag, int line, const char16_t* format,
                       FormatArgs args) {
    const LocalTime now = Now();
    const std::string bytes = Utf16Le(FormatLine(now, tag, line, error, format, args));
    std::string path;
    std::string folder;
    {
        std::lock_guard lock(g_mutex);
        if (!g_state)
            return;
        const auto it = g_state->entries.find(id);
        if (it == g_state->entries.end() || it->second.info.level < level)
            return;
        path = FileFor(*g_state, it->second, false, now);
        folder = g_state->folder;
    }
    AppendToFile(path, folder, bytes.data(), bytes.size());
}

void XTraceLog::WriteFatalV(int /*id*/, const char* tag, int line, const char16_t* format, FormatArgs args) {
    const LocalTime now = Now();
    const std::string bytes = Utf16Le(FormatLine(now, tag, line, true, format, args));
    std::string folder;
    {
        std::lock_guard lock(g_mutex);
        folder = g_state && !g_state->folder.empty() ? g_state->folder
                                                     : ResolveFolder(std::string(), HomeFolderLocked());
    }
    AppendToFile(folder + "/" + FormFileName("fatal", now, ".log"), folder, bytes.data(), bytes.size());
}

void XTraceLog::TraceBytes(int id, const std::uint8_t* bytes, std::size_t count) {
    if (!bytes || count == 0 || !Enabled(id + kByteLogOffset, 1))
        return;
    const LocalTime now = Now();
    std::string path;
    std::string folder;
    {
        std::lock_guard lock(g_mutex);
        if (!g_state)
            return;
        const auto it = g_state->entries.find(id + kByteLogOffset);
        if (it == g_state->entries.end() || it->second.info.level < 1)
            return;
        path = FileFor(*g_state, it->second, true, now);
        folder = g_state->folder;
    }
    if (!ScopedSecretBytes::Active()) {
        AppendToFile(path, folder, bytes, count);
        return;
    }
    std::string masked(count, '*');
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n')
            masked[i] = static_cast<char>(bytes[i]);
    AppendToFile(path, folder, reinterpret_cast<const std::uint8_t*>(masked.data()), count);
}

namespace {
thread_local int g_secretDepth = 0;
} // namespace

ScopedSecretBytes::ScopedSecretBytes() {
    ++g_secretDepth;
}

ScopedSecretBytes::~ScopedSecretBytes() {
    --g_secretDepth;
}

bool ScopedSecretBytes::Active() {
    return g_secretDepth > 0;
}

void XTraceLog::SetHomeFolder(const std::string& folder) {
    std::lock_guard lock(g_mutex);
    g_homeFolder = StripTrailingSlashes(folder);
}

std::string XTraceLog::HomeFolder() {
    std::lock_guard lock(g_mutex);
    return HomeFolderLocked();
}

void XTraceLog::SetLimits(int sizeMiB, int ageHours) {
    std::lock_guard lock(g_mutex);
    if (!g_state)
        g_state = std::make_unique<TraceState>();
    g_state->sizeLimitMiB = sizeMiB;
    g_state->ageLimitHours = ageHours;
}

std::string XTraceLog::Folder() {
    std::lock_guard lock(g_mutex);
    return g_state ? g_state->folder : std::string();
}

std::string XTraceLog::CurrentFile(int id) {
    std::lock_guard lock(g_mutex);
    if (!g_state)
        return {};
    const auto it = g_state->entries.find(id);
    if (it == g_state->entries.end() || it->second.info.fileName.IsEmpty())
        return {};
    return g_state->folder + "/" + Narrow(it->second.info.fileName);
}

int XTraceLog::Level(int id) {
    std::lock_guard lock(g_mutex);
    if (!g_state)
        return 0;
    const auto it = g_state->entries.find(id);
    return it == g_state->entries.end() ? 0 : it->second.info.level;
}

} // namespace kvx
