#include "foundation/KVXJson.h"

#include "platform/CodePage.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string_view>
#include <utility>
#include <vector>

namespace kvx {

struct KVXJsonDocument {
    rapidjson::Document doc;
};

namespace {

using JsonValue = rapidjson::Value;

// Values nested deeper than this are not turned back into text: the library's writer and our
// array text recurse once per level, and a hostile catalogue text must not exhaust the stack.
// Catalogue entries are a few levels deep.
constexpr int kMaxTextDepth = 512;

const JsonValue* AsValue(CKVXJson::Value value) {
    return static_cast<const JsonValue*>(value);
}

std::string ToNarrow(int codePage, const XStringW& text) {
    return platform::WideToCodePage(
        std::u16string_view(text.c_str(), static_cast<std::size_t>(text.GetLength())), codePage);
}

XStringW ToWide(int codePage, const std::string& text) {
    const std::u16string wide = platform::CodePageToWide(text, codePage);
    return XStringW(XStringW::View(wide));
}

bool NameIs(const JsonValue& name, std::string_view key) {
    return name.GetStringLength() == key.size() && std::memcmp(name.GetString(), key.data(), key.size()) == 0;
}

const JsonValue* DirectMember(const JsonValue& object, std::string_view key) {
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m)
        if (NameIs(m->name, key))
            return &m->value;
    return nullptr;
}

// Own members first, then the nested objects in document order, depth first. Iterative with an
// explicit stack so that any nesting the parser accepted can be searched.
const JsonValue* SearchKey(const JsonValue& root, std::string_view key) {
    if (!root.IsObject())
        return nullptr;
    if (const JsonValue* hit = DirectMember(root, key))
        return hit;
    std::vector<std::pair<const JsonValue*, JsonValue::ConstMemberIterator>> stack;
    stack.emplace_back(&root, root.MemberBegin());
    while (!stack.empty()) {
        auto& [object, next] = stack.back();
        if (next == object->MemberEnd()) {
            stack.pop_back();
            continue;
        }
        const JsonValue& value = next->value;
        ++next;
        if (!value.IsObject())
            continue;
        if (const JsonValue* hit = DirectMember(value, key))
            return hit;
        stack.emplace_back(&value, value.MemberBegin());
    }
    return nullptr;
}

// True when no object or array inside value is nested deeper than limit levels.
bool DepthWithin(const JsonValue& value, int limit) {
    std::vector<std::pair<const JsonValue*, int>> stack{{&value, 1}};
    while (!stack.empty()) {
        const auto [v, depth] = stack.back();
        stack.pop_back();
        if (!v->IsObject() && !v->IsArray())
            continue;
        if (depth > limit)
            return false;
        if (v->IsObject()) {
            for (auto m = v->MemberBegin(); m != v->MemberEnd(); ++m)
                stack.emplace_back(&m->value, depth + 1);
        } else {
            for (auto e = v->Begin(); e != v->End(); ++e)
                stack.emplace_back(&*e, depth + 1);
        }
    }
    return true;
}

std::string CompactText(const JsonValue& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string NumberText(const JsonValue& value) {
    char text[400]; // the widest double in fixed notation with six decimals fits
    std::to_chars_result r{};
    if (value.IsUint())
        r = std::to_chars(text, text + sizeof text, value.GetUint());
    else if (value.IsInt())
        r = std::to_chars(text, text + sizeof text, value.GetInt());
    else if (value.IsDouble())
        r = std::to_chars(text, text + sizeof text, value.GetDouble(), std::chars_format::fixed, 6);
    else
        return std::string(); // held only as a 64-bit integer
    if (r.ec != std::errc())
        return std::string();
    return std::string(text, r.ptr);
}

std::string ValueText(const JsonValue& value) {
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return "null";
    case rapidjson::kFalseType:
        return "false";
    case rapidjson::kTrueType:
        return "true";
    case rapidjson::kObjectType:
        return CompactText(value);
    case rapidjson::kArrayType: {
        std::string text;
        for (auto e = value.Begin(); e != value.End(); ++e) {
            std::string item = ValueText(*e);
            if (!item.empty()) {
                text += item;
                text += '|';
            }
        }
        return text;
    }
    case rapidjson::kStringType:
        return std::string(value.GetString(), value.GetStringLength());
    case rapidjson::kNumberType:
        return NumberText(value);
    }
    return std::string();
}

} // namespace

CKVXJson::CKVXJson() : m_doc(std::make_unique<KVXJsonDocument>()) {}

CKVXJson::~CKVXJson() = default;

std::string CKVXJson::PrePass(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    std::size_t quotes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            ++quotes;
        if ((quotes % 2) == 0 || c == '"') {
            out += c; // outside a string, or the quote that opens it
            continue;
        }
        switch (c) {
        // Every backslash is consumed by the rules below together with what follows it, so a raw
        // control character seen here never belongs to an escape and is always escaped.
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\\': {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next == '"' || next == '\\') {
                out += c;
                out += next;
                ++i;
            } else if (next == 'b' || next == 'f' || next == 'n' || next == 'r' || next == 't') {
                out += c; // a known escape; its letter follows as an ordinary byte
            } else {
                out += "\\\\"; // a lone backslash, such as in a Windows path
            }
            break;
        }
        default:
            out += c;
        }
    }
    return out;
}

bool CKVXJson::Parse(int codePage, const XStringW& text) {
    std::string narrow = ToNarrow(codePage, text);
    const bool ok = ParseNarrow(narrow);
    SecureWipe(narrow.data(), narrow.size());
    return ok;
}

bool CKVXJson::ParseNarrow(const std::string& text) {
    std::string buffer = PrePass(text);
    // A fresh document each time: a failed parse must leave nothing from an earlier text behind.
    // The iterative parser keeps its nesting on the heap, so deep input cannot exhaust the stack.
    m_doc = std::make_unique<KVXJsonDocument>();
    m_doc->doc.Parse<rapidjson::kParseIterativeFlag>(buffer.data(), buffer.size());
    m_parsed = !m_doc->doc.HasParseError();
    if (!m_parsed)
        m_doc = std::make_unique<KVXJsonDocument>();
    SecureWipe(buffer.data(), buffer.size());
    return m_parsed;
}

CKVXJson::Value CKVXJson::FindNarrow(const std::string& key) const {
    if (!m_parsed)
        return nullptr;
    return SearchKey(m_doc->doc, key);
}

bool CKVXJson::HasKey(const XStringW& key) const {
    return FindValue(key) != nullptr;
}

CKVXJson::Value CKVXJson::FindValue(const XStringW& key) const {
    return FindNarrow(ToNarrow(platform::SystemCodePage(), key));
}

XStringWList CKVXJson::GetKeys(int codePage, const XStringW& key) const {
    XStringWList keys;
    const JsonValue* object = nullptr;
    if (key.IsEmpty())
        object = m_parsed ? &m_doc->doc : nullptr;
    else
        object = AsValue(FindNarrow(ToNarrow(codePage, key)));
    if (object == nullptr || !object->IsObject())
        return keys;
    for (auto m = object->MemberBegin(); m != object->MemberEnd(); ++m)
        keys.Add(ToWide(codePage, std::string(m->name.GetString(), m->name.GetStringLength())));
    return keys;
}

bool CKVXJson::GetInt(const XStringW& key, int& out) const {
    const JsonValue* value = AsValue(FindValue(key));
    if (value == nullptr || !value->IsInt())
        return false;
    out = value->GetInt();
    return true;
}

XStringW CKVXJson::GetString(int codePage, const XStringW& key) const {
    const Value value = FindNarrow(ToNarrow(codePage, key));
    if (value == nullptr)
        return XStringW();
    return ToWide(codePage, ConvertString(value));
}

XStringW CKVXJson::GetObjectText(int codePage, const XStringW& key) const {
    const JsonValue* value = AsValue(FindNarrow(ToNarrow(codePage, key)));
    if (value == nullptr || !value->IsObject())
        return XStringW();
    return ToWide(codePage, ConvertString(value));
}

bool CKVXJson::CopyObject(const CKVXJson& from, int codePage, const XStringW& key) {
    m_doc = std::make_unique<KVXJsonDocument>();
    m_parsed = false;
    const JsonValue* value = AsValue(from.FindNarrow(ToNarrow(codePage, key)));
    // The same bound as the text form: an object too deep to be written out is not taken either.
    if (value == nullptr || !value->IsObject() || !DepthWithin(*value, kMaxTextDepth))
        return false;
    m_doc->doc.CopyFrom(*value, m_doc->doc.GetAllocator());
    m_parsed = true;
    return true;
}

std::string CKVXJson::ConvertString(Value value) {
    const JsonValue* v = AsValue(value);
    if (v == nullptr || !DepthWithin(*v, kMaxTextDepth))
        return std::string();
    return ValueText(*v);
}

std::string CKVXJson::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            // Every control character in the one \u form, so readers need no table of short escapes.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

} // namespace kvx
