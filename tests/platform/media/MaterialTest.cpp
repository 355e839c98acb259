/*
 * Checks how a renderer's material is read from scene file text. The fixture splices a material
 * value into a small scene with a fixed library and builds it, then hands back the resulting
 * material or the error. One test covers values that must load, by library name or written inline,
 * and the other covers values that must refuse the whole file.
 */
#include "platform/media/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/media/MeshRenderer.h"
#include "platform/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

class Materials : public ::testing::Test, public testing::EngineFixture {
 protected:
  // A scene file with a two-entry material library and one renderer whose material is `value`.
  bool build(const std::string& value, std::string& error) {
    scene_ = std::make_unique<Scene>(engine, 0, "t");
    std::string text = R"({ "materials": { "Grass": { "color": "#4a8f3a" },
                                           "Glass": { "color": [0.5, 0.5, 1, 0.25], "transparent": true } },
      "objects": [ { "name": "Ground", "components": [ { "type": "MeshRenderer", "mesh": "plane",
                     "material": )" + value + " } ] } ] }";
    return SceneFile::buildFromText(*scene_, text, "ground.json", error);
  }
  // Looks up without checking for null, so call it only after a build that succeeded.
  const Material& material() { return scene_->find("Ground")->get<MeshRenderer>()->material; }
  std::unique_ptr<Scene> scene_;
};

TEST_F(Materials, ReadByLibraryNameOrInline) {
  std::string error;
  ASSERT_TRUE(build(R"("Grass")", error)) << error;
  EXPECT_EQ(material().name, "Grass");
  EXPECT_NEAR(material().color.g, 0x8f / 255.0f, 1e-6f);
  // A colour of six hex digits carries no alpha and comes out opaque.
  EXPECT_EQ(material().color.a, 1.0f);
  EXPECT_FALSE(material().transparent);
  EXPECT_EQ(scene_->find("Ground")->get<MeshRenderer>()->mesh, MeshShape::Plane);

  ASSERT_TRUE(build(R"("Glass")", error)) << error;
  EXPECT_TRUE(material().transparent);
  EXPECT_EQ(material().color, Vec4(0.5f, 0.5f, 1, 0.25f));

  ASSERT_TRUE(build(R"({ "name": "Lamp", "color": [1, 1, 0], "emissive": true })", error)) << error;
  // Three colour components are enough: alpha is filled in as 1, and the transparency left out
  // reads as false.
  EXPECT_EQ(material(), (Material{"Lamp", Vec4(1, 1, 0, 1), true, false}));
}

TEST_F(Materials, WrongMaterialsRefuseTheFileNamingTheCulprit) {
  struct Case {
    const char* value;
    const char* mentions;
  };
  // An unknown name, a malformed colour, a misspelt key and a value of the wrong type.
  for (Case c : {Case{R"("Sand")", "no material named 'Sand'"},
                 Case{R"({ "color": "#zz0000" })", "color"},
                 Case{R"({ "colour": [1, 0, 0] })", "unknown setting 'colour'"},
                 Case{"42", "expected a material name or object"}}) {
    SCOPED_TRACE(c.value);
    std::string error;
    EXPECT_FALSE(build(c.value, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    // The message must also place the fault, by object and by setting, whatever the cause.
    EXPECT_NE(error.find("Ground"), std::string::npos) << error;
    EXPECT_NE(error.find("material"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace railhead
