/*
 * Drives the vector-font converter window. The user picks an installed TrueType face, names it and
 * chooses an extension and a printer storage drive. The listing of that storage is shown for
 * removal and test print. The storage listing, selections and checks live in m_logic, and
 * ShowSelection and ShowDrive copy them back into the combos, list and free-space field. A
 * download reads the file and sends it on a worker thread, posts progress and the result to the
 * GUI thread, then rereads the storages. Closing joins the worker and sends a fixed byte sequence
 * to the printer.
 */
#include "content/ui/TtfConvertDlg.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/ImageConverter.h"

#include <QComboBox>
#include <QFontDialog>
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

// Enabled once a font is chosen.
constexpr int kFontControls[] = {1151, 1152, 1};

QString Text(const std::string& text) {
    // QString::fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << Text(item);
    return list;
}

} // namespace

CTtfConvertDlg::CTtfConvertDlg(QWidget* parent) : CKVXDialog(158, parent) {
    setWindowTitle(UiText("TTF to Vector Font Converter"));
    setObjectName(QStringLiteral("CTtfConvertDlg"));
    auto button = [this](int id, const char* text, void (CTtfConvertDlg::*action)()) {
        auto* b = new QPushButton(UiText(text), this);
        SetResourceId(b, id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    m_fontButton = button(1149, "...", &CTtfConvertDlg::OnChooseFont);
    // The font button starts with empty text, and EnableFontControls treats empty text as "no font
    // chosen".
    m_fontButton->setText(QString());
    m_fontButton->setMinimumWidth(380);
    m_fontButton->setMinimumHeight(40);
    m_name = new QLineEdit(this);
    SetResourceId(m_name, 1151);
    // Names longer than 8 characters cannot be typed.
    m_name->setMaxLength(8);
    auto combo = [this](int id) {
        auto* c = new QComboBox(this);
        SetResourceId(c, id);
        return c;
    };
    m_extension = combo(1152);
    m_drive = combo(1153);
    // activated fires only on user picks, not on the setCurrentIndex calls in ShowSelection, so
    // these handlers do not trigger themselves.
    connect(m_extension, &QComboBox::activated, this, [this](int index) {
        m_logic.SelectExtension(index);
        ShowSelection();
        ShowDrive();
    });
    connect(m_drive, &QComboBox::activated, this, [this](int index) {
        m_logic.SelectDrive(index);
        ShowSelection();
        ShowDrive();
    });
    m_free = new QLineEdit(this);
    SetResourceId(m_free, 1261);
    m_free->setReadOnly(true);
    m_list = new QTreeWidget(this);
    SetResourceId(m_list, 1157);
    m_list->setRootIsDecorated(false);
    // Multiple rows can be selected for removal and test print together.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({marlinq::ui::LoadResourceText(308), marlinq::ui::LoadResourceText(309),
                             marlinq::ui::LoadResourceText(310)});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CTtfConvertDlg::RowChosen);
    m_progress = new QProgressBar(this);
    SetResourceId(m_progress, 1154);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontButton, 1);
    fontRow->addWidget(button(1150, "...", &CTtfConvertDlg::OnChooseFont));
    auto* options = new QGridLayout;
    int row = 0;
    // row is captured by reference, so each call fills the next grid row.
    auto add = [&](const char* label, QWidget* w) {
        options->addWidget(new QLabel(UiText(label), this), row, 0);
        options->addWidget(w, row++, 1);
    };
    add("Font Name", m_name);
    add("Extension", m_extension);
    add("Storage :", m_drive);
    add("Free Space(KB)", m_free);
    auto* listBox = new QGroupBox(UiText("Storage Font List"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(3, "Read Printer Storages", &CTtfConvertDlg::OnReadStorages));
    buttons->addWidget(button(4, "Remove", &CTtfConvertDlg::OnRemove));
    buttons->addWidget(button(5, "Test Print", &CTtfConvertDlg::OnTestPrint));
    buttons->addStretch();
    buttons->addWidget(button(1, "Download", &CTtfConvertDlg::OnDownload));
    // Close goes through the overridden reject, so the closing byte sequence is also sent from
    // this button.
    buttons->addWidget(button(2, "Close", &CTtfConvertDlg::reject));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fontRow);
    layout->addLayout(options);
    layout->addWidget(listBox, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(620, 520);

    // Offer fills the extension and drive lists before the combos copy them. The storage read is
    // deferred to the first event loop pass, so the window appears before the printer is queried.
    m_logic.Offer();
    m_extension->addItems(Items(m_logic.storage.extensions));
    m_drive->addItems(Items(m_logic.storage.drives));
    ShowSelection();
    EnableFontControls();
    QTimer::singleShot(0, this, &CTtfConvertDlg::OnReadStorages);
}

CTtfConvertDlg::~CTtfConvertDlg() {
    StopWorker();
}

void CTtfConvertDlg::StopWorker() {
    // m_stop is the cancel flag handed to SendGraphic. It is reset after the join, so the next
    // send starts uncancelled.
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    m_stop = false;
}

void CTtfConvertDlg::reject() {
    StopWorker();
    // The sequence is sent on every close, whether or not anything was downloaded. Because SetBusy
    // keeps Close enabled, closing mid-send sets the stop flag and waits for the worker first.
    static constexpr std::uint8_t kEnd[] = {'^', 'X', 'A', '\r', '\n', '^', 'X', 'Z', '\r', '\n'};
    marlinq::SendBytes(kEnd, sizeof kEnd);
    CKVXDialog::reject();
}

void CTtfConvertDlg::EnableFontControls() {
    const bool chosen = !m_fontButton->text().isEmpty();
    for (int id : kFontControls)
        Control(id)->setEnabled(chosen && (id != 1 || m_logic.storage.storageRead));
}

void CTtfConvertDlg::ShowSelection() {
    m_extension->setCurrentIndex(m_logic.extension);
    m_drive->setCurrentIndex(m_logic.storage.selectedDrive);
}

void CTtfConvertDlg::OnChooseFont() {
    for (;;) {
        bool ok = false;
        const QFont font =
            QFontDialog::getFont(&ok, QFont(m_lastFace), this, UiText("Font"), QFontDialog::ScalableFonts);
        // The font dialog reopens until a face is accepted or the user cancels.
        if (!ok || ChooseFace(font.family(), font.bold(), font.italic()))
            return;
    }
}

bool CTtfConvertDlg::ChooseFace(const QString& family, bool bold, bool italic) {
    // An empty family skips the lookup and is refused like a face that is not installed.
    const std::optional<marlinq::ChosenFont> face =
        family.isEmpty() ? std::nullopt : marlinq::InstalledFace(family.toStdString(), bold, italic);
    if (!face) {
        marlinq::ui::CurrentPrompts().ShowMessage(285, MessageIcon::Error);
        return false;
    }
    m_logic.font = *face;
    m_lastFace = family;
    QFont shown(Text(face->face));
    shown.setBold(bold);
    shown.setItalic(italic);
    m_fontButton->setFont(shown);
    m_fontButton->setText(Text(marlinq::FontButtonText(face->face, face->size)));
    EnableFontControls();
    // No current printer counts as family 101. Family 201 never gets the size warning, but the
    // face is taken in either case.
    const int printerFamily = marlinq::currentPrinter ? marlinq::currentPrinter->family : 101;
    const marlinq::SizeCheck size =
        marlinq::CheckFontSize(printerFamily, face->size, m_free->text().toStdString());
    if (printerFamily != 201 && !size.fits)
        marlinq::ui::CurrentPrompts().ShowText(Text(marlinq::SizeWarningText(size)), MessageIcon::Warning);
    return true;
}

void CTtfConvertDlg::OnReadStorages() {
    marlinq::ui::WaitCursor wait;
    // Repaints are suspended while the combos and list are refilled.
    setUpdatesEnabled(false);
    m_logic.SelectDrive(m_drive->currentIndex());
    const bool ok = m_logic.storage.ReadStorages();
    ShowSelection();
    ShowDrive();
    // After any read, successful or not, the storage buttons, list and drive combo are enabled;
    // Download still follows EnableFontControls.
    for (int id : {3, 4, 5, 1157, 1153})
        Control(id)->setEnabled(true);
    EnableFontControls();
    setUpdatesEnabled(true);
    if (!ok)
        marlinq::ui::CurrentPrompts().ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
}

void CTtfConvertDlg::ShowDrive() {
    // Signals are blocked so that clearing and refilling the list does not fire RowChosen.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    const marlinq::DriveListing listing = m_logic.storage.Shown();
    for (const marlinq::StorageRow& row : listing.rows) {
        auto* item =
            new QTreeWidgetItem(m_list, {Text(row.drive), Text(row.file), QString::number(row.sizeKb)});
        item->setTextAlignment(0, Qt::AlignCenter);
    }
    m_free->setText(Text(listing.freeText));
}

void CTtfConvertDlg::RowChosen() {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // The last selected item fills the name. "ABC.TTF" gives "ABC" and, if "TTF" is a known
    // extension, selects it. "a.b.c" gives "a.b", and a file without a dot is used whole.
    const QString file = selected.back()->text(1);
    const qsizetype stop = file.lastIndexOf(QLatin1Char('.'));
    m_name->setText(stop < 0 ? file : file.left(stop));
    if (stop >= 0) {
        const int index = m_logic.ExtensionIndex(file.mid(stop + 1).toStdString());
        if (index >= 0) {
            m_logic.extension = index;
            m_extension->setCurrentIndex(index);
        }
    }
}

std::vector<marlinq::StorageRow> CTtfConvertDlg::SelectedRows() const {
    std::vector<marlinq::StorageRow> rows;
    // Rows are rebuilt from the list text in list order, not selection order. toInt turns a
    // non-numeric size into 0.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->isSelected())
            rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toInt()});
    }
    return rows;
}

void CTtfConvertDlg::OnDownload() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    const std::string name = m_name->text().toStdString();
    marlinq::SizeCheck size;
    // Each refusal shows its own message and stops the download. Only an existing file may
    // continue, and only after the user confirms the overwrite.
    switch (m_logic.CheckDownload(name, size)) {
    case marlinq::TtfDownload::Refusal::Abnormal:
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    case marlinq::TtfDownload::Refusal::NoFont:
        prompts.ShowMessage(285, MessageIcon::Error);
        return;
    case marlinq::TtfDownload::Refusal::TooLarge:
        prompts.ShowText(Text(marlinq::SizeWarningText(size)), MessageIcon::Warning);
        return;
    case marlinq::TtfDownload::Refusal::BadName:
        prompts.ShowMessage(321, MessageIcon::Error);
        return;
    case marlinq::TtfDownload::Refusal::Exists:
        if (!prompts.AskYesNo(marlinq::ui::LoadResourceText(327) + QStringLiteral("\n") +
                                  marlinq::ui::LoadResourceText(328) + Text(name) + QStringLiteral("\n") +
                                  marlinq::ui::LoadResourceText(329),
                              windowTitle()))
            return;
        break;
    case marlinq::TtfDownload::Refusal::None:
        break;
    }
    // The send starts 100 ms later from a single-shot timer, with the name captured by value.
    QTimer::singleShot(100, this, [this, name] {
        SetBusy(true);
        StopWorker();
        // StopWorker above joins any earlier thread before this assignment, since replacing a
        // joinable std::thread terminates.
        m_worker = std::thread([this, name] {
            // The file is read only now, as it is when the printer gets it.
            const std::string bytes = m_logic.DownloadData(name);
            // An empty read counts as failure. The cleanup is posted to the GUI thread, where
            // StopWorker joins this thread once it returns.
            if (bytes.empty()) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        StopWorker();
                        SetBusy(false);
                        marlinq::ui::CurrentPrompts().ShowMessage(107, MessageIcon::Error);
                    },
                    Qt::QueuedConnection);
                return;
            }
            const marlinq::SendResult result = marlinq::SendGraphic(
                bytes,
                [this](int position, int steps) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, position, steps] {
                            m_progress->setRange(0, steps);
                            m_progress->setValue(position);
                        },
                        Qt::QueuedConnection);
                },
                &m_stop);
            // The result is posted back and Finished runs 650 ms later on the GUI thread.
            QMetaObject::invokeMethod(
                this, [this, result] { QTimer::singleShot(650, this, [this, result] { Finished(result); }); },
                Qt::QueuedConnection);
        });
    });
}

void CTtfConvertDlg::Finished(marlinq::SendResult result) {
    // Joins the finished worker before the widgets are re-enabled or the storages reread.
    StopWorker();
    if (result != marlinq::SendResult::Done) {
        SetBusy(false);
        marlinq::ReportLinkFailure();
        return;
    }
    marlinq::ui::CurrentPrompts().ShowMessage(237, MessageIcon::Information);
    OnReadStorages();
    if (marlinq::currentPrinter && marlinq::currentPrinter->family == 201)
        OnReadStorages(); // a mobile printer lists a new file only when asked twice
    // Busy is cleared only after the reread, so the controls stay disabled through it.
    SetBusy(false);
}

void CTtfConvertDlg::SetBusy(bool busy) {
    m_sending = busy;
    // Every widget with a positive resource id is toggled except Close (2) and the progress bar
    // (1154). Widgets without an id are left alone.
    for (QWidget* w : findChildren<QWidget*>()) {
        const int id = ResourceId(w);
        if (id > 0 && id != 2 && id != 1154)
            w->setEnabled(!busy);
    }
    if (!busy)
        EnableFontControls();
}

void CTtfConvertDlg::OnRemove() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    // While the listing is abnormal, removal is refused before any selection is read.
    if (m_logic.storage.abnormal) {
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    }
    const std::vector<marlinq::StorageRow> rows = SelectedRows();
    if (rows.empty()) {
        prompts.ShowMessage(286, MessageIcon::Error);
        return;
    }
    marlinq::ui::WaitCursor wait;
    // The watch spans Remove and ShowDrive. A failed watch is reported in preference to an
    // abnormal listing.
    marlinq::TrafficWatch watch;
    m_logic.Remove(rows);
    ShowDrive();
    if (!watch.Ok())
        marlinq::ReportLinkFailure();
    else if (m_logic.storage.abnormal)
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
}

void CTtfConvertDlg::OnTestPrint() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (m_logic.storage.abnormal) {
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    }
    const std::vector<marlinq::StorageRow> rows = SelectedRows();
    if (rows.empty()) {
        prompts.ShowMessage(287, MessageIcon::Error);
        return;
    }
    marlinq::ui::WaitCursor wait;
    // A false result from TestPrint is reported as a link failure.
    if (!m_logic.TestPrint(rows))
        marlinq::ReportLinkFailure();
}

// Registers the dialog with the tool registry under its class name; the factory gives the caller
// ownership of a new instance.
static const marlinq::ui::ToolRegistration kRegistration("CTtfConvertDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CTtfConvertDlg(parent));
});
