/*
 * Splits, shortens, recases and wraps UTF-8 text, returning new strings and keeping no state.
 * Length limits are measured in characters by CharCount and turned into byte offsets by
 * OffsetOfChar, so a cut made for length does not fall inside a multi-byte character.
 * PrepareTextForBubble builds on the others: it takes words from Split, fills lines greedily, and
 * shortens the last line with Prefix when there are too many.
 */
#include "framework/core/StringUtil.h"

#include <algorithm>
#include <utility>

namespace Utilities {
namespace {

bool IsContinuation(char c) {
    // In UTF-8, each byte after the first of a character has the top bits 10; ASCII and lead bytes
    // do not, so counting the bytes that fail this test counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte offset of the character at index `chars` (the end when the text is shorter).
std::size_t OffsetOfChar(std::string_view text, int chars) {
    std::size_t offset = 0;
    // Each round steps over one lead byte and then its continuation bytes. For "a天b" and 2
    // characters the offset goes 0, 1, 4, because 天 takes three bytes.
    for (int i = 0; i < chars && offset < text.size(); ++i) {
        ++offset;
        while (offset < text.size() && IsContinuation(text[offset]))
            ++offset;
    }
    return offset;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Prefix(std::string_view text, int chars) {
    return std::string(text.substr(0, OffsetOfChar(text, std::max(chars, 0))));
}

} // namespace

int StringUtil::CharCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at the same place each time without moving start, so the
    // loop below would not end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        // With no further match, found is npos and substr clamps the huge length to the end of the
        // text. "a,,b" split at "," gives "a", "" and "b"; an empty text gives one empty part.
        parts.emplace_back(text.substr(start, found - start));
        if (found == std::string_view::npos) break;
        start = found + separator.size();
    }
    return parts;
}

std::string StringUtil::SplitStringByMaxChars(std::string_view text, int maxChars) {
    // The dots come on top of maxChars: "abcdef" with 3 becomes "abc...".
    if (CharCount(text) <= maxChars) return std::string(text);
    return Prefix(text, maxChars) + "...";
}

std::string StringUtil::SplitStringByStartEnd(std::string_view text, std::string_view start,
                                              std::string_view end) {
    if (!start.empty()) {
        // The end marker is searched for only in what this step leaves, so one standing before the
        // start marker has no effect. "a/b/c.d" with "/" and "." gives "c". A marker that is not
        // found cuts nothing.
        const std::size_t found = text.rfind(start);
        if (found != std::string_view::npos) text = text.substr(found + start.size());
    }
    if (!end.empty()) {
        const std::size_t found = text.find(end);
        if (found != std::string_view::npos) text = text.substr(0, found);
    }
    return std::string(text);
}

std::string StringUtil::UppercaseFirstLetter(std::string_view text) {
    std::string result(text);
    if (result.empty()) return result;
    // Lowering everything first lets the next line raise just the first byte: "hELLO" becomes
    // "Hello". A non-ASCII first character stays as it is.
    std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
    result[0] = AsciiUpper(result[0]);
    return result;
}

std::string StringUtil::LowercaseFirstLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result[0] = AsciiLower(result[0]);
    return result;
}

std::string StringUtil::ReplaceHtmlTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            result += "〈";
        } else if (c == '>') {
            result += "〉";
        } else {
            result += c;
        }
    }
    return result;
}

std::string StringUtil::PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength,
                                             std::string_view ellipsis) {
    // A line length of 0 would cut empty pieces for ever in the loop below, and a line count of 0
    // would leave no last line to carry the ellipsis.
    if (maxLines <= 0 || maxLineLength <= 0) return "";
    // Greedy wrap at spaces; a word longer than a line is cut into line-long pieces.
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : Split(text, " ")) {
        std::string_view rest = word;
        while (CharCount(rest) > maxLineLength) {
            // The line in progress goes out before the pieces to keep the word order. With a
            // length of 4, "ab cdefghij" gives "ab", "cdef" and "ghij"; the final piece stays open
            // for following words.
            if (!line.empty()) lines.push_back(std::exchange(line, {}));
            const std::size_t cut = OffsetOfChar(rest, maxLineLength);
            lines.emplace_back(rest.substr(0, cut));
            rest = rest.substr(cut);
        }
        // Neighbouring spaces make Split return empty words; skipping them collapses a run of
        // spaces into one.
        if (rest.empty()) continue;
        if (line.empty()) {
            // The 1 stands for the joining space.
            line = std::string(rest);
        } else if (CharCount(line) + 1 + CharCount(rest) <= maxLineLength) {
            line += " " + std::string(rest);
        } else {
            lines.push_back(std::exchange(line, std::string(rest)));
        }
    }
    if (!line.empty()) lines.push_back(line);
    if (static_cast<int>(lines.size()) > maxLines) {
        lines.resize(static_cast<std::size_t>(maxLines));
        std::string& last = lines.back();
        // The ellipsis counts toward the line: with a length of 10 and "...", the last line keeps
        // at most 7 characters of its own.
        const int room = std::max(0, maxLineLength - CharCount(ellipsis));
        if (CharCount(last) > room) last = Prefix(last, room);
        last += std::string(ellipsis);
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    return joined;
}

std::string StringUtil::Concat(std::initializer_list<std::string_view> texts) {
    std::string joined;
    for (std::string_view text : texts)
        joined += text;
    return joined;
}

} // namespace Utilities
