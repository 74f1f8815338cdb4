// The look of scene objects as scene files give it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSerializer.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "tests/support/PlayTest.h"

namespace {

using Engine::Json;
using Engine::MeshRenderer;
using Engine::PrimitiveShape;

// Builds renderers the way scene files do, from JSON through a template to a live object, so the
// tests cover the field readers and not just the class.
class MeshRendererFiles : public TestSupport::EngineTest {
protected:
    // The component types have to be registered before a template is instantiated, so that the
    // name "MeshRenderer" in the JSON can be matched to its class.
    MeshRendererFiles() { Engine::WorldComponents::Register(); }

    // Inserts `fields`, which must be a complete JSON object, into a scene object with a single
    // component. The result is an empty Ref if the object could not be made, so callers assert on
    // it before using it.
    Engine::Ref<MeshRenderer> Load(const char* fields) {
        const Json tree = Json::parse(std::string(R"({"name": "Lamp", "components": [{"type": "MeshRenderer", "fields": )") +
                                      fields + "}]}");
        Engine::Ref<Engine::GameObject> made = Engine::Instantiate(Engine::Template::FromJson(tree, "Lamp"));
        return made ? made->GetComponent<MeshRenderer>() : Engine::Ref<MeshRenderer>();
    }
};

TEST_F(MeshRendererFiles, EveryFieldReadsFromTheFile) {
    Engine::LogCapture log;
    Engine::Ref<MeshRenderer> lamp =
        Load(R"({"shape": "Capsule", "size": [0.5, 1.8, 0.5], "center": [0, 0.9, 0], "color": "#FF800040"})");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->shape, PrimitiveShape::Capsule);
    EXPECT_FLOAT_EQ(lamp->size.y, 1.8f);
    EXPECT_FLOAT_EQ(lamp->center.y, 0.9f);
    // The colour text is read as red, green, blue, alpha, two hex digits each: FF gives 255/255 =
    // 1, 80 gives 128/255 and the last pair, 40, gives 64/255.
    EXPECT_FLOAT_EQ(lamp->color.r, 1.0f);
    EXPECT_NEAR(lamp->color.g, 128.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(lamp->color.a, 64.0f / 255.0f, 1e-4f);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "MeshRenderer"));
}

TEST_F(MeshRendererFiles, UnknownShapeKeepsTheDefaultBoxAndIsLogged) {
    Engine::LogCapture log;
    Engine::Ref<MeshRenderer> lamp = Load(R"({"shape": "Teapot", "size": [2, 2, 2]})");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->shape, PrimitiveShape::Box);
    // The bad shape costs only its own field; the size in the same object is still applied.
    EXPECT_FLOAT_EQ(lamp->size.x, 2.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Teapot"));
}

TEST_F(MeshRendererFiles, MaterialReadsAndWritesItsNamedValues) {
    Engine::LogCapture log;
    // "_Bad" has text where a number belongs and "_Short" has two components instead of four. Each
    // must be dropped with its own error while the valid neighbours in the same group are kept.
    Engine::Ref<MeshRenderer> water = Load(R"({"material": {"shader": "Scene/Water", "offset": [0.25, 0],
        "floats": {"_Speed": 2.5, "_Bad": "fast"}, "vectors": {"_Wave": [1, 2, 3, 4], "_Short": [1, 2]}}})");
    ASSERT_TRUE(water);
    const Engine::Material& material = water->material;
    EXPECT_EQ(material.shader, "Scene/Water");
    EXPECT_EQ(material.mainTextureOffset, Engine::Vector2(0.25f, 0.0f));
    EXPECT_FLOAT_EQ(material.GetFloat("_Speed"), 2.5f);
    EXPECT_EQ(material.GetVector("_Wave"), Engine::Vector4(1, 2, 3, 4));
    EXPECT_FALSE(material.HasProperty("_Bad")) << "a bad value is logged and left out";
    EXPECT_FALSE(material.HasProperty("_Short"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_Bad"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_Short"));

    // Written back and read again, the renderer keeps its own material.
    const Json written = Engine::SceneSerializer::WriteObject(water->gameObject());
    // The written tree goes through the same template path as a loaded file, so a value that is
    // lost or changed on either the writing or the reading side makes the two materials differ.
    Engine::Ref<Engine::GameObject> copy = Engine::Instantiate(Engine::Template::FromJson(written, "Copy"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->material, material);
}

TEST(Material, SettingANameAgainReplacesItsValueAndMissingNamesReadZero) {
    Engine::Material material;
    material.SetFloat("_Alpha", 0.5f);
    material.SetFloat("_Alpha", 0.75f);
    material.SetVector("_Tint", {1, 0, 0, 1});
    // Two calls with the same name leave one entry, so the later value replaces the earlier one
    // instead of being added beside it.
    EXPECT_EQ(material.floats().size(), 1u);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.75f);
    // A missing name reads as zero, just like a stored zero; HasProperty is what tells the two
    // apart.
    EXPECT_FLOAT_EQ(material.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material.GetVector("_Missing"), Engine::Vector4());
    Engine::Material copy = material;
    copy.SetFloat("_Alpha", 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.75f) << "a copy is its own material";
}

} // namespace
