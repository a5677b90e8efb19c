#pragma once

#include "foundation/EmbeddedText.h"
#include "foundation/XString.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace marlinq {

// The per-model adjustments of the identification: named sets of model names and the names some
// printers report in place of their catalogue name. Product data, kept beside the catalogue
// (device/catalogue/model_lists.json).
class ModelLists {
public:
    // The compiled-in lists.
    static const ModelLists& Shipped();
    // Lists from a JSON text of the same form; an unreadable text gives empty lists.
    static ModelLists FromJson(const char* text);

    // Model-list comparisons ignore letter case.
    bool Contains(const std::string& list, const kvx::XStringW& modelName) const;
    const std::vector<kvx::XStringW>& Members(const std::string& list) const;
    // The catalogue name for a reported name; the name itself when it has no alias.
    kvx::XStringW ResolveAlias(const kvx::XStringW& reportedName) const;
    std::vector<std::string> ListNames() const;

private:
    std::map<std::string, std::vector<kvx::XStringW>> m_lists;
    std::vector<std::pair<kvx::XStringW, kvx::XStringW>> m_aliases;
};

} // namespace marlinq
