#pragma once

#include <set>
#include <string>
#include <vector>

namespace marlinq {

// One file of the merge list: the name shown and the full path.
struct MergeRow {
    std::string name;
    std::string path;
};

// The outcome of a merge: 0 done (364), 362 empty list, 107 the target could not be written,
// 363 the file of row `row` (1-based) could not be read; the target keeps what was written.
struct MergeOutcome {
    int message = 0;
    int row = 0;
    std::string path;
};

// The ordered list of the File Merge tool, with its selection. Rows are numbered from 1 as shown;
// indexes below are 0-based.
class FileMergeList {
public:
    const std::vector<MergeRow>& Rows() const { return m_rows; }
    const std::set<int>& Selection() const { return m_selection; }
    int Current() const { return m_current; }
    void Select(std::set<int> rows);

    // The row holding this path (same file), or -1.
    int Find(const std::string& path) const;
    // "+": 0 when appended (and selected alone), else the number of the row that already holds it.
    int AddFile(const std::string& path);
    // Every file directly in the folder but "Thumbs.db", by name; the added rows become the selection.
    int AddFolder(const std::string& folder);
    // Files and folders dropped on the list: new files appended, duplicates selected where they stand.
    void Drop(const std::vector<std::string>& paths);
    void RemoveSelected();
    void MoveUp();
    void MoveDown();
    void Initialize();
    // Indexes of the rows whose name or path contains the text.
    std::vector<int> Search(const std::string& text) const;

    // Writes the plain concatenation of the listed files to `target`.
    MergeOutcome Merge(const std::string& target) const;

private:
    void Append(const std::string& path);
    void TakeDropped(const std::string& path);
    std::vector<MergeRow> m_rows;
    std::set<int> m_selection;
    int m_current = -1;
};

// The files directly inside a folder, sorted by name, without "Thumbs.db" (any letter case).
std::vector<std::string> FolderFiles(const std::string& folder);

// The text of a merge outcome's message tail ("\n\n#2 /path"), as the windows and the command line
// put it behind the numbered text.
std::string MergeOutcomeDetail(const MergeOutcome& outcome);

} // namespace marlinq
