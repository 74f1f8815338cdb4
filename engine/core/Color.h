/*
 * A colour value with named constants and channel-by-channel arithmetic that also works in
 * constant expressions. Results are not clamped, so sums and differences can leave 0..1.
 */
#pragma once

namespace Engine {

// Linear RGBA colour, each channel 0..1: plain value.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default colour is black rather than clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Alpha takes part like the other channels: adding two opaque colours gives alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares channels exactly, without a tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;

    // t clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);
    // A t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

} // namespace Engine
