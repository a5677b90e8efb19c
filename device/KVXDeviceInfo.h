#pragma once

#include "foundation/KVXJson.h"
#include "foundation/XString.h"

#include <memory>

namespace kvx {

// One catalogue entry: a device of the maker with its USB ids, its category (detail type) and the
// printing limits the tools offer. Defaults are those of an entry that does not state the key.
class CKVXDeviceInfo {
public:
    CKVXDeviceInfo();
    ~CKVXDeviceInfo();
    CKVXDeviceInfo(const CKVXDeviceInfo&) = delete;
    CKVXDeviceInfo& operator=(const CKVXDeviceInfo&) = delete;

    // Parses one member's object text into this entry's own document and reads its keys.
    // False (and nothing read) when the text does not parse.
    bool Load(const XStringW& memberName, const XStringW& objectText);
    // The same from the member of an already parsed catalogue text.
    bool Load(const XStringW& memberName, const CKVXJson& catalogue);

    // Category code: the detail type divided by 10.
    int TypeCode() const { return detailType / 10; }
    const CKVXJson& Document() const { return *m_document; }

    XStringW vendor;
    XStringW vendorId;
    XStringW name; // may list several names separated by "|", the first is the display name
    XStringW productId;
    int detailType = 0;
    int dpi = 0;
    int inch = 0;
    int widthMax = 0;
    bool unicode = false;
    int lengthMax = -1;
    int speedMin = -1;
    int speedMax = -1;
    bool autoCutter = false;
    bool rfid = false;
    int rfidWritingPowerDef = 15;
    int rfidWritingPowerMin = 0;
    int rfidWritingPowerMax = 30;
    int rfidTransPosDef = 0;
    int rfidTransPosMin = -300;
    int rfidTransPosMax = 8000;
    int rfidRetryDef = 3;
    int rfidRetryMin = 0;
    int rfidRetryMax = 10;
    int rfidLabelsDef = 2;
    int rfidLabelsMin = 0;
    int rfidLabelsMax = 5;

private:
    bool ReadFields(const XStringW& memberName);
    bool ReadFlag(const char16_t* key) const;

    std::unique_ptr<CKVXJson> m_document;
};

} // namespace kvx
