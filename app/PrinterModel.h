#pragma once

#include "foundation/XString.h"

#include <memory>

namespace marlinq {

// The identified printer, as every tool window consults it.
struct PrinterModel {
    int family = 101;   // 1 TAGO generation, 101 QX label printer, 201 QX mobile label printer
    int qxSettings = 1; // 0 for family 1; also the index of the tool menu
    int inch = 0;
    kvx::XStringW vendorId;
    kvx::XStringW productId;
    kvx::XStringW modelName;
    kvx::XStringW catalogueName;
    int dpi = 203;
    kvx::XStringW speedList = u"1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0";
    int hasRfid = 1;
    int hasClock = 1;
    int hasDongleType = 1;
    int posEmulation = 0;
    int hasMp3 = 0;
    int hasBluetooth = 0;
    int hasPeelOff = 0;
    int maxLength = 0;
    int maxWidth = 0;
    int hasBasic = 0;
    int hasPowerSave = 0;
    int hasSerialTab = 1;
};

// The printer identified last; none until the first successful identification.
extern std::unique_ptr<PrinterModel> currentPrinter;

} // namespace marlinq
