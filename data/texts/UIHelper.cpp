/*
 * Looks up a UI text and fills its numbered placeholders in one left-to-right pass. With "3" and
 * "5", the text "{0}/{1}" becomes "3/5".
 */
#include "data/texts/UIHelper.h"

#include <vector>

#include "data/texts/UiMessage.h"

namespace Game::Config {
namespace {

// Replaces "{n}" by the n-th argument; a placeholder without an argument stays as written.
std::string FormatPositional(std::string_view format, const std::vector<std::string_view>& arguments) {
    std::string text;
    text.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i);
            // An unclosed brace or an empty "{}" is no placeholder and is copied as plain text.
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (format[k] < '0' || format[k] > '9')
                        digits = false;
                    else
                        index = index * 10 + static_cast<std::size_t>(format[k] - '0');
                }
                // Anything but digits between the braces, as in "{name}", falls through and is
                // copied character by character.
                if (digits && index < arguments.size()) {
                    text.append(arguments[index]);
                    // Continues after the closing brace; inserted text is not scanned again, so an
                    // argument containing "{1}" shows it literally.
                    i = close;
                    continue;
                }
            }
        }
        text.push_back(format[i]);
    }
    return text;
}

} // namespace

std::string UIHelper::GetLocalSwitchUI(UI_MESSAGE id, std::initializer_list<std::string_view> arguments) {
    std::string text = UiMessage::GetUIString(id);
    if (arguments.size() == 0) return text;
    return FormatPositional(text, std::vector<std::string_view>(arguments));
}

} // namespace Game::Config
