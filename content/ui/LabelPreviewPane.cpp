/*
 * Turns printer commands, or a picture that is already one bit per dot, into a list of label
 * images held in m_result and shows one of them scaled inside a scroll area. ShowCommands renders
 * through the LabelRenderer at the size fixed by SetLabelSize, while ShowPicture wraps a single
 * picture as one label. Both end in Refresh, which also runs on every zoom or label-number change
 * and, at fit zoom, on every resize. Refresh sizes the label chooser to the label count, scales
 * the chosen label by Scale, and writes its dots, dpi, copies and warning count underneath.
 */
#include "content/ui/LabelPreviewPane.h"

#include "app/ui/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using marlinq::ui::UiText;

namespace {

// Rows are copied byte for byte, so the one-bit image must already use Format_Mono's layout: the
// first dot of a byte sits in its most significant bit, and a set bit is colour index 1, black.
QImage ToQImage(const platform::MonoImage& image) {
    QImage out(image.width, image.height, QImage::Format_Mono);
    out.setColor(0, qRgb(255, 255, 255));
    out.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.bits.data() + static_cast<std::size_t>(y) * image.stride, image.stride,
                    out.scanLine(y));
    }
    return out;
}

} // namespace

// The spin box starts with the range 1 to 1, and Refresh widens it once a result holds more
// labels. The zoom entries are added in the order that Scale's index checks expect.
LabelPreviewPane::LabelPreviewPane(QWidget* parent)
    : QWidget(parent), m_renderer(std::make_unique<preview::LabelRenderer>()), m_zoom(new QComboBox(this)),
      m_label(new QSpinBox(this)), m_labelCaption(new QLabel(UiText("Label"), this)),
      m_scroll(new QScrollArea(this)), m_picture(new QLabel(this)), m_status(new QLabel(this)) {
    setObjectName(QStringLiteral("LabelPreviewPane"));
    m_zoom->setObjectName(QStringLiteral("previewZoom"));
    m_label->setObjectName(QStringLiteral("previewLabel"));
    m_picture->setObjectName(QStringLiteral("previewPicture"));
    m_status->setObjectName(QStringLiteral("previewStatus"));
    m_zoom->addItems({UiText("Fit"), UiText("50%"), UiText("100%"), UiText("200%"), UiText("400%"),
                      UiText("Actual size")});
    m_zoom->setToolTip(UiText("100% shows one printer dot as one screen pixel"));
    m_label->setMinimum(1);
    m_label->setMaximum(1);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_picture);
    // Not resizable, so the picture keeps the size Refresh gives it, and scroll bars appear when a
    // zoom makes it larger than the view.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setMinimumSize(160, 120);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(UiText("Zoom"), this));
    top->addWidget(m_zoom);
    top->addStretch();
    top->addWidget(m_labelCaption);
    top->addWidget(m_label);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int) { Refresh(); });
    connect(m_label, &QSpinBox::valueChanged, this, [this](int) { Refresh(); });
    Refresh();
}

LabelPreviewPane::~LabelPreviewPane() = default;

void LabelPreviewPane::ShowCommands(const std::string& bytes, int dpi, const preview::PreviewStore* store) {
    preview::RenderOptions options;
    // A dpi of zero or less falls back to 203. The same value is kept in m_dpi for the actual-size
    // scale and the status line.
    options.dpi = dpi > 0 ? dpi : 203;
    options.store = store;
    options.widthDots = m_widthDots;
    options.lengthDots = m_lengthDots;
    options.maxLabels = 50;
    m_dpi = options.dpi;
    // maxLabels caps the labels asked of the renderer at 50. The store pointer is read only during
    // this call.
    m_result = m_renderer->Render(bytes, options);
    Refresh();
}

// Clamped to 0 .. kMaxLabelSide and used only by the next ShowCommands; nothing is redrawn here.
void LabelPreviewPane::SetLabelSize(int widthDots, int lengthDots) {
    m_widthDots = std::clamp(widthDots, 0, preview::kMaxLabelSide);
    m_lengthDots = std::clamp(lengthDots, 0, preview::kMaxLabelSide);
}

void LabelPreviewPane::ShowPicture(const platform::MonoImage& image, int dpi) {
    m_dpi = dpi > 0 ? dpi : 203;
    // Earlier labels and warnings are dropped. An empty picture leaves no label, so Refresh shows
    // "Nothing to print".
    m_result = {};
    if (!image.Empty()) {
        m_result.labels.push_back({image, 1, "picture"});
    }
    Refresh();
}

int LabelPreviewPane::CurrentLabel() const {
    return m_label->value() - 1;
}

void LabelPreviewPane::SetCurrentLabel(int index) {
    m_label->setValue(index + 1);
}

void LabelPreviewPane::SetZoomIndex(int index) {
    m_zoom->setCurrentIndex(index);
}

double LabelPreviewPane::Scale() const {
    const int index = m_zoom->currentIndex();
    const int label = CurrentLabel();
    // Example: a 96 dpi screen with a 203 dpi printer gives 96 / 203, about 0.47. A missing
    // screen, or a reported value of 10 or less, counts as 96.
    if (index == 5) {
        // Actual size: the screen's dots per inch over the printer's.
        const QScreen* s = screen();
        const double screenDpi = s != nullptr ? s->physicalDotsPerInchX() : 96.0;
        return (screenDpi > 10 ? screenDpi : 96.0) / m_dpi;
    }
    // Example: 100% is index 2, which reads kFactors[1] = 1.0, one dot per screen pixel.
    if (index >= 1 && index <= 4) {
        static const double kFactors[] = {0.5, 1.0, 2.0, 4.0};
        return kFactors[index - 1];
    }
    // Fit (index 0) needs a label to measure; without one the scale is 1.0.
    if (label < 0 || label >= static_cast<int>(m_result.labels.size())) {
        return 1.0;
    }
    const auto& image = m_result.labels[static_cast<std::size_t>(label)].image;
    // Fit keeps 2 pixels of border on each side. Example: a 404 x 304 viewport leaves 400 x 300,
    // and an 812 x 1218 dot label gives min(0.49, 0.25) = 0.25. The result never drops below 0.05.
    const QSize room = m_scroll->viewport()->size() - QSize(4, 4);
    return std::max(0.05, std::min(double(room.width()) / std::max(1, image.width),
                                   double(room.height()) / std::max(1, image.height)));
}

void LabelPreviewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only fit depends on the viewport size, so the other zooms skip the redraw.
    if (m_zoom->currentIndex() == 0) {
        Refresh();
    }
}

void LabelPreviewPane::Refresh() {
    const int count = static_cast<int>(m_result.labels.size());
    // Signals are blocked because lowering the maximum can clamp the value and emit valueChanged,
    // which would re-enter Refresh.
    m_label->blockSignals(true);
    m_label->setMaximum(std::max(1, count));
    m_label->blockSignals(false);
    m_label->setVisible(count > 1);
    m_labelCaption->setVisible(count > 1);
    const int index = CurrentLabel();
    QString status;
    if (index >= 0 && index < count) {
        const auto& label = m_result.labels[static_cast<std::size_t>(index)];
        const QImage image = ToQImage(label.image);
        const double scale = Scale();
        const QSize size(std::max(1, static_cast<int>(label.image.width * scale)),
                         std::max(1, static_cast<int>(label.image.height * scale)));
        // Reduced pictures are smoothed so thin lines stay visible; enlarged ones keep square dots.
        m_picture->setPixmap(QPixmap::fromImage(image.scaled(
            size, Qt::IgnoreAspectRatio, scale < 1.0 ? Qt::SmoothTransformation : Qt::FastTransformation)));
        m_picture->resize(size);
        // Example status: "812 x 1218 dots at 203 dpi, 2 copies".
        status = UiText("%1 x %2 dots at %3 dpi").arg(label.image.width).arg(label.image.height).arg(m_dpi);
        if (label.copies > 1) {
            status += QStringLiteral(", ") + UiText("%1 copies").arg(label.copies);
        }
    } else {
        // Also reached when there are no labels at all, since the spin box value 1 maps to index 0
        // of an empty list.
        m_picture->setPixmap(QPixmap());
        m_picture->setText(UiText("Nothing to print"));
        m_picture->adjustSize();
    }
    QString tip;
    // The warning count is appended to any dot status, and the full list goes to the tool tip. An
    // empty tip clears an older one.
    if (!m_result.warnings.empty()) {
        status += (status.isEmpty() ? QString() : QStringLiteral(", ")) +
                  UiText("%1 commands not understood").arg(m_result.warnings.size());
        tip = QString::fromStdString(preview::FormatWarnings(m_result)).trimmed();
    }
    m_status->setText(status);
    m_status->setToolTip(tip);
}
