/*
 * Lets the user pick an MP3 file, or a clip written by the speech-clip window, and sends it or the
 * built-in clip of the chosen category to the printer as one packet on a worker. TakeFile checks a
 * file and fills the path, name and size fields; Download stays enabled only while a path is
 * shown. OnDownload and OnInitialization both build a packet numbered by category index plus one
 * and hand it to Start. Start marks the page busy and starts the worker 100 ms later. A 50 ms
 * timer then runs Poll, which mirrors the worker's progress into the bar and, once it finishes,
 * clears busy and reports the outcome.
 */
#include "settings/ui/QxMp3Tab.h"

#include "app/CommonPort.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "settings/SettingTexts.h"
#include "settings/SpeechEngine.h"
#include "settings/ui/UserSettingDialog.h"

#include <QComboBox>
#include <QDialog>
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

using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

// Download starts disabled and only TakeFile or SetBusy turn it on, so no packet can be built from
// an empty path.
UserSetting_QX_MP3Tab::UserSetting_QX_MP3Tab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UserSetting_QX_MP3Tab"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setReadOnly(true);
    m_choose = new QPushButton(QStringLiteral("..."), this);
    m_choose->setObjectName(QStringLiteral("chooseButton"));
    m_fileName = new QLabel(this);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileSize = new QLabel(this);
    m_fileSize->setObjectName(QStringLiteral("fileSize"));
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("category"));
    // Each category's combo index i is sent as category number i + 1, so the first name listed
    // here is category 1.
    for (const std::string& name : marlinq::SoundCategoryNames())
        m_category->addItem(QString::fromStdString(name));
    m_category->setCurrentIndex(0);
    m_download = new QPushButton(UiText("Download"), this);
    m_download->setObjectName(QStringLiteral("downloadButton"));
    m_download->setEnabled(false);
    m_initialize = new QPushButton(UiText("Initialization"), this);
    m_initialize->setObjectName(QStringLiteral("initializeButton"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    // A range of 0..1 at value 0 shows an empty bar; a 0..0 range would make Qt draw a busy
    // indicator instead. Poll replaces the range with the worker's own.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(UiText("File Path :"), this), 0, 0);
    grid->addWidget(m_path, 0, 1);
    grid->addWidget(m_choose, 0, 2);
    grid->addWidget(new QLabel(UiText("File Name :"), this), 1, 0);
    grid->addWidget(m_fileName, 1, 1, 1, 2);
    grid->addWidget(new QLabel(UiText("File Size :"), this), 2, 0);
    grid->addWidget(m_fileSize, 2, 1, 1, 2);
    grid->addWidget(new QLabel(UiText("Category :"), this), 3, 0);
    grid->addWidget(m_category, 3, 1, 1, 2);
    grid->addWidget(m_progress, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(8);

    // The speech-clip window makes a clip from text; it is offered where a speech engine exists.
    m_speechGroup = new QGroupBox(UiText("TTS"), this);
    m_speechGroup->setObjectName(QStringLiteral("speechGroup"));
    m_speech = new QPushButton(UiText("TTS(Text to Speech)"), m_speechGroup);
    m_speech->setObjectName(QStringLiteral("speechButton"));
    auto* speechRow = new QHBoxLayout(m_speechGroup);
    speechRow->addWidget(m_speech);
    speechRow->addStretch(1);
    // Visibility and enabling are decided separately: the group is hidden without a speech engine,
    // and the button is greyed out when the tool registry has no speech-clip window, even if the
    // engine exists.
    m_speechGroup->setVisible(marlinq::SpeechEngineAvailable());
    m_speech->setEnabled(marlinq::ui::ToolRegistry::Instance().Has(QString::fromLatin1(kSpeechTool)));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_initialize);
    buttons->addWidget(m_download);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addWidget(m_speechGroup);
    page->addStretch(1);
    page->addLayout(buttons);

    // The timer is only started by Start and stopped by Poll once the worker has finished, so it
    // never runs while the page is idle.
    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &UserSetting_QX_MP3Tab::Poll);
    connect(m_choose, &QPushButton::clicked, this, &UserSetting_QX_MP3Tab::OnChooseFile);
    connect(m_download, &QPushButton::clicked, this, &UserSetting_QX_MP3Tab::OnDownload);
    connect(m_initialize, &QPushButton::clicked, this, &UserSetting_QX_MP3Tab::OnInitialization);
    connect(m_speech, &QPushButton::clicked, this, &UserSetting_QX_MP3Tab::OnSpeech);
}

UserSetting_QX_MP3Tab::~UserSetting_QX_MP3Tab() {
    // The worker sees the stop flag at its next step and is joined; it is never killed.
    m_worker.Stop();
}

void UserSetting_QX_MP3Tab::OnChooseFile() {
    // An empty path means the file dialog was cancelled; the fields and the Download button keep
    // their current state.
    const std::string path = marlinq::CurrentPrompts().ChooseOpenFile("MP3 file(*.MP3,*.mp3)|*.MP3;*.mp3");
    if (!path.empty())
        TakeFile(QString::fromStdString(path));
}

// On any failed check every file field is cleared and Download is disabled, so a file that has
// been rejected never stays on show. A file that is too large gets one message; every other
// failure gets a second, shared one.
void UserSetting_QX_MP3Tab::TakeFile(const QString& path) {
    const marlinq::ClipFile file = marlinq::CheckClipFile(path.toStdString());
    if (file.check != marlinq::ClipFile::Check::Ok) {
        marlinq::ui::CurrentPrompts().ShowMessage(
            file.check == marlinq::ClipFile::Check::TooLarge ? 315 : 107, MessageIcon::Warning);
        m_path->clear();
        m_fileName->clear();
        m_fileSize->clear();
        m_download->setEnabled(false);
        return;
    }
    m_path->setText(path);
    m_fileName->setText(QFileInfo(path).fileName());
    m_fileSize->setText(QString::fromStdString(marlinq::ClipSizeText(file.size)));
    // If the combo has no current item, the first category is chosen, so the packet number is not
    // built from index -1.
    if (m_category->currentIndex() < 0)
        m_category->setCurrentIndex(0);
    m_download->setEnabled(true);
}

void UserSetting_QX_MP3Tab::OnDownload() {
    std::vector<std::uint8_t> clip;
    // The file is read again at download time, so a file that was moved or emptied after being
    // chosen gets the same warning as an empty path.
    if (m_path->text().isEmpty() || !marlinq::ReadClipFile(m_path->text().toStdString(), clip)) {
        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Warning);
        return;
    }
    // Example: the second category (index 1) is sent as category 2 together with the file's bytes.
    Start(marlinq::SoundClipPacket(m_category->currentIndex() + 1, clip));
}

void UserSetting_QX_MP3Tab::OnInitialization() {
    // The packet carries the built-in clip for the same category number, so this works without a
    // chosen file and is not tied to the Download button's state.
    const auto clip = marlinq::BuiltInClip(m_category->currentIndex() + 1);
    Start(marlinq::SoundClipPacket(m_category->currentIndex() + 1, clip));
}

void UserSetting_QX_MP3Tab::Start(std::vector<std::uint8_t> packet) {
    SetBusy(true);
    // The transfer begins from a timer, once the disabled controls have been drawn.
    QTimer::singleShot(100, this, [this, packet = std::move(packet)]() mutable {
        // The interface kind is read when the timer fires, not when the button was clicked, and it
        // goes to the worker as an Ethernet flag.
        const bool ethernet = marlinq::CCommonPort::Instance().interfaceKind == marlinq::kInterfaceEthernet;
        m_worker.Start(std::move(packet), ethernet);
        m_poll->start();
    });
}

void UserSetting_QX_MP3Tab::Poll() {
    // Range and position are two separate atomic loads, so in one tick the bar can pair a new
    // range with an older position.
    const marlinq::SoundTransfer& t = m_worker.Transfer();
    m_progress->setRange(0, t.range.load());
    m_progress->setValue(t.position.load());
    // While the worker runs, each tick only updates the bar.
    if (!m_worker.Finished())
        return;
    m_poll->stop();
    // Take is called only after Finished. Any result other than the three tested below ends the
    // transfer without a message.
    const marlinq::SoundTransfer::Result result = m_worker.Take();
    SetBusy(false);
    if (result == marlinq::SoundTransfer::Result::Done)
        marlinq::ui::CurrentPrompts().ShowMessage(237, MessageIcon::Information);
    else if (result == marlinq::SoundTransfer::Result::NotConfirmed)
        marlinq::ui::CurrentPrompts().ShowMessage(279, MessageIcon::Information);
    else if (result == marlinq::SoundTransfer::Result::LinkFailed)
        marlinq::ReportLinkFailure();
}

// Busy state owns the wait cursor: it exists from Start until Poll sees the worker finish, and is
// released by the reset.
void UserSetting_QX_MP3Tab::SetBusy(bool busy) {
    m_busy = busy;
    if (busy)
        m_wait = std::make_unique<marlinq::ui::WaitCursor>();
    else
        m_wait.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{m_choose, m_category, m_initialize})
        w->setEnabled(!busy);
    // After a transfer, Download comes back only if a path is still shown. An Initialization run
    // with no file leaves it disabled.
    m_download->setEnabled(!busy && !m_path->text().isEmpty());
    m_speech->setEnabled(!busy &&
                         marlinq::ui::ToolRegistry::Instance().Has(QString::fromLatin1(kSpeechTool)));
}

void UserSetting_QX_MP3Tab::OnSpeech() {
    // The registry gives a null pointer when no window is registered under kSpeechTool. Both that
    // case and a cancelled window return with nothing changed.
    std::unique_ptr<QDialog> wizard =
        marlinq::ui::ToolRegistry::Instance().Create(QString::fromLatin1(kSpeechTool), this);
    if (!wizard || wizard->exec() != QDialog::Accepted)
        return;
    // The speech-clip window leaves the file it wrote last in this property.
    const QString path = wizard->property("lastFilePath").toString();
    if (path.isEmpty()) {
        marlinq::ui::CurrentPrompts().ShowText(UiText("Fail to get last file path."),
                                               MessageIcon::Information);
        return;
    }
    // The written clip goes through the same size check as a file chosen by hand.
    TakeFile(path);
}

// The static registration ties this page to SettingPage::QxMp3; the factory gives the new tab to
// the parent passed in.
static const marlinq::ui::SettingPageRegistration kRegistration(marlinq::SettingPage::QxMp3,
                                                                [](QWidget* parent) {
                                                                    return new UserSetting_QX_MP3Tab(parent);
                                                                });
