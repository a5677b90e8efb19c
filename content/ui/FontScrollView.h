#pragma once

#include "content/GlyphCanvas.h"

#include <QString>
#include <QWidget>
#include <set>
#include <vector>

class QImage;

namespace marlinq {
class GlyphRenderer;
}

// A glyph bitmap as a black-on-white picture.
QImage GlyphImage(const marlinq::GlyphBitmap& glyph);

// The preview of the built font: pages of cells, one per code, each with its code and the glyph the
// fixed-cell engine draws for it. A click selects a cell (Ctrl adds to the selection); a double
// click asks to edit the selected cells, or the one under the pointer when none is selected.
class CDlgScrollView_Font : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;

    explicit CDlgScrollView_Font(QWidget* parent = nullptr);

    // The codes first.. with the characters they stand for; the cells come from `cells`.
    void Fill(marlinq::GlyphRenderer& cells, int first, std::vector<char32_t> characters);
    void Clear();
    int Page() const { return m_page; }
    int PageCount() const;
    void SetPage(int page);
    // The selected characters (Unicode), in code order.
    std::vector<char32_t> Selection() const;
    void Select(int index, bool add);
    QSize sizeHint() const override;

signals:
    void PageChanged(int page, int pages);
    void EditRequested(std::vector<char32_t> characters);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int IndexAt(const QPoint& point) const;
    QRect CellRect(int slot) const;

    int m_first = 0;
    std::vector<char32_t> m_characters;
    std::vector<QImage> m_images;
    std::set<int> m_selected;
    int m_page = 0;
};

// The font's name and sizes, and the test string drawn in the font.
class CInformationView : public QWidget {
    Q_OBJECT
public:
    explicit CInformationView(QWidget* parent = nullptr);
    struct Facts {
        QString face;
        int points = 0;
        bool customized = false;
        int kerning = 0;
        int spaceWidth = 0;
        QString testString;
        bool bold = false;
        bool italic = false;
    };
    void Show(const Facts& facts);
    const Facts& Shown() const { return m_facts; }
    // The texts of the panel's lines, as drawn.
    QStringList Lines() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Facts m_facts;
};
