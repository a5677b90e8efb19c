#pragma once

#include "settings/PrinterInfo.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The "Others" page of QX printers: model, firmware, usage counters, counter resets, USB serial number.
class CPrinterInfo : public QWidget {
    Q_OBJECT
public:
    explicit CPrinterInfo(QWidget* parent = nullptr);

    void OnGet();
    void OnSetSerial();

private:
    void ShowValues();
    void ClearValues();

    marlinq::CPrinterInfoLogic m_page;
    QLabel* m_model = nullptr;
    QLabel* m_firmware = nullptr;
    std::array<QLabel*, 6> m_counters{};
    QLabel* m_emulation = nullptr;
    QLineEdit* m_serial = nullptr;
    QProgressBar* m_progress = nullptr;
};

// The "Printer Info" page of TAGO printers.
class CTAGOPrinterInfoDlg : public QWidget {
    Q_OBJECT
public:
    explicit CTAGOPrinterInfoDlg(QWidget* parent = nullptr);

    void OnGet();

private:
    marlinq::CTagoPrinterInfoLogic m_page;
    std::array<QLabel*, 4> m_values{};
};
