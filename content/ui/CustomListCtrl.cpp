/*
 * Makes the list view a drop target only for drags that carry at least one local file. Enter and
 * move accept such drags so the cursor offers a drop. A drop collects the local paths in the order
 * given and hands them on through PathsDropped.
 */
#include "content/ui/CustomListCtrl.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// A null mime object, or one with only remote URLs, yields false, so the drag is refused.
bool CarriesFiles(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

CCustomListCtrl::CCustomListCtrl(QWidget* parent) : QTreeWidget(parent) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void CCustomListCtrl::dragEnterEvent(QDragEnterEvent* event) {
    if (CarriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CCustomListCtrl::dragMoveEvent(QDragMoveEvent* event) {
    if (CarriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CCustomListCtrl::dropEvent(QDropEvent* event) {
    if (!CarriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QStringList paths;
    // Non-local URLs mixed into a drop are skipped rather than refusing the whole drop.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    emit PathsDropped(paths);
}
