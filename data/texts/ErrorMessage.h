#pragma once

#include <string>

namespace Game::Config {

// An error message for an error code, from the error-message tables.
struct ErrorMessage {
    std::string EnumCode;
    int WindowType = 0;
    std::string Text;
    std::string TitleText;

    static ErrorMessage GetErrorMessage(int code);
    // The generic message: the first row of the current language's error table, its "{0}"
    // filled with the code's ContentsErrorCode name (or its decimal text).
    static ErrorMessage GetUnknownErrorMessage(const std::string& codeName, int windowType, int code);
};

} // namespace Game::Config
