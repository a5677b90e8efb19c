#pragma once

#include "app/ui/KVXDialog.h"
#include "platform/Image.h"

#include <optional>

class QComboBox;
class QLabel;

// "Image Viewer": shows a chosen picture reduced to black and white with the dithering chosen; "OK"
// hands the method back to the PCX file downloader.
class CPcxImageDlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CPcxImageDlg(const QString& path, QWidget* parent = nullptr);

    platform::DitherMethod Method() const { return m_method; }
    // True when the picture could be decoded (otherwise its bytes are stored unchanged).
    bool Decoded() const { return m_image.has_value(); }
    QLabel* Preview() const { return m_preview; }
    void ChooseMethod(int index);

private:
    void Show();

    std::optional<platform::Image> m_image;
    platform::DitherMethod m_method = platform::DitherMethod::None;
    QComboBox* m_dither;
    QLabel* m_preview;
};
