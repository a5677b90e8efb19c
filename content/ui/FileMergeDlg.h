#pragma once

#include "app/ui/KVXDialog.h"
#include "content/FileMerge.h"

#include <functional>

class CCustomListCtrl;
class QLineEdit;
class QTreeWidget;

// "File Merge": builds one file from an ordered list of files by plain concatenation.
class CFileMerge : public CKVXDialog {
    Q_OBJECT
public:
    explicit CFileMerge(QWidget* parent = nullptr);

    void OnSelectFolder();
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnInitialize();
    void OnMerge();
    void OnSearch(const QString& text);
    void Drop(const QStringList& paths);

    const marlinq::FileMergeList& List() const { return m_list; }
    // The folder browser; tests put their answer here.
    std::function<QString(const QString& start)> chooseFolder;

private:
    void TakeSelection();
    void ShowRows();
    marlinq::FileMergeList m_list;
    CCustomListCtrl* m_target;
    QTreeWidget* m_found;
    QLineEdit* m_search;
    QString m_lastFolder;
};
