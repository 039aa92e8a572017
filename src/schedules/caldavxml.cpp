// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules/caldavxml.hpp"

#include <cstdint>
#include <map>

namespace ostrel {

// Reads XML text into a tree of XmlElement and boils a multistatus tree down to one DavResource
// per response. Reader moves a single position forward through the text and calls itself for each
// nested element, handing down the namespace prefixes in force. A failure at one depth fails the
// levels above it, so ParseXml gives a whole tree or nothing. ParseMultistatus then picks
// properties out of that tree with child and all, which look at direct children only and return
// pointers into the tree, so the tree must stay alive and unchanged while they are used.
const XmlElement* XmlElement::child(const std::string& wantedNs, const std::string& wantedName) const {
    for (const XmlElement& element : children)
        if (element.ns == wantedNs && element.name == wantedName)
            return &element;
    return nullptr;
}

// Matches keep document order. The pointers lead into `children` and go stale when that vector or
// its owner changes.
std::vector<const XmlElement*> XmlElement::all(const std::string& wantedNs,
                                               const std::string& wantedName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (element.ns == wantedNs && element.name == wantedName)
            found.push_back(&element);
    return found;
}

// A missing attribute and an empty one both give an empty string. Prefixes were dropped while
// reading, so the first attribute with this local name wins.
std::string XmlElement::attribute(const std::string& wanted) const {
    for (const auto& [key, value] : attributes)
        if (key == wanted)
            return value;
    return {};
}

namespace {

// Each branch puts the high bits in the lead byte and six bits in each byte after it. U+20AC takes
// the third branch and becomes E2 82 AC. The caller has already limited c to 0x10FFFF, so four
// bytes are enough.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A small reader for the XML a WebDAV server writes: elements, attributes,
// namespaces, character data, CDATA, comments and processing instructions.
// No document type declarations: servers do not send them.
class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text) {}

    // Accepts exactly one root element, with nothing but space, comments and processing
    // instructions around it. A document type declaration fails in element, since its bare words
    // are not name="value" pairs.
    std::optional<XmlElement> document() {
        skipMisc();
        if (!startsWith("<"))
            return std::nullopt;
        std::optional<XmlElement> root = element({});
        if (!root)
            return std::nullopt;
        skipMisc();
        // Text left after the root, including a comment that never ends, makes the whole document
        // invalid.
        if (m_at != m_text.size())
            return std::nullopt;
        return root;
    }

private:
    using Scope = std::map<std::string, std::string>; // prefix ("" the default) -> namespace

    // Also works at the very end of the text, where compare sees an empty piece and the answer is
    // false. It would throw for a position beyond the end, which m_at never reaches.
    bool startsWith(const char* s) const {
        return m_text.compare(m_at, std::char_traits<char>::length(s), s) == 0;
    }
    // When the end mark is missing m_at stays where it was, so the caller still finds the
    // unfinished part unread.
    bool skipPast(const char* end) {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string::npos)
            return false;
        m_at = found + std::char_traits<char>::length(end);
        return true;
    }
    void skipSpace() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\r' || m_text[m_at] == '\n'))
            ++m_at;
    }
    // Space, comments and processing instructions between the parts of a document.
    void skipMisc() {
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>"))
                    return;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->"))
                    return;
            } else {
                return;
            }
        }
    }
    // Takes in every character that does not end a name, the colon among them, so "D:href" is read
    // in one piece and split later. Bytes of multi-byte UTF-8 characters pass as well.
    static bool nameChar(char c) {
        return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '>' && c != '/' && c != '=' &&
               c != '<' && c != '"' && c != '\'';
    }
    // May return an empty string without moving, so callers check for that before going on.
    std::string name() {
        const std::size_t from = m_at;
        while (m_at < m_text.size() && nameChar(m_text[m_at]))
            ++m_at;
        return m_text.substr(from, m_at - from);
    }
    // Works in a single pass and never looks at its own output again: "&amp;lt;" becomes "&lt;",
    // not "<". An ampersand without a semicolon, or an entity other than the five of XML and the
    // numeric ones, fails the text.
    static std::optional<std::string> resolve(const std::string& raw) {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t end = raw.find(';', i);
            if (end == std::string::npos)
                return std::nullopt;
            const std::string entity = raw.substr(i + 1, end - i - 1);
            if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "amp")
                out += '&';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x' || entity[1] == 'X';
                const std::string digits = entity.substr(hex ? 2 : 1);
                // Eight digits at most keep the value within 32 bits (FFFFFFFF in hex), so stoul
                // cannot throw for range. The digit check rules out the signs and spaces stoul
                // would otherwise accept. "&#x41;" leaves "41" here, which is 65, the letter A.
                if (digits.empty() || digits.size() > 8 ||
                    digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                        std::string::npos)
                    return std::nullopt;
                const unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
                if (code == 0 || code > 0x10FFFF)
                    return std::nullopt;
                AppendUtf8(out, static_cast<std::uint32_t>(code));
            } else {
                return std::nullopt;
            }
            // Stands on the semicolon; the loop's own step then moves past it.
            i = end;
        }
        return out;
    }
    // "D:href" gives {"D", "href"}. A name without a colon gets the prefix "", which is also the
    // key of the default namespace in a Scope.
    static std::pair<std::string, std::string> split(const std::string& qualified) {
        const std::size_t colon = qualified.find(':');
        if (colon == std::string::npos)
            return {"", qualified};
        return {qualified.substr(0, colon), qualified.substr(colon + 1)};
    }

    // Expects m_at on the opening '<' and leaves it just past the element's end. m_depth is
    // lowered only on success, because any failure abandons the whole document.
    std::optional<XmlElement> element(const Scope& outer) {
        // Bounds the recursion, and with it the stack: a 65th nested level fails the document.
        if (++m_depth > 64)
            return std::nullopt;
        ++m_at; // '<'
        const std::string qualified = name();
        if (qualified.empty())
            return std::nullopt;
        // A copy, so prefixes declared on this element reach its children but not its siblings or
        // its parent.
        Scope scope = outer;
        std::vector<std::pair<std::string, std::string>> raw;
        bool empty = false;
        for (;;) {
            skipSpace();
            if (m_at >= m_text.size())
                return std::nullopt;
            if (startsWith("/>")) {
                m_at += 2;
                empty = true;
                break;
            }
            if (m_text[m_at] == '>') {
                ++m_at;
                break;
            }
            const std::string key = name();
            skipSpace();
            if (key.empty() || m_at >= m_text.size() || m_text[m_at] != '=')
                return std::nullopt;
            ++m_at;
            skipSpace();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
                return std::nullopt;
            // The value runs to the next quote of the same kind, so the other kind may appear
            // inside it. Entities are resolved only after the end is found, so a &quot; does not
            // end the value early.
            const char quote = m_text[m_at++];
            const std::size_t end = m_text.find(quote, m_at);
            if (end == std::string::npos)
                return std::nullopt;
            const std::optional<std::string> value = resolve(m_text.substr(m_at, end - m_at));
            m_at = end + 1;
            if (!value)
                return std::nullopt;
            // Namespace declarations go into the scope and are not kept as attributes. "xmlns:" is
            // six characters long, so "xmlns:C" declares the prefix "C".
            if (key == "xmlns")
                scope[""] = *value;
            else if (key.starts_with("xmlns:"))
                scope[key.substr(6)] = *value;
            else
                raw.emplace_back(key, *value);
        }
        XmlElement made;
        // The prefix is looked up only after all attributes are read, since an element may declare
        // its own, as in <D:multistatus xmlns:D="DAV:">. An undeclared prefix is an error, while a
        // plain name without a default namespace gets an empty one.
        const auto [prefix, local] = split(qualified);
        const auto ns = scope.find(prefix);
        if (ns == scope.end() && !prefix.empty())
            return std::nullopt;
        made.ns = ns != scope.end() ? ns->second : "";
        made.name = local;
        for (const auto& [key, value] : raw)
            made.attributes.emplace_back(split(key).second, value);
        if (empty) {
            --m_depth;
            return made;
        }
        std::string text;
        for (;;) {
            if (m_at >= m_text.size())
                return std::nullopt;
            if (startsWith("</")) {
                m_at += 2;
                // The closing tag must repeat the opening name as written, prefix included.
                const std::string closing = name();
                skipSpace();
                if (closing != qualified || m_at >= m_text.size() || m_text[m_at] != '>')
                    return std::nullopt;
                ++m_at;
                break;
            }
            // CDATA is taken as it stands, without resolving entities. This test and the one for
            // comments must come before the plain '<' test, which would take both for child
            // elements.
            if (startsWith("<![CDATA[")) {
                m_at += 9;
                const std::size_t end = m_text.find("]]>", m_at);
                if (end == std::string::npos)
                    return std::nullopt;
                made.text += m_text.substr(m_at, end - m_at);
                m_at = end + 3;
            } else if (startsWith("<!--") || startsWith("<?")) {
                if (!skipPast(startsWith("<!--") ? "-->" : "?>"))
                    return std::nullopt;
            } else if (m_text[m_at] == '<') {
                std::optional<XmlElement> inner = element(scope);
                if (!inner)
                    return std::nullopt;
                // Text before and after a child runs together in made.text; its place among the
                // children is not kept.
                made.children.push_back(std::move(*inner));
            } else {
                // Text reaches to the next '<'. When there is none, the closing tag is missing
                // too.
                const std::size_t end = m_text.find('<', m_at);
                if (end == std::string::npos)
                    return std::nullopt;
                const std::optional<std::string> resolved = resolve(m_text.substr(m_at, end - m_at));
                if (!resolved)
                    return std::nullopt;
                made.text += *resolved;
                m_at = end;
            }
        }
        --m_depth;
        return made;
    }

    // A reference, not a copy: the text must outlive the Reader.
    const std::string& m_text;
    std::size_t m_at = 0;
    int m_depth = 0;
};

// Text made up of white space alone becomes empty.
std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "HTTP/1.1 200 OK" -> 200
int StatusCode(const std::string& line) {
    const std::size_t space = line.find(' ');
    // Three characters must follow the first space. In "HTTP/1.1 200" the space is at 8 and the
    // size is 12, so 8 + 4 just fits. Anything unreadable gives 0, which no caller takes for
    // success.
    if (space == std::string::npos || space + 4 > line.size())
        return 0;
    const std::string code = line.substr(space + 1, 3);
    return code.find_first_not_of("0123456789") == std::string::npos ? std::stoi(code) : 0;
}

} // namespace

std::optional<XmlElement> ParseXml(const std::string& text) {
    return Reader(text).document();
}

// A multistatus without responses gives an empty list, which is different from nothing. A response
// without a usable propstat is kept, with the defaults of DavResource.
std::optional<std::vector<DavResource>> ParseMultistatus(const std::string& body) {
    const std::optional<XmlElement> root = ParseXml(body);
    if (!root || root->ns != DavNamespace || root->name != "multistatus")
        return std::nullopt;
    std::vector<DavResource> resources;
    for (const XmlElement* response : root->all(DavNamespace, "response")) {
        DavResource resource;
        if (const XmlElement* href = response->child(DavNamespace, "href"))
            resource.href = Trimmed(href->text);
        for (const XmlElement* propstat : response->all(DavNamespace, "propstat")) {
            const XmlElement* status = propstat->child(DavNamespace, "status");
            const XmlElement* prop = propstat->child(DavNamespace, "prop");
            // Properties the server could not give come in a propstat of their own, such as one
            // with 404, often as empty elements. Reading those would overwrite defaults: an empty
            // component set, for one, would turn eventsAllowed off.
            if (status == nullptr || prop == nullptr || StatusCode(Trimmed(status->text)) / 100 != 2)
                continue;
            if (const XmlElement* type = prop->child(DavNamespace, "resourcetype")) {
                resource.collection = type->child(DavNamespace, "collection") != nullptr;
                resource.calendar = type->child(CalDavNamespace, "calendar") != nullptr;
            }
            if (const XmlElement* set = prop->child(CalDavNamespace, "supported-calendar-component-set")) {
                // The default of true holds only while no set is given. Once there is one, it must
                // name VEVENT, so a calendar for VTODO alone ends up false.
                resource.eventsAllowed = false;
                for (const XmlElement* comp : set->all(CalDavNamespace, "comp"))
                    if (comp->attribute("name") == "VEVENT")
                        resource.eventsAllowed = true;
            }
            if (const XmlElement* rights = prop->child(DavNamespace, "current-user-privilege-set")) {
                // The same turn-around: a list of rights that holds none of these four, such as
                // read alone, makes the resource read-only.
                resource.writable = false;
                for (const XmlElement* privilege : rights->all(DavNamespace, "privilege"))
                    for (const char* right : {"all", "write", "write-content", "bind"})
                        if (privilege->child(DavNamespace, right) != nullptr)
                            resource.writable = true;
            }
            // A principal without an href, as a server may give when nobody is signed in, leaves
            // the field empty.
            if (const XmlElement* principal = prop->child(DavNamespace, "current-user-principal"))
                if (const XmlElement* href = principal->child(DavNamespace, "href"))
                    resource.principal = Trimmed(href->text);
            if (const XmlElement* homes = prop->child(CalDavNamespace, "calendar-home-set"))
                for (const XmlElement* href : homes->all(DavNamespace, "href"))
                    resource.homes.push_back(Trimmed(href->text));
            // Only outer white space goes; the quotes are part of an ETag and stay.
            if (const XmlElement* etag = prop->child(DavNamespace, "getetag"))
                resource.etag = Trimmed(etag->text);
            if (const XmlElement* name = prop->child(DavNamespace, "displayname"))
                resource.displayName = Trimmed(name->text);
            // Left untrimmed, unlike the other texts.
            if (const XmlElement* data = prop->child(CalDavNamespace, "calendar-data"))
                resource.calendarData = data->text;
        }
        resources.push_back(std::move(resource));
    }
    return resources;
}

} // namespace ostrel
