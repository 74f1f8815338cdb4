/*
 * Builds the message shown for an error code in the current language. GetErrorMessage looks the
 * code up in the Chinese table first, then in the English one if needed, and falls back to
 * GetUnknownErrorMessage when a row is missing.
 */
#include "data/texts/ErrorMessage.h"

#include "data/texts/ContentsErrorCode.h"
#include "data/texts/LocalSwitch.h"
#include "data/texts/l_ErrorMessageCN.h"
#include "data/texts/l_ErrorMessageEn.h"

namespace Game::Config {
namespace {

// Code 2 gives "NotYetOpen"; a number without a name, such as 57, gives "57".
std::string CodeName(int code) {
    const std::string_view name = EnumName(static_cast<ContentsErrorCode>(code));
    return name.empty() ? std::to_string(code) : std::string(name);
}

std::string ReplacePlaceholder(std::string format, const std::string& value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again.
    for (std::size_t at = format.find(kPlaceholder); at != std::string::npos;
         at = format.find(kPlaceholder, at + value.size()))
        format.replace(at, kPlaceholder.size(), value);
    return format;
}

} // namespace

ErrorMessage ErrorMessage::GetUnknownErrorMessage(const std::string& codeName, int windowType, int code) {
    ErrorMessage message{codeName, windowType, {}, {}};
    const bool english = LocalSwitch::CurLocal == LocalLanguage::EN;
    // An empty error table has no format: the code's name alone is the text.
    std::string format = "{0}";
    // The language's own table must have a row before front() may be called; an empty one does not
    // fall back to the other language.
    if (english && !l_ErrorMessageEn::List().empty()) {
        format = l_ErrorMessageEn::List().front().Text;
        message.TitleText = l_ErrorMessageEn::List().front().TitleText;
    } else if (!english && !l_ErrorMessageCN::List().empty()) {
        format = l_ErrorMessageCN::List().front().Text;
        message.TitleText = l_ErrorMessageCN::List().front().TitleText;
    }
    message.Text = ReplacePlaceholder(std::move(format), CodeName(code));
    return message;
}

ErrorMessage ErrorMessage::GetErrorMessage(int code) {
    const l_ErrorMessageCN* chinese = l_ErrorMessageCN::FindById(code);
    // The Chinese table decides whether a code is known, even in English: a code found only in the
    // English table still gets the generic message.
    if (!chinese) return GetUnknownErrorMessage(CodeName(code), 1, code);
    if (LocalSwitch::CurLocal == LocalLanguage::EN) {
        const l_ErrorMessageEn* english = l_ErrorMessageEn::FindById(code);
        // EnumCode and WindowType come from the Chinese row in both languages; only the text and
        // title are translated.
        if (!english) return GetUnknownErrorMessage(chinese->EnumCode, chinese->WindowType, code);
        return {chinese->EnumCode, chinese->WindowType, english->Text, english->TitleText};
    }
    return {chinese->EnumCode, chinese->WindowType, chinese->Text, chinese->TitleText};
}

} // namespace Game::Config
