#include "engine/graphics/MaterialField.h"

namespace Engine {
namespace {

bool ReadVector4(const Json& j, Vector4& v) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const Json& item : j)
        if (!item.is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

} // namespace

void FieldCodec<Material>::Read(const Json& j, Material& v, const FieldReadContext& c) {
    if (!j.is_object()) {
        ReportFieldError(c, "expected a material object");
        return;
    }
    Material read;
    if (auto shader = j.find("shader"); shader != j.end()) FieldCodec<std::string>::Read(*shader, read.shader, c);
    if (auto offset = j.find("offset"); offset != j.end())
        FieldCodec<Vector2>::Read(*offset, read.mainTextureOffset, c);
    if (auto floats = j.find("floats"); floats != j.end() && floats->is_object()) {
        for (const auto& [name, value] : floats->items()) {
            if (!value.is_number()) {
                ReportFieldError(c, "material float '" + name + "' is not a number");
                continue;
            }
            read.SetFloat(name, value.get<float>());
        }
    }
    if (auto vectors = j.find("vectors"); vectors != j.end() && vectors->is_object()) {
        for (const auto& [name, value] : vectors->items()) {
            Vector4 vector;
            if (!ReadVector4(value, vector)) {
                ReportFieldError(c, "material vector '" + name + "' needs four numbers");
                continue;
            }
            read.SetVector(name, vector);
        }
    }
    v = std::move(read);
}

Json FieldCodec<Material>::Write(const Material& v, const FieldWriteContext& c) {
    Json out = Json::object();
    if (!v.shader.empty()) out["shader"] = v.shader;
    out["offset"] = FieldCodec<Vector2>::Write(v.mainTextureOffset, c);
    Json floats = Json::object();
    for (const auto& [name, value] : v.floats())
        floats[name] = value;
    Json vectors = Json::object();
    for (const auto& [name, value] : v.vectors())
        vectors[name] = Json::array({value.x, value.y, value.z, value.w});
    if (!floats.empty()) out["floats"] = std::move(floats);
    if (!vectors.empty()) out["vectors"] = std::move(vectors);
    return out;
}

} // namespace Engine
