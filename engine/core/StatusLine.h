#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registration.h"

namespace Engine {

// The one-line status the headless driver prints once per game second:
// "frame 60 time 1.00" followed by every registered "key value" pair, in the order
// they were added. Game modules add their fields (hotel, level, cash, guests).
class StatusLine {
public:
    using Field = std::function<std::string()>;

    // Adds or replaces a field.
    static void Set(std::string key, Field value);
    // Adds or replaces a field that stays while the registration lives: its end removes the
    // field, unless another Set or Add has replaced it meanwhile. A field that reads an object
    // is added so by that object's owner, and ends before the object does.
    [[nodiscard]] static Registration Add(std::string key, Field value);
    static void Remove(std::string_view key);
    static void Clear();
    static std::string Compose(int frame, double time);

private:
    struct Entry {
        std::string key;
        Field value;
        unsigned long serial = 0; // which Set or Add made the entry
    };
    static unsigned long Put(std::string key, Field value);
    static std::vector<Entry>& Entries();
};

} // namespace Engine
