/*
 * Lets the user pick a file and send it with TransferFile on a worker thread while the window
 * keeps answering. OnDownload disables every button but Close, enables Stop, and starts the
 * worker. The worker posts progress to the GUI thread through queued calls and finally queues
 * Finished after a 650 ms pause. Stop and closing share the atomic m_stop, which the worker passes
 * to a TrafficWatch::StopScope for the transfer. m_closing makes Finished show nothing once the
 * window has been closed. The previous worker is joined before a new one is started, on close and
 * in the destructor.
 */
#include "content/ui/FileTransferDlg.h"

#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/FileTransfer.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <fstream>

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

CFileTransferDlg::CFileTransferDlg(QWidget* parent) : CKVXDialog(134, parent) {
    setWindowTitle(UiText("File Transfer"));
    setObjectName(QStringLiteral("CFileTransferDlg"));
    m_path = new QLineEdit(this);
    m_path->setReadOnly(true);
    SetResourceId(m_path, 1013);
    m_fileName = new QLabel(UiText("None"), this);
    SetResourceId(m_fileName, 1015);
    m_fileSize = new QLabel(UiText("0 Byte"), this);
    SetResourceId(m_fileSize, 1016);
    m_progress = new QProgressBar(this);
    SetResourceId(m_progress, 1017);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    auto button = [this](int id, const char* text, void (CFileTransferDlg::*action)()) {
        auto* b = new QPushButton(UiText(text), this);
        SetResourceId(b, id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(m_path, 0, 0, 1, 2);
    grid->addWidget(button(1011, "...", &CFileTransferDlg::OnChooseFile), 0, 2);
    grid->addWidget(new QLabel(UiText("File Name: "), this), 1, 0);
    grid->addWidget(m_fileName, 1, 1, 1, 2);
    grid->addWidget(new QLabel(UiText("File Size: "), this), 2, 0);
    grid->addWidget(m_fileSize, 2, 1, 1, 2);
    grid->addWidget(m_progress, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* close = new QPushButton(UiText("CLOSE"), this);
    SetResourceId(close, 1004);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &CFileTransferDlg::reject);
    m_stopButton = new QPushButton(UiText("Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("stopButton"));
    m_stopButton->setAutoDefault(false);
    m_stopButton->setEnabled(false);
    connect(m_stopButton, &QPushButton::clicked, this, &CFileTransferDlg::OnStop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(1227, "Merge Files", &CFileTransferDlg::OnMerge));
    buttons->addStretch();
    buttons->addWidget(button(1020, "DownLoad", &CFileTransferDlg::OnDownload));
    buttons->addWidget(m_stopButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(480, 180);
}

// The worker captures this, so it must end before the members it writes are destroyed.
CFileTransferDlg::~CFileTransferDlg() {
    JoinWorker();
}

void CFileTransferDlg::JoinWorker() {
    if (m_worker.joinable())
        m_worker.join();
}

void CFileTransferDlg::reject() {
    // Closing mid-transfer stops it between two pieces instead of waiting for the whole file.
    m_closing = true;
    // Setting m_stop before the join lets the worker end at the next piece boundary instead of
    // after the whole file.
    m_stop = true;
    JoinWorker();
    // Finished returns early once m_closing is set, so the busy state and wait cursor are undone
    // here instead.
    if (m_sending) {
        m_sending = false;
        marlinq::ui::CurrentPrompts().SetWaitCursor(false);
    }
    CKVXDialog::reject();
}

void CFileTransferDlg::OnStop() {
    m_stop = true;
    m_stopButton->setEnabled(false);
}

void CFileTransferDlg::OnChooseFile() {
    const std::string path = marlinq::CurrentPrompts().ChooseOpenFile(
        "All files(*.*)|*.*|Text files(*.txt)|*.txt|Binary files(*.bin)|*.bin||");
    // A cancelled chooser clears the earlier choice, so a later Download reports 238.
    if (path.empty()) {
        m_fileChosen = false;
        m_fileName->setText(UiText("None"));
        m_fileSize->setText(UiText("0 Byte"));
        m_path->clear();
        return;
    }
    ChooseFile(QString::fromStdString(path));
}

void CFileTransferDlg::ChooseFile(const QString& path) {
    const QFileInfo info(path);
    m_path->setText(path);
    m_fileName->setText(info.fileName());
    std::ifstream in(path.toStdString(), std::ios::binary);
    // A folder or unreadable path shows warning 107 after the path and name are displayed;
    // m_fileChosen and the size label are not touched.
    if (!in || !info.isFile()) {
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
        return;
    }
    m_fileChosen = true;
    m_fileSize->setText(UiText("%1 Bytes").arg(static_cast<qulonglong>(info.size())));
}

void CFileTransferDlg::OnDownload() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (!m_fileChosen) {
        prompts.ShowMessage(238, MessageIcon::Warning);
        return;
    }
    const std::string path = m_path->text().toStdString();
    // The file is opened again because it may have moved or vanished since it was chosen.
    if (!std::ifstream(path, std::ios::binary)) {
        prompts.ShowMessage(107, MessageIcon::Warning);
        return;
    }
    SetBusy(true);
    // Assigning to a joinable std::thread terminates the program, so any earlier worker is joined
    // first.
    JoinWorker();
    m_stop = false;
    m_closing = false;
    m_sent = 0;
    m_total = 0;
    m_worker = std::thread([this, path] {
        // A size that cannot be read counts as 0, so m_sent < m_total never holds and a stop then
        // gets no byte count.
        m_total = marlinq::TransferSize(path).value_or(0);
        // Stop ends the transfer between two pieces: the connection sends nothing more for it.
        const marlinq::TrafficWatch::StopScope stoppable(m_stop);
        std::uint64_t sent = 0;
        const marlinq::SendResult result = marlinq::TransferFile(
            path,
            [this](int position, int steps) {
                // The callback runs on the worker, so the widget updates are queued to the GUI
                // thread; the range is reset to steps on each call.
                QMetaObject::invokeMethod(
                    this,
                    [this, position, steps] {
                        m_progress->setRange(0, steps);
                        m_progress->setValue(position);
                    },
                    Qt::QueuedConnection);
            },
            &sent);
        m_sent = sent;
        // There are two hops: the queued call reaches the GUI thread, then a single-shot timer
        // delays Finished by 650 ms. The timer is tied to this, so it cannot fire after the dialog
        // is gone.
        QMetaObject::invokeMethod(
            this, [this, result] { QTimer::singleShot(650, this, [this, result] { Finished(result); }); },
            Qt::QueuedConnection);
    });
}

void CFileTransferDlg::Finished(marlinq::SendResult result) {
    // The worker queued this as its last act, so the join only waits for its thread function to
    // return.
    JoinWorker();
    if (m_closing)
        return;
    SetBusy(false);
    // A stop that left bytes unsent is reported with counts, e.g. "Stopped after 8192 of 20000
    // bytes." A link failure is reported even after a stop. CannotOpen and FileChanged give 107,
    // and anything else gives 237.
    if (m_stop && result != marlinq::SendResult::LinkFailed && m_sent < m_total)
        marlinq::ui::CurrentPrompts().ShowText(UiText("Stopped after %1 of %2 bytes.")
                                                   .arg(static_cast<qulonglong>(m_sent.load()))
                                                   .arg(static_cast<qulonglong>(m_total.load())),
                                               MessageIcon::Information);
    else if (result == marlinq::SendResult::LinkFailed)
        marlinq::ReportLinkFailure();
    else if (result == marlinq::SendResult::CannotOpen || result == marlinq::SendResult::FileChanged)
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
    else
        marlinq::ui::CurrentPrompts().ShowMessage(237, MessageIcon::Information);
}

void CFileTransferDlg::SetBusy(bool busy) {
    m_sending = busy;
    // Stop and Close stay at hand while the file goes; the window keeps answering.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(!busy || ResourceId(b) == 1004);
    m_stopButton->setEnabled(busy);
    marlinq::ui::CurrentPrompts().SetWaitCursor(busy);
}

void CFileTransferDlg::OnMerge() {
    // When the registry gives back no dialog, nothing opens; otherwise the merge runs modally over
    // this one.
    if (auto merge = marlinq::ui::ToolRegistry::Instance().Create(QStringLiteral("CFileMerge"), this))
        merge->exec();
}

static const marlinq::ui::ToolRegistration kRegistration("CFileTransferDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CFileTransferDlg(parent));
});
