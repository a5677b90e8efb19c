#pragma once

#include "device/KVXDeviceInfo.h"
#include "foundation/EmbeddedText.h"
#include "foundation/XString.h"
#include "foundation/XStringList.h"

#include <memory>
#include <span>
#include <vector>

namespace kvx {

// The program's built-in knowledge of the maker's devices, loaded from eight category texts the
// first time it is used. Read-only after loading; used from the user-interface thread.
class CKVXDeviceList {
public:
    static constexpr int kTypeTextCount = 8;

    // The process-wide catalogue over the compiled-in texts, made and loaded on first use.
    static CKVXDeviceList& Instance();
    static void DeleteInstance();

    // A catalogue over other texts (tests); texts are picked by name ("1_label", "2_label_mobile", ...).
    explicit CKVXDeviceList(std::span<const EmbeddedText> texts);
    ~CKVXDeviceList();
    CKVXDeviceList(const CKVXDeviceList&) = delete;
    CKVXDeviceList& operator=(const CKVXDeviceList&) = delete;

    const CKVXDeviceInfo* Find(const XStringW& key, int category) const;
    const CKVXDeviceInfo* FindByProductId(const XStringW& productId, int category) const;
    const CKVXDeviceInfo* FindByName(const XStringW& name, int category) const;
    XStringW GetProductId(const XStringW& name) const;

    static XStringW DisplayName(const CKVXDeviceInfo& entry);
    static bool MatchesName(const XStringW& name, const CKVXDeviceInfo& entry);
    bool IsAllowed(const CKVXDeviceInfo& entry) const;

    // Builds one entry from a member of a category text; kept only when its object parses.
    void AddDevice(const XStringW& name, const XStringW& objectText);

    void AddLabelJson();
    void AddLabelMobileJson();
    void AddDisplayJson();
    void AddHubraJson();
    void AddKioskJson();
    void AddMechaJson();
    void AddMobileJson();
    void AddPosJson();

    // "Unknown Device" for a code without a text of its own.
    XStringW TypeText(int typeCode) const;
    const std::vector<std::unique_ptr<CKVXDeviceInfo>>& Entries() const { return m_entries; }

    // Empty unless filled; when any holds a text, only entries named by one of them are found.
    XStringWList vendorFilter;
    XStringWList categoryFilter;
    XStringWList nameFilter;

private:
    void LoadCategory(const char* textName, const char* loaderTag);
    static bool PassesCategory(const CKVXDeviceInfo& entry, int category);

    std::vector<EmbeddedText> m_texts;
    std::vector<std::unique_ptr<CKVXDeviceInfo>> m_entries;
    std::vector<XStringW> m_typeTexts;
};

// The compiled-in text of that name (such as "model_lists"); null when there is none.
const char* FindCatalogueText(std::span<const EmbeddedText> texts, const char* name);

} // namespace kvx
