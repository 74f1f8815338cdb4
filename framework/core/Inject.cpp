/*
 * Builds and throws the error for an installed object that cannot be cast to the wanted type.
 */
#include "framework/core/Inject.h"

#include <stdexcept>
#include <string>

#include "framework/core/TypeName.h"

namespace Injection::Detail {

namespace {

// Holds its own message because std::bad_cast has no standard constructor taking one; handlers for
// std::bad_cast still catch it.
class InstalledTypeError : public std::bad_cast {
public:
    explicit InstalledTypeError(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

} // namespace

void FailCast(std::type_index installed, std::type_index wanted) {
    throw InstalledTypeError("Injection: the object installed under " + TypeName(wanted) + " is a " +
                             TypeName(installed) + ", not a " + TypeName(wanted));
}

} // namespace Injection::Detail
