/*
 * Decides which web addresses may reach the system's browser. OpenURL lets IsOpenableUrl judge the
 * scheme, bytes and host, passes accepted addresses to the opener, and logs both refusals and
 * failed openings.
 */
#include "engine/Platform/Application.h"

#include <cstdio>

#include "engine/Core/Log.h"

namespace rue::engine {
namespace {

constexpr std::string_view kScheme = "https://";

// Only `text` is folded, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The address as it may appear in a log line: control and non-ASCII bytes
// escaped, so a refused address cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and break the
        // range test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool Application::IsOpenableUrl(std::string_view url) {
    if (!StartsWithIgnoringCase(url, kScheme)) {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Unlike in Printable, the blank (0x20) is refused here too.
        if (byte <= 0x20 || byte >= 0x7f) {
            return false;
        }
    }
    std::string_view authority = url.substr(kScheme.size());
    // The path is cut off before looking for '@', so that one in the path is not mistaken for the
    // end of a user name.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // For "user@host:8080" this leaves "host:8080", and the port goes next.
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is not cut. A bare ":443" leaves nothing
    // and is refused.
    if (!host.empty() && host.front() != '[') {
        host = host.substr(0, host.find(':'));
    }
    return !host.empty();
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        _log->Warning("Refused to open '" + Printable(url) +
                      "': only https addresses with a host are opened");
        return false;
    }
    const std::string address(url);
    if (!_opener->Open(address)) {
        // Logged unescaped, since the check above admits only printable ASCII.
        _log->Warning("The system could not open '" + address + "'");
        return false;
    }
    return true;
}

}  // namespace rue::engine
