/*
 * Shows a picture from a file in black and white with a chosen dithering, so the user can accept
 * or cancel it. The constructor loads the image once into m_image and draws it with no dithering.
 * Each choice in the combo box sets m_method, and Show dithers the kept source again.
 */
#include "content/ui/PcxImageDlg.h"

#include "app/ui/UiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using marlinq::ui::UiText;

CPcxImageDlg::CPcxImageDlg(const QString& path, QWidget* parent) : CKVXDialog(156, parent) {
    setWindowTitle(UiText("Image Viewer"));
    setObjectName(QStringLiteral("CPcxImageDlg"));
    m_image = platform::LoadImageFile(path.toStdString());
    auto* pathField = new QLineEdit(path, this);
    pathField->setReadOnly(true);
    SetResourceId(pathField, 1133);
    m_dither = new QComboBox(this);
    SetResourceId(m_dither, 1131);
    // ChooseMethod casts the item index straight to a DitherMethod, so this order must match that
    // enum's values 0 to 4.
    for (const char* item : {"None", "Error Diffusion", "Ordered Dither", "4x4 Matrix", "8x8 Matrix"})
        m_dither->addItem(UiText(item));
    // Dithering is offered only for a loaded image with more than one bit per pixel; otherwise the
    // method stays None.
    m_dither->setEnabled(m_image && m_image->bitsPerPixel > 1);
    connect(m_dither, &QComboBox::activated, this, &CPcxImageDlg::ChooseMethod);
    m_preview = new QLabel(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_preview);
    scroll->setMinimumSize(420, 300);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(UiText("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(UiText("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(UiText("Dither : "), this));
    row->addWidget(m_dither, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pathField);
    layout->addLayout(row);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(480, 420);
    Show();
}

void CPcxImageDlg::ChooseMethod(int index) {
    m_method = static_cast<platform::DitherMethod>(std::clamp(index, 0, 4));
    m_dither->setCurrentIndex(index);
    Show();
}

void CPcxImageDlg::Show() {
    if (!m_image) {
        m_preview->setText(UiText("None"));
        return;
    }
    // Each set dot becomes colour index 1, black, written one pixel at a time.
    const platform::MonoImage mono = platform::Dither(*m_image, m_method);
    QImage image(mono.width, mono.height, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < mono.height; ++y)
        for (int x = 0; x < mono.width; ++x)
            image.setPixel(x, y, mono.Dot(x, y) ? 1 : 0);
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_preview->setPixmap(pixmap);
    // The scroll area does not resize its widget, so the label is sized to the pixmap here.
    m_preview->resize(pixmap.size());
}
