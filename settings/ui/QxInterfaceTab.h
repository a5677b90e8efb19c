#pragma once

#include "settings/QxInterfacePage.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The QX "Interface" page: the serial parameters and the Bluetooth parameters of the built-in
// module or of a USB dongle.
class UserSetting_QX_SerialTab : public QWidget {
    Q_OBJECT
public:
    explicit UserSetting_QX_SerialTab(QWidget* parent = nullptr);

    void OnGet();
    void OnSet();
    void OnDefault();
    const marlinq::QxInterfacePage& Page() const { return m_page; }

private:
    void ToPage();
    void FromPage();
    void EnableValues();
    void OnDongleToggled(bool checked);

    marlinq::QxInterfacePage m_page;
    QCheckBox* m_serialBox = nullptr;
    QCheckBox* m_btBox = nullptr;
    QCheckBox* m_dongleBox = nullptr;
    QComboBox *m_baud, *m_data, *m_parity, *m_stop, *m_protocol;
    QComboBox *m_encryption, *m_mode, *m_role, *m_pairing;
    QLineEdit *m_name, *m_pin, *m_mac;
    QLabel* m_macLabel = nullptr;
    QPushButton *m_default, *m_get, *m_set;
};
