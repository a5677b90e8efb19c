/*
 * Turns a picture file into a printer graphic and manages the graphics stored on the printer. An
 * ImageConverter holds the loaded picture and its converted monochrome image. The size, aspect,
 * rotation and dither controls change the converter, and ShowConverted redraws the half-size
 * preview and a label preview. m_storage holds the printer's drive listings and backs the list,
 * Remove and Test Print; it is read first through a zero-delay timer and read again after each
 * download. Download builds the bytes on the GUI thread and sends them on m_worker, which posts
 * progress and the result back through queued calls; StopWorker joins that thread before a new
 * send and on close.
 */
#include "content/ui/ImageConvertDlg.h"

#include "app/CommonPort.h"
#include "app/PrinterModel.h"
#include "app/Prompts.h"
#include "app/TrafficWatch.h"
#include "app/ui/ToolRegistry.h"
#include "app/ui/UiPrompts.h"
#include "app/ui/UiText.h"
#include "content/GraphicData.h"
#include "content/GraphicStorage.h"
#include "content/ui/LabelPreviewPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using marlinq::ui::LoadResourceList;
using marlinq::ui::MessageIcon;
using marlinq::ui::UiText;

namespace {

// Resource ids of the controls that only work once a picture is loaded; EnableImageControls
// switches them together but keeps the picture buttons 1133 and 1150 always on.
constexpr int kImageControls[] = {1133, 1150, 1155, 1151, 1152, 1159, 1156, 1108, 1110, 1100};

// Half size by averaging, so that a dithered picture shows its tones instead of the moire that
// dropping every other dot gives.
QImage HalfSize(const platform::MonoImage& mono) {
    // An empty image gives a null QImage, which leaves the preview label empty.
    if (mono.Empty())
        return {};
    QImage full(mono.width, mono.height, QImage::Format_Grayscale8);
    for (int y = 0; y < mono.height; ++y) {
        uchar* line = full.scanLine(y);
        for (int x = 0; x < mono.width; ++x)
            line[x] = mono.Dot(x, y) ? 0 : 255;
    }
    // Smooth scaling blends neighbouring dots into grey. Each side is at least 1 pixel, so a
    // picture 1 dot wide stays 1 wide.
    return full.scaled(std::max(1, mono.width / 2), std::max(1, mono.height / 2), Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CImageConvertDlg::CImageConvertDlg(QWidget* parent) : CKVXDialog(155, parent) {
    setWindowTitle(UiText("Image Converter"));
    setObjectName(QStringLiteral("CImageConvertDlg"));
    // Every button has auto-default off and is connected to a member slot; its resource id is what
    // Control and SetBusy later look it up by.
    auto button = [this](int id, const char* text, void (CImageConvertDlg::*action)()) {
        auto* b = new QPushButton(UiText(text), this);
        SetResourceId(b, id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    // The wide path button shows the chosen path as its text and also opens the file chooser.
    m_pathButton = button(1133, "...", &CImageConvertDlg::OnChoosePicture);
    m_pathButton->setText(QString());
    m_pathButton->setMinimumWidth(360);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    SetResourceId(scroll, 1132);
    scroll->setWidget(m_preview);
    scroll->setWidgetResizable(false);
    scroll->setMinimumSize(360, 300);
    scroll->setBackgroundRole(QPalette::Dark);

    auto edit = [this](int id) {
        auto* e = new QLineEdit(this);
        SetResourceId(e, id);
        return e;
    };
    m_width = edit(1108);
    m_height = edit(1110);
    // textEdited fires only on typing, not on setText, so writing the other side's value from
    // SizeTyped does not trigger another SizeTyped.
    connect(m_width, &QLineEdit::textEdited, this, [this] { SizeTyped(m_width, true); });
    connect(m_height, &QLineEdit::textEdited, this, [this] { SizeTyped(m_height, false); });
    m_keepAspect = new QCheckBox(UiText("Keep aspect ratio"), this);
    SetResourceId(m_keepAspect, 1100);
    // Turning keep-aspect on also calls TakeRatios on the converter; turning it off only clears
    // the flag.
    connect(m_keepAspect, &QCheckBox::toggled, this, [this](bool on) {
        m_converter.keepAspect = on;
        if (on)
            m_converter.TakeRatios();
    });
    auto combo = [this](int id, const QStringList& items) {
        auto* c = new QComboBox(this);
        SetResourceId(c, id);
        c->addItems(items);
        return c;
    };
    m_rotation = combo(1159, LoadResourceList(282));
    m_dither = combo(1156, LoadResourceList(323));
    // activated fires only on a user choice. Index n becomes n * 90 degrees, with -1 held at 0,
    // and the picture is converted again.
    connect(m_rotation, &QComboBox::activated, this, [this](int index) {
        m_converter.rotation = std::max(0, index) * 90;
        m_converter.Convert();
        ShowConverted();
    });
    connect(m_dither, &QComboBox::activated, this, [this](int index) {
        // The index is clamped to 0..4 before it is cast to DitherMethod.
        m_converter.dither = static_cast<platform::DitherMethod>(std::clamp(index, 0, 4));
        m_converter.Convert();
        ShowConverted();
    });
    m_name = edit(1151);
    m_name->setMaxLength(8);
    m_extension = combo(1152, {QStringLiteral("GRF")});
    m_drive = combo(1153, {QStringLiteral("R:"), QStringLiteral("E:")});
    connect(m_drive, &QComboBox::activated, this, [this](int index) {
        // Changing drive stores the index and refills the list and the free space from m_storage.
        m_storage.selectedDrive = index;
        ShowDrive();
    });
    m_free = edit(1261);
    m_free->setReadOnly(true);
    m_list = new QTreeWidget(this);
    SetResourceId(m_list, 1157);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({marlinq::ui::LoadResourceText(308), marlinq::ui::LoadResourceText(309),
                             marlinq::ui::LoadResourceText(310)});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_progress = new QProgressBar(this);
    SetResourceId(m_progress, 1154);
    // A range of 0..1 at value 0 shows an empty bar until the first progress report sets the real
    // range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    auto* picture = new QHBoxLayout;
    picture->addWidget(m_pathButton, 1);
    picture->addWidget(button(1150, "...", &CImageConvertDlg::OnChoosePicture));
    picture->addWidget(button(1155, "Reload", &CImageConvertDlg::OnReload));
    auto* options = new QGridLayout;
    int row = 0;
    auto add = [&](const char* label, QWidget* w) {
        options->addWidget(new QLabel(UiText(label), this), row, 0);
        options->addWidget(w, row++, 1);
    };
    add("Width(Pixels)", m_width);
    add("Height(Pixels)", m_height);
    options->addWidget(m_keepAspect, row++, 0, 1, 2);
    add("Rotation", m_rotation);
    add("Dithering", m_dither);
    add("Image Name", m_name);
    add("Extension", m_extension);
    add("Storage :", m_drive);
    add("Free Space(KB)", m_free);
    options->setRowStretch(row, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(scroll, 1);
    top->addLayout(options);
    m_labelPreview = new LabelPreviewPane(this);
    top->addWidget(m_labelPreview, 1);
    connect(m_name, &QLineEdit::textEdited, this, [this] { ShowConverted(); });
    // Close goes through the reject override, so it also stops the worker and sends the end bytes.
    auto* close = button(2, "Close", &CImageConvertDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(3, "Read Printer Storages", &CImageConvertDlg::OnReadStorages));
    buttons->addWidget(button(4, "Remove", &CImageConvertDlg::OnRemove));
    buttons->addWidget(button(5, "Test Print", &CImageConvertDlg::OnTestPrint));
    buttons->addStretch();
    buttons->addWidget(button(1, "Download", &CImageConvertDlg::OnDownload));
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture);
    layout->addLayout(top, 1);
    layout->addWidget(m_list);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(1040, 620);

    // No rotation is shown until a picture loads; LoadPicture then sets index 0.
    m_rotation->setCurrentIndex(-1);
    EnableImageControls(false);
    // Download (id 1) stays disabled until a picture is loaded and the storages have been read.
    Control(1)->setEnabled(false);
    // PNG is added to both the extension combo and the storage's extension list, and only when
    // PngOffered is true.
    if (marlinq::PngOffered()) {
        m_extension->addItem(QStringLiteral("PNG"));
        m_storage.extensions.push_back("PNG");
    }
    // The first storage read runs from a zero-delay timer, so it happens once the event loop runs
    // after construction.
    QTimer::singleShot(0, this, &CImageConvertDlg::OnReadStorages);
}

CImageConvertDlg::~CImageConvertDlg() {
    StopWorker();
}

// Raises the stop flag that SendGraphic was given, waits for the thread to end, then clears the
// flag for the next send. With no running thread it only sets and clears the flag.
void CImageConvertDlg::StopWorker() {
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
    m_stop = false;
}

void CImageConvertDlg::reject() {
    StopWorker();
    // Before closing, the fixed byte sequence kEnd is sent to the printer port.
    static constexpr std::uint8_t kEnd[] = {'^', 'X', 'A', '\r', '\n', '^', 'X', 'Z', '\r', '\n'};
    marlinq::SendBytes(kEnd, sizeof kEnd);
    CKVXDialog::reject();
}

void CImageConvertDlg::EnableImageControls(bool on) {
    for (int id : kImageControls)
        if (QWidget* w = Control(id))
            w->setEnabled(on || id == 1133 || id == 1150);
}

void CImageConvertDlg::OnChoosePicture() {
    const std::string path = marlinq::CurrentPrompts().ChooseOpenFile(
        "Image files(*.pcx,*.bmp,*.jpg,*.png,*.tif)|*.pcx;*.bmp;*.jpg;*.png;*.tif|All Files(*.*)|*.*||");
    if (!path.empty())
        LoadPicture(QString::fromStdString(path));
}

void CImageConvertDlg::OnReload() {
    if (!m_path.isEmpty())
        LoadPicture(m_path);
}

void CImageConvertDlg::LoadPicture(const QString& path) {
    bool limited = false;
    // The file is loaded into a separate converter, which is moved in only on success, so the
    // current picture stays intact if loading fails.
    marlinq::ImageConverter next;
    if (!next.Load(path.toStdString(), limited))
        return; // not a picture: nothing changes
    // Load sets limited; the warning is shown, but the picture is still taken.
    if (limited)
        marlinq::ui::CurrentPrompts().ShowMessage(322, MessageIcon::Warning);
    m_converter = std::move(next);
    m_path = path;
    m_pathButton->setText(path);
    m_width->setText(QString::number(m_converter.width));
    m_height->setText(QString::number(m_converter.height));
    // setChecked fires toggled only if the box was off. setCurrentIndex on the combos does not
    // fire activated, so these resets do not convert the picture again.
    m_keepAspect->setChecked(true);
    m_rotation->setCurrentIndex(0);
    m_dither->setCurrentIndex(0);
    EnableImageControls(true);
    // Download needs both a loaded picture and a completed storage read.
    Control(1)->setEnabled(m_storage.storageRead);
    ShowConverted();
}

void CImageConvertDlg::ShowConverted() {
    const QPixmap pixmap = QPixmap::fromImage(HalfSize(m_converter.converted));
    m_preview->setPixmap(pixmap);
    m_preview->resize(pixmap.size());
    // The label the "Test Print" of this graphic prints once it is stored under the name shown.
    const platform::MonoImage& image = m_converter.converted;
    if (image.Empty()) {
        m_labelPreview->ShowCommands({}, 203);
        return;
    }
    // The preview uses the typed name in upper case, or PREVIEW when empty, with .GRF on the
    // selected drive, as the storage row a test print would use.
    const std::string name =
        m_name->text().isEmpty() ? std::string("PREVIEW") : m_name->text().toUpper().toStdString();
    const marlinq::StorageRow row{m_drive->currentText().toStdString(), name + ".GRF", 0};
    preview::MemoryStore store;
    std::string bits;
    // Copies the image row by row, stride bytes per row, so the stored graphic keeps the converted
    // image's layout.
    for (int y = 0; y < image.height; ++y) {
        bits.append(reinterpret_cast<const char*>(image.bits.data()) +
                        static_cast<std::size_t>(y) * image.stride,
                    static_cast<std::size_t>(image.stride));
    }
    store.PutGraphic(row.drive + row.file, {std::move(bits), static_cast<std::size_t>(image.stride), "GRF"});
    const int dpi = marlinq::currentPrinter ? marlinq::currentPrinter->dpi : 203;
    // The label is at least 4 x 6 inches at the printer's dpi (812 x 1218 dots at 203 dpi), and
    // grows to fit the image plus 100 dots below it.
    m_labelPreview->SetLabelSize(std::max(image.width, dpi * 4), std::max(image.height + 100, dpi * 6));
    m_labelPreview->ShowCommands(marlinq::TestPrintCommand(row), dpi, &store);
}

void CImageConvertDlg::SizeTyped(QLineEdit* field, bool isWidth) {
    // Keeps digits, and a minus only as the first kept character; typing "12a3" leaves "123". A
    // value above kMaxGraphicSide is cut to it, and the field is rewritten only when its text
    // actually changed.
    QString text;
    for (const QChar c : field->text())
        if (c.isDigit() || (c == QLatin1Char('-') && text.isEmpty()))
            text += c;
    if (text.toLongLong() > marlinq::kMaxGraphicSide)
        text = QString::number(marlinq::kMaxGraphicSide);
    if (text != field->text())
        field->setText(text);
    const int value = text.toInt();
    // Zero, negative or empty values, and any value typed before a picture is loaded, change only
    // the field text.
    if (value <= 0 || !m_converter.Loaded())
        return;
    // The converter sets the other side itself, and that value is written into the other field.
    if (isWidth) {
        m_converter.TypeWidth(value);
        m_height->setText(QString::number(m_converter.height));
    } else {
        m_converter.TypeHeight(value);
        m_width->setText(QString::number(m_converter.width));
    }
    ShowConverted();
}

void CImageConvertDlg::OnReadStorages() {
    marlinq::ui::WaitCursor wait;
    // Updates are paused while the list is refilled, so the dialog repaints once.
    setUpdatesEnabled(false);
    const bool ok = m_storage.ReadStorages();
    m_storage.selectedDrive = m_drive->currentIndex();
    ShowDrive();
    // Whether or not the read succeeded, the storage buttons, the list and the drive combo are
    // enabled; Download and dithering still depend on a loaded picture.
    for (int id : {3, 4, 5, 1157, 1153})
        Control(id)->setEnabled(true);
    Control(1)->setEnabled(!m_path.isEmpty());
    m_dither->setEnabled(!m_path.isEmpty());
    setUpdatesEnabled(true);
    if (!ok)
        marlinq::ui::CurrentPrompts().ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
}

void CImageConvertDlg::ShowDrive() {
    m_list->clear();
    // Each row's drive, file and size are stored as item texts, which SelectedRows later parses
    // back.
    const marlinq::DriveListing listing = m_storage.Shown();
    for (const marlinq::StorageRow& row : listing.rows) {
        auto* item =
            new QTreeWidgetItem(m_list, {Text(row.drive), Text(row.file), QString::number(row.sizeKb)});
        item->setTextAlignment(0, Qt::AlignCenter);
    }
    m_free->setText(Text(listing.freeText));
}

std::vector<marlinq::StorageRow> CImageConvertDlg::SelectedRows() const {
    std::vector<marlinq::StorageRow> rows;
    // Selected rows are rebuilt from the item texts in list order, with the size read back through
    // toInt.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->isSelected())
            rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toInt()});
    }
    return rows;
}

void CImageConvertDlg::OnDownload() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    // An abnormal listing blocks the download and shows the listing error instead.
    if (m_storage.abnormal) {
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    }
    // The size is checked against the free-space text now shown, not against a fresh read.
    const marlinq::SizeCheck size = marlinq::CheckDownloadSize(
        marlinq::BitmapBytes(m_converter.converted.width, m_converter.converted.height),
        m_free->text().toStdString());
    if (!size.fits) {
        prompts.ShowText(Text(marlinq::SizeWarningText(size)), MessageIcon::Warning);
        return;
    }
    // An empty result from GraphicNameBytes means the typed name cannot be used, and an error
    // message is shown.
    const std::optional<std::string> typed = marlinq::GraphicNameBytes(m_name->text().toStdString());
    if (!typed) {
        prompts.ShowMessage(321, MessageIcon::Error);
        return;
    }
    const std::string& name = *typed;
    const std::string extension = m_extension->currentText().toStdString();
    // If a file with the same name and extension exists, the user is asked first, and No cancels
    // the download.
    if (m_storage.Exists(name + "." + extension) &&
        !prompts.AskYesNo(marlinq::ui::LoadResourceText(327) + QStringLiteral("\n") +
                              marlinq::ui::LoadResourceText(328) + m_name->text() + QStringLiteral("\n") +
                              marlinq::ui::LoadResourceText(329),
                          windowTitle()))
        return;
    // The bytes are built on the GUI thread and captured by value, so the worker sends its own
    // copy.
    const std::string bytes = m_converter.DownloadData(extension == "PNG" ? marlinq::GraphicFormat::Png
                                                                          : marlinq::GraphicFormat::Grf,
                                                       m_drive->currentText().toStdString(), name);
    // After 100 ms the controls are disabled and any previous worker is joined before the new
    // thread starts.
    QTimer::singleShot(100, this, [this, bytes] {
        SetBusy(true);
        StopWorker();
        m_worker = std::thread([this, bytes] {
            const marlinq::SendResult result = marlinq::SendGraphic(
                bytes,
                [this](int position, int steps) {
                    // The progress callback runs on the worker thread; it posts range and value to
                    // the GUI thread through a queued call rather than touching the bar directly.
                    QMetaObject::invokeMethod(
                        this,
                        [this, position, steps] {
                            m_progress->setRange(0, steps);
                            m_progress->setValue(position);
                        },
                        Qt::QueuedConnection);
                },
                &m_stop);
            // The result reaches Finished on the GUI thread 650 ms after the queued call runs.
            QMetaObject::invokeMethod(
                this, [this, result] { QTimer::singleShot(650, this, [this, result] { Finished(result); }); },
                Qt::QueuedConnection);
        });
    });
}

void CImageConvertDlg::Finished(marlinq::SendResult result) {
    // Joins the finished worker before anything else is done.
    StopWorker();
    // Any result other than Done re-enables the controls and reports a link failure.
    if (result != marlinq::SendResult::Done) {
        SetBusy(false);
        marlinq::ReportLinkFailure();
        return;
    }
    marlinq::ui::CurrentPrompts().ShowMessage(237, MessageIcon::Information);
    OnReadStorages();
    if (marlinq::currentPrinter && marlinq::currentPrinter->family == 201)
        OnReadStorages(); // a mobile printer lists a new file only when asked twice
    SetBusy(false);
}

void CImageConvertDlg::SetBusy(bool busy) {
    m_sending = busy;
    // While busy, every control with a positive resource id is disabled except Close (2), the
    // preview scroll area (1132) and the progress bar (1154). Controls without an id are left as
    // they are.
    for (QWidget* w : findChildren<QWidget*>()) {
        const int id = ResourceId(w);
        if (id > 0 && id != 2 && id != 1132 && id != 1154)
            w->setEnabled(!busy);
    }
    // When busy ends, the image controls and Download are restored by the same rules used after
    // loading, not simply all enabled.
    if (!busy) {
        EnableImageControls(!m_path.isEmpty());
        Control(1)->setEnabled(!m_path.isEmpty() && m_storage.storageRead);
    }
}

void CImageConvertDlg::OnRemove() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (m_storage.abnormal) {
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    }
    // Remove acts on the selected list rows; with none selected, an error message is shown.
    const std::vector<marlinq::StorageRow> rows = SelectedRows();
    if (rows.empty()) {
        prompts.ShowMessage(290, MessageIcon::Error);
        return;
    }
    marlinq::ui::WaitCursor wait;
    // The watch spans the removal, and a link failure is reported in preference to an abnormal
    // listing.
    marlinq::TrafficWatch watch;
    m_storage.Remove(rows);
    ShowDrive();
    if (!watch.Ok())
        marlinq::ReportLinkFailure();
    else if (m_storage.abnormal)
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
}

void CImageConvertDlg::OnTestPrint() {
    auto& prompts = marlinq::ui::CurrentPrompts();
    if (m_storage.abnormal) {
        prompts.ShowText(Text(marlinq::ListingErrorText()), MessageIcon::Error);
        return;
    }
    // Test Print also works on the selected rows and shows its own error message when none are
    // selected.
    const std::vector<marlinq::StorageRow> rows = SelectedRows();
    if (rows.empty()) {
        prompts.ShowMessage(288, MessageIcon::Error);
        return;
    }
    marlinq::ui::WaitCursor wait;
    // A false return from TestPrint reports a link failure.
    if (!m_storage.TestPrint(rows))
        marlinq::ReportLinkFailure();
}

// Static registration lets the tool registry create this dialog by its class name.
static const marlinq::ui::ToolRegistration kRegistration("CImageConvertDlg", [](QWidget* parent) {
    return std::unique_ptr<QDialog>(new CImageConvertDlg(parent));
});
