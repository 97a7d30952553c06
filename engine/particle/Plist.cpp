#include "particle/Plist.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <memory>

#include "particle/Base64.hpp"

namespace eng {

std::optional<bool> PlistValue::asBool() const {
    if (const bool* b = std::get_if<bool>(&m_value)) return *b;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&m_value)) return *i != 0;
    return std::nullopt;
}

std::optional<double> PlistValue::asNumber() const {
    // type() is the variant's index cast to the enum, so enumerators and variant alternatives must
    // stay in the same order, or std::get would throw here.
    switch (type()) {
        case Type::Boolean: return std::get<bool>(m_value) ? 1.0 : 0.0;
        case Type::Integer: return static_cast<double>(std::get<std::int64_t>(m_value));
        case Type::Real: return std::get<double>(m_value);
        case Type::String: {
            const std::string& s = std::get<std::string>(m_value);
            double d = 0;
            const char* begin = s.data();
            const char* end = s.data() + s.size();
            while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
            // std::from_chars accepts a leading minus but neither whitespace nor a plus, so both
            // are skipped by hand.
            if (begin < end && *begin == '+') ++begin;
            auto [ptr, ec] = std::from_chars(begin, end, d);
            // Only the start of the string has to be a number: "12 px" reads as 12, while "px"
            // gives nothing. readNumber is stricter.
            if (ec != std::errc() || ptr == begin) return std::nullopt;
            return d;
        }
        default: return std::nullopt;
    }
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict* dict = asDict();
    if (!dict) return nullptr;
    // Last one wins, matching what a reader that fills a map in document order would see.
    for (auto it = dict->rbegin(); it != dict->rend(); ++it) {
        if (it->first == key) return &it->second;
    }
    return nullptr;
}

namespace {

// Lets std::unique_ptr release the document; xmlFreeDoc frees its whole tree, so node pointers
// must not outlive it.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

bool isName(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool isBlank(const xmlChar* text) {
    if (!text) return true;
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    }
    return true;
}

// The text inside a leaf element. Only character data counts; an element or an entity
// reference inside a leaf is not part of the format.
std::optional<std::string> leafText(const xmlNode* node) {
    // Comments and CDATA sections split the text into several nodes, so the pieces are joined:
    // "ab<!-- x -->cd" gives "abcd". An empty element gives an empty string, not a failure.
    std::string text;
    for (const xmlNode* c = node->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content) text += reinterpret_cast<const char*>(c->content);
        } else if (c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE) {
            return std::nullopt;
        }
    }
    return text;
}

std::string_view trim(std::string_view s) {
    const char* ws = " \t\n\r";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

// Element children of a container; false when it holds stray text or anything but elements.
bool elementChildren(const xmlNode* node, std::vector<const xmlNode*>& out) {
    for (const xmlNode* c = node->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            // Document order is kept; the key and value pairing in readValue depends on it.
            out.push_back(c);
        } else if (c->type == XML_TEXT_NODE) {
            // Indentation between elements arrives as whitespace text nodes, which must be
            // tolerated.
            if (!isBlank(c->content)) return false;
        } else if (c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE) {
            return false;
        }
    }
    return true;
}

// An <integer> or <real>: the whole trimmed text must be the number, with an optional '+'.
template <class Number>
std::optional<PlistValue> readNumber(const xmlNode* node) {
    auto text = leafText(node);
    if (!text) return std::nullopt;
    std::string_view s = trim(*text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    Number value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end pointer check rejects trailing characters, so "1.5" fails as an integer because
    // parsing stops at the point. A value out of range for Number fails through ec.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return PlistValue(value);
}

// Deep enough for any real description file, shallow enough that a hostile one cannot
// exhaust the stack.
constexpr int kMaxDepth = 64;

std::optional<PlistValue> readValue(const xmlNode* node, int depth);

std::optional<PlistValue> readArray(const xmlNode* node, int depth) {
    std::vector<const xmlNode*> kids;
    if (!elementChildren(node, kids)) return std::nullopt;
    PlistValue::Array array;
    array.reserve(kids.size());
    for (const xmlNode* k : kids) {
        auto v = readValue(k, depth + 1);
        if (!v) return std::nullopt;
        array.push_back(std::move(*v));
    }
    return PlistValue(std::move(array));
}

// A <dict>: <key> and value elements in turn.
std::optional<PlistValue> readDict(const xmlNode* node, int depth) {
    std::vector<const xmlNode*> kids;
    if (!elementChildren(node, kids) || kids.size() % 2 != 0) return std::nullopt;
    PlistValue::Dict dict;
    dict.reserve(kids.size() / 2);
    for (std::size_t i = 0; i < kids.size(); i += 2) {
        if (!isName(kids[i], "key")) return std::nullopt;
        auto key = leafText(kids[i]);
        if (!key) return std::nullopt;
        auto v = readValue(kids[i + 1], depth + 1);
        if (!v) return std::nullopt;
        dict.emplace_back(std::move(*key), std::move(*v));
    }
    return PlistValue(std::move(dict));
}

std::optional<PlistValue> readValue(const xmlNode* node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;

    if (isName(node, "true") || isName(node, "false")) {
        if (node->children) {
            std::vector<const xmlNode*> kids;
            if (!elementChildren(node, kids) || !kids.empty()) return std::nullopt;
        }
        return PlistValue(isName(node, "true"));
    }
    if (isName(node, "string") || isName(node, "date")) {
        auto text = leafText(node);
        if (!text) return std::nullopt;
        return PlistValue(std::move(*text));
    }
    if (isName(node, "integer")) return readNumber<std::int64_t>(node);
    if (isName(node, "real")) return readNumber<double>(node);
    if (isName(node, "data")) {
        auto text = leafText(node);
        if (!text) return std::nullopt;
        auto bytes = decodeBase64(*text);
        if (!bytes) return std::nullopt;
        return PlistValue(std::move(*bytes));
    }
    if (isName(node, "array")) return readArray(node, depth);
    if (isName(node, "dict")) return readDict(node, depth);
    return std::nullopt;
}

}  // namespace

std::optional<PlistValue> parsePlist(std::string_view xml) {
    // xmlReadMemory takes its length as an int, so a larger size would not survive the cast below.
    if (xml.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    // No network, no DTD loading, no entity substitution; keep libxml2's own complaints off
    // standard error (the caller logs one line naming the file).
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "plist.xml", nullptr, options));
    if (!doc) return std::nullopt;

    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !isName(root, "plist")) return std::nullopt;
    std::vector<const xmlNode*> kids;
    // The root must wrap exactly one value; an empty plist fails too.
    if (!elementChildren(root, kids) || kids.size() != 1) return std::nullopt;
    return readValue(kids.front(), 0);
}

}  // namespace eng
