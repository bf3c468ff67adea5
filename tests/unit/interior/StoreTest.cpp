/*
 * Builds the real store from the authored data tables and checks it in two ways. StoreTest
 * compares the names of the placed objects and of their materials with the table rows;
 * StoreRenderTest draws the store offscreen and requires the stages of upgrading to differ
 * visibly. Both go through StoreLaunch, which builds the scene, sets the group and levels before
 * any frame runs, and leaves it to the caller to run frames until the store has settled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "InteriorScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "game/Extensions/SceneObjectExtensions.h"
#include "game/Scene/StoreBuilder.h"
#include "game/Schemas/MasterDataLoader.h"
#include "support/TempDir.h"
#include "unit/render/OffscreenGlContext.h"

namespace interior {
namespace {

using Brindle::Scene::StoreBuilder;
using Brindle::Scene::StoreParts;
using Brindle::Schemas::WeightMasterDataPair;

const std::vector<WeightMasterDataPair>& AuthoredGroups() {
  // Loaded on the first call and shared by later ones. names has to be initialised before groups,
  // because the loader is given its address.
  static const Brindle::Schemas::InteriorTemplateNames names = StoreBuilder::TemplateNames();
  static const std::vector<WeightMasterDataPair> groups = Brindle::Schemas::MasterDataLoader::Load(
      std::filesystem::path(BRINDLE_SOURCE_DIR) / "data", testsupport::GameSkinNames(), &names);
  return groups;
}

struct Levels {
  int wallpaper, decor, goods;
};

// The real store of one authored group, launched at the given stored levels.
class StoreLaunch {
 public:
  StoreLaunch(const std::filesystem::path& save, const std::string& group, Levels levels)
      : launch(save, AuthoredGroups(), [this](InteriorScene& scene) {
          parts = StoreBuilder::Build(scene.scene, {*scene.masterData, *scene.interior, nullptr});
        }) {
    // No frame has run yet, so the store's behaviours start with these values in place, as they
    // would with stored ones.
    launch.prefs->MasterDataName()->SetValue(group);
    launch.interior->WallpaperLevel()->SetValue(levels.wallpaper);
    launch.interior->DecorLevel()->SetValue(levels.decor);
    launch.interior->GoodsLevel()->SetValue(levels.goods);
  }

  // The names of the objects standing in the place or slot.
  static std::vector<std::string> Shown(const engine::GameObject& place) {
    std::vector<std::string> names;
    for (const engine::GameObject* child : Brindle::Extensions::GetChildren(place))
      names.push_back(child->GetName());
    return names;
  }

  // Has to stay above launch, whose constructor runs the lambda that assigns it. Declared below,
  // it would be constructed afterwards and lose the result.
  StoreParts parts;
  InteriorScene launch;
};

// The name of the first material drawn by the object at path under root.
std::string MaterialOf(const engine::GameObject& root, const std::string& path) {
  const engine::GameObject* object = root.FindChild(path);
  // Returns a text instead of failing, so the caller's comparison reports the missing path, such
  // as "no Shell/Floor", next to the expected material.
  if (!object) return "no " + path;
  return object->GetComponent<engine::render::MeshRenderer>()->GetSharedMaterials().at(0)->GetName();
}

TEST(StoreTest, EveryLevelOfEveryGroupShowsTheObjectsAndMaterialsItsRowsName) {
  for (const WeightMasterDataPair& group : AuthoredGroups()) {
    const auto& tables = *group.MasterData;
    // Three sets of levels are tried for each group. They need at least 10 wallpaper rows and 16
    // decor and goods rows, because a shorter table makes at() throw.
    for (const Levels levels : {Levels{0, 0, 0}, Levels{4, 7, 8}, Levels{9, 15, 15}}) {
      // The decor level alone tells the three sets apart: 0, 7 or 15.
      SCOPED_TRACE(tables.Name() + " at decor " + std::to_string(levels.decor));
      testsupport::TempDir save;
      StoreLaunch store(save.Path(), tables.Name(), levels);
      // Gives the materials time to arrive, since shelf paint is sent some frames after the
      // shelves are placed.
      store.launch.RunUntil(0.3f);
      const auto& decorRow = tables.DecorUpdation().at(static_cast<std::size_t>(levels.decor));
      for (const auto& column : Brindle::Schemas::DecorUpdationMasterDataSchema::Columns) {
        const engine::GameObject* place =
            store.parts.decor->GetGameObject().FindChild(std::string(column.Name) + " Place");
        ASSERT_NE(place, nullptr) << column.Name;
        // Comparing with a list of one name checks the count as well: a leftover or a missing
        // object fails. The tested rows therefore need a name in every column.
        EXPECT_EQ(StoreLaunch::Shown(*place), std::vector<std::string>{decorRow.*column.Member})
            << column.Name;
      }
      const auto& goodsRow = tables.GoodsUpdation().at(static_cast<std::size_t>(levels.goods));
      for (const auto& column :
           Brindle::Attributes::ShelfAttribute<Brindle::Schemas::GoodsUpdationMasterDataSchema>::Columns) {
        // Slots carry the bare column name, unlike the decor places above, which add " Place" to
        // it.
        const engine::GameObject* slot = store.parts.goods->GetGameObject().FindChild(column.Name);
        ASSERT_NE(slot, nullptr) << column.Name;
        EXPECT_EQ(StoreLaunch::Shown(*slot), std::vector<std::string>{column.Read(goodsRow)}) << column.Name;
      }
      // The level's materials reach the building and the shelves.
      const auto& wallpaperRow = tables.WallpaperUpdation().at(static_cast<std::size_t>(levels.wallpaper));
      EXPECT_EQ(MaterialOf(*store.parts.store, "Shell/Floor"), wallpaperRow.Floor);
      EXPECT_EQ(MaterialOf(*store.parts.store, "Shell/Ceiling"), wallpaperRow.Ceil);
      EXPECT_EQ(MaterialOf(*store.parts.store, "Shell/Left Wall"), wallpaperRow.Wall);
      EXPECT_EQ(MaterialOf(*store.parts.store, "Shell/Entrance Wall"), wallpaperRow.Wall);
      // The path contains the shelf's own name: with "Low" in S11 it would be "S11/Low/Frame".
      EXPECT_EQ(MaterialOf(store.parts.goods->GetGameObject(), "S11/" + goodsRow.S11 + "/Frame"),
                goodsRow.ShelfMaterial);
    }
  }
}

// The store drawn from the interior camera at three stages of upgrading must look clearly different.
class StoreRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gl = std::make_unique<OffscreenGlContext>(Width, Height, "StoreRenderTest");
  }
  static void TearDownTestSuite() { gl.reset(); }

  // The order of the locals matters: render refers to the scene in store, and store keeps its
  // database in save, so they have to be destroyed in the reverse order.
  engine::render::Texture Render(Levels levels) {
    testsupport::TempDir save;
    StoreLaunch store(save.Path(), "MasterDataM", levels);
    engine::render::RenderSystem render(store.launch.scene, gl->Renderer());
    render.SetScreenSize(Width, Height);
    StoreBuilder::ApplyLighting(render.Settings());
    render.Settings().shadows = true;
    store.launch.RunUntil(0.3f);
    // Read before the scene is emptied. DestroyAllNow then runs while render still exists, not
    // later from the destructor of store.
    engine::render::Texture frame = gl->Renderer()->ReadLastFrame();
    store.launch.scene.DestroyAllNow();
    return frame;
  }

  // Compares every fourth pixel in both directions and adds up the differences of the three colour
  // channels. With channels from 0 to 1, (0.5, 0.5, 0.5) against (0.6, 0.4, 0.55) adds 0.25, and
  // black against white adds 3. The loops follow the size of a, so b must be at least as large.
  static double MeanDifference(const engine::render::Texture& a, const engine::render::Texture& b) {
    double total = 0;
    for (int y = 0; y < a.Height(); y += 4) {
      for (int x = 0; x < a.Width(); x += 4) {
        const engine::Color p = a.GetPixel(x, y);
        const engine::Color q = b.GetPixel(x, y);
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
    }
    return total / ((a.Width() / 4) * (a.Height() / 4));
  }

  static constexpr int Width = 270;
  static constexpr int Height = 480;
  // Static because each test gets a new fixture object while the context is made once for the
  // suite.
  static inline std::unique_ptr<OffscreenGlContext> gl;
};

TEST_F(StoreRenderTest, StartMiddleAndTopLevelsLookClearlyDifferent) {
  // Has to come before the first Render, which draws through gl.
  SKIP_WITHOUT_GL(gl);
  const engine::render::Texture start = Render({0, 0, 0});
  const engine::render::Texture middle = Render({5, 8, 8});
  const engine::render::Texture top = Render({9, 15, 15});
  // The images are saved only when the variable names a folder, and before the comparisons, so
  // they are there to look at when one of those fails.
  if (const char* folder = std::getenv("BRINDLE_STORE_SHOTS")) {
    engine::render::WritePng(start, std::filesystem::path(folder) / "store-start.png");
    engine::render::WritePng(middle, std::filesystem::path(folder) / "store-middle.png");
    engine::render::WritePng(top, std::filesystem::path(folder) / "store-top.png");
  }
  // A limit of 0.15 over three channels is about 0.05 for each. All three pairs are compared,
  // because start and top could look alike even if both differ from the middle.
  EXPECT_GT(MeanDifference(start, middle), 0.15);
  EXPECT_GT(MeanDifference(middle, top), 0.15);
  EXPECT_GT(MeanDifference(start, top), 0.15);
}

}  // namespace
}  // namespace interior
