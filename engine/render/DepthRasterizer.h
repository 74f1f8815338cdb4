#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Render {

// A picture in memory filled with flat-coloured triangles, each pixel keeping the nearest
// surface, so crossing and touching shapes show as they stand whatever order they come in (a
// pad lying on a floor, a desk in front of a wall). Only the pixels a triangle covers are
// visited, and the picture is made in strips of rows whose colours and depths stay in the
// processor's cache: each pixel goes to memory once, into the picture it is written to.
class DepthRasterizer {
public:
    // A corner in pixels (x right, y down) with its nearness: a value that grows toward the eye
    // and varies linearly across the picture (1 / depth for a perspective camera, far - depth for
    // an orthographic one). Only what has a nearness above 0 is drawn.
    struct Corner {
        float x, y, nearness;
    };

    // Starts a picture of this size over a colour (0xAARRGGBB), with no triangles yet.
    void Begin(int width, int height, std::uint32_t background);
    // An opaque triangle: it shows where it is nearer than the others. Nearer ones first is
    // cheaper (what they hide is only read), in any order is right.
    void AddOpaque(const Corner (&corners)[3], std::uint32_t argb);
    // A see-through triangle (alpha below 255): blended over the opaque picture where nearer than
    // it, hiding nothing. Added farthest first.
    void AddBlended(const Corner (&corners)[3], std::uint32_t argb);
    // Makes the picture from what was added into rows of width pixels, pitch bytes apart.
    void Finish(void* picture, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }

    static constexpr int kStripRows = 32;

private:
    // A triangle ready to fill: its nearness as a plane over the picture and the rows it covers.
    // An edge as the rows see it: the rows whose centres lie in [top, bottom) cross it at
    // x + (centre - y) * slope.
    struct Edge {
        float top, bottom, x, y, slope;
    };
    struct Prepared {
        Corner origin; // the first corner
        Edge edges[3];
        float dx, dy; // nearness change per pixel right and per pixel down
        int firstRow, endRow;
        std::uint32_t argb;
    };
    bool Prepare(const Corner (&corners)[3], std::uint32_t argb, Prepared& prepared) const;
    template <class Shade> void FillRows(const Prepared& triangle, int firstRow, int endRow, Shade shade);
    void FillStrip(const std::vector<std::uint32_t>& opaque, int firstRow, int endRow, unsigned char* picture, int pitch);

    int width_ = 0;
    int height_ = 0;
    std::uint32_t background_ = 0;
    std::vector<Prepared> opaque_;
    std::vector<Prepared> blended_;
    std::vector<std::vector<std::uint32_t>> bins_; // per strip: the opaque triangles in it
    // One strip of rows.
    std::vector<std::uint32_t> colour_;
    std::vector<float> nearness_;
};

} // namespace Engine::Render
