#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/EnumMember.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Utilities {

// Shared number rules of the game: entity ids, the buy pads' payment chunks, the short money
// text, Chinese numerals and random draws. Text output never depends on the C locale.
class MathUtil {
public:
    static inline float secPerYear = 0.0f;
    static inline const std::array<const char*, 4> cnSuffixes = {"", "千", "万", "亿"};
    static inline const std::array<const char*, 10> chineseNumbers = {"零", "一", "二", "三", "四",
                                                                      "五", "六", "七", "八", "九"};
    static inline int Seed = 0;

    // "Hotel{hotel}_Prestige{prestige}_{type}_{number}", e.g. Hotel1_Prestige1_Room_3.
    static std::string GenerateEntityID(int hotel, int prestige, std::string_view typeName, int number);
    // With a named enumeration (EntityType: names from its EnumMembers, framework/core/EnumMember.h);
    // a value without a name is written as its number.
    template <Game::Config::NamedEnum E>
    static std::string GenerateEntityID(int hotel, int prestige, E type, int number) {
        const std::string_view name = Game::Config::EnumName(type);
        if (!name.empty()) return GenerateEntityID(hotel, prestige, name, number);
        const std::string asNumber = std::to_string(static_cast<long long>(type));
        return GenerateEntityID(hotel, prestige, asNumber, number);
    }

    // The cash one payment step of a buy pad takes: about an eighth to a fifth of what is left,
    // the last 2 % of the full price (rate) at once; never more than the cash or the price left.
    static int CashFlyToRemoveCount(int Cash, int PricePurchase, int rate);

    // The short money text with Chinese units: 999, 1.2千, 1.23万, 123.5万, 1.2亿.
    static std::string NiceCash(int value);
    static std::string NiceChinaCash(int value);

    // Chinese numerals: 零, 七, 十, 十五, 三十五, 负三, 一百零五.
    static std::string ConvertIntegerToChinese(int value);
    static std::string GetUnitName(int place);

    // A percentage roll: true when a uniform integer in 0..99 is below num.
    static bool GetRandomRatio(int num);
    // A factor from a table cell: one of its ";"-separated numbers at random, or the number.
    static float RandomRatio(std::string_view priceRatio);

    // `count` distinct elements drawn without replacement, in drawing order; all of them (in
    // random order) when there are fewer than asked.
    template <class T> static std::vector<T> GetRandom(const std::vector<T>& array, int count) {
        std::vector<T> pool = array;
        std::vector<T> drawn;
        while (static_cast<int>(drawn.size()) < count && !pool.empty()) {
            const auto index =
                static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            drawn.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return drawn;
    }

    // Euler angles whose x, y and z are each drawn from min..max (both ends included).
    static Engine::Vector3 RandomRotation(float min, float max);

    // Distance on the ground plane (x and z; height ignored), and in x and y.
    static float GetDistance(Engine::Vector3 start, Engine::Vector3 end);
    static float GetDistance2D(Engine::Vector2 start, Engine::Vector2 end);
    // atan2 of (start - end) in degrees: over z and x for world points, y and x for 2-D points.
    static float GetAngle(Engine::Vector3 start, Engine::Vector3 end);
    static float GetAngle(Engine::Vector2 start, Engine::Vector2 end);
    // The point turned about the centre by the angle on the ground plane (x, z), keeping its distance.
    static Engine::Vector3 AddRotateAround(Engine::Vector3 center, Engine::Vector3 point,
                                           float angleInDegree);

    static Engine::Vector3 PowVector3(Engine::Vector3 value, float power);
    static Engine::Vector3 SqrtVector3(Engine::Vector3 value);
    static Engine::Vector3 AbsVector3(Engine::Vector3 value);
    // A 32-bit value read as alpha, red, green, blue bytes (alpha highest), and back.
    static Engine::Color IntToColor(std::uint32_t value);
    static std::uint32_t ColorToInt(Engine::Color color);

    static int HoursToSeconds(int hours) { return hours * 3600; }
    static std::string SecondsToHours(float seconds);
    static std::string SecondsToMinutes(float seconds);
    static void SetSecPerYear(float seconds) { secPerYear = seconds; }
    static float YearsToSec(float years) { return years * secPerYear; }
    static float SecToYears(float seconds) { return seconds / secPerYear; }
    static float SecToMos(float seconds) { return seconds / secPerYear * 12.0f; }

    // The value with that many decimals, rounded half away from zero.
    static std::string FloatToString(float value, int decimals);
    static std::int64_t IntToLong(int value) { return value; }
    static int Sign(double value) { return value < 0.0 ? -1 : 1; }
    static std::int64_t Lerp(double a, double b, float t);
    static double ConvertWithClamp(double value, double in_min, double in_max, double out_min,
                                   double out_max);

    // From the system generator (reseeded by InitSeed): ints inclusive, floats up to max + 0.0001.
    static int RandomSystem(int min, int max);
    static float RandomSystem(float min, float max);
    // From the engine's generator: ints inclusive, floats up to max + 0.0001.
    static int Random(int min, int max);
    static float Random(float min, float max);
    static bool RandomBool();
    static int RandomSign() { return RandomBool() ? 1 : -1; }
    static void InitSeed(int seed);

    // Unsigned upper-case hexadecimal, and back (throws std::invalid_argument on bad text).
    static std::string IntToHex(int value);
    static std::uint32_t HexToInt(std::string_view text);

private:
    static std::mt19937& SystemRandom();
};

} // namespace Utilities
