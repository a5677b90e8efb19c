#pragma once

#include "settings/CalibrationChart.h"

#include <QWidget>

// The counts of the last sensing scan as bars beside the level grid: the two humps, the proposed
// level and the Middle Gap Value marked, with a legend under the bars.
class CSensingChartView : public QWidget {
    Q_OBJECT
public:
    explicit CSensingChartView(QWidget* parent = nullptr);

    void SetChart(const marlinq::SensingChart& chart);
    const marlinq::SensingChart& Chart() const { return m_chart; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    marlinq::SensingChart m_chart;
};
