#pragma once

// Records written to and read from JSON through one field list per record type.
//
// A record type lists its serialised members once, in the order they are written:
//
//     struct PassCardStorage {
//         int lvl = 1;
//         std::vector<int> freeCards;
//         static constexpr auto JsonFields() {
//             return std::make_tuple(Engine::JsonRecord::Field("lvl", &PassCardStorage::lvl),
//                                    Engine::JsonRecord::Field("freeCards", &PassCardStorage::freeCards));
//         }
//     };
//
// Writing keeps that order and those names; enumerations are written as their integer
// values; floats are written with the shortest text that reads back to the same float.
// Reading starts from the record's defaults: a member the text lacks (or holds as null)
// keeps its default, unknown members are ignored, and a member of the wrong kind throws
// ReadError naming the member's path (the caller decides what an unreadable text means).

#include <charconv>
#include <cmath>
#include <concepts>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonLimits.h"

namespace Engine::JsonRecord {

using Value = nlohmann::ordered_json;

template <class Owner, class Member> struct Field {
    const char* name;
    Member Owner::*member;
    constexpr Field(const char* fieldName, Member Owner::*fieldMember)
        : name(fieldName), member(fieldMember) {}
};

template <class T>
concept Record = requires {
    T::JsonFields();
};

// A text that cannot be read as the record it should hold.
class ReadError : public std::runtime_error {
public:
    ReadError(const std::string& path, std::string_view problem)
        : std::runtime_error(path + ": " + std::string(problem)), path_(path) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

namespace Detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T, class A> struct IsVector<std::deque<T, A>> : std::true_type {};

double ShortestDouble(float value);

// Direct text output, for saves written often: the same JSON as ToJson(...).dump() without
// building the tree first.
void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void AppendInteger(std::string& out, long long value);

template <class T> void Append(std::string& out, const T& value);

template <Record T> void AppendRecord(std::string& out, const T& record) {
    out.push_back('{');
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (!first) out.push_back(',');
                    first = false;
                    AppendString(out, field.name);
                    out.push_back(':');
                    Append(out, record.*(field.member));
                }(),
                ...);
        },
        T::JsonFields());
    out.push_back('}');
}

template <class T> Value Write(const T& value);

template <class T> void Read(const Value& json, T& value, const std::string& path);

template <Record T> Value WriteRecord(const T& record) {
    Value object = Value::object();
    std::apply(
        [&](const auto&... field) { (object.emplace(field.name, Write(record.*(field.member))), ...); },
        T::JsonFields());
    return object;
}

template <Record T> void ReadRecord(const Value& json, T& record, const std::string& path) {
    if (!json.is_object()) throw ReadError(path, "expected an object");
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto found = json.find(field.name);
                    if (found == json.end() || found->is_null()) return;
                    Read(*found, record.*(field.member), path.empty() ? field.name : path + "." + field.name);
                }(),
                ...);
        },
        T::JsonFields());
}

template <class T> Value Write(const T& value) {
    if constexpr (Record<T>) {
        return WriteRecord(value);
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& item : value)
            array.push_back(Write(item));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Value(ShortestDouble(value));
    } else {
        return Value(value);
    }
}

template <class T> void Append(std::string& out, const T& value) {
    if constexpr (Record<T>) {
        AppendRecord(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first) out.push_back(',');
            first = false;
            Append(out, item);
        }
        out.push_back(']');
    } else if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        AppendInteger(out, static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else {
        AppendString(out, value);
    }
}

template <class T> void ReadInteger(const Value& json, T& value, const std::string& path) {
    if (!json.is_number_integer()) throw ReadError(path, "expected an integer");
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            throw ReadError(path, "integer out of range");
        value = static_cast<T>(number);
        return;
    }
    const auto number = json.get<std::int64_t>();
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw ReadError(path, "integer out of range");
    value = static_cast<T>(number);
}

template <class T> void Read(const Value& json, T& value, const std::string& path) {
    if constexpr (Record<T>) {
        ReadRecord(json, value, path);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw ReadError(path, "expected an array");
        T items;
        if constexpr (requires { items.reserve(std::size_t{}); }) items.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            typename T::value_type item{};
            if (!json[index].is_null()) Read(json[index], item, path + "[" + std::to_string(index) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw ReadError(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadInteger(json, number, path);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw ReadError(path, "expected a number");
        value = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw ReadError(path, "expected a text");
        value = json.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this member type");
    }
}

} // namespace Detail

template <class T> Value ToJson(const T& value) {
    return Detail::Write(value);
}

// The compact JSON text of value, equal in content to ToJson(value).dump(); broken UTF-8 in a
// text is written as U+FFFD rather than failing.
template <class T> std::string Dump(const T& value) {
    std::string out;
    out.reserve(4096);
    Detail::Append(out, value);
    return out;
}

// Fills value from json, starting from what value already holds (normally its defaults).
template <class T> void FromJson(const Value& json, T& value) {
    Detail::Read(json, value, std::string());
}

// Parses text into a fresh T; throws ReadError (or nlohmann's parse_error) on bad text, and
// ReadError for a text past the save limits (JsonLimits::kSave).
template <class T> T ParseRecord(std::string_view text) {
    T value{};
    if (const std::optional<std::string> exceeded = JsonLimits::Exceeded(text, JsonLimits::kSave))
        throw ReadError("", *exceeded);
    FromJson(Value::parse(text.begin(), text.end()), value);
    return value;
}

} // namespace Engine::JsonRecord
