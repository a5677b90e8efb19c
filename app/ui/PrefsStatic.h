#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

// Title banner: a fade from black to the banner colour with the text on top. Pressing the mouse in it
// drags the window it belongs to, which stands in for a caption on caption-less windows.
class CPrefsStatic : public QWidget {
    Q_OBJECT
public:
    explicit CPrefsStatic(QWidget* parent = nullptr);

    void SetFontName(const QString& name) {
        m_fontName = name;
        m_font.reset();
    }
    void SetFontHeight(int height) {
        m_fontHeight = height;
        m_font.reset();
    }
    void SetFontWeight(int weight) {
        m_fontWeight = weight;
        m_font.reset();
    }
    void SetTextColour(const QColor& colour) {
        m_textColour = colour;
        update();
    }
    void SetBannerColour(const QColor& colour) {
        m_bannerColour = colour;
        update();
    }
    void SetText(const QString& text);
    QString Text() const { return m_text; }
    QColor BannerColour() const { return m_bannerColour; }

    // The background of a banner of the given size (what a background erase draws).
    static QImage RenderBackground(QSize size, const QColor& banner, const QColor& buttonFace);
    static QColor ButtonFaceColour();
    // The font the text is drawn in (made once from name, height and weight).
    const QFont& BannerFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    QString m_fontName;
    int m_fontHeight = 12;
    int m_fontWeight = 400;
    QColor m_textColour;
    QColor m_bannerColour;
    std::optional<QFont> m_font;
    // Where the drag began: the pointer on the screen and the window's position then. The window
    // follows the pointer's movement since, never its absolute place (which mixes coordinates).
    std::optional<QPoint> m_dragStart;
    QPoint m_windowStart;
};
