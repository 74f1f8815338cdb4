/*
 * Keeps a process-wide list of keyed callbacks and calls them one after another to build the
 * status text, so values are read when the line is composed and not when a field is added.
 */
#include "engine/core/StatusLine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Engine {

std::vector<StatusLine::Entry>& StatusLine::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

unsigned long StatusLine::Put(std::string key, Field value) {
    static unsigned long lastSerial = 0;
    const unsigned long serial = ++lastSerial;
    for (Entry& entry : Entries()) {
        if (entry.key == key) {
            // Replacing in place keeps the field's position in the line; only the value and serial
            // change.
            entry.value = std::move(value);
            entry.serial = serial;
            return serial;
        }
    }
    Entries().push_back({std::move(key), std::move(value), serial});
    return serial;
}

void StatusLine::Set(std::string key, Field value) {
    Put(std::move(key), std::move(value));
}

Registration StatusLine::Add(std::string key, Field value) {
    const unsigned long serial = Put(key, std::move(value));
    return Registration([key = std::move(key), serial] {
        // Both key and serial must match. If Add gives "cash" serial 1 and a later Set gives it
        // serial 2, ending the first registration finds no match and the newer field stays.
        std::erase_if(Entries(),
                      [&](const Entry& entry) { return entry.key == key && entry.serial == serial; });
    });
}

void StatusLine::Remove(std::string_view key) {
    std::erase_if(Entries(), [&](const Entry& entry) { return entry.key == key; });
}

void StatusLine::Clear() {
    Entries().clear();
}

std::string StatusLine::Compose(int frame, double time) {
    char head[64];
    std::snprintf(head, sizeof head, "frame %d time %.2f", frame, time);
    std::string line = head;
    for (const Entry& entry : Entries()) {
        line.append(" ").append(entry.key).append(" ");
        try {
            // A field without a callback prints "-", and one that throws a standard exception
            // prints "?" after its key.
            line.append(entry.value ? entry.value() : std::string(1, '-'));
        } catch (const std::exception&) {
            line.append(1, '?'); // a status field must never stop the run
        }
    }
    return line;
}

} // namespace Engine
