/*
 * Turns text with sprite tags into an ordered list of runs. Split walks from one '<' to the next,
 * and ReadTag decides whether a whole tag starts there. PlainText and SpriteNames both filter
 * Split's result, so all three agree on what counts as a tag.
 */
#include "engine/ui/InlineSprites.h"

#include <charconv>
#include <optional>

namespace Engine {
namespace {

struct ParsedTag {
    std::string name;
    int index = 0;
    // Characters from '<' through '>', which Split skips. Name Coin, one space and index=3 give 9
    // + 4 + 1 + 1 + 6 + 1 + 1 = 23.
    size_t length = 0;
};

// Reads <sprite="Name" index=N> at the start of the text.
std::optional<ParsedTag> ReadTag(std::string_view text) {
    constexpr std::string_view open = "<sprite=\"";
    if (!text.starts_with(open)) return std::nullopt;
    size_t nameEnd = text.find('"', open.size());
    if (nameEnd == std::string_view::npos || nameEnd == open.size()) return std::nullopt;
    ParsedTag tag;
    tag.name = std::string(text.substr(open.size(), nameEnd - open.size()));
    // The search for the closing quote can run on into later text; an angle bracket in the name
    // gives that away.
    if (tag.name.find_first_of("<>") != std::string::npos) return std::nullopt;
    size_t at = nameEnd + 1;
    while (at < text.size() && text[at] == ' ')
        ++at;
    constexpr std::string_view indexKey = "index=";
    // The index may be left out and is then 0, but "index=" without a readable number refuses the
    // tag.
    if (text.substr(at).starts_with(indexKey)) {
        at += indexKey.size();
        auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), tag.index);
        if (error != std::errc()) return std::nullopt;
        at = static_cast<size_t>(end - text.data());
    }
    if (at >= text.size() || text[at] != '>') return std::nullopt;
    tag.length = at + 1;
    return tag;
}

} // namespace

std::vector<TextRun> InlineSprites::Split(std::string_view text) {
    std::vector<TextRun> runs;
    // Joins neighbouring plain pieces, so two plain runs never stand side by side: "a<b" arrives
    // in three pieces and gives one run.
    auto appendPlain = [&runs](std::string_view piece) {
        if (piece.empty()) return;
        if (runs.empty() || runs.back().isSprite) runs.push_back(TextRun{});
        runs.back().text += piece;
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            appendPlain(text.substr(at));
            break;
        }
        appendPlain(text.substr(at, open - at));
        if (auto tag = ReadTag(text.substr(open))) {
            runs.push_back(TextRun{true, tag->name, tag->index});
            at = open + tag->length;
        } else {
            // Only the '<' becomes plain text, so a real tag further along is still found.
            appendPlain(text.substr(open, 1));
            at = open + 1;
        }
    }
    return runs;
}

std::string InlineSprites::PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Split(text))
        if (!run.isSprite) plain += run.text;
    return plain;
}

std::vector<std::string> InlineSprites::SpriteNames(std::string_view text) {
    std::vector<std::string> names;
    for (const TextRun& run : Split(text))
        if (run.isSprite) names.push_back(run.text);
    return names;
}

} // namespace Engine
