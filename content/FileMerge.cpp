/*
 * Keeps the File Merge list as ordered rows of display name and path, a set of selected indexes
 * and a current row. Every way of adding goes through Find, so a file already listed under any
 * spelling is not listed twice. Select sets the current row to the lowest selected index, and
 * AddFolder and TakeDropped then override it. Merge checks every input, streams them in row order
 * into a platform::OutputFile, and commits only after the last byte is written.
 */
#include "content/FileMerge.h"

#include "platform/OutputFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

namespace marlinq {

namespace fs = std::filesystem;

namespace {

// The name is lowered and compared with the lowercase literal; it matches only at exactly the same
// length.
bool IsThumbsDb(const std::string& name) {
    static const std::string kThumbs = "thumbs.db";
    return name.size() == kThumbs.size() &&
           std::equal(name.begin(), name.end(), kThumbs.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Paths are compared as the files they name: a file reached by two spellings is one row.
// (Letter case matters on this system's file names.)
bool SameFile(const std::string& a, const std::string& b) {
    // Equal strings match without touching the disk. fs::equivalent fails when either path does
    // not exist, so a missing file matches only the same spelling.
    if (a == b)
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

} // namespace

std::vector<std::string> FolderFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // The listing stops at the first iteration error and keeps what it found. It is not recursive.
    // The full paths are sorted, and because they share one folder, they end up in name order.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || IsThumbsDb(it->path().filename().string()))
            continue;
        files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void FileMergeList::Select(std::set<int> rows) {
    m_selection = std::move(rows);
    // The current row is the lowest selected index, or -1 when nothing is selected.
    m_current = m_selection.empty() ? -1 : *m_selection.begin();
}

// A linear scan, in which each comparison may query the file system.
int FileMergeList::Find(const std::string& path) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (SameFile(m_rows[i].path, path))
            return static_cast<int>(i);
    return -1;
}

void FileMergeList::Append(const std::string& path) {
    m_rows.push_back({fs::path(path).filename().string(), path});
}

// A duplicate returns its 1-based number and leaves the selection alone: a file already at index 2
// returns 3.
int FileMergeList::AddFile(const std::string& path) {
    if (const int row = Find(path); row >= 0)
        return row + 1;
    Append(path);
    Select({static_cast<int>(m_rows.size()) - 1});
    return 0;
}

// Find also sees the rows appended earlier in this loop, so two spellings of one file in the
// folder add only one row.
int FileMergeList::AddFolder(const std::string& folder) {
    std::set<int> added;
    for (const std::string& file : FolderFiles(folder)) {
        if (Find(file) >= 0)
            continue;
        Append(file);
        added.insert(static_cast<int>(m_rows.size()) - 1);
    }
    Select(added);
    // Unlike Select, the current row becomes the last added row, which has the highest index.
    if (!added.empty())
        m_current = *added.rbegin();
    return static_cast<int>(added.size());
}

// The row is added to the existing selection instead of replacing it, so one drop selects every
// path it carries.
void FileMergeList::TakeDropped(const std::string& path) {
    int row = Find(path);
    if (row < 0) {
        Append(path);
        row = static_cast<int>(m_rows.size()) - 1;
    }
    m_selection.insert(row);
    m_current = row;
}

// The selection is cleared once for the whole drop. Folders are expanded one level, and paths that
// do not exist, or whose check fails, are ignored.
void FileMergeList::Drop(const std::vector<std::string>& paths) {
    Select({});
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            for (const std::string& file : FolderFiles(path))
                TakeDropped(file);
        } else if (fs::exists(path, error)) {
            TakeDropped(path);
        }
    }
}

void FileMergeList::RemoveSelected() {
    // Rows are erased from the highest index down, so the indexes still to be erased stay valid.
    // Out-of-range indexes are ignored.
    for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
        if (*it >= 0 && static_cast<std::size_t>(*it) < m_rows.size())
            m_rows.erase(m_rows.begin() + *it);
    Select({});
}

// Only the lowest selected row moves, and the selection becomes that single row at its new place.
// Row 0 stays put.
void FileMergeList::MoveUp() {
    if (m_selection.empty())
        return;
    const int row = *m_selection.begin();
    if (row <= 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row - 1)]);
    Select({row - 1});
}

void FileMergeList::MoveDown() {
    if (m_selection.empty())
        return;
    const int row = *m_selection.begin();
    // The last row cannot move down.
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= m_rows.size())
        return;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row + 1)]);
    Select({row + 1});
}

void FileMergeList::Initialize() {
    m_rows.clear();
    Select({});
}

// The match is case-sensitive, and an empty text matches every row.
std::vector<int> FileMergeList::Search(const std::string& text) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].name.find(text) != std::string::npos || m_rows[i].path.find(text) != std::string::npos)
            found.push_back(static_cast<int>(i));
    return found;
}

MergeOutcome FileMergeList::Merge(const std::string& target) const {
    if (m_rows.empty())
        return {362, 0, {}};
    // Truncating a listed file would lose it before it is read.
    if (Find(target) >= 0)
        return {107, 0, target};
    // Every input is checked before anything is written, and the target is replaced only by a whole
    // result: a missing or endless input (a device, a pipe) never costs the old file.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        std::error_code error;
        // A path that is not a regular file or cannot be opened stops the merge with its 1-based
        // row number.
        if (!fs::is_regular_file(m_rows[i].path, error) || !std::ifstream(m_rows[i].path, std::ios::binary))
            return {363, static_cast<int>(i) + 1, m_rows[i].path};
    }
    platform::OutputFile out;
    std::string error;
    if (!out.Open(target, error))
        return {107, 0, target};
    // The copy runs in 64 KiB chunks. The final short read still writes its gcount() bytes, and
    // then the stream's failbit ends the loop.
    std::vector<char> buffer(64 * 1024);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        std::ifstream in(m_rows[i].path, std::ios::binary);
        // The file can vanish between the check and the copy. The merge then returns before
        // Commit.
        if (!in)
            return {363, static_cast<int>(i) + 1, m_rows[i].path};
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            if (!out.Write(buffer.data(), static_cast<std::size_t>(in.gcount())))
                return {107, 0, target};
        }
        // bad() tells a read error apart from a normal end of file.
        if (in.bad())
            return {363, static_cast<int>(i) + 1, m_rows[i].path};
    }
    // Commit is the only step that replaces the target.
    if (!out.Commit(error))
        return {107, 0, target};
    return {364, 0, {}};
}

std::string MergeOutcomeDetail(const MergeOutcome& outcome) {
    // Only 363 carries a detail: row 2 with path /a/b gives "\n\n#2 /a/b".
    if (outcome.message == 363)
        return "\n\n#" + std::to_string(outcome.row) + " " + outcome.path;
    return {};
}

} // namespace marlinq
