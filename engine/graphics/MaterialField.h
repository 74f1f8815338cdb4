#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/FieldCodec.h"

namespace Engine {

// A material in scene files:
//   {"shader": "UI/Flow", "offset": [0, 0], "floats": {"_Speed": 1}, "vectors": {"_Tint": [1, 1, 1, 1]}}
// Every member may be left out.
template <> struct FieldCodec<Material> {
    static void Read(const Json& j, Material& v, const FieldReadContext& c);
    static Json Write(const Material& v, const FieldWriteContext& c);
};

} // namespace Engine
