/*
 * Gathers the game's number formatting, random draws, plane geometry, colour packing and
 * hexadecimal conversion. The decimal formatters turn a value into plain digits first and share
 * one text rounding step, so the rounding itself adds no binary error. Chinese numerals are built
 * from groups of four digits. Random draws come from two separate generators, the engine's and a
 * standard one held here, and InitSeed sets both.
 */
#include "framework/core/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "framework/text/StringUtil.h"

namespace Utilities {
namespace {

// Rounds a plain decimal text ("12.345", no sign) to `decimals` decimals, half away from zero.
std::string RoundDecimalText(const std::string& digits, int decimals, bool negative) {
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    // Padding guarantees a digit at index `decimals`, the one that decides the rounding; longer
    // fractions are not cut here. "12.345" at 2 decimals keeps "1234", sees '5' and becomes
    // "12.35".
    fraction.resize(std::max<std::size_t>(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    // The carry runs over whole and fraction as one digit string. "9.99" at 1 decimal keeps "99",
    // turns it to "00", then gains a leading '1' and reads "10.0".
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    // Measured from the right end, because a carry may have made the whole part one digit longer.
    const std::size_t wholeLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string text = kept.substr(0, wholeLength);
    if (decimals > 0) text += "." + kept.substr(wholeLength);
    // A negative value that rounds to zero loses its sign, so -0.001 at 2 decimals reads "0.00".
    const bool isZero = text.find_first_not_of("0.") == std::string::npos;
    return (negative && !isZero ? "-" : "") + text;
}

std::string NonFinite(double value) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
}

// A value with `decimals` decimals, rounded half away from zero on its exact binary value.
std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::clamp(decimals, 0, 30);
    // The exact expansion, far enough that the digits that decide the rounding are all there.
    char buffer[512];
    // The largest double has 309 whole digits; with the point and at most 90 decimals that is 400
    // characters, which fits the buffer. The sign is left out here and handed on separately.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                      std::chars_format::fixed, decimals + 60);
    return RoundDecimalText(std::string(buffer, result.ptr), decimals, value < 0);
}

// A single-precision value rounded as a player reads it: its shortest decimal text (1.15f
// reads "1.15", not the binary 1.149999976...) rounded half away from zero.
std::string FormatShortestRounded(float value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::clamp(decimals, 0, 30);
    char buffer[128];
    // std::fabs must stay in float: to_chars then writes the fewest digits that read back as the
    // same float. Widened to double, 1.15f would expand to its binary value and round to "1.1"
    // instead of "1.2" at 1 decimal.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::fixed);
    return RoundDecimalText(std::string(buffer, result.ptr), decimals, value < 0);
}

// Expects a magnitude that is not negative; zero counts as one digit.
int DecimalDigits(std::int64_t magnitude) {
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// 0..9999 in Chinese numerals with 零 for inner zeros; `pendingZero` says a 零 is owed
// before the first digit written (a gap after a higher group).
std::string WriteGroup(int group, bool pendingZero) {
    static const char* const units[] = {"千", "百", "十", ""};
    std::string text;
    bool zero = pendingZero;
    for (int i = 0, divisor = 1000; i < 4; ++i, divisor /= 10) {
        const int digit = group / divisor % 10;
        if (digit == 0) {
            // A zero is only remembered here and written before the next nonzero digit, so a run
            // gives a single 零 and trailing zeros give none: 1005 is 一千零五, 1500 is 一千五百. Leading
            // zeros count only when the caller owes one.
            zero = !text.empty() || pendingZero;
            continue;
        }
        if (zero) text += "零";
        zero = false;
        text += std::string(MathUtil::chineseNumbers[static_cast<std::size_t>(digit)]) + units[i];
    }
    return text;
}

std::string NumeralsOf(std::int64_t value) {
    if (value < 10) return MathUtil::chineseNumbers[static_cast<std::size_t>(value)];
    if (value < 100) {
        // The one of a lone ten is dropped, as is a zero in the ones: 12 is 十二, 20 is 二十.
        const auto tens = static_cast<std::size_t>(value / 10);
        const auto ones = static_cast<std::size_t>(value % 10);
        return (tens == 1 ? std::string() : std::string(MathUtil::chineseNumbers[tens])) + "十" +
               (ones == 0 ? std::string() : std::string(MathUtil::chineseNumbers[ones]));
    }
    // Groups of four digits from the top: 亿, 万, then the ones.
    static const char* const groupUnits[] = {"亿", "万", ""};
    // The top group is not reduced to four digits. Values come from an int, so it is at most 21
    // and stays within what WriteGroup can write.
    const std::int64_t groups[] = {value / 100000000, value / 10000 % 10000, value % 10000};
    std::string text;
    bool gap = false;
    for (int g = 0; g < 3; ++g) {
        const int group = static_cast<int>(groups[g]);
        if (group == 0) {
            // An empty group after a written one is remembered as a gap: 100000005 splits into 1,
            // 0 and 5 and reads 一亿零五.
            gap = !text.empty();
            continue;
        }
        // A group below a thousand after a higher one owes a 零 (一万零五百).
        const bool owesZero = !text.empty() && (gap || group < 1000);
        text += WriteGroup(group, owesZero) + groupUnits[g];
        gap = false;
    }
    // 一十二万 is written 十二万 only at the very start.
    static const std::string leadingTen = std::string("一") + "十";
    if (text.rfind(leadingTen, 0) == 0) text.erase(0, std::string("一").size());
    return text;
}

} // namespace

// Joins the parts without padding: 2, 1, "Room" and 7 give "Hotel2_Prestige1_Room_7".
std::string MathUtil::GenerateEntityID(int hotel, int prestige, std::string_view typeName, int number) {
    return "Hotel" + std::to_string(hotel) + "_Prestige" + std::to_string(prestige) + "_" +
           std::string(typeName) + "_" + std::to_string(number);
}

// Gives the amount for one step of a payment, using fewer steps for dearer purchases. With Cash
// 3000, PricePurchase 2000 and rate 0, there are 7 steps and the result is 2000 / 7 = 285, the
// remainder being dropped.
int MathUtil::CashFlyToRemoveCount(int Cash, int PricePurchase, int rate) {
    int steps = PricePurchase <= 1000 ? 8 : PricePurchase <= 5000 ? 7 : PricePurchase <= 10000 ? 6 : 5;
    if (rate / 50 > PricePurchase) steps = 1; // the last 2 % goes at once
    const int base = std::min(Cash, PricePurchase);
    // An amount no larger than the step count is returned whole, since dividing it could give 0; 5
    // with 8 steps stays 5. This also keeps an amount of 0 at 0.
    return steps >= base ? base : base / steps;
}

std::string MathUtil::NiceCash(int value) {
    return NiceChinaCash(value);
}

std::string MathUtil::NiceChinaCash(int value) {
    // Widened first because the magnitude of INT_MIN does not fit an int.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    const int digits = DecimalDigits(magnitude);
    // The unit by magnitude; a negative value picks it by thousands (-12 345 is -12.35千).
    int unit = 0;
    if (value >= 0) {
        // The unit is picked from the digit count before rounding. 12345 has five digits, so it is
        // divided by 10000 and reads 1.23; 9999 stays with the thousands and reads 10.0.
        unit = digits <= 3 ? 0 : digits == 4 ? 1 : digits <= 8 ? 2 : 3;
    } else {
        unit = magnitude < 1000 ? 0 : magnitude < 1000000 ? 1 : magnitude < 1000000000 ? 2 : 3;
    }
    static const float divisors[] = {1.0f, 1000.0f, 10000.0f, 100000000.0f};
    // Decimals follow the digit count, not the unit: 123456 reads 12.35, while 1234567 reads
    // 123.5. Trailing zeros are kept, so 10000 reads 1.00.
    const int decimals = digits <= 3 ? 0 : digits == 4 ? 1 : digits <= 6 ? 2 : 1;
    // The quotient in single precision, as the game always showed it.
    const float quotient = static_cast<float>(value) / divisors[unit];
    const std::string number = digits <= 3 ? std::to_string(value) : FormatShortestRounded(quotient, decimals);
    return number + cnSuffixes[static_cast<std::size_t>(unit)];
}

std::string MathUtil::ConvertIntegerToChinese(int value) {
    // Widened so that negating INT_MIN does not overflow.
    const std::int64_t wide = value;
    if (wide < 0) return "负" + NumeralsOf(-wide);
    return NumeralsOf(wide);
}

// Matches these exact place values only; anything else, 1 included, gives an empty text.
std::string MathUtil::GetUnitName(int place) {
    switch (place) {
    case 10:
        return "十";
    case 100:
        return "百";
    case 1000:
        return "千";
    case 10000:
        return "万";
    case 100000000:
        return "亿";
    default:
        return "";
    }
}

bool MathUtil::GetRandomRatio(int num) {
    // The draw is one of 0 to 99, so `num` is a percentage: 30 succeeds for 0 to 29, 0 or less
    // never succeeds, and 100 or more always does.
    return Engine::Random::Range(0, 100) < num;
}

// Takes either one number or a list separated by semicolons, from which one part is picked with
// equal chance. A single number is parsed directly, without a draw.
float MathUtil::RandomRatio(std::string_view priceRatio) {
    const auto trim = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return std::string_view();
        const auto last = text.find_last_not_of(" \t\r\n");
        return text.substr(first, last - first + 1);
    };
    if (priceRatio.find(';') == std::string_view::npos) return ::StringUtil::ToSingle(priceRatio);
    const std::string_view trimmed = trim(priceRatio);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = trimmed.find(';', start);
        // At the last part `end` is npos, and substr cuts the huge count down to the rest of the
        // text. The parts are views into `priceRatio`, so nothing is copied.
        parts.push_back(trim(trimmed.substr(start, end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The end of the range is excluded, so the index stays inside `parts`, which holds at least
    // two entries after the check for a separator.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())));
    return ::StringUtil::ToSingle(parts[index]);
}

Engine::Vector3 MathUtil::RandomRotation(float min, float max) {
    // Each axis has its own draw, in the order x, y, z; changing that order changes what a seeded
    // run produces.
    const float x = Engine::Random::Range(min, max);
    const float y = Engine::Random::Range(min, max);
    const float z = Engine::Random::Range(min, max);
    return {x, y, z};
}

// Measures on the ground plane and ignores y: (0, 5, 0) to (3, 9, 4) is 5.
float MathUtil::GetDistance(Engine::Vector3 start, Engine::Vector3 end) {
    const float dx = start.x - end.x;
    const float dz = start.z - end.z;
    return std::sqrt(dx * dx + dz * dz);
}

float MathUtil::GetDistance2D(Engine::Vector2 start, Engine::Vector2 end) {
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Direction from `end` towards `start` on the x-z plane, in degrees from -180 to 180. Swapping the
// arguments turns it by half a circle: start (0, 0, 0) with end (1, 0, 0) gives 180.
float MathUtil::GetAngle(Engine::Vector3 start, Engine::Vector3 end) {
    return static_cast<float>(std::atan2(start.z - end.z, start.x - end.x) * 180.0 / M_PI);
}

float MathUtil::GetAngle(Engine::Vector2 start, Engine::Vector2 end) {
    return static_cast<float>(std::atan2(start.y - end.y, start.x - end.x) * 180.0 / M_PI);
}

// Turns the point around the vertical axis through `center`, from x towards z, and keeps its
// height. Around the origin, (1, 2, 0) turned by 90 degrees comes out at about (0, 2, 1).
Engine::Vector3 MathUtil::AddRotateAround(Engine::Vector3 center, Engine::Vector3 point,
                                          float angleInDegree) {
    const double radians = angleInDegree * M_PI / 180.0;
    const double dx = point.x - center.x;
    const double dz = point.z - center.z;
    return {static_cast<float>(center.x + dx * std::cos(radians) - dz * std::sin(radians)), point.y,
            static_cast<float>(center.z + dx * std::sin(radians) + dz * std::cos(radians))};
}

// Works on each component; a negative one with a fractional power gives NaN.
Engine::Vector3 MathUtil::PowVector3(Engine::Vector3 value, float power) {
    return {std::pow(value.x, power), std::pow(value.y, power), std::pow(value.z, power)};
}

Engine::Vector3 MathUtil::SqrtVector3(Engine::Vector3 value) {
    return {std::sqrt(value.x), std::sqrt(value.y), std::sqrt(value.z)};
}

Engine::Vector3 MathUtil::AbsVector3(Engine::Vector3 value) {
    return {std::fabs(value.x), std::fabs(value.y), std::fabs(value.z)};
}

// Reads alpha from the top byte, then red, green and blue: 0x80FF0000 is full red with alpha 128 /
// 255, about 0.5.
Engine::Color MathUtil::IntToColor(std::uint32_t value) {
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::uint32_t MathUtil::ColorToInt(Engine::Color color) {
    const auto byte = [](float c) {
        // The fraction is cut off, so 0.5 becomes 127. Components are expected in 0 to 1: the mask
        // keeps the low eight bits and does not clamp.
        return static_cast<std::uint32_t>(static_cast<int>(c * 255.0f)) & 0xFFu;
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// Drops fractions of a second and shows days only when there are some: 90061 gives "1d 1h 1m 1s",
// 60 gives "0h 1m 0s".
std::string MathUtil::SecondsToHours(float seconds) {
    const auto total = static_cast<std::int64_t>(seconds);
    const auto days = total / 86400;
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto secs = total % 60;
    if (days != 0) {
        return std::to_string(days) + "d " + std::to_string(hours) + "h " + std::to_string(minutes) + "m " +
               std::to_string(secs) + "s";
    }
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(secs) + "s";
}

// Leaves out a zero part and never carries into hours: 45 gives "45s", 120 "2min", 125 "2min5s"
// and 3600 "60min".
std::string MathUtil::SecondsToMinutes(float seconds) {
    const auto total = static_cast<std::int64_t>(seconds);
    const auto minutes = total / 60;
    const auto secs = total % 60;
    if (minutes == 0) return std::to_string(secs) + "s";
    if (secs == 0) return std::to_string(minutes) + "min";
    return std::to_string(minutes) + "min" + std::to_string(secs) + "s";
}

// Rounds the exact binary value, unlike NiceChinaCash, so 1.15f at 1 decimal gives "1.1".
std::string MathUtil::FloatToString(float value, int decimals) {
    return FormatFixed(value, decimals);
}

std::int64_t MathUtil::Lerp(double a, double b, float t) {
    const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
    // The cast cuts towards zero: from 0 to 5 at 0.5 gives 2. The result has to fit 64 bits.
    return static_cast<std::int64_t>(a + (b - a) * clamped);
}

// Maps linearly from one range to the other, and a value outside the input range lands outside the
// output range: with 0..10 to 0..100, 5 gives 50 and 15 gives 150. `in_min` and `in_max` must
// differ.
double MathUtil::ConvertWithClamp(double value, double in_min, double in_max, double out_min,
                                  double out_max) {
    return (value - in_min) * (out_max - out_min) / (in_max - in_min) + out_min;
}

std::mt19937& MathUtil::SystemRandom() {
    // Built and seeded from the clock on the first call; later calls share this generator, so each
    // draw moves it on for all its users.
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

int MathUtil::RandomSystem(int min, int max) {
    // The distribution requires min <= max, so a reversed range returns `min` without a draw.
    // Otherwise both ends can come up.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(SystemRandom());
}

float MathUtil::RandomSystem(float min, float max) {
    const float unit = std::uniform_real_distribution<float>(0.0f, 1.0f)(SystemRandom());
    // `unit` stays below 1, so the small addition brings `max` within reach; a result may pass
    // `max` by up to that amount.
    return min + (max + 0.0001f - min) * unit;
}

int MathUtil::Random(int min, int max) {
    if (max <= min) return min;
    // The engine's range excludes its end; INT_MAX itself is never drawn.
    return Engine::Random::Range(min, max == INT_MAX ? max : max + 1);
}

float MathUtil::Random(float min, float max) {
    return Engine::Random::Range(min, max + 0.0001f);
}

bool MathUtil::RandomBool() {
    return Engine::Random::Value() > 0.5f;
}

void MathUtil::InitSeed(int seed) {
    // Both generators are seeded together, so draws repeat after the same seed only if the calls
    // to each come in the same order.
    Seed = seed;
    SystemRandom().seed(static_cast<std::uint32_t>(seed));
    Engine::Random::InitState(static_cast<std::uint32_t>(seed));
}

std::string MathUtil::IntToHex(int value) {
    char buffer[16];
    // The unsigned cast writes a negative value as its 32-bit pattern, so -1 gives "FFFFFFFF".
    // There is no padding, and eight digits at most fit the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::uint32_t>(value), 16);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        c = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

std::uint32_t MathUtil::HexToInt(std::string_view text) {
    std::uint32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text has to be consumed: "0x10" stops at the 'x' and throws, as do an empty text
    // and a value above 32 bits. Both letter cases are accepted.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw std::invalid_argument("HexToInt: not a hexadecimal number: " + std::string(text));
    }
    return value;
}

} // namespace Utilities
