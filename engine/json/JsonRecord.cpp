/*
 * Writes numbers and strings as JSON text at the end of the caller's string. Numbers are printed
 * by std::to_chars into a local buffer, so the locale has no effect, and values that are not
 * finite become 0. AppendString escapes what JSON reserves and has Utf8Length check each non-ASCII
 * sequence, so broken input still gives valid UTF-8.
 */
#include "engine/json/JsonRecord.h"

namespace Engine::JsonRecord::Detail {

// A float widened to double prints as 0.10000000149011612; going through the float's own
// shortest text keeps saved values readable and still reads back to the same float.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double widened = 0.0;
    std::from_chars(buffer, result.ptr, widened); // locale-independent, unlike strtod
    return widened;
}

void AppendInteger(std::string& out, long long value) {
    // The longest value, the lowest negative one, takes 20 characters, so the conversion cannot
    // run out of room. The text has no terminating zero, so it is appended by its end pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0.0f; // JSON has no NaN or infinity
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

namespace {

// Length of the well-formed UTF-8 sequence at text[at], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The usual range of a continuation byte; some leads narrow it for the second byte only.
    unsigned int low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a lower second byte would spell a character that fits in two bytes.
        if (lead == 0xE0) low = 0xA0;
        // After ED, a higher second byte would give a surrogate, U+D800 to U+DFFF.
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // After F4, a higher second byte would pass U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The text ends inside the sequence; this also keeps the loop below within bounds.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned int next = byte(at + i);
        const unsigned int min = i == 1 ? low : 0x80, max = i == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
    }
    return length;
}

} // namespace

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, at);
            if (length == 0) {
                out.append("\xEF\xBF\xBD"); // U+FFFD for a byte that is not UTF-8
                // Skips one byte only, so a good character after a broken lead survives: E2 41
                // gives U+FFFD and then "A".
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++at;
    }
    out.push_back('"');
}

} // namespace Engine::JsonRecord::Detail
