#pragma once

#include "content/preview/LabelRender.h"

#include <QWidget>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;

// A label preview for any window: give it the bytes about to go to the printer and it shows the
// label(s) they print, with a zoom (fit, 50% .. 400% of one dot a screen pixel) and an actual-size
// view at the printer's dpi. What the preview does not understand is counted under the picture and
// listed in its tool tip. Embed it with one call:
//
//     auto* pane = new LabelPreviewPane(this);
//     layout->addWidget(pane);
//     pane->ShowCommands(bytes, dpi);   // again whenever the text changes
class LabelPreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit LabelPreviewPane(QWidget* parent = nullptr);
    ~LabelPreviewPane() override;

    // Renders `bytes` at `dpi`; `store` (optional, kept only during the call) is the printer's memory.
    void ShowCommands(const std::string& bytes, int dpi, const preview::PreviewStore* store = nullptr);
    // Fixes the label size for the next renders (0: as the commands set it, else 4 x 6 inches).
    void SetLabelSize(int widthDots, int lengthDots);
    // Shows a picture that is already one bit per dot (a converted graphic).
    void ShowPicture(const platform::MonoImage& image, int dpi);

    const preview::RenderResult& Result() const { return m_result; }
    int CurrentLabel() const;
    void SetCurrentLabel(int index);
    // The zoom choices: 0 fit, 1 50%, 2 100%, 3 200%, 4 400%, 5 actual size.
    void SetZoomIndex(int index);
    // Screen pixels per printer dot at the current zoom.
    double Scale() const;
    QLabel* Picture() const { return m_picture; }
    QLabel* Status() const { return m_status; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refresh();

    std::unique_ptr<preview::LabelRenderer> m_renderer;
    preview::RenderResult m_result;
    int m_dpi = 203;
    int m_widthDots = 0;
    int m_lengthDots = 0;
    QComboBox* m_zoom;
    QSpinBox* m_label;
    QLabel* m_labelCaption;
    QScrollArea* m_scroll;
    QLabel* m_picture;
    QLabel* m_status;
};
