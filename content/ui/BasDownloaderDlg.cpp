/*
 * Builds the dialog for sending a BAS program file to printer storage, listing the programs stored
 * there, printing that listing, deleting one or all, and starting or stopping one. The names and
 * storage the user edits live in m_logic: ReadControls copies the widgets into it before each
 * action, and ShowNames writes the names back after the logic changes them. The four storage boxes
 * are kept on one index, and the first one is the one read. The upload runs on m_worker, which
 * posts its progress and result back to the UI thread and is joined before it is replaced, on
 * close and on destruction.
 */
#include "content/ui/BasDownloaderDlg.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

namespace {

// Makes a numbered push button that calls the given member on the dialog. The dialog must really
// be a CZBBASDownloaderDlg, because the pointer is cast down. Auto-default is off so that Enter in
// a line edit does not press the button.
QPushButton* Button(CKVXDialog* dialog, int id, const char* text, void (CZBBASDownloaderDlg::*action)()) {
    auto* button = new QPushButton(UiText(text), dialog);
    CKVXDialog::SetResourceId(button, id);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, dialog,
                     [dialog, action] { (static_cast<CZBBASDownloaderDlg*>(dialog)->*action)(); });
    return button;
}

// Tags a widget with its resource id and returns it, so a widget can be created and numbered in
// one expression.
template <typename T> T* Numbered(T* widget, int id) {
    CKVXDialog::SetResourceId(widget, id);
    return widget;
}

// Reads the bytes as UTF-8.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

CZBBASDownloaderDlg::CZBBASDownloaderDlg(QWidget* parent) : CKVXDialog(212, parent) {
    setWindowTitle(UiText("BAS File Downloader"));
    setObjectName(QStringLiteral("CZBBASDownloaderDlg"));
    m_path = Numbered(new QLineEdit(this), 1013);
    m_path->setReadOnly(true);
    m_fileName = Numbered(new QLabel(UiText("None"), this), 1015);
    m_fileSize = Numbered(new QLabel(UiText("0 Byte"), this), 1016);
    m_basName = Numbered(new QLineEdit(this), 1213);
    m_deleteName = Numbered(new QLineEdit(this), 1217);
    m_runName = Numbered(new QLineEdit(this), 1218);
    m_progress = Numbered(new QProgressBar(this), 1017);
    // A range of 0..1 at value 0 shows an empty bar until an upload sets the real step count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_listing = Numbered(new QTreeWidget(this), 1215);
    m_listing->setColumnCount(2);
    // The second header falls back to "BAS Name" when resource 349 has no text.
    QString second = marlinq::ui::LoadResourceText(349);
    m_listing->setHeaderLabels(
        {marlinq::ui::LoadResourceText(308), second.isEmpty() ? UiText("BAS Name") : second});
    m_listing->setRootIsDecorated(false);
    m_listing->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listing->header()->setDefaultAlignment(Qt::AlignCenter);
    m_listing->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_listing->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_listing->header()->setStretchLastSection(true);
    m_listing->setMinimumHeight(140);
    connect(m_listing, &QTreeWidget::itemSelectionChanged, this, &CZBBASDownloaderDlg::OnRowSelected);
    const int storageIds[4] = {1152, 1153, 1156, 1155};
    // All four boxes get the same list and start at its first entry. activated fires only on a
    // user's choice, so OnStorageChosen setting the other boxes does not call it again.
    for (int i = 0; i < 4; ++i) {
        m_storages[i] = Numbered(new QComboBox(this), storageIds[i]);
        for (const char* s : marlinq::kBasStorages)
            m_storages[i]->addItem(QString::fromLatin1(s));
        m_storages[i]->setCurrentIndex(0);
        connect(m_storages[i], &QComboBox::activated, this, &CZBBASDownloaderDlg::OnStorageChosen);
    }

    auto* download = new QGroupBox(UiText("BAS File Download(*.BAS, *.bas)"), this);
    auto* dl = new QGridLayout(download);
    dl->addWidget(m_path, 0, 0, 1, 3);
    dl->addWidget(Button(this, 1011, "...", &CZBBASDownloaderDlg::OnChooseFile), 0, 3);
    dl->addWidget(new QLabel(UiText("File Name: "), download), 1, 0);
    dl->addWidget(m_fileName, 1, 1, 1, 3);
    dl->addWidget(new QLabel(UiText("File Size: "), download), 2, 0);
    dl->addWidget(m_fileSize, 2, 1, 1, 3);
    dl->addWidget(new QLabel(UiText("BAS Name :"), download), 3, 0);
    dl->addWidget(m_basName, 3, 1, 1, 3);
    dl->addWidget(m_progress, 4, 0, 1, 2);
    dl->addWidget(Button(this, 1020, "Download to >>", &CZBBASDownloaderDlg::OnDownload), 4, 2);
    dl->addWidget(m_storages[0], 4, 3);

    auto* info = new QGroupBox(UiText("BAS File Information"), this);
    auto* il = new QGridLayout(info);
    il->addWidget(Button(this, 1214, "BAS Information Print", &CZBBASDownloaderDlg::OnPrintListing), 0, 0);
    il->addWidget(Button(this, 1216, "Get BAS Information from >>", &CZBBASDownloaderDlg::OnRefresh), 0, 1);
    il->addWidget(m_storages[1], 0, 2);
    il->addWidget(m_listing, 1, 0, 1, 3);

    auto* remove = new QGroupBox(UiText("BAS Delete"), this);
    auto* rl = new QGridLayout(remove);
    rl->addWidget(new QLabel(UiText("BAS File Name :"), remove), 0, 0);
    rl->addWidget(m_deleteName, 0, 1, 1, 2);
    rl->addWidget(Button(this, 1212, "Delete BAS", &CZBBASDownloaderDlg::OnDeleteOne), 1, 0);
    rl->addWidget(Button(this, 1211, "Delete All BAS", &CZBBASDownloaderDlg::OnDeleteAll), 1, 1);
    rl->addWidget(m_storages[2], 1, 2);

    auto* execute = new QGroupBox(UiText("ZB Execute"), this);
    auto* xl = new QGridLayout(execute);
    xl->addWidget(new QLabel(UiText("Storage :"), execute), 0, 0);
    xl->addWidget(m_storages[3], 0, 1, 1, 2);
    xl->addWidget(new QLabel(UiText("BAS File Name :"), execute), 1, 0);
    xl->addWidget(m_runName, 1, 1, 1, 2);
    xl->addWidget(Button(this, 1209, "ZB Start", &CZBBASDownloaderDlg::OnStart), 2, 1);
    xl->addWidget(Button(this, 1210, "ZB END", &CZBBASDownloaderDlg::OnStop), 2, 2);

    // Close is made apart from Button so that it goes to reject; its id 1004 is the one SetBusy
    // leaves enabled.
    auto* close = new QPushButton(UiText("CLOSE"), this);
    SetResourceId(close, 1004);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &CZBBASDownloaderDlg::reject);

    auto* lower = new QHBoxLayout;
    lower->addWidget(remove);
    lower->addWidget(execute);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(download);
    layout->addWidget(info);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    resize(620, 600);

    // The listing is asked for once the window is on screen.
    QTimer::singleShot(0, this, [this] { OnRefresh(); });
}

CZBBASDownloaderDlg::~CZBBASDownloaderDlg() {
    // Joining here keeps the worker, whose callbacks capture this, from outliving the dialog;
    // destroying a std::thread that is still joinable would end the program.
    JoinWorker();
}

void CZBBASDownloaderDlg::JoinWorker() {
    // Only a started, unjoined thread is joined, and the join blocks the UI thread until the
    // upload returns.
    if (m_worker.joinable())
        m_worker.join();
}

void CZBBASDownloaderDlg::reject() {
    // An upload is never cut short: the printer would keep half a program.
    JoinWorker();
    CKVXDialog::reject();
}

void CZBBASDownloaderDlg::ReadControls() {
    m_logic.basName = m_basName->text().toStdString();
    m_logic.deleteName = m_deleteName->text().toStdString();
    m_logic.runName = m_runName->text().toStdString();
    // The first box stands for all four because OnStorageChosen keeps them equal; max guards
    // against -1 when no entry is current.
    m_logic.storage = std::max(0, m_storages[0]->currentIndex());
}

void CZBBASDownloaderDlg::ShowNames() {
    m_basName->setText(Text(m_logic.basName));
    m_deleteName->setText(Text(m_logic.deleteName));
    m_runName->setText(Text(m_logic.runName));
}

// The filter uses the "description|pattern|...||" form. Cancelling keeps an earlier choice; the
// labels are reset only when no file has been chosen yet.
void CZBBASDownloaderDlg::OnChooseFile() {
    const std::string path =
        marlinq::CurrentPrompts().ChooseOpenFile("BAS files(*.bas,*.BAS)|*.bas;*.BAS|All Files(*.*)|*.*||");
    if (!path.empty())
        ChooseFile(QString::fromStdString(path));
    else if (!m_fileChosen) {
        m_fileName->setText(UiText("None"));
        m_fileSize->setText(UiText("0 Byte"));
        m_path->clear();
    }
}

void CZBBASDownloaderDlg::ChooseFile(const QString& path) {
    marlinq::ChosenFile file;
    // A file that fails inspection shows message 107 and leaves the previous choice untouched.
    if (!marlinq::InspectProgramFile(path.toStdString(), file)) {
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
        return;
    }
    m_file = file;
    m_fileChosen = true;
    m_path->setText(path);
    m_fileName->setText(Text(file.name));
    m_fileSize->setText(UiText("%1 Bytes").arg(static_cast<qulonglong>(file.size)));
    // The controls are read first, so ShowNames writes back the names the user typed together with
    // whatever TakeFileName changed.
    ReadControls();
    m_logic.TakeFileName(file.name);
    ShowNames();
}

void CZBBASDownloaderDlg::OnDownload() {
    ReadControls();
    // The name is checked before the file. Message 350 is shown with a second text and the
    // reported length, any other nonzero message is shown as an error, and 0 means name.name is
    // usable.
    const marlinq::BasNameCheck name = marlinq::NormalizeBasName(m_logic.basName);
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (name.message == 350) {
        prompts.ShowText(marlinq::ui::LoadResourceText(350) + QLatin1Char('\n') +
                             marlinq::ui::LoadResourceText(351) + QString::number(name.length),
                         MessageIcon::None);
        return;
    }
    if (name.message != 0) {
        prompts.ShowMessage(name.message, MessageIcon::Error);
        return;
    }
    if (!m_fileChosen) {
        prompts.ShowMessage(288, MessageIcon::Warning);
        return;
    }
    SetBusy(true);
    m_progress->setRange(0, marlinq::ProgressSteps(m_file.size));
    m_progress->setValue(0);
    const std::string path = m_file.path;
    const std::string storage = m_logic.Storage();
    // UploadFinished puts this stored name into the delete and run boxes.
    m_storedName = name.name;
    // A finished earlier worker must be joined before the assignment, because assigning to a
    // joinable std::thread ends the program.
    JoinWorker();
    // The worker gets copies of path, storage and name, so it never reads m_file or m_logic while
    // the UI thread may change them.
    m_worker = std::thread([this, path, storage, program = name.name] {
        const marlinq::SendResult result =
            marlinq::UploadProgram(path, storage, program, [this](int position, int steps) {
                // Progress is posted as a queued call so the bar is touched only on the UI thread;
                // the range is set again each time because steps comes from the upload.
                QMetaObject::invokeMethod(
                    this,
                    [this, position, steps] {
                        m_progress->setRange(0, steps);
                        m_progress->setValue(position);
                    },
                    Qt::QueuedConnection);
            });
        // The result is also posted to the UI thread, where a 650 ms single-shot timer delays
        // UploadFinished.
        QMetaObject::invokeMethod(
            this,
            [this, result] { QTimer::singleShot(650, this, [this, result] { UploadFinished(result); }); },
            Qt::QueuedConnection);
    });
}

void CZBBASDownloaderDlg::UploadFinished(marlinq::SendResult result) {
    // The worker returns right after posting its result, so this join ends once that last step is
    // done.
    JoinWorker();
    SetBusy(false);
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (result == marlinq::SendResult::CannotOpen) {
        prompts.ShowMessage(107, MessageIcon::Warning);
        return;
    }
    if (result == marlinq::SendResult::LinkFailed) {
        marlinq::ReportLinkFailure();
        return;
    }
    // The program now lives under the name it was stored as, not the source file's: "ZB Start" and
    // "Delete" name that one.
    ReadControls();
    m_logic.deleteName = m_logic.runName = m_storedName;
    ShowNames();
    OnRefresh();
    // OnRefresh reports a link failure itself; the success message 237 appears only when the
    // refresh did not fail that way.
    if (!m_logic.LinkFailed())
        prompts.ShowMessage(237, MessageIcon::Information);
}

void CZBBASDownloaderDlg::SetBusy(bool busy) {
    m_uploading = busy;
    // Every child push button, line edit and combo box, and the listing, is switched except the
    // close button (id 1004), so the dialog can still be closed; reject then waits for the upload.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (ResourceId(w) != 1004 && w->parentWidget() != nullptr &&
            (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
             w == m_listing))
            w->setEnabled(!busy);
    }
    marlinq::ui::CurrentPrompts().SetWaitCursor(busy);
}

void CZBBASDownloaderDlg::OnRefresh() {
    ReadControls();
    // The listing is redrawn even when the refresh fails, before the failure is reported.
    const bool ok = m_logic.RefreshListing();
    ShowListing();
    if (!ok)
        marlinq::ReportLinkFailure();
}

void CZBBASDownloaderDlg::ShowListing() {
    // Rebuilt from m_logic.Rows(), each row as storage and name, centred in both columns.
    m_listing->clear();
    for (const auto& [storage, name] : m_logic.Rows()) {
        auto* item = new QTreeWidgetItem(m_listing, {Text(storage), Text(name)});
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
    }
}

void CZBBASDownloaderDlg::OnStorageChosen(int index) {
    // setCurrentIndex does not emit activated, so syncing the boxes causes no recursion; the
    // listing is redrawn only once one has been fetched.
    for (QComboBox* box : m_storages)
        box->setCurrentIndex(index);
    m_logic.storage = std::max(0, index);
    if (!m_logic.storageListings.empty())
        ShowListing();
}

// The top-level index of the first selected row goes to SelectRow, and the names it fills in are
// shown; an empty selection, e.g. after clear, does nothing.
void CZBBASDownloaderDlg::OnRowSelected() {
    const QList<QTreeWidgetItem*> selected = m_listing->selectedItems();
    if (selected.isEmpty())
        return;
    ReadControls();
    m_logic.SelectRow(m_listing->indexOfTopLevelItem(selected.front()));
    ShowNames();
}

// No controls are read, and any failure is reported as a link failure.
void CZBBASDownloaderDlg::OnPrintListing() {
    if (!m_logic.PrintListing())
        marlinq::ReportLinkFailure();
}

// Only link failures are reported; the listing is redrawn whether or not the delete worked.
void CZBBASDownloaderDlg::OnDeleteOne() {
    ReadControls();
    const bool ok = m_logic.DeleteOne();
    ShowListing();
    if (!ok && m_logic.LinkFailed())
        marlinq::ReportLinkFailure();
}

void CZBBASDownloaderDlg::OnDeleteAll() {
    ReadControls();
    const bool ok = m_logic.DeleteAll();
    ShowListing();
    if (!ok && m_logic.LinkFailed())
        marlinq::ReportLinkFailure();
}

// Any failure of Stop is reported as a link failure, whereas OnStart reports one only when the
// link itself failed.
void CZBBASDownloaderDlg::OnStop() {
    ReadControls();
    if (!m_logic.Stop())
        marlinq::ReportLinkFailure();
}

void CZBBASDownloaderDlg::OnStart() {
    ReadControls();
    if (!m_logic.Start() && m_logic.LinkFailed())
        marlinq::ReportLinkFailure();
}

// Registers a factory under the class name, so the dialog can be opened by that name with a parent
// widget.
static const marlinq::ui::ToolRegistration kRegistration("CZBBASDownloaderDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CZBBASDownloaderDlg(parent));
});
