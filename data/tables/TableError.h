#pragma once

#include <stdexcept>
#include <string>

namespace Game::Config {

// A table text that does not parse, or a table-information list that does not read.
// Thrown only inside the table parse and caught by the loader (one table fails, not the start).
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game::Config
