/*
 * Checks the geometry, texture and materials that WorldText produces for a string. A test usually
 * starts with AddText, which creates an object in the fixture's scene, sets its text and alignment
 * and refreshes once, so a built mesh is ready to inspect. Text, size and outline changes made
 * afterwards need another Refresh, or a scene frame, before the mesh is read again. Shape is read
 * through GetMesh, and what gets drawn through the MeshRenderer on the same object. The closing
 * test covers the Material blending rule alone, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

namespace {

using engine::Vector3;
using engine::ui::Alignment;
using namespace engine::render;

class WorldTextTest : public testing::Test {
 protected:
  // Returns a reference to a component that lives in the fixture's scene, so it must not be used
  // after the test ends. Each call makes a separate object, which lets one test compare the meshes
  // of several texts.
  WorldText& AddText(const std::string& text, Alignment alignment = Alignment::MiddleCenter) {
    auto& worldText = scene.CreateGameObject("label").AddComponent<WorldText>();
    worldText.SetText(text);
    worldText.SetAlignment(alignment);
    worldText.Refresh();
    return worldText;
  }

  engine::Scene scene;
};

TEST_F(WorldTextTest, OneQuadPerVisibleGlyph) {
  const struct {
    const char* text;
    std::size_t quads;
  } cases[] = {{"HI", 2}, {"A B", 2}, {"a\nbc", 3}, {"   ", 0}, {"", 0}};
  // Whitespace and line breaks take up room but get no quad. For "a\nbc" that means four
  // characters, 3 quads, 12 vertices and 6 triangles.
  for (const auto& c : cases) {
    const WorldText& text = AddText(c.text);
    EXPECT_EQ(text.GlyphCount(), c.quads) << c.text;
    EXPECT_EQ(text.GetMesh()->Vertices().size(), c.quads * 4) << c.text;
    EXPECT_EQ(text.GetMesh()->TriangleCount(), c.quads * 2) << c.text;
  }
}

TEST_F(WorldTextTest, EmptyTextMakesAnEmptyMesh) {
  // Starting from visible glyphs shows that the refresh clears old geometry; a text that was empty
  // from the start could not show that.
  WorldText& text = AddText("Milk");
  ASSERT_GT(text.GlyphCount(), 0u);
  text.SetText("");
  text.Refresh();
  EXPECT_TRUE(text.GetMesh()->Vertices().empty());
  EXPECT_TRUE(text.GetMesh()->Indices().empty());
}

TEST_F(WorldTextTest, BoundsGrowWithTheTextAndCentreOnTheOrigin) {
  const Bounds one = AddText("W").GetMesh()->GetBounds();
  const Bounds four = AddText("WWWW").GetMesh()->GetBounds();
  // Quad width and the step from one letter to the next can differ, so four letters need not
  // measure exactly four times one letter. The factor 3.5 leaves room for that.
  EXPECT_GT(four.Size().x, 3.5f * one.Size().x);
  EXPECT_NEAR(four.Size().y, one.Size().y, 1e-4f);
  EXPECT_NEAR(four.Center().x, 0, 0.05f * four.Size().x);
  EXPECT_NEAR(four.min.z, 0, 1e-6f);
  EXPECT_NEAR(four.max.z, 0, 1e-6f);
}

TEST_F(WorldTextTest, LeftAndRightAlignmentPutTheOriginAtThatEnd) {
  const Bounds left = AddText("Bread", Alignment::MiddleLeft).GetMesh()->GetBounds();
  const Bounds right = AddText("Bread", Alignment::MiddleRight).GetMesh()->GetBounds();
  // The 5% tolerance allows a small gap between the origin and the edge of the outermost quad. The
  // paired check on the far edge makes sure the text extends away from the origin instead of
  // straddling it.
  EXPECT_NEAR(left.min.x, 0, 0.05f * left.Size().x);
  EXPECT_GT(left.max.x, 0.8f * left.Size().x);
  EXPECT_NEAR(right.max.x, 0, 0.05f * right.Size().x);
  EXPECT_LT(right.min.x, -0.8f * right.Size().x);
}

TEST_F(WorldTextTest, FontSizeIsTheLineHeight) {
  for (const float size : {0.5f, 2.0f}) {
    WorldText& text = AddText("H\nH");
    text.SetFontSize(size);
    text.Refresh();
    const auto& vertices = text.GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // The two lines' quads are the same glyph, one line apart.
    EXPECT_NEAR(vertices[0].position.y - vertices[4].position.y, size, 1e-3f * size);
  }
}

TEST_F(WorldTextTest, ChangingTheTextRebuildsAndHandsTheRendererTheNewMesh) {
  WorldText& text = AddText("Eggs");
  const auto* renderer = text.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  const auto first = text.GetMesh();
  EXPECT_EQ(renderer->GetMesh(), first);

  text.SetText("Eggs");
  text.Refresh();
  EXPECT_EQ(text.GetMesh(), first) << "the same text needs no new mesh";

  text.SetText("Eggs and ham");
  EXPECT_EQ(text.GetMesh(), first) << "rebuilt on refresh, not on every setter";
  text.Refresh();
  EXPECT_NE(text.GetMesh(), first);
  // "Eggs and ham" has twelve characters, two of them spaces, which leaves 10 glyphs.
  EXPECT_EQ(text.GlyphCount(), 10u);
  EXPECT_EQ(renderer->GetMesh(), text.GetMesh());
  EXPECT_EQ(renderer->MaterialForSubmesh(0)->GetTexture(), text.GetTexture());
}

TEST_F(WorldTextTest, TheFrameLoopRebuildsChangedText) {
  WorldText& text = AddText("Tea");
  text.SetText("Coffee");
  // No Refresh is called here: the frame itself has to pick up the pending text, taking the count
  // from 3 to 6.
  scene.Frame(1.0f / 60);
  EXPECT_EQ(text.GlyphCount(), 6u);
}

TEST_F(WorldTextTest, DrawnAsABlendedShadowlessSurfaceOfWhiteCoverage) {
  WorldText& text = AddText("Jam");
  // The material is checked without a Refresh in between, so a colour change has to reach it
  // without waiting for a rebuild.
  text.SetColor({1, 0, 0, 1});
  const auto* renderer = text.GetComponent<MeshRenderer>();
  EXPECT_FALSE(renderer->CastsShadows());
  const Material* material = renderer->MaterialForSubmesh(0);
  ASSERT_NE(material, nullptr);
  EXPECT_TRUE(material->IsTransparent()) << "opaque colour, but glyph alpha must blend";
  EXPECT_EQ(material->GetColor(), (engine::Color{1, 0, 0, 1}));

  const Texture& texture = *text.GetTexture();
  int covered = 0;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      const engine::Color pixel = texture.GetPixel(x, y);
      // The colour channels are white even where alpha is zero: the glyph shape lives in alpha
      // alone and the tint comes from the material. ASSERT stops at the first wrong pixel instead
      // of reporting each one.
      ASSERT_EQ(pixel.r, 1.0f);
      ASSERT_EQ(pixel.g, 1.0f);
      ASSERT_EQ(pixel.b, 1.0f);
      if (pixel.a > 0.5f) ++covered;
    }
  }
  // A fully transparent white texture would pass the loop above, so some texels must also be
  // mostly opaque.
  EXPECT_GT(covered, 100);
  for (const Vertex& vertex : text.GetMesh()->Vertices()) {
    EXPECT_EQ(vertex.normal, (engine::Vector3{0, 0, -1}));
    EXPECT_GE(vertex.uv.x, 0);
    EXPECT_LE(vertex.uv.x, 1);
    EXPECT_GE(vertex.uv.y, 0);
    EXPECT_LE(vertex.uv.y, 1);
  }
}

TEST_F(WorldTextTest, AnOutlineComesFirstAsItsOwnSubmeshWithLargerQuads) {
  WorldText& text = AddText("Oil");
  text.SetColor({1, 1, 1, 0.5f});
  text.SetOutlineColor({1, 0, 0, 1});
  text.SetOutlineWidth(0.05f);
  text.Refresh();
  const auto* renderer = text.GetComponent<MeshRenderer>();
  const Mesh& mesh = *text.GetMesh();
  ASSERT_TRUE(text.HasOutline());
  ASSERT_EQ(mesh.Submeshes().size(), 2u);
  EXPECT_EQ(text.GlyphCount(), 3u) << "outline quads are not glyphs";
  // Three glyphs at six indices each give 18 per submesh, so the fill starts at index 18, right
  // behind the outline.
  EXPECT_EQ(mesh.Submeshes()[0].indexCount, 3u * 6);
  EXPECT_EQ(mesh.Submeshes()[1].indexCount, 3u * 6);
  EXPECT_EQ(mesh.Submeshes()[1].firstIndex, 3u * 6);
  // Each outline quad reaches past its glyph's quad on every side.
  for (std::size_t quad = 0; quad < 3; ++quad) {
    const auto& vertices = mesh.Vertices();
    const Vector3 outlineLow = vertices[quad * 4].position;       // bottom left
    const Vector3 outlineHigh = vertices[quad * 4 + 2].position;  // top right
    // The outline's three quads take vertices 0 to 11, so glyph quads start at 12. For quad 1 the
    // outline uses vertices 4 to 7 and the glyph 16 to 19.
    const Vector3 glyphLow = vertices[12 + quad * 4].position;
    const Vector3 glyphHigh = vertices[12 + quad * 4 + 2].position;
    EXPECT_LT(outlineLow.x, glyphLow.x);
    EXPECT_LT(outlineLow.y, glyphLow.y);
    EXPECT_GT(outlineHigh.x, glyphHigh.x);
    EXPECT_GT(outlineHigh.y, glyphHigh.y);
  }
  const Material* outline = renderer->MaterialForSubmesh(0);
  const Material* fill = renderer->MaterialForSubmesh(1);
  // The outline's own alpha of 1 is multiplied by the text's 0.5, so fading the text fades its
  // outline too.
  EXPECT_EQ(outline->GetColor(), (engine::Color{1, 0, 0, 0.5f})) << "faded with the text";
  EXPECT_EQ(fill->GetColor(), (engine::Color{1, 1, 1, 0.5f}));
  EXPECT_TRUE(outline->IsTransparent());
  EXPECT_EQ(outline->GetTexture(), text.GetTexture());
  EXPECT_EQ(fill->GetTexture(), text.GetTexture());

  text.SetOutlineWidth(0);
  text.Refresh();
  EXPECT_FALSE(text.HasOutline());
  EXPECT_EQ(text.GetMesh()->Submeshes().size(), 1u);
  // Without an outline the fill moves from slot 1 to slot 0 and stays the same Material object, so
  // the pointer taken earlier still compares equal.
  EXPECT_EQ(renderer->MaterialForSubmesh(0), fill);
}

TEST(MaterialTransparencyTest, ColourAlphaOrTheTextureAlphaFlagMakesItBlend) {
  Material material;
  EXPECT_FALSE(material.IsTransparent());
  material.SetColor({1, 1, 1, 0.5f});
  EXPECT_TRUE(material.IsTransparent());
  // Alpha goes back to 1 first, so that the flag alone has to account for the blending.
  material.SetColor({1, 1, 1, 1});
  material.SetBlendsTextureAlpha(true);
  EXPECT_TRUE(material.IsTransparent());
}

}  // namespace
