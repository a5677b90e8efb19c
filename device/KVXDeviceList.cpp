/*
 * Builds the device catalogue from eight named category texts, each a JSON object whose members
 * are device entries. It answers lookups by product id, USB device path or name. The constructor
 * loads the categories in a fixed order into one vector, and every lookup scans that vector front
 * to back, so the first matching entry wins. Lookups also pass the public filter lists through
 * IsAllowed, so a filter changed later applies to the next lookup.
 */
#include "device/KVXDeviceList.h"

#include "foundation/KVXJson.h"
#include "foundation/XTraceLog.h"
#include "platform/CodePage.h"

#include <cstring>

namespace kvx {

namespace {

// Function-local static holding the shared catalogue; Instance fills it, and DeleteInstance
// empties it so the next Instance call builds and loads a new one.
std::unique_ptr<CKVXDeviceList>& InstanceSlot() {
    static std::unique_ptr<CKVXDeviceList> instance;
    return instance;
}

bool IsHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool StartsWithNoCase(const XStringW& text, std::u16string_view prefix) {
    if (static_cast<std::size_t>(text.GetLength()) < prefix.size())
        return false;
    return text.Left(static_cast<int>(prefix.size())).CompareNoCase(XStringW(prefix).c_str()) == 0;
}

} // namespace

const char* FindCatalogueText(std::span<const EmbeddedText> texts, const char* name) {
    for (const EmbeddedText& t : texts)
        if (t.name && std::strcmp(t.name, name) == 0)
            return t.text;
    return nullptr;
}

CKVXDeviceList& CKVXDeviceList::Instance() {
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<CKVXDeviceList>(CatalogueTexts());
    return *slot;
}

void CKVXDeviceList::DeleteInstance() {
    InstanceSlot().reset();
}

// The order of these calls sets the order of m_entries, and so which entry a lookup finds first
// when two categories hold the same id or name. TypeText indexes m_typeTexts by type code, so
// position 1 holds the text for type code 1.
CKVXDeviceList::CKVXDeviceList(std::span<const EmbeddedText> texts) : m_texts(texts.begin(), texts.end()) {
    AddLabelJson();
    AddLabelMobileJson();
    AddDisplayJson();
    AddHubraJson();
    AddKioskJson();
    AddMechaJson();
    AddMobileJson();
    AddPosJson();
    m_typeTexts = {u"Unknown Device", u"Label Printer",    u"POSPrinter",    u"Mobile Receipt Printer",
                   u"Hubra-gate",     u"Customer Display", u"Kiosk Printer", u"Mobile Label Printer"};
}

CKVXDeviceList::~CKVXDeviceList() = default;

void CKVXDeviceList::AddLabelJson() {
    LoadCategory("1_label", "CKVXDeviceList::AddLabelJson");
}
void CKVXDeviceList::AddLabelMobileJson() {
    LoadCategory("2_label_mobile", "CKVXDeviceList::AddLabelMobileJson");
}
void CKVXDeviceList::AddDisplayJson() {
    LoadCategory("3_display", "CKVXDeviceList::AddDisplayJson");
}
void CKVXDeviceList::AddHubraJson() {
    LoadCategory("4_hubra", "CKVXDeviceList::AddHubraJson");
}
void CKVXDeviceList::AddKioskJson() {
    LoadCategory("5_kiosk", "CKVXDeviceList::AddKioskJson");
}
void CKVXDeviceList::AddMechaJson() {
    LoadCategory("6_mecha", "CKVXDeviceList::AddMechaJson");
}
void CKVXDeviceList::AddMobileJson() {
    LoadCategory("7_mobile", "CKVXDeviceList::AddMobileJson");
}
void CKVXDeviceList::AddPosJson() {
    LoadCategory("8_pos", "CKVXDeviceList::AddPosJson");
}

// A category whose text is missing or does not parse is traced and left out while the others still
// load; members whose object cannot be copied are skipped one by one.
void CKVXDeviceList::LoadCategory(const char* textName, const char* loaderTag) {
    const char* text = FindCatalogueText(m_texts, textName);
    CKVXJson json;
    if (!text || !json.ParseNarrow(text)) {
        XTraceLog::TraceError(kGeneralLogId, loaderTag, __LINE__, u"%@", Widen(loaderTag));
        return;
    }
    const int codePage = platform::SystemCodePage();
    const XStringWList names = json.GetKeys(codePage, XStringW());
    for (int i = 0; i < names.GetCount(); ++i) {
        // Taken from the parsed text directly: writing each entry out and parsing it again cost more
        // than everything else a short command line run does.
        auto entry = std::make_unique<CKVXDeviceInfo>();
        if (entry->Load(names.GetAt(i), json))
            m_entries.push_back(std::move(entry));
    }
}

void CKVXDeviceList::AddDevice(const XStringW& name, const XStringW& objectText) {
    auto entry = std::make_unique<CKVXDeviceInfo>();
    if (entry->Load(name, objectText))
        m_entries.push_back(std::move(entry));
}

// Category 0 accepts every entry; otherwise either the type code or the full detail type may be
// given. For detailType 31 the type code is 3, so both 3 and 31 pass.
bool CKVXDeviceList::PassesCategory(const CKVXDeviceInfo& entry, int category) {
    return category == 0 || category == entry.TypeCode() || category == entry.detailType;
}

// With all three filters empty everything is allowed; otherwise an entry passes when any one list
// holds its display name, its type code as decimal text, or its vendor.
bool CKVXDeviceList::IsAllowed(const CKVXDeviceInfo& entry) const {
    if (vendorFilter.GetCount() == 0 && categoryFilter.GetCount() == 0 && nameFilter.GetCount() == 0)
        return true;
    if (nameFilter.Find(DisplayName(entry).c_str()) >= 0)
        return true;
    XStringW code;
    code.Format(u"%d", entry.TypeCode());
    if (categoryFilter.Find(code.c_str()) >= 0)
        return true;
    return vendorFilter.Find(entry.vendor.c_str()) >= 0;
}

const CKVXDeviceInfo* CKVXDeviceList::FindByProductId(const XStringW& productId, int category) const {
    if (productId.IsEmpty())
        return nullptr; // entries without a USB interface hold an empty id
    for (const auto& entry : m_entries)
        if (entry->productId == productId && PassesCategory(*entry, category) && IsAllowed(*entry))
            return entry.get();
    return nullptr;
}

const CKVXDeviceInfo* CKVXDeviceList::FindByName(const XStringW& name, int category) const {
    for (const auto& entry : m_entries)
        if (MatchesName(name, *entry) && PassesCategory(*entry, category) && IsAllowed(*entry))
            return entry.get();
    return nullptr;
}

// Chooses the lookup from the key's shape, in this order: a "pid_" prefix, exactly four hex
// digits, a USB device path, else a name. The category argument is applied only to name lookups. A
// four-character name made only of hex digits is always taken as a product id.
const CKVXDeviceInfo* CKVXDeviceList::Find(const XStringW& key, int category) const {
    if (StartsWithNoCase(key, u"pid_"))
        return FindByProductId(key.Mid(4), 0);
    if (key.GetLength() == 4) {
        bool hex = true;
        for (int i = 0; i < 4; ++i)
            hex = hex && IsHexDigit(key.GetAt(i));
        if (hex)
            return FindByProductId(key, 0);
    }
    if (StartsWithNoCase(key, u"\\\\?\\usb")) {
        const int at = key.Find(u"pid_");
        if (at < 0)
            return nullptr;
        return FindByProductId(key.Mid(at + 4, 4), 0);
    }
    return FindByName(key, category);
}

XStringW CKVXDeviceList::GetProductId(const XStringW& name) const {
    const CKVXDeviceInfo* entry = FindByName(name, 0);
    return entry ? entry->productId : XStringW();
}

XStringW CKVXDeviceList::DisplayName(const CKVXDeviceInfo& entry) {
    const int bar = entry.name.Find(u'|');
    return bar < 0 ? entry.name : entry.name.Left(bar);
}

// Each "|"-separated alternative is compared ignoring case, so an entry is found by any of its
// names, not only the display name.
bool CKVXDeviceList::MatchesName(const XStringW& name, const CKVXDeviceInfo& entry) {
    if (entry.name.Find(u'|') < 0)
        return entry.name.CompareNoCase(name.c_str()) == 0;
    const auto names = entry.name.Split(u"|", false);
    for (int i = 0; i < names.GetCount(); ++i)
        if (names.GetAt(i).CompareNoCase(name.c_str()) == 0)
            return true;
    return false;
}

// Out-of-range codes, negative ones included, fall back to the first text; an empty table gives an
// empty string.
XStringW CKVXDeviceList::TypeText(int typeCode) const {
    if (typeCode < 0 || typeCode >= static_cast<int>(m_typeTexts.size()))
        return m_typeTexts.empty() ? XStringW() : m_typeTexts[0];
    return m_typeTexts[static_cast<std::size_t>(typeCode)];
}

} // namespace kvx
