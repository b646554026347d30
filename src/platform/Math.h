/*
 * Small value types for points, colours and rectangles, plus two scalar helpers. All arithmetic
 * returns new values, and equality compares floats exactly, with no tolerance.
 */
#pragma once
#include <cmath>

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    // z defaults to 0, so a flat point can be written with two numbers.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 Scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    // A default colour is opaque white, not transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgb(int r, int g, int b, int a = 255)
    {
        // Channels run from 0 to 255, so 51 becomes 0.2; values outside that range are not
        // clamped.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static Color Lerp(Color a, Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Axis-aligned rectangle; in interface space y grows downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The left and top edges count as inside, the right and bottom do not, so a point on the
    // border of two touching rectangles belongs to one only. With x = 0 and w = 10, 0 is in and 10
    // is out.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    // Landing on the target once it is within reach prevents overshoot: from 0 towards 10 by 4
    // gives 4, 8, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
