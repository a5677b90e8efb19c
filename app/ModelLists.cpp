/*
 * Builds named model lists and reported-name aliases from a JSON catalogue text and answers
 * lookups on them. FromJson turns every top-level key except the alias key into a list by
 * splitting its "|"-joined string form, then pairs the alias object's keys with their values.
 * Shipped parses the compiled-in text once, on first call, and keeps the result for the program's
 * life. If the parse fails, the lists stay empty, Contains finds nothing and ResolveAlias returns
 * names unchanged.
 */
#include "app/ModelLists.h"

#include "device/KVXDeviceList.h"
#include "foundation/KVXJson.h"
#include "platform/CodePage.h"

namespace marlinq {

namespace {
constexpr const char* kAliasKey = "nameAliases";
}

const ModelLists& ModelLists::Shipped() {
    // A function-local static, so the catalogue text is parsed only on the first call.
    static const ModelLists lists = FromJson(kvx::FindCatalogueText(kvx::CatalogueTexts(), "model_lists"));
    return lists;
}

ModelLists ModelLists::FromJson(const char* text) {
    ModelLists lists;
    kvx::CKVXJson json;
    // Null or unparsable text returns the default-constructed, empty lists.
    if (!text || !json.ParseNarrow(text))
        return lists;
    const int codePage = platform::SystemCodePage();
    const kvx::XStringWList names = json.GetKeys(codePage, kvx::XStringW());
    for (int i = 0; i < names.GetCount(); ++i) {
        const kvx::XStringW name = names.GetAt(i);
        // The alias key holds an object, not a list, so it is skipped and stays out of ListNames.
        if (kvx::Narrow(name) == kAliasKey)
            continue;
        // An array reads back as its members each followed by "|".
        const kvx::XStringW joined = json.GetString(codePage, name);
        const auto members = joined.Split(u"|", true);
        // operator[] creates the entry even when the array has no members, so an empty list still
        // shows in ListNames.
        std::vector<kvx::XStringW>& list = lists.m_lists[kvx::Narrow(name)];
        for (int m = 0; m < members.GetCount(); ++m)
            list.push_back(members.GetAt(m));
    }
    const kvx::XStringWList reported = json.GetKeys(codePage, kvx::Widen(kAliasKey));
    kvx::CKVXJson aliases;
    // If the alias object does not parse, no aliases are kept, but the lists read above remain.
    if (aliases.Parse(codePage, json.GetObjectText(codePage, kvx::Widen(kAliasKey)))) {
        for (int i = 0; i < reported.GetCount(); ++i)
            lists.m_aliases.emplace_back(reported.GetAt(i), aliases.GetString(codePage, reported.GetAt(i)));
    }
    return lists;
}

bool ModelLists::Contains(const std::string& list, const kvx::XStringW& modelName) const {
    for (const kvx::XStringW& member : Members(list))
        if (member.CompareNoCase(modelName.c_str()) == 0)
            return true;
    return false;
}

const std::vector<kvx::XStringW>& ModelLists::Members(const std::string& list) const {
    // Returning a static empty vector gives a valid reference for an unknown name without
    // inserting into m_lists.
    static const std::vector<kvx::XStringW> none;
    const auto it = m_lists.find(list);
    return it == m_lists.end() ? none : it->second;
}

kvx::XStringW ModelLists::ResolveAlias(const kvx::XStringW& reportedName) const {
    for (const auto& [reported, catalogueName] : m_aliases)
        if (reportedName == reported)
            return catalogueName;
    return reportedName;
}

std::vector<std::string> ModelLists::ListNames() const {
    std::vector<std::string> names;
    // std::map iterates in key order, so the names come back sorted.
    for (const auto& [name, members] : m_lists)
        names.push_back(name);
    return names;
}

} // namespace marlinq
