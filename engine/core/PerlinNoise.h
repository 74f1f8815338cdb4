#pragma once

namespace Engine {

// Smooth two-dimensional noise in 0..1 (0.5 on every whole-number grid point), the same on every
// run and every machine: flickering lights and swaying things read it along time.
// Gradient noise over a fixed permutation; neighbouring inputs give neighbouring values.
float PerlinNoise(float x, float y);

} // namespace Engine
