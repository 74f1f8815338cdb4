#include "engine/render/DepthRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::Render {
namespace {

// a over b at a's alpha, both 0xAARRGGBB; the result is opaque.
std::uint32_t Over(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t alpha = a >> 24, keep = 255 - alpha;
    auto channel = [&](int shift) {
        const std::uint32_t mixed = ((a >> shift & 0xFF) * alpha + (b >> shift & 0xFF) * keep + 127) / 255;
        return mixed << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// The opaque fill of one row's run, where most of a frame's time goes: four pixels at a time
// where the processor allows, without a branch per pixel (whether a pixel is nearer flips often
// along a row).
void FillOpaqueRun(std::uint32_t* colour, float* nearness, int first, int end, float here, float step,
                   std::uint32_t argb) {
    int x = first;
#if defined(__SSE2__)
    const __m128 steps = _mm_set1_ps(4.0f * step);
    const __m128i paint = _mm_set1_epi32(static_cast<int>(argb));
    __m128 heres = _mm_add_ps(_mm_set1_ps(here), _mm_mul_ps(_mm_set1_ps(step), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f)));
    for (; x + 4 <= end; x += 4) {
        const __m128 there = _mm_loadu_ps(nearness + x);
        const __m128 nearer = _mm_cmpgt_ps(heres, there);
        if (_mm_movemask_ps(nearer) != 0) { // hidden behind what is there: nothing to write
            _mm_storeu_ps(nearness + x, _mm_or_ps(_mm_and_ps(nearer, heres), _mm_andnot_ps(nearer, there)));
            const __m128i mask = _mm_castps_si128(nearer);
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(colour + x),
                             _mm_or_si128(_mm_and_si128(mask, paint), _mm_andnot_si128(mask, old)));
        }
        heres = _mm_add_ps(heres, steps);
    }
    here += step * static_cast<float>(x - first);
#endif
    for (; x < end; ++x, here += step) {
        const bool nearer = here > nearness[x];
        nearness[x] = nearer ? here : nearness[x];
        colour[x] = nearer ? argb : colour[x];
    }
}

void FillWords(std::uint32_t* words, std::size_t count, std::uint32_t value) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(words + i), four);
#endif
    for (; i < count; ++i) words[i] = value;
}

} // namespace

void DepthRasterizer::Begin(int width, int height, std::uint32_t background) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    background_ = background;
    colour_.resize(static_cast<std::size_t>(width_) * kStripRows);
    nearness_.resize(static_cast<std::size_t>(width_) * kStripRows);
    opaque_.clear();
    blended_.clear();
}

void DepthRasterizer::AddOpaque(const Corner (&corners)[3], std::uint32_t argb) {
    Prepared prepared;
    if (Prepare(corners, argb, prepared)) opaque_.push_back(prepared);
}

void DepthRasterizer::AddBlended(const Corner (&corners)[3], std::uint32_t argb) {
    Prepared prepared;
    if (Prepare(corners, argb, prepared)) blended_.push_back(prepared);
}

void DepthRasterizer::Finish(void* picture, int pitch) {
    // Each strip gets the list of the opaque triangles that reach into it, in the order added.
    const std::size_t strips = static_cast<std::size_t>((height_ + kStripRows - 1) / kStripRows);
    if (bins_.size() < strips) bins_.resize(strips);
    for (std::size_t strip = 0; strip < strips; ++strip) bins_[strip].clear();
    for (std::size_t i = 0; i < opaque_.size(); ++i)
        for (int strip = opaque_[i].firstRow / kStripRows; strip <= (opaque_[i].endRow - 1) / kStripRows; ++strip)
            bins_[static_cast<std::size_t>(strip)].push_back(static_cast<std::uint32_t>(i));
    for (std::size_t strip = 0; strip < strips; ++strip) {
        const int row = static_cast<int>(strip) * kStripRows;
        FillStrip(bins_[strip], row, std::min(row + kStripRows, height_), static_cast<unsigned char*>(picture), pitch);
    }
}

bool DepthRasterizer::Prepare(const Corner (&corners)[3], std::uint32_t argb, Prepared& prepared) const {
    const Corner& a = corners[0];
    const Corner& b = corners[1];
    const Corner& c = corners[2];
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return false; // flat, or not a number
    prepared = {a, {}, 0.0f, 0.0f, 0, 0, argb};
    for (int i = 0; i < 3; ++i) {
        const Corner& p = corners[i];
        const Corner& q = corners[(i + 1) % 3];
        // A level edge spans no row; it gets no slope (its range is empty).
        const float slope = p.y != q.y ? (q.x - p.x) / (q.y - p.y) : 0.0f;
        prepared.edges[i] = {std::min(p.y, q.y), std::max(p.y, q.y), p.x, p.y, slope};
    }
    // n(x, y) = a.n + dx * (x - a.x) + dy * (y - a.y).
    prepared.dx = ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
    prepared.dy = ((b.x - a.x) * (c.nearness - a.nearness) - (c.x - a.x) * (b.nearness - a.nearness)) / area;
    // Clamped first: a corner far off the picture must not overflow the pixel arithmetic.
    const float top = std::max(std::min({a.y, b.y, c.y}), -1.0f);
    const float bottom = std::min(std::max({a.y, b.y, c.y}), static_cast<float>(height_) + 1.0f);
    // Rows whose centre line lies inside (a centre on the top edge is in, on the bottom one out).
    prepared.firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    prepared.endRow = std::min(height_, static_cast<int>(std::ceil(bottom - 0.5f)));
    return prepared.firstRow < prepared.endRow;
}

void DepthRasterizer::FillStrip(const std::vector<std::uint32_t>& opaque, int firstRow, int endRow, unsigned char* picture,
                                int pitch) {
    FillWords(colour_.data(), colour_.size(), background_);
    std::memset(nearness_.data(), 0, nearness_.size() * sizeof(float)); // 0.0f: nothing there yet
    for (const std::uint32_t index : opaque) {
        const Prepared& triangle = opaque_[index];
        FillRows(triangle, firstRow, endRow, [argb = triangle.argb](std::uint32_t* colour, float* nearness, int first,
                                                                      int end, float here, float step) {
            FillOpaqueRun(colour, nearness, first, end, here, step, argb);
        });
    }
    for (const Prepared& triangle : blended_) {
        FillRows(triangle, firstRow, endRow, [argb = triangle.argb](std::uint32_t* colour, float* nearness, int first,
                                                                      int end, float here, float step) {
            for (int x = first; x < end; ++x, here += step)
                if (here > nearness[x]) colour[x] = Over(argb, colour[x]);
        });
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
    for (int row = firstRow; row < endRow; ++row)
        std::memcpy(picture + static_cast<std::ptrdiff_t>(row) * pitch,
                    colour_.data() + static_cast<std::size_t>(row - firstRow) * width_, rowBytes);
}

// The triangle's pixels in rows [firstRow, endRow) of the current strip whose centres lie inside
// it (a centre exactly on an edge two triangles share goes to one of them), row by row: shade
// gets each row's run with the nearness at its first pixel and the step to the next.
template <class Shade>
void DepthRasterizer::FillRows(const Prepared& triangle, int firstRow, int endRow, Shade shade) {
    const int begin = std::max(firstRow, triangle.firstRow);
    const int end = std::min(endRow, triangle.endRow);
    const Corner& a = triangle.origin;
    for (int row = begin; row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Where the row's centre line crosses the triangle: between the two edges it meets.
        float left = std::numeric_limits<float>::infinity(), right = -left;
        for (const Edge& edge : triangle.edges) {
            if (y < edge.top || y >= edge.bottom) continue; // the edge does not span this row
            const float x = edge.x + (y - edge.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        left = std::max(left, -1.0f);
        right = std::min(right, static_cast<float>(width_) + 1.0f);
        if (!(left < right)) continue;
        const int first = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int last = std::min(width_, static_cast<int>(std::ceil(right - 0.5f)));
        if (first >= last) continue;
        std::uint32_t* colour = colour_.data() + static_cast<std::size_t>(row - firstRow) * width_;
        float* nearness = nearness_.data() + static_cast<std::size_t>(row - firstRow) * width_;
        // Worked out afresh for each row, so the error of adding up steps stays within one row.
        const float here = a.nearness + triangle.dx * (static_cast<float>(first) + 0.5f - a.x) + triangle.dy * (y - a.y);
        shade(colour, nearness, first, last, here, triangle.dx);
    }
}

} // namespace Engine::Render
