#include "model/Text.h"

#include <cstdio>

namespace tesk {

Utf8Char utf8At(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned lead = byte(0);
    const Utf8Char invalid{lead, 1, false};
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t size = 0;
    char32_t code = 0;
    // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
    unsigned low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        code = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        code = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return invalid;
    }
    if (text.size() - at < size)
        return invalid;
    for (std::size_t k = 1; k < size; ++k) {
        const unsigned b = byte(k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xbf))
            return invalid;
        code = (code << 6) | (b & 0x3f);
    }
    return {code, size, true};
}

bool isShown(Utf8Char c) {
    if (!c.valid)
        return false;
    const char32_t u = c.code;
    if (u < 0x80)
        return u >= 0x20 && u != 0x7f;
    // C1 controls, the soft hyphen, zero-width and direction marks, line and paragraph
    // separators, embeddings and isolates, invisible operators, the byte order mark,
    // interlinear annotations, tags: what makes a message read otherwise than it is.
    constexpr struct {
        char32_t from, to;
    } hidden[] = {{0x80, 0x9f},     {0xad, 0xad},      {0x061c, 0x061c}, {0x180e, 0x180e},
                  {0x200b, 0x200f}, {0x2028, 0x202e},  {0x2060, 0x206f}, {0xfeff, 0xfeff},
                  {0xfff9, 0xfffb}, {0xe0000, 0xe007f}};
    for (const auto& range : hidden)
        if (u >= range.from && u <= range.to)
            return false;
    return true;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        if (isShown(c)) {
            out.append(text.substr(at, c.size));
        } else if (c.code == 0) {
            out += "\\0";
        } else if (c.valid && c.code == '\t') {
            out += "\\t";
        } else if (c.valid && c.code == '\r') {
            out += "\\r";
        } else if (c.valid && c.code == '\n') {
            out += "\\n";
        } else {
            char escaped[16];
            if (!c.valid || c.code < 0x80)
                std::snprintf(escaped, sizeof escaped, "\\x%02x", unsigned(c.code));
            else
                std::snprintf(escaped, sizeof escaped, c.code > 0xffff ? "\\U%08x" : "\\u%04x",
                              unsigned(c.code));
            out += escaped;
        }
        at += c.size;
    }
    return out;
}

std::string shortened(std::string_view text, std::size_t most) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < most && at < text.size(); ++n)
        at += utf8At(text, at).size;
    return at < text.size() ? std::string(text.substr(0, at)) + "\u2026" : std::string(text);
}

std::string counted(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string withArticle(char letter) {
    return (std::string_view("AEFHILMNORSX").find(letter) != std::string_view::npos ? "an "
                                                                                    : "a ") +
           std::string(1, letter);
}

} // namespace tesk
