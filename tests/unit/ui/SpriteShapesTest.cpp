/*
 * Checks a registry of sprite shapes in which each shape brings its own distance function, and the
 * masks and fills that go with it. A test creates its own SpriteShapes, registers shapes, and
 * passes the returned ids to Get, Distance, Coverage or RasterizeSprite. Ids belong to the
 * registry that issued them and follow the order of registration, so expected ids depend on what
 * the test registered before. Refusals arrive as SpriteShapeError, whose exact text is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/ui/ImageFill.h"
#include "engine/ui/SpriteShapes.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// A unit circle, written once as the body of a GLSL function and once in C++; the two formulas
// have to agree. The C++ function's second parameter is unused, as the circle does not depend on
// it. The name is a parameter so that a test can register the same shape several times.
SpriteShape Disc(std::string name) {
  return {std::move(name), "  return length(p) - 1.0;",
          [](Vector2 p, float) { return glm::length(p) - 1.0f; }};
}

TEST(SpriteShapesTest, RegisteredShapesGetTheNextIdsAndAreFoundByName) {
  SpriteShapes shapes;
  // The rectangle is present from the start under the default id, so the first registered shape
  // gets 1 and All() counts three shapes after two registrations.
  EXPECT_EQ(shapes.Find("Rectangle"), SpriteId{});
  const SpriteId disc = shapes.Register(Disc("Disc"));
  const SpriteId other = shapes.Register(Disc("Other disc"));
  EXPECT_EQ(disc, SpriteId{1});
  EXPECT_EQ(other, SpriteId{2});
  EXPECT_EQ(shapes.Find("Disc"), disc);
  EXPECT_EQ(shapes.Get(other).name, "Other disc");
  ASSERT_EQ(shapes.All().size(), 3u);
  EXPECT_TRUE(shapes.Contains("Other disc"));
  // Names are matched with regard to case.
  EXPECT_FALSE(shapes.Contains("disc"));
}

TEST(SpriteShapesTest, RefusesUnknownNamesAndIdsAndBadRegistrationsWithAClearError) {
  SpriteShapes shapes;
  shapes.Register(Disc("Disc"));
  // Runs a call and returns its error text, or "no error" if it succeeds, so a missing refusal
  // shows up as a plain text difference. An exception of another type is not caught here and fails
  // the test.
  const auto message = [](const auto& call) {
    try {
      call();
    } catch (const SpriteShapeError& e) {
      // The text is copied into a string because the exception is gone once the handler ends.
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The message lists the known names in id order, the built-in rectangle included.
  EXPECT_EQ(message([&] { shapes.Find("Star"); }),
            "no sprite shape named \"Star\" is registered (there are Rectangle, Disc)");
  // Ids 0 and 1 are taken, so 2 is the first one past the end; -1 tests the other side of the
  // range.
  EXPECT_EQ(message([&] { shapes.Get(SpriteId{2}); }), "sprite id 2 is not registered with this UI");
  EXPECT_EQ(message([&] { shapes.Get(SpriteId{-1}); }), "sprite id -1 is not registered with this UI");
  EXPECT_EQ(message([&] { shapes.Register(Disc("Disc")); }),
            "the sprite shape \"Disc\" is already registered");
  EXPECT_EQ(message([&] { shapes.Register(Disc("")); }), "a sprite shape needs a name");
  EXPECT_EQ(message([&] { shapes.Register(Disc("Two\nlines")); }),
            "a sprite shape's name must be one line of printable text");
  // Each of these two shapes lacks one half: an empty GLSL text here, an empty C++ function below.
  EXPECT_EQ(message([&] {
              shapes.Register({"No GLSL", "", [](Vector2, float) { return 0.0f; }});
            }),
            "the sprite shape \"No GLSL\" needs its distance in both GLSL and C++");
  EXPECT_EQ(message([&] {
              shapes.Register({"No C++", "return 0.0;", nullptr});
            }),
            "the sprite shape \"No C++\" needs its distance in both GLSL and C++");
  // A refused registration takes no id.
  EXPECT_EQ(shapes.Register(Disc("Second")), SpriteId{2});
}

TEST(SpriteShapesTest, DistancesAreSignedAndEdgesRampLinearly) {
  SpriteShapes shapes;
  const SpriteId disc = shapes.Register(Disc("Disc"));
  // Half the quad's height is one unit.
  EXPECT_NEAR(shapes.Distance(disc, {0.5f, 0.5f}), -1, 1e-6f);
  EXPECT_NEAR(shapes.Distance(disc, {1.0f, 0.5f}), 0, 1e-6f);
  EXPECT_NEAR(shapes.Distance(disc, {0.5f, 1.25f}), 0.5f, 1e-6f);
  // On the outline the coverage is one half; 0.025 units outside, a quarter of the ramp's width of
  // 0.1, it has dropped to 0.25.
  EXPECT_NEAR(shapes.Coverage(disc, {1.0f, 0.5f}, 1, 0.1f), 0.5f, 1e-5f);
  EXPECT_NEAR(shapes.Coverage(disc, {1.0125f, 0.5f}, 1, 0.1f), 0.25f, 1e-4f);
  // The rectangle covers the whole quad, however wide.
  EXPECT_EQ(shapes.Coverage(SpriteId{}, {0.01f, 0.99f}, 4), 1);
  // At a width of four heights, u = 1.01 lies at x = 4 * 1.02 = 4.08, which is 0.08 past the edge
  // at 4.
  EXPECT_EQ(shapes.Coverage(SpriteId{}, {1.01f, 0.5f}, 4), 0);
}

TEST(SpriteShapesTest, RasterizedMasksMatchTheShapeArea) {
  SpriteShapes shapes;
  const SpriteId disc = shapes.Register(Disc("Disc"));
  // The mask is drawn with the registered C++ distance, so its covered area can be compared with
  // that of a circle.
  const SpriteMask circle = RasterizeSprite(shapes, disc, 64, 64);
  ASSERT_EQ(circle.alpha.size(), 64u * 64u);
  const double covered = std::accumulate(circle.alpha.begin(), circle.alpha.end(), 0.0) / 255.0;
  // pi r^2 with r = 32 pixels.
  EXPECT_NEAR(covered, 3.14159 * 32 * 32, 20);
  EXPECT_EQ(circle.alpha[32 * 64 + 32], 255);
  EXPECT_EQ(circle.alpha[0], 0);
  // Row 0 is the top: a shape covering the upper half fills the first row, not the last.
  const SpriteId upper =
      shapes.Register({"Upper half", "  return -p.y;", [](Vector2 p, float) { return -p.y; }});
  const SpriteMask half = RasterizeSprite(shapes, upper, 8, 8);
  // The centre of row 0 is at y = 0.875, so the distance is -0.875 and the pixel is full. Row 7
  // mirrors it at y = -0.875 and stays empty.
  EXPECT_EQ(half.alpha[3], 255);
  EXPECT_EQ(half.alpha[7 * 8 + 3], 0);
}

// A fill, the uv point sampled in it, and the coverage of 0 or 1 expected there.
struct FillPoint {
  ImageFill fill;
  Vector2 uv;
  float expected;
};

// A radial fill compares a point's share of the full turn, measured from the origin side, with the
// amount. Clockwise from the top, (0.7, 0.7) is at 45 degrees or 0.125 and inside a quarter, while
// (0.7, 0.3) is at 0.375 and outside. Clockwise from the bottom, (0.7, 0.3) comes last at 0.875,
// so an amount of 0.75 leaves it out. The centre has no angle of its own, yet an amount of 0 must
// leave it empty.
TEST(ImageFillTest, FillsShowTheRightShareOfTheQuad) {
  const FillPoint points[] = {
      {{FillMethod::None, 0.0f, FillOrigin::Left, true}, {0.9f, 0.9f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Left, true}, {0.25f, 0.5f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Left, true}, {0.35f, 0.5f}, 0},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Right, true}, {0.75f, 0.5f}, 1},
      {{FillMethod::Horizontal, 0.3f, FillOrigin::Right, true}, {0.65f, 0.5f}, 0},
      {{FillMethod::Horizontal, 0.0f, FillOrigin::Left, true}, {0.0f, 0.5f}, 0},
      {{FillMethod::Horizontal, 1.0f, FillOrigin::Left, true}, {1.0f, 0.5f}, 1},
      // Clockwise from the top: a quarter covers the upper right.
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.7f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.3f, 0.7f}, 0},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, true}, {0.7f, 0.3f}, 0},
      // Counter-clockwise from the top: the upper left.
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, false}, {0.3f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.25f, FillOrigin::Top, false}, {0.7f, 0.7f}, 0},
      // Clockwise from the bottom, three quarters leave the lower right empty.
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.3f, 0.3f}, 1},
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.7f, 0.7f}, 1},
      {{FillMethod::Radial360, 0.75f, FillOrigin::Bottom, true}, {0.7f, 0.3f}, 0},
      {{FillMethod::Radial360, 0.0f, FillOrigin::Bottom, true}, {0.5f, 0.5f}, 0},
      {{FillMethod::Radial360, 1.0f, FillOrigin::Bottom, true}, {0.7f, 0.3f}, 1},
  };
  for (const FillPoint& point : points) {
    // The trace spells out the fill and the point, since the table's entries have no names to tell
    // a failing one by.
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(point.fill.method) << " amount "
                                    << point.fill.amount << " origin " << static_cast<int>(point.fill.origin)
                                    << " at (" << point.uv.x << ", " << point.uv.y << ")");
    EXPECT_EQ(FillCoverage(point.fill, point.uv), point.expected);
  }
}

}  // namespace
