#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// Text helpers. Lengths count characters (UTF-8 code points), so Chinese texts are cut
// between characters; case changes touch ASCII letters only.
// Not the global StringUtil (framework/text), which reads numbers from table texts.
class StringUtil {
public:
    // Split at every occurrence of the separator, empty parts kept; an empty separator
    // gives the whole text.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    // A text longer than maxChars cut to maxChars characters + "...".
    static std::string SplitStringByMaxChars(std::string_view text, int maxChars);
    // The part after the last `start` (when present), then of that the part before the first `end`.
    static std::string SplitStringByStartEnd(std::string_view text, std::string_view start,
                                             std::string_view end);
    // First letter upper case and the rest lower case.
    static std::string UppercaseFirstLetter(std::string_view text);
    // First letter lower case, the rest unchanged.
    static std::string LowercaseFirstLetter(std::string_view text);
    // "<" and ">" replaced by "〈" and "〉", so a name never opens a rich-text tag.
    static std::string ReplaceHtmlTags(std::string_view text);
    // The text broken at spaces into at most maxLines lines of at most maxLineLength
    // characters joined by "\n"; a text that does not fit ends with the ellipsis.
    static std::string PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength,
                                            std::string_view ellipsis);
    static std::string Concat(std::initializer_list<std::string_view> texts);

    // Number of characters (code points) of a UTF-8 text.
    static int CharCount(std::string_view text);
};

} // namespace Utilities
