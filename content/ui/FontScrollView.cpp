/*
 * Draws the font preview grid and the font information panel. Fill renders each character once
 * through the GlyphRenderer into m_images, which stays index-aligned with m_characters. paintEvent
 * then only scales those images into the 56-pixel cells of the current page and labels each cell
 * with its code in hex. The selection is a set of indices into m_characters, and IndexAt maps
 * mouse positions to those indices. CInformationView keeps the last Facts it was given and redraws
 * its text lines and a test-string sample from them on every paint.
 */
#include "content/ui/FontScrollView.h"

#include "app/ui/UiText.h"
#include "content/GlyphRenderer.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using marlinq::ui::UiText;

namespace {
// Side of one square cell in pixels; kCodeBand is the strip at the top of each cell kept for the
// hex code above the glyph.
constexpr int kCell = 56;
constexpr int kCodeBand = 14;
} // namespace

// Each set dot becomes a black pixel on white; the image is at least 1 x 1, so a glyph of zero
// size still yields a valid image.
QImage GlyphImage(const marlinq::GlyphBitmap& glyph) {
    QImage image(std::max(1, glyph.width), std::max(1, glyph.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.Dot(x, y))
                image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

CDlgScrollView_Font::CDlgScrollView_Font(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fontPreview"));
    // The extra pixel holds the right and bottom border lines of the last cells: 8 x 56 + 1 = 449
    // wide and 4 x 56 + 1 = 225 high.
    setMinimumSize(kColumns * kCell + 1, kRows * kCell + 1);
}

QSize CDlgScrollView_Font::sizeHint() const {
    return {kColumns * kCell + 1, kRows * kCell + 1};
}

// Replaces all content and resets the selection and the page. A character the renderer gives no
// glyph for gets a null image, which keeps the vectors aligned; its cell then shows only the code.
void CDlgScrollView_Font::Fill(marlinq::GlyphRenderer& cells, int first, std::vector<char32_t> characters) {
    m_first = first;
    m_characters = std::move(characters);
    m_images.clear();
    m_selected.clear();
    for (const char32_t c : m_characters) {
        const auto glyph = cells.RenderGlyph(c);
        m_images.push_back(glyph ? GlyphImage(*glyph) : QImage());
    }
    SetPage(0);
}

// m_first is left as it was; with no characters there is a single empty page.
void CDlgScrollView_Font::Clear() {
    m_characters.clear();
    m_images.clear();
    m_selected.clear();
    SetPage(0);
}

int CDlgScrollView_Font::PageCount() const {
    const int perPage = kColumns * kRows;
    // Ceiling division by the 32 cells of a page, never below 1; 33 characters give 2 pages and 0
    // characters give 1.
    return std::max(1, (static_cast<int>(m_characters.size()) + perPage - 1) / perPage);
}

void CDlgScrollView_Font::SetPage(int page) {
    // Clamping lets callers pass page + 1 or -1 without checks; PageChanged is emitted even when
    // the page stays the same.
    m_page = std::clamp(page, 0, PageCount() - 1);
    emit PageChanged(m_page, PageCount());
    update();
}

std::vector<char32_t> CDlgScrollView_Font::Selection() const {
    std::vector<char32_t> chosen;
    // std::set iterates its indices in ascending order, which is what gives code order.
    for (const int index : m_selected)
        chosen.push_back(m_characters[static_cast<std::size_t>(index)]);
    return chosen;
}

void CDlgScrollView_Font::Select(int index, bool add) {
    if (index < 0 || index >= static_cast<int>(m_characters.size()))
        return;
    // Without add, the click replaces the selection with this cell. With add (Ctrl), the cell is
    // toggled in or out of the selection.
    if (!add)
        m_selected.clear();
    if (add && m_selected.count(index))
        m_selected.erase(index);
    else
        m_selected.insert(index);
    update();
}

QRect CDlgScrollView_Font::CellRect(int slot) const {
    // Slots run across each row, then down the rows; slot 9 is column 1, row 1, at (56, 56).
    return {(slot % kColumns) * kCell, (slot / kColumns) * kCell, kCell, kCell};
}

// Returns -1 outside the grid or past the last character. For example, on page 1 the point (120,
// 60) gives 32 + 1*8 + 2 = 42.
int CDlgScrollView_Font::IndexAt(const QPoint& point) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= kColumns * kCell || point.y() >= kRows * kCell)
        return -1;
    const int index = m_page * kColumns * kRows + (point.y() / kCell) * kColumns + point.x() / kCell;
    return index < static_cast<int>(m_characters.size()) ? index : -1;
}

void CDlgScrollView_Font::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    QFont small = font();
    // Codes use three quarters of the widget's font size, but never less than 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    painter.setFont(small);
    const int perPage = kColumns * kRows;
    for (int slot = 0; slot < perPage; ++slot) {
        const QRect cell = CellRect(slot);
        const int index = m_page * perPage + slot;
        if (index < static_cast<int>(m_characters.size())) {
            if (m_selected.count(index))
                painter.fillRect(cell, palette().highlight().color().lighter(160));
            painter.setPen(palette().text().color());
            // The code is m_first + index in upper-case hex, padded to two digits; with first 0x20
            // and index 3 the cell shows "23".
            painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignTop | Qt::AlignLeft,
                             QStringLiteral("%1").arg(m_first + index, 2, 16, QLatin1Char('0')).toUpper());
            const QImage& image = m_images[static_cast<std::size_t>(index)];
            if (!image.isNull()) {
                // The glyph area leaves 4 px on each side, the code band above and 2 px below.
                // KeepAspectRatio may scale the glyph up as well as down, and the result is
                // centred horizontally and placed against the top of the area.
                const QRect area = cell.adjusted(4, kCodeBand, -4, -2);
                const QImage scaled = image.scaled(area.size(), Qt::KeepAspectRatio);
                painter.drawImage(area.x() + (area.width() - scaled.width()) / 2, area.y(), scaled);
            }
        }
        // The border is drawn for every slot, so empty slots on the last page still show as cells.
        painter.setPen(palette().mid().color());
        painter.drawRect(cell);
    }
}

void CDlgScrollView_Font::mousePressEvent(QMouseEvent* event) {
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0)
        Select(index, event->modifiers() & Qt::ControlModifier);
}

void CDlgScrollView_Font::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = IndexAt(event->position().toPoint());
    // With nothing selected, the cell under the pointer becomes the selection. If cells are
    // already selected, the whole selection is edited wherever the pointer is. The first press of
    // a double click has already run mousePressEvent, so a plain double click usually finds its
    // cell selected.
    if (m_selected.empty() && index >= 0)
        m_selected.insert(index);
    if (!m_selected.empty())
        emit EditRequested(Selection());
}

CInformationView::CInformationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fontInformation"));
    setMinimumHeight(120);
}

QSize CInformationView::sizeHint() const {
    return {360, 130};
}

void CInformationView::Show(const Facts& facts) {
    m_facts = facts;
    update();
}

QStringList CInformationView::Lines() const {
    // For a customized size, the fixed text replaces the point-size line.
    const QString size = m_facts.customized ? UiText("Customized Size")
                                            : QStringLiteral("%1 ").arg(m_facts.points) + UiText("Pt.");
    return {m_facts.face, size, UiText("Kerning:") + QStringLiteral(" %1 px").arg(m_facts.kerning),
            UiText("Space \nWidth:").replace(QLatin1Char('\n'), QString()) +
                QStringLiteral(" %1 px").arg(m_facts.spaceWidth)};
}

void CInformationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const QStringList lines = Lines();
    const int line = fontMetrics().height();
    int y = 4;
    for (const QString& text : lines) {
        painter.drawText(QRect(6, y, width() - 12, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
    QFont sample(m_facts.face);
    // The sample starts at the height left below the text lines, held between 8 and 28 pixels.
    sample.setPixelSize(std::max(8, std::min(28, height() - y - 8)));
    // The whole test string stays in view: the sample shrinks to the panel's width.
    while (sample.pixelSize() > 8 &&
           QFontMetrics(sample).horizontalAdvance(m_facts.testString) > width() - 12)
        sample.setPixelSize(sample.pixelSize() - 1);
    // Bold and italic are applied after the fitting loop, so the width check above measures the
    // plain face.
    sample.setBold(m_facts.bold);
    sample.setItalic(m_facts.italic);
    painter.setFont(sample);
    painter.drawText(QRect(6, y + 2, width() - 12, height() - y - 4), Qt::AlignLeft | Qt::AlignVCenter,
                     m_facts.testString);
}
