#pragma once

#include <vector>

namespace Engine {

// A Catmull-Rom curve through its points in full 3D, walked at constant speed:
// each segment is sampled `resolution` times to measure its length, and a
// progress t in 0..1 maps to the point at t times the whole length.
// t = 0 gives the first point and t = 1 the last one exactly.
class CatmullRomPath {
public:
    struct Point {
        double x = 0.0, y = 0.0, z = 0.0;
        bool operator==(const Point&) const = default;
    };

    CatmullRomPath(std::vector<Point> points, int resolution = 10);

    Point Evaluate(double t) const;
    // The same point; `sample` remembers where along the measured samples t was found, so a
    // walk that moves forward (a tween) finds the next point with a step or two instead of a
    // search. Start it at 1 (any value is safe: a wrong one only costs the search).
    Point Evaluate(double t, std::size_t& sample) const;
    double Length() const { return cumulative_.empty() ? 0.0 : cumulative_.back(); }
    const std::vector<Point>& points() const { return points_; }
    int resolution() const { return resolution_; }

private:
    // A segment's curve per axis as 0.5 (k0 + k1 u + k2 u^2 + k3 u^3), worked out once when the
    // path is made: a walk evaluates it at every step.
    struct Segment {
        Point k0, k1, k2, k3;
    };

    Point OnSegment(std::size_t segment, double u) const;
    void Prepare();
    void Measure();
    std::size_t FirstSampleReaching(double length, std::size_t hint) const;

    std::vector<Point> points_;
    std::vector<Segment> segments_;
    int resolution_;
    std::vector<double> cumulative_; // length from the start at every sample
};

} // namespace Engine
