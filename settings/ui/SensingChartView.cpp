/*
 * Paints a bar chart with one bar per sensing bin from a SensingChart: the two hump bins, the
 * proposed bin with a marker below the axis, the threshold line, and a legend that wraps to as
 * many rows as the width needs. SetChart copies the chart and schedules a repaint. paintEvent
 * first measures the legend, then fits the plot above it.
 */
#include "settings/ui/SensingChartView.h"

#include "app/ui/UiText.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using marlinq::kSensingBins;
using marlinq::ui::UiText;

namespace {

// Hump bars, the proposed bar and marker, and the threshold line each have a colour; all other
// bars are drawn in kPlain.
const QColor kHump(40, 90, 200);
const QColor kPlain(170, 170, 170);
const QColor kProposed(230, 140, 20);
const QColor kThreshold(200, 30, 30);

} // namespace

CSensingChartView::CSensingChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sensingChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CSensingChartView::SetChart(const marlinq::SensingChart& chart) {
    m_chart = chart;
    update();
}

QSize CSensingChartView::sizeHint() const {
    return {260, 200};
}

QSize CSensingChartView::minimumSizeHint() const {
    return {200, 150};
}

void CSensingChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = fontMetrics();
    const std::pair<QColor, QString> entries[] = {{kHump, UiText("Humps")},
                                                  {kProposed, UiText("Proposed level")},
                                                  {kThreshold, UiText("Middle Gap Value")}};
    // The legend takes as many rows as its words need at this width (translations run longer).
    const auto entryWidth = [&fm](const QString& text) {
        return fm.height() + 4 + fm.horizontalAdvance(text) + 12;
    };
    // This loop must wrap exactly as the drawing loop below does, or the plot's height would not
    // leave room for the legend. Example: at width 200 with entries 90 px wide, x goes 8, 98, 188,
    // and the third entry (188 + 90 > 192) starts row 2.
    int rows = 1;
    for (int x = 8; const auto& entry : entries) {
        const int w = entryWidth(entry.second);
        // The x > 8 test keeps an entry wider than the whole line on the current row instead of
        // adding an empty row before it.
        if (x + w > width() - 8 && x > 8) {
            ++rows;
            x = 8;
        }
        x += w;
    }
    const int legendHeight = rows * (fm.height() + 2) + 6;
    const QRect plot = rect().adjusted(8, 8, -8, -(legendHeight + 6));
    // With less than one pixel per bin, or a plot under 10 px high, only the background is drawn.
    if (plot.width() < kSensingBins || plot.height() < 10)
        return;
    const double step = static_cast<double>(plot.width()) / kSensingBins;
    // Bars fill three quarters of each step and are at least 1 px wide; for example a step of 4.0
    // px gives 3 px bars with a 1 px gap.
    const int bar = std::max(1, static_cast<int>(step * 0.75));
    for (int i = 0; i < kSensingBins; ++i) {
        // Heights are fractions of the plot height, clamped to 0..1 before rounding, so bad data
        // can never draw past the plot.
        const double share = std::clamp(m_chart.heights[static_cast<std::size_t>(i)], 0.0, 1.0);
        const int height = static_cast<int>(std::lround(share * plot.height()));
        const int x = plot.left() + static_cast<int>(i * step);
        const bool hump = i == m_chart.humpL || i == m_chart.humpH;
        // When a hump bin is also the proposed bin, the bar is drawn in the hump colour; the
        // marker below still shows the proposal.
        const QColor colour = hump ? kHump : i == m_chart.proposed ? kProposed : kPlain;
        if (height > 0)
            p.fillRect(QRect(x, plot.bottom() - height + 1, bar, height), colour);
        if (i == m_chart.proposed) // the proposed level also shows when its bin is empty
            p.fillRect(QRect(x, plot.bottom() + 2, bar, 4), kProposed);
    }
    p.setPen(palette().text().color());
    p.drawLine(plot.bottomLeft() + QPoint(0, 1), plot.bottomRight() + QPoint(0, 1));
    if (m_chart.threshold >= 0) {
        // The threshold is in bin units and shifted left by half the gap between bars. Example:
        // step 4.0, bar 3, threshold 10 gives 40 - 0.5 = 39.5, rounded to 40 px from the plot's
        // left.
        const int x =
            plot.left() + static_cast<int>(std::lround(m_chart.threshold * step - (step - bar) / 2));
        p.setPen(QPen(kThreshold, 2));
        p.drawLine(x, plot.top(), x, plot.bottom() + 6);
    }
    // Legend: three swatches with their words, in as many rows as counted above.
    int x = plot.left(), y = plot.bottom() + 10;
    p.setPen(palette().text().color());
    for (const auto& [colour, text] : entries) {
        const int w = entryWidth(text);
        if (x + w > width() - 8 && x > plot.left()) {
            x = plot.left();
            y += fm.height() + 2;
        }
        // Each swatch is a square 4 px smaller than a text line, and the words start one line
        // height to its right.
        p.fillRect(QRect(x, y + 2, fm.height() - 4, fm.height() - 4), colour);
        p.drawText(QPoint(x + fm.height(), y + fm.ascent()), text);
        x += w;
    }
}
