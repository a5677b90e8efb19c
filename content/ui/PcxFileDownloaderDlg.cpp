/*
 * Lets the user pick a picture and choose its dithering in CPcxImageDlg, then store it in printer
 * memory, write it to a PRN file, or send delete, list and recall commands by name. OnChoose and
 * TakePicture fill the path, size and three name fields and set m_chosen, which OnDownload and
 * OnSaveAsFile require. OnDownload sends on m_worker and passes progress and the result back to
 * the GUI thread through queued calls; Finished then joins the thread and clears the busy state
 * set by SetBusy. The other commands go out synchronously through Send.
 */
#include "content/ui/PcxFileDownloaderDlg.h"

#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/PcxStore.h"
#include "content/ui/PcxImageDlg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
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

CPcxFileDownloaderDlg::CPcxFileDownloaderDlg(QWidget* parent) : CKVXDialog(157, parent) {
    setWindowTitle(UiText("PCX File Downloader"));
    setObjectName(QStringLiteral("CPcxFileDownloaderDlg"));
    // Both helpers tag each control with its resource id; SetBusy later finds the save button
    // again by id 1021.
    auto edit = [this](int id, const QString& text = {}) {
        auto* e = new QLineEdit(text, this);
        SetResourceId(e, id);
        return e;
    };
    auto button = [this](int id, const char* text, void (CPcxFileDownloaderDlg::*action)()) {
        auto* b = new QPushButton(UiText(text), this);
        SetResourceId(b, id);
        // Off so that pressing Enter in a field does not click whichever button last had focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    m_path = edit(1013);
    m_path->setReadOnly(true);
    m_fileName = new QLabel(UiText("None"), this);
    SetResourceId(m_fileName, 1015);
    m_fileSize = new QLabel(UiText("0 Byte"), this);
    SetResourceId(m_fileSize, 1016);
    m_storeName = edit(1026);
    m_deleteName = edit(1029);
    m_recallName = edit(1501);
    m_x = edit(1030, QStringLiteral("0"));
    m_y = edit(1031, QStringLiteral("0"));
    m_progress = new QProgressBar(this);
    SetResourceId(m_progress, 1017);
    // A range of 0 .. 1 at value 0 shows an empty bar until the first progress report sets the
    // real step count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    auto* file = new QGridLayout;
    file->addWidget(m_path, 0, 0, 1, 2);
    file->addWidget(button(1011, "...", &CPcxFileDownloaderDlg::OnChoose), 0, 2);
    file->addWidget(new QLabel(UiText("File Name: "), this), 1, 0);
    file->addWidget(m_fileName, 1, 1, 1, 2);
    file->addWidget(new QLabel(UiText("File Size: "), this), 2, 0);
    file->addWidget(m_fileSize, 2, 1, 1, 2);
    file->addWidget(new QLabel(UiText("Image Name"), this), 3, 0);
    file->addWidget(m_storeName, 3, 1);
    file->addWidget(button(1020, "DownLoad", &CPcxFileDownloaderDlg::OnDownload), 3, 2);
    file->addWidget(m_progress, 4, 0, 1, 2);
    auto* save = button(1021, "Save as File", &CPcxFileDownloaderDlg::OnSaveAsFile);
    // The PRN export is offered only while LabelWrapApplies is false, and SetBusy reapplies this
    // rule after each send.
    save->setEnabled(!marlinq::LabelWrapApplies());
    file->addWidget(save, 4, 2);
    file->setColumnStretch(1, 1);

    auto* manage = new QGridLayout;
    manage->addWidget(new QLabel(UiText("Image Name"), this), 0, 0);
    manage->addWidget(m_deleteName, 0, 1, 1, 3);
    manage->addWidget(button(1027, "Delete Image", &CPcxFileDownloaderDlg::OnDeleteImage), 0, 4);
    manage->addWidget(button(1028, "Delete All Images", &CPcxFileDownloaderDlg::OnDeleteAll), 1, 4);
    manage->addWidget(button(1033, "Image Information", &CPcxFileDownloaderDlg::OnInformation), 1, 0, 1, 2);
    manage->addWidget(new QLabel(UiText("Image Name"), this), 2, 0);
    manage->addWidget(m_recallName, 2, 1, 1, 3);
    manage->addWidget(new QLabel(QStringLiteral("X"), this), 3, 0);
    manage->addWidget(m_x, 3, 1);
    manage->addWidget(new QLabel(QStringLiteral("Y"), this), 3, 2);
    manage->addWidget(m_y, 3, 3);
    manage->addWidget(button(1032, "Image Recall", &CPcxFileDownloaderDlg::OnRecall), 3, 4);
    manage->setColumnStretch(1, 1);
    manage->setColumnStretch(3, 1);

    auto* storeBox = new QGroupBox(UiText("DownLoad"), this);
    storeBox->setLayout(file);
    auto* manageBox = new QGroupBox(UiText("Image"), this);
    manageBox->setLayout(manage);
    // Close goes through reject, so it waits for a running send.
    auto* close = button(1004, "CLOSE", &CPcxFileDownloaderDlg::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(storeBox);
    layout->addWidget(manageBox);
    layout->addLayout(bottom);
    resize(520, 380);
}

// The worker captures this, so it must end before the dialog does. Destroying a joinable
// std::thread would also call std::terminate.
CPcxFileDownloaderDlg::~CPcxFileDownloaderDlg() {
    JoinWorker();
}

void CPcxFileDownloaderDlg::JoinWorker() {
    if (m_worker.joinable())
        m_worker.join();
}

void CPcxFileDownloaderDlg::reject() {
    // Blocks the GUI thread until a running send returns.
    JoinWorker();
    CKVXDialog::reject();
}

void CPcxFileDownloaderDlg::OnChoose() {
    // Cancelling the viewer reopens the file prompt. Only cancelling the file prompt leaves the
    // loop, and that also clears any earlier choice.
    for (;;) {
        const std::string path = marlinq::CurrentPrompts().ChooseOpenFile(
            "Image files(*.PCX,*.BMP,*.JPG,*.JPEG)|*.PCX;*.BMP;*.JPG;*.JPEG|All Files(*.*)|*.*||");
        if (path.empty()) {
            m_chosen = false;
            m_fileName->setText(UiText("None"));
            m_fileSize->setText(UiText("0 Byte"));
            m_path->clear();
            return;
        }
        CPcxImageDlg viewer(QString::fromStdString(path), this);
        if (viewer.exec() == QDialog::Accepted) {
            TakePicture(QString::fromStdString(path), viewer.Method());
            return;
        }
    }
}

void CPcxFileDownloaderDlg::TakePicture(const QString& path, platform::DitherMethod method) {
    const QFileInfo info(path);
    // The file must both open for reading and be a regular file; otherwise message 107 appears and
    // the earlier choice stays.
    if (!std::ifstream(path.toStdString(), std::ios::binary) || !info.isFile()) {
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
        return;
    }
    m_method = method;
    m_path->setText(path);
    m_fileName->setText(info.fileName());
    m_fileSize->setText(UiText("%1 Bytes").arg(static_cast<qulonglong>(info.size())));
    // With no current printer, the name is derived with 0 as the QX setting. The same name then
    // fills the store, delete and recall fields.
    const int qx = marlinq::currentPrinter ? marlinq::currentPrinter->qxSettings : 0;
    const QString name = QString::fromStdString(marlinq::PcxDefaultName(info.fileName().toStdString(), qx));
    m_storeName->setText(name);
    m_deleteName->setText(name);
    m_recallName->setText(name);
    m_chosen = true;
}

void CPcxFileDownloaderDlg::OnDownload() {
    if (!m_chosen) {
        marlinq::ui::CurrentPrompts().ShowMessage(147, MessageIcon::Warning);
        return;
    }
    const std::string path = m_path->text().toStdString();
    // The bytes are built on the GUI thread, so a picture that fails to convert is reported before
    // anything is sent.
    const auto bytes = marlinq::PcxStoreBytes(path, m_method);
    if (!bytes) {
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
        return;
    }
    // An emptied name field gets the default name again, here always derived with 1 rather than
    // the printer's QX setting.
    if (m_storeName->text().isEmpty())
        m_storeName->setText(QString::fromStdString(
            marlinq::PcxDefaultName(QFileInfo(m_path->text()).fileName().toStdString(), 1)));
    const std::string name = m_storeName->text().toStdString();
    if (!marlinq::ValidPcxName(name)) {
        marlinq::ui::CurrentPrompts().ShowMessage(321, MessageIcon::Error);
        return;
    }
    // Runs 100 ms later from the event loop. The picture and name are captured by value, so they
    // outlive this call.
    QTimer::singleShot(100, this, [this, picture = *bytes, name] {
        SetBusy(true);
        // An earlier worker must be joined before m_worker is assigned, because assigning to a
        // joinable std::thread calls std::terminate.
        JoinWorker();
        m_worker = std::thread([this, picture, name] {
            const marlinq::SendResult result =
                marlinq::SendPcxStore(picture, name, [this](int position, int steps) {
                    // Widgets may only be touched on the GUI thread, so each progress step is
                    // queued there. steps becomes the bar's maximum and position its value.
                    QMetaObject::invokeMethod(
                        this,
                        [this, position, steps] {
                            m_progress->setRange(0, steps);
                            m_progress->setValue(position);
                        },
                        Qt::QueuedConnection);
                });
            // The result is queued to the GUI thread, and Finished runs a further 650 ms after
            // that.
            QMetaObject::invokeMethod(
                this, [this, result] { QTimer::singleShot(650, this, [this, result] { Finished(result); }); },
                Qt::QueuedConnection);
        });
    });
}

void CPcxFileDownloaderDlg::Finished(marlinq::SendResult result) {
    // The worker's last act is the queued call, so this join waits at most for that thread to
    // return.
    JoinWorker();
    SetBusy(false);
    // Any result other than Done goes to the shared link-failure report; success shows message
    // 146.
    if (result != marlinq::SendResult::Done)
        marlinq::ReportLinkFailure();
    else
        marlinq::ui::CurrentPrompts().ShowMessage(146, MessageIcon::Information);
}

void CPcxFileDownloaderDlg::SetBusy(bool busy) {
    m_sending = busy;
    // Every push button is switched, Close included, so no button can start another action during
    // a send.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(!busy);
    if (!busy)
        Control(1021)->setEnabled(!marlinq::LabelWrapApplies());
    marlinq::ui::CurrentPrompts().SetWaitCursor(busy);
}

void CPcxFileDownloaderDlg::OnSaveAsFile() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    // With no picture chosen, the prompt is skipped, and the empty target gives the same message
    // 284 as a cancelled prompt.
    const std::string target =
        m_chosen ? marlinq::CurrentPrompts().ChooseSaveFile("PRN file(*.prn, *.PRN)|*.prn;*.PRN||",
                                                            m_storeName->text().toStdString() + ".prn")
                 : std::string();
    if (target.empty()) {
        prompts.ShowMessage(284, MessageIcon::Warning);
        return;
    }
    const auto bytes = marlinq::PcxStoreBytes(m_path->text().toStdString(), m_method);
    const std::string name = m_storeName->text().toStdString();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    // A failed conversion, a file that cannot be opened or an invalid name all give message 107.
    if (!bytes || !out || !marlinq::ValidPcxName(name)) {
        prompts.ShowMessage(107, MessageIcon::Warning);
        return;
    }
    const std::string prn = marlinq::PcxPrnFile(*bytes, name, marlinq::LabelWrapApplies());
    // Both the write and the flush must succeed before message 283 reports success.
    if (!out.write(prn.data(), static_cast<std::streamsize>(prn.size())).flush()) {
        prompts.ShowMessage(107, MessageIcon::Warning);
        return;
    }
    prompts.ShowMessage(283, MessageIcon::Information);
}

void CPcxFileDownloaderDlg::Send(const std::string& text) {
    // The wait cursor lasts for the scope of this call. Unlike a download, the command is sent on
    // the GUI thread.
    marlinq::ui::WaitCursor wait;
    if (!marlinq::SendPcxCommand(text))
        marlinq::ReportLinkFailure();
}

void CPcxFileDownloaderDlg::OnDeleteImage() {
    const std::string name = m_deleteName->text().toStdString();
    // An empty or invalid name sends nothing and shows no message.
    if (!name.empty() && marlinq::ValidPcxName(name))
        Send(marlinq::PcxDeleteCommand(name));
}

void CPcxFileDownloaderDlg::OnDeleteAll() {
    Send(std::string(marlinq::kPcxDeleteAll));
}

void CPcxFileDownloaderDlg::OnInformation() {
    Send(std::string(marlinq::kPcxInformation));
}

void CPcxFileDownloaderDlg::OnRecall() {
    const std::string name = m_recallName->text().toStdString();
    bool xOk = false, yOk = false;
    m_x->text().toInt(&xOk);
    m_y->text().toInt(&yOk);
    // The position goes out as typed, so only numbers may: anything else could end the command.
    if (!name.empty() && marlinq::ValidPcxName(name) && xOk && yOk)
        Send(marlinq::PcxRecallCommand(m_x->text().toStdString(), m_y->text().toStdString(), name));
}

// A static object that registers, under the dialog's class name, a factory that creates the dialog
// with the given parent.
static const marlinq::ui::ToolRegistration kRegistration("CPcxFileDownloaderDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CPcxFileDownloaderDlg(parent));
});
