#pragma once

#include <QTreeWidget>

// The merge list: a list view that takes files and folders dragged from the desktop.
class CCustomListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CCustomListCtrl(QWidget* parent = nullptr);

signals:
    // Local paths in the order the drop gave them.
    void PathsDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
