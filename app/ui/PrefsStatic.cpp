#include "app/ui/PrefsStatic.h"

#include "app/BannerColours.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
marlinq::shell::Rgb ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
} // namespace

CPrefsStatic::CPrefsStatic(QWidget* parent)
    : QWidget(parent), m_textColour(ButtonFaceColour()), m_bannerColour(ButtonFaceColour()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CPrefsStatic::ButtonFaceColour() {
    return QPalette().color(QPalette::Button);
}

void CPrefsStatic::SetText(const QString& text) {
    m_text = text;
    update();
}

QImage CPrefsStatic::RenderBackground(QSize size, const QColor& banner, const QColor& buttonFace) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const auto& band : marlinq::shell::BannerBands(size.width(), ToRgb(banner), ToRgb(buttonFace)))
        painter.fillRect(QRect(band.x0, 0, band.x1 - band.x0, size.height()),
                         QColor(band.colour.r, band.colour.g, band.colour.b));
    return image;
}

const QFont& CPrefsStatic::BannerFont() {
    if (!m_font) {
        QFont font = parentWidget() ? parentWidget()->font() : QFont();
        if (!m_fontName.isEmpty()) {
            // A face this system does not have (the dialog font of another platform) keeps the
            // window's own face rather than whatever the font matcher would substitute.
            if (QFontDatabase::hasFamily(m_fontName))
                font.setFamily(m_fontName);
            font.setPixelSize(m_fontHeight);
            font.setWeight(static_cast<QFont::Weight>(qBound(1, m_fontWeight, 1000)));
        }
        m_font = font;
    }
    return *m_font;
}

void CPrefsStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, RenderBackground(size(), m_bannerColour, ButtonFaceColour()));
    painter.setFont(BannerFont());
    painter.setPen(m_textColour);
    const QRect textRect = rect().adjusted(5, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

void CPrefsStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    QWidget* top = window();
    // The window manager moves the window when it can; otherwise follow the mouse ourselves.
    if (top->windowHandle() && top->windowHandle()->startSystemMove())
        return;
    m_dragStart = event->globalPosition().toPoint();
    m_windowStart = top->pos();
}

void CPrefsStatic::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragStart || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget* top = window();
    QPoint to = m_windowStart + (event->globalPosition().toPoint() - *m_dragStart);
    // The banner is the only handle of this frameless window: a part of it stays on a screen.
    const QScreen* screen = QGuiApplication::screenAt(event->globalPosition().toPoint());
    if (!screen) // the pointer left every screen: keep to the one the window is on
        screen = top->screen();
    if (screen) {
        const QRect area = screen->availableVirtualGeometry();
        const int keep = std::min(60, top->width());
        to.setX(std::clamp(to.x(), area.left() - top->width() + keep, area.right() - keep));
        to.setY(std::clamp(to.y(), area.top(), area.bottom() - std::max(height(), 1)));
    }
    top->move(to);
}

void CPrefsStatic::mouseReleaseEvent(QMouseEvent*) {
    m_dragStart.reset();
}
