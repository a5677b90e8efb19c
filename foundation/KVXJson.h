#pragma once

#include "foundation/XString.h"
#include "foundation/XStringList.h"

#include <memory>
#include <string_view>

namespace kvx {

struct KVXJsonDocument; // wraps the parser's document; keeps RapidJSON out of every includer

// Thin JSON document: a lenient pre-pass (raw control characters and lone backslashes inside
// strings are escaped), parsing, a depth-first key search and values back to text.
// Any nesting the parser accepts can be searched; objects and arrays nested more than 512 levels
// deep are not turned back into text (ConvertString and GetObjectText give empty text for them).
// Keys without a code page argument are converted with the system code page.
class CKVXJson {
public:
    // Opaque handle to a value inside the document; null when nothing was found.
    using Value = const void*;

    CKVXJson();
    ~CKVXJson();
    CKVXJson(const CKVXJson&) = delete;
    CKVXJson& operator=(const CKVXJson&) = delete;

    bool Parse(int codePage, const XStringW& text);
    bool ParseNarrow(const std::string& text); // already narrow; same pre-pass
    bool IsParsed() const { return m_parsed; }

    bool HasKey(const XStringW& key) const;
    Value FindValue(const XStringW& key) const;
    XStringWList GetKeys(int codePage, const XStringW& key) const;
    bool GetInt(const XStringW& key, int& out) const;
    XStringW GetString(int codePage, const XStringW& key) const;
    XStringW GetObjectText(int codePage, const XStringW& key) const;
    // Makes this document a copy of the object `key` of `from`, as Parse(GetObjectText(...)) would,
    // without writing it out as text and reading it again. False when there is no such object.
    bool CopyObject(const CKVXJson& from, int codePage, const XStringW& key);

    static std::string ConvertString(Value value);
    // The lenient pre-pass on its own (exposed for tests).
    static std::string PrePass(const std::string& text);
    // A text as a quoted JSON string (for the programs' JSON output).
    static std::string Quote(std::string_view text);

private:
    Value FindNarrow(const std::string& key) const;

    std::unique_ptr<KVXJsonDocument> m_doc;
    bool m_parsed = false;
};

} // namespace kvx
