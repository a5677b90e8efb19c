/*
 * Fills one catalogue entry from a JSON object into a document the entry owns. The object is
 * either parsed from its own text or copied out of an already parsed catalogue. Both Load paths
 * end in ReadFields, which copies the keys into the public members, so Document() still offers
 * keys this class does not read.
 */
#include "device/KVXDeviceInfo.h"

#include "platform/CodePage.h"

namespace kvx {

CKVXDeviceInfo::CKVXDeviceInfo() : m_document(std::make_unique<CKVXJson>()) {}

CKVXDeviceInfo::~CKVXDeviceInfo() = default;

// A flag counts as set only when the key is present as an integer other than zero; a missing key,
// or one GetInt cannot read, gives false.
bool CKVXDeviceInfo::ReadFlag(const char16_t* key) const {
    int value = 0;
    return m_document->GetInt(key, value) && value != 0;
}

bool CKVXDeviceInfo::Load(const XStringW& memberName, const XStringW& objectText) {
    if (!m_document->Parse(platform::SystemCodePage(), objectText))
        return false;
    return ReadFields(memberName);
}

// Copies the named member out of the catalogue instead of parsing text again; on false no member
// has been read.
bool CKVXDeviceInfo::Load(const XStringW& memberName, const CKVXJson& catalogue) {
    if (!m_document->CopyObject(catalogue, platform::SystemCodePage(), memberName))
        return false;
    return ReadFields(memberName);
}

// Always returns true once the document is in place; the entry's name comes from the member name,
// not from a key in the object.
bool CKVXDeviceInfo::ReadFields(const XStringW& memberName) {
    const int codePage = platform::SystemCodePage();
    name = memberName;
    name.Trim();
    vendor = m_document->GetString(codePage, u"vendor");
    vendorId = m_document->GetString(codePage, u"vid");
    productId = m_document->GetString(codePage, u"pid");
    // A device without a USB interface states "0000"; it must never match a real product id.
    if (productId == u"0000")
        productId.Clear();

    const CKVXJson& doc = *m_document;
    doc.GetInt(u"detail_type", detailType);
    doc.GetInt(u"dpi", dpi);
    doc.GetInt(u"inch", inch);
    doc.GetInt(u"width_max", widthMax);
    unicode = ReadFlag(u"unicode");
    doc.GetInt(u"length_max", lengthMax);
    doc.GetInt(u"speed_min", speedMin);
    doc.GetInt(u"speed_max", speedMax);
    autoCutter = ReadFlag(u"auto_cutter");
    rfid = ReadFlag(u"rfid");
    // The twelve RFID limits are read only for an entry whose rfid flag is set, so any other entry
    // keeps the initial values of these members.
    if (rfid) {
        doc.GetInt(u"rfid_writing_power_def", rfidWritingPowerDef);
        doc.GetInt(u"rfid_writing_power_min", rfidWritingPowerMin);
        doc.GetInt(u"rfid_writing_power_max", rfidWritingPowerMax);
        doc.GetInt(u"rfid_trans_pos_def", rfidTransPosDef);
        doc.GetInt(u"rfid_trans_pos_min", rfidTransPosMin);
        doc.GetInt(u"rfid_trans_pos_max", rfidTransPosMax);
        doc.GetInt(u"rfid_num_of_retry_def", rfidRetryDef);
        doc.GetInt(u"rfid_num_of_retry_min", rfidRetryMin);
        doc.GetInt(u"rfid_num_of_retry_max", rfidRetryMax);
        doc.GetInt(u"rfid_num_of_label_def", rfidLabelsDef);
        doc.GetInt(u"rfid_num_of_label_min", rfidLabelsMin);
        doc.GetInt(u"rfid_num_of_label_max", rfidLabelsMax);
    }
    return true;
}

} // namespace kvx
