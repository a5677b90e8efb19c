/*
 * Declares a dialog whose Run takes a marlinq::MaintenanceAction and whose Button returns that
 * action's push button from a fixed array of six.
 */
#pragma once

#include "app/ui/KVXDialog.h"
#include "settings/QxMaintenance.h"

class QPushButton;

// "Printer Tools": one-click maintenance commands of QX printers.
class CPrinterTool_QX_Dlg : public CKVXDialog {
    Q_OBJECT
public:
    explicit CPrinterTool_QX_Dlg(QWidget* parent = nullptr);

    void Run(marlinq::MaintenanceAction action);
    QPushButton* Button(marlinq::MaintenanceAction action) const;

private:
    QPushButton* m_buttons[6] = {};
};
