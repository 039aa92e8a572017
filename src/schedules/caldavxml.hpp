// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The WebDAV answers a calendar server gives (multistatus), read into what
// the publisher asks of them. Elements are known by namespace and local
// name, whatever prefixes the server chose.
namespace ostrel {

inline constexpr char DavNamespace[] = "DAV:";
inline constexpr char CalDavNamespace[] = "urn:ietf:params:xml:ns:caldav";

struct XmlElement {
    std::string ns, name;                                        // the namespace's URI and the local name
    std::vector<std::pair<std::string, std::string>> attributes; // local name, value (no namespace)
    std::vector<XmlElement> children;
    std::string text; // the character data directly inside, entities resolved

    const XmlElement* child(const std::string& ns, const std::string& name) const;
    std::vector<const XmlElement*> all(const std::string& ns, const std::string& name) const;
    std::string attribute(const std::string& name) const;
};

// The document's root element, nothing when the text is no well-formed XML.
std::optional<XmlElement> ParseXml(const std::string& text);

// One <response> of a multistatus: its href and the properties the server
// found (those of a propstat with status 200).
struct DavResource {
    std::string href;
    bool collection = false;
    bool calendar = false;          // resourcetype holds calendar
    bool eventsAllowed = true;      // no component set given, or one that names VEVENT
    bool writable = true;           // no privileges given, or ones that allow writing
    std::string principal;          // current-user-principal's href
    std::vector<std::string> homes; // calendar-home-set's hrefs
    std::string etag;
    std::string displayName;
    std::string calendarData;
};

// Nothing when the body is no multistatus.
std::optional<std::vector<DavResource>> ParseMultistatus(const std::string& body);

} // namespace ostrel
