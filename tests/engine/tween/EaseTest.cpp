/*
 * Checks the easing curves as plain functions of a fraction. One table of curves and middle values
 * drives both the parameterized test, which looks at the ends, the middle and inputs out of range,
 * and the sweep that looks at the shape between them. A curve added to the table is covered by
 * both. Flash has a further test for its slow middle.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Engine::Ease;

struct EaseCase {
    Ease ease;
    // Follows from the curve's formula: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and OutExpo gives 1 -
    // 2^-5 = 0.96875.
    float atHalf;
};

// Readable case names in the test list.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << "ease " << static_cast<int>(c.ease);
}

// Every curve the game uses, at both ends and in the middle.
const EaseCase easeCases[] = {
    {Ease::Linear, 0.5f},        {Ease::OutSine, 0.70710678f}, {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},     {Ease::OutCubic, 0.875f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuint, 0.5f},    {Ease::OutExpo, 0.96875f},    {Ease::InOutExpo, 0.5f},
    {Ease::OutCirc, 0.8660254f}, {Ease::OutBack, 1.0876975f},  {Ease::Flash, 0.5f},
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, ExactAtBothEndsAndRightInTheMiddle) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Engine::EvaluateEase(c.ease, 0.0f), 0.0f);
    // The bare exponential formula reaches only 1 - 2^-10, about 0.999, at the end, so an exact 1
    // needs that end handled apart.
    EXPECT_EQ(Engine::EvaluateEase(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Engine::EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-6f);
    // Outside 0..1 the curve holds its ends.
    EXPECT_EQ(Engine::EvaluateEase(c.ease, -0.25f), 0.0f);
    EXPECT_EQ(Engine::EvaluateEase(c.ease, 1.25f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, testing::ValuesIn(easeCases),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             // The test library accepts only letters, digits and underscores here
                             // and wants unique names, so a curve may stand in the table once.
                             return std::string(Engine::ToString(info.param.ease));
                         });

TEST(Ease, CurvesRiseSteadilyExceptOutBackWhichOvershoots) {
    for (const EaseCase& c : easeCases) {
        float previous = 0.0f;
        float highest = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float value = Engine::EvaluateEase(c.ease, i / 100.0f);
            // OutBack rises past 1 and then falls back to it, so it is excused from the rising
            // check.
            if (c.ease != Ease::OutBack) {
                EXPECT_GE(value, previous) << Engine::ToString(c.ease) << " at " << i;
            }
            highest = std::max(highest, value);
            previous = value;
        }
        if (c.ease == Ease::OutBack) {
            EXPECT_GT(highest, 1.05f);
        } else {
            EXPECT_EQ(highest, 1.0f) << Engine::ToString(c.ease);
        }
    }
}

} // namespace

namespace {

// Flash: fast off the start, nearly still around the middle, fast into the end.
TEST(Ease, FlashHoldsAroundTheMiddle) {
    // Gain of the curve between two fractions. A linear curve would gain 0.1 over each of the
    // spans below, so 0.15 means clearly faster and 0.02 nearly still.
    auto step = [](float from, float to) {
        return Engine::EvaluateEase(Ease::Flash, to) - Engine::EvaluateEase(Ease::Flash, from);
    };
    EXPECT_GT(step(0.0f, 0.1f), 0.15f);
    EXPECT_LT(step(0.45f, 0.55f), 0.02f);
    EXPECT_GT(step(0.9f, 1.0f), 0.15f);
}

} // namespace
