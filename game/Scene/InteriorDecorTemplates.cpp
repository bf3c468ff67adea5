/*
 * Builds the store's decorations from primitive meshes, three looks for each category. Of finds
 * the category in the Categories table and, for each look, calls that row's builder with the
 * palette PaletteOf picks from the look and the row's index. A builder adds meshes to one or more
 * composers, giving a Paint index for each mesh, and returns the built models as named parts with
 * offsets. Of then passes the parts to MakeInteriorTemplate along with SwayInTheDraught, which
 * picks parts out by name. Only the table is kept between calls, so asking for a category again
 * runs its builder again.
 */
#include "game/Scene/InteriorDecorTemplates.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/render/PrimitiveMeshes.h"
#include "game/Behaviours/Ambient/ShakeBehaviour.h"
#include "game/Scene/InteriorModelComposer.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/StoreLayout.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
namespace meshes = engine::render::meshes;

// Paint indices of every decoration.
enum Paint : std::size_t { Main, Accent, Trim, Dark, PaintCount };

// Colours in the same order as the Paint values. Builders fill this by position, as in
// Palette{p.accent, p.main, p.trim, p.dark}, so moving a field would silently recolour models.
struct Palette {
  Color main, accent, trim, dark;
};

// The looks are plain ints because the builders compute with them: DustBox makes look + 1 bins,
// and look >= Bright selects the two richer looks. They also index LookSuffixes, so they have to
// stay 0, 1 and 2 in this order.
constexpr int Plain = 0;
constexpr int Bright = 1;
constexpr int Deluxe = 2;
constexpr const char* LookSuffixes[] = {"Plain", "Bright", "Deluxe"};
// Slow, slightly out of step on the two axes, a few centimetres either way.
constexpr Vector3 FlagSwayAmplitude{0.05f, 0.02f, 0};
constexpr Vector3 FlagSwayFrequency{0.35f, 0.6f, 0};
constexpr Color Gold{1.0f, 0.80f, 0.22f, 1};
constexpr Color Snow{0.98f, 0.98f, 0.97f, 1};
constexpr Color Charcoal{0.22f, 0.22f, 0.25f, 1};
// Pennants and pictures hang just in front of the near end wall; the wall rule moves them all.
constexpr float OnWall2 = StoreLayout::Wall2Z + 0.25f;

// Bright hues, one per category, so neighbouring decorations differ.
constexpr Color Hues[] = {
    {0.95f, 0.30f, 0.30f, 1}, {0.25f, 0.60f, 0.95f, 1}, {1.00f, 0.75f, 0.20f, 1}, {0.30f, 0.80f, 0.45f, 1},
    {0.75f, 0.40f, 0.90f, 1}, {1.00f, 0.55f, 0.20f, 1}, {0.20f, 0.80f, 0.80f, 1}, {0.95f, 0.40f, 0.65f, 1},
};

// Plain ignores the category and gives the same greys everywhere. The other looks take the hue at
// the category modulo 8, so category 8 gets the red of category 0 again. The partner lies three
// places further on, which can't be the same entry in a table of eight: category 6 is teal, with
// the blue at (6 + 3) % 8 = 1.
Palette PaletteOf(int look, std::size_t category) {
  const Color hue = Hues[category % std::size(Hues)];
  const Color partner = Hues[(category + 3) % std::size(Hues)];
  switch (look) {
    case Plain:
      return {{0.74f, 0.72f, 0.68f, 1},
              {0.58f, 0.57f, 0.55f, 1},
              {0.86f, 0.86f, 0.84f, 1},
              {0.36f, 0.36f, 0.38f, 1}};
    case Bright:
      return {hue, partner, Snow, Charcoal};
    default:
      return {hue, Gold, Snow, Charcoal};
  }
}

// Builds one look of a category as composed parts.
using LookBuilder = std::function<std::vector<InteriorPart>(const Palette&, int look)>;

// The paints are listed in the order of the Paint enum, because Add selects a paint by its
// position here. Swapping two entries would swap those colours on every model.
InteriorModelComposer Composer(const Palette& palette, const std::string& name) {
  return InteriorModelComposer(
      {ModelParts::Paint(name + "Main", palette.main), ModelParts::Paint(name + "Accent", palette.accent),
       ModelParts::Paint(name + "Trim", palette.trim), ModelParts::Paint(name + "Dark", palette.dark)});
}

// Wraps a decoration made of a single model as one part at the origin. The caller gives up its
// composer with std::move and must not add to it afterwards.
std::vector<InteriorPart> One(InteriorModelComposer&& model) {
  return {{"Model", {0, 0, 0}, model.Build()}};
}

std::vector<InteriorPart> DustBox(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  const int bins = look + 1;
  for (int i = 0; i < bins; ++i) {
    // Only the second bin swaps main and accent, so a Deluxe row reads main, accent, main. Bins
    // stand 0.8 apart and their lids are 0.7 across, which leaves a gap of 0.1.
    auto bin = Composer(i == 1 ? Palette{p.accent, p.main, p.trim, p.dark} : p, "DustBox");
    bin.Add(Main, meshes::Cylinder(0.32f, 0.9f, 10), {0, 0.45f, 0})
        .Add(Dark, meshes::Cylinder(0.35f, 0.08f, 10), {0, 0.94f, 0});
    if (look == Deluxe) bin.Add(Accent, meshes::Torus(0.33f, 0.03f, 12, 4), {0, 0.6f, 0});
    parts.push_back({"Bin" + std::to_string(i), {0.8f * static_cast<float>(i), 0, 0}, bin.Build()});
  }
  return parts;
}

std::vector<InteriorPart> Boards(const Palette& p, int look) {
  auto board = Composer(p, "Board");
  const Vector3 size = look == Plain ? Vector3(0.1f, 1.0f, 1.6f) : Vector3(0.1f, 1.6f, 3.0f);
  // The layers face -x. The dark backing is 0.16 taller and longer, so it shows as a border. The
  // trim panel is shifted so that its face lies at -0.03 - 0.05 = -0.08, ahead of the backing's
  // -0.06; without the shift the backing would hide it.
  board.Add(Dark, meshes::Box(size + Vector3(0.02f, 0.16f, 0.16f)), {0, 0, 0})
      .Add(Trim, meshes::Box(size), {-0.03f, 0, 0});
  if (look >= Bright) {
    for (int row = 0; row < 3; ++row) {
      board.Add(row % 2 ? Accent : Main, meshes::Box({0.04f, 0.3f, size.z * 0.8f}),
                {-0.08f, 0.5f - 0.5f * static_cast<float>(row), 0});
    }
  }
  // The outline alternates between tips and notches to give a five-pointed star. It is drawn in
  // the xy plane, so the quarter turn about y is what makes it face along x like the board.
  if (look == Deluxe)
    board.Add(Accent,
              meshes::Extrusion({{0, 0.35f},
                                 {0.1f, 0.1f},
                                 {0.35f, 0.1f},
                                 {0.13f, -0.06f},
                                 {0.22f, -0.32f},
                                 {0, -0.15f},
                                 {-0.22f, -0.32f},
                                 {-0.13f, -0.06f},
                                 {-0.35f, 0.1f},
                                 {-0.1f, 0.1f}},
                                0.06f),
              {-0.1f, 1.15f, 0}, {0, 90, 0});
  return One(std::move(board));
}

std::vector<InteriorPart> PennantsAndPictures(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  const int pictures = 2 + look;
  for (int i = 0; i < pictures; ++i) {
    auto frame = Composer(p, "Picture");
    const float width = look == Deluxe ? 2.0f : 1.4f;
    frame.Add(look == Deluxe ? Accent : Dark, meshes::Box({width, width * 0.7f, 0.08f}), {0, 0, 0})
        .Add(i % 2 ? Main : Accent, meshes::Box({width * 0.8f, width * 0.52f, 0.1f}), {0, 0, 0})
        .Add(Trim, meshes::Sphere(width * 0.12f, 8, 5), {width * 0.2f, width * 0.1f, 0.05f});
    // Centres the row on x = 0 whatever the number of pictures: two hang at -1.8 and 1.8, four at
    // -5.4, -1.8, 1.8 and 5.4. Even the 2.0 wide Deluxe frames keep a gap of 1.6.
    const float x = (static_cast<float>(i) - static_cast<float>(pictures - 1) / 2) * 3.6f;
    parts.push_back({"Picture" + std::to_string(i), {x, 3.2f, OnWall2}, frame.Build()});
  }
  if (look >= Bright) {
    // The look doubles as the number of strings: Bright has one at height 5.6, and Deluxe adds a
    // second at 4.7.
    for (int row = 0; row < look; ++row) {
      auto bunting = Composer(p, "Bunting");
      const int flags = 14;
      bunting.Add(Dark, meshes::Box({16, 0.04f, 0.04f}), {0, 0, 0});
      for (int f = 0; f < flags; ++f) {
        // Dividing by flags - 1 puts the first and last flag exactly at -7.5 and 7.5, half a unit
        // inside the ends of the cord.
        const float x = -7.5f + 15.0f * static_cast<float>(f) / (flags - 1);
        bunting.Add(f % 3 == 0 ? Main : (f % 3 == 1 ? Accent : Trim),
                    meshes::Extrusion({{-0.35f, 0}, {0.35f, 0}, {0, -0.7f}}, 0.05f), {x, 0, 0});
      }
      parts.push_back(
          {"Bunting" + std::to_string(row), {0, 5.6f - 0.9f * static_cast<float>(row), 0}, bunting.Build()});
    }
  }
  return parts;
}

std::vector<InteriorPart> Clock(const Palette& p, int look) {
  auto clock = Composer(p, "Clock");
  const float radius = 0.5f + 0.2f * static_cast<float>(look);
  // The turn of 90 degrees about z lays each cylinder's axis along x and makes it a dial facing
  // -x. The trim face reaches -0.08 and the hands reach -0.19, so they stay visible in front of
  // it. Each hand is centred off the middle: the upright one runs from -0.05 to 0.55 of the
  // radius.
  clock.Add(look == Plain ? Dark : Main, meshes::Cylinder(radius, 0.12f, 16), {0, 0, 0}, {0, 0, 90})
      .Add(Trim, meshes::Cylinder(radius * 0.85f, 0.14f, 16), {-0.01f, 0, 0}, {0, 0, 90})
      .Add(Dark, meshes::Box({0.18f, radius * 0.6f, 0.05f}), {-0.1f, radius * 0.25f, 0})
      .Add(Dark, meshes::Box({0.18f, 0.05f, radius * 0.7f}), {-0.1f, 0, radius * 0.3f});
  if (look == Deluxe) {
    // The rod is centred 0.6 below the rim and is 1.2 long, so it hangs from the rim with the disc
    // at its lower end. At the Deluxe radius of 0.9 the disc is centred at -2.1.
    clock.Add(Accent, meshes::Torus(radius, 0.06f, 20, 6), {0, 0, 0}, {0, 0, 90})
        .Add(Accent, meshes::Box({0.1f, 1.2f, 0.12f}), {0, -radius - 0.6f, 0})
        .Add(Accent, meshes::Cylinder(0.2f, 0.08f, 10), {-0.02f, -radius - 1.2f, 0}, {0, 0, 90});
  }
  return One(std::move(clock));
}

std::vector<InteriorPart> Lights(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  const int count = look == Plain ? 2 : 6;
  for (int i = 0; i < count; ++i) {
    // Lamps are modelled downwards from y = 0, so a part's origin is the point it hangs from.
    auto lamp = Composer(p, "Lamp");
    if (look == Plain) {
      lamp.Add(Dark, meshes::Box({0.3f, 0.1f, 4}), {0, -0.05f, 0})
          .Add(Trim, meshes::Box({0.22f, 0.06f, 3.8f}), {0, -0.12f, 0});
    } else {
      lamp.Add(Dark, meshes::Cylinder(0.02f, 1.2f, 4), {0, -0.6f, 0})
          .Add(Main, meshes::Cone(0.45f, 0.5f, 12), {0, -1.35f, 0})
          .Add(Trim, meshes::Sphere(0.18f, 8, 5), {0, -1.6f, 0});
      if (look == Deluxe) lamp.Add(Accent, meshes::Torus(0.5f, 0.05f, 14, 5), {0, -1.55f, 0});
    }
    // Six lamps form three columns, from i % 3, and two rows, from i < 3: lamp 4 gets x = -5 + 5 *
    // 1 = 0 and z = -3. The count, not the look, selects the layout, so another count would need
    // its own positions.
    const float x = count == 2 ? (i == 0 ? -4.0f : 4.0f) : -5.0f + 5.0f * static_cast<float>(i % 3);
    const float z = count == 2 ? 2.0f : (i < 3 ? 6.0f : -3.0f);
    parts.push_back({"Lamp" + std::to_string(i), {x, 0, z}, lamp.Build()});
  }
  return parts;
}

std::vector<InteriorPart> FlagsAndFans(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  // Plain has one fan, Bright none and Deluxe two, while the flag lines start at Bright. Only
  // Deluxe therefore shows both.
  const int fans = look == Bright ? 0 : (look == Plain ? 1 : 2);
  for (int i = 0; i < fans; ++i) {
    auto fan = Composer(p, "Fan");
    fan.Add(Dark, meshes::Cylinder(0.04f, 0.6f, 4), {0, -0.3f, 0})
        .Add(Trim, meshes::Cylinder(0.2f, 0.15f, 10), {0, -0.65f, 0});
    for (int blade = 0; blade < 4; ++blade) {
      fan.Add(look == Plain ? Accent : Main, meshes::Box({1.3f, 0.03f, 0.25f}), {0, -0.7f, 0},
              {0, 45.0f * static_cast<float>(blade) * 2, 0});
    }
    parts.push_back({"Fan" + std::to_string(i), {i == 0 ? -5.5f : 5.5f, 0, 11}, fan.Build()});
  }
  if (look >= Bright) {
    for (int line = 0; line < 2; ++line) {
      auto flags = Composer(p, "Flags");
      flags.Add(Dark, meshes::Box({0.03f, 0.03f, 22}), {0, 0, 0});
      for (int f = 0; f < 12; ++f) {
        flags.Add(f % 2 ? Main : Accent, meshes::Box({0.04f, 0.9f, 0.6f}),
                  {0, -0.5f, -10 + 20.0f * static_cast<float>(f) / 11});
      }
      // The name has to begin with "Flags", because SwayInTheDraught selects parts by that prefix.
      parts.push_back({"Flags" + std::to_string(line), {line == 0 ? -7.5f : 7.5f, -0.3f, 2}, flags.Build()});
    }
  }
  return parts;
}

std::vector<InteriorPart> Plants(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  // The foliage stays green in both richer looks, so the category's hue moves to Accent, which
  // Deluxe uses for two small spheres. Dark is a brown shared by the pot and the stem.
  const Palette green{{0.25f, 0.70f, 0.30f, 1}, p.main, {0.45f, 0.82f, 0.35f, 1}, {0.55f, 0.36f, 0.22f, 1}};
  const int pots = look == Plain ? 1 : 2;
  for (int i = 0; i < pots; ++i) {
    auto plant = Composer(look == Plain ? Palette{{0.45f, 0.58f, 0.40f, 1}, p.accent, p.trim, p.dark} : green,
                          "Plant");
    const float height = 0.8f + 0.7f * static_cast<float>(look);
    // Each piece rests on the one below: the stem starts at the pot's top, 0.6, and the crown is
    // centred on the stem's top. Bright has a height of 1.5, so its stem is centred at 1.35 and
    // its crown at 2.1.
    plant.Add(look == Plain ? Accent : Dark, meshes::Cylinder(0.35f, 0.6f, 10), {0, 0.3f, 0})
        .Add(Dark, meshes::Cylinder(0.06f, height, 5), {0, 0.6f + height / 2, 0})
        .Add(Main, meshes::Sphere(0.45f + 0.2f * static_cast<float>(look), 8, 6), {0, 0.6f + height, 0});
    if (look == Deluxe) {
      plant.Add(Trim, meshes::Sphere(0.5f, 8, 6), {0.3f, 0.4f + height * 0.7f, 0.2f})
          .Add(Accent, meshes::Sphere(0.12f, 6, 4), {0.2f, 1.3f + height, 0.35f})
          .Add(Accent, meshes::Sphere(0.12f, 6, 4), {-0.35f, 1.0f + height, -0.1f});
    }
    parts.push_back({"Plant" + std::to_string(i), {i == 0 ? 0.0f : 15.0f, 0, 0}, plant.Build()});
  }
  return parts;
}

// Shared by the five arcade rows of the table, which differ only in the palette their index gives.
// The front is the +z side, where the screen stands just proud of the body's face at 0.45.
std::vector<InteriorPart> ArcadeGame(const Palette& p, int look) {
  auto cabinet = Composer(p, "Arcade");
  if (look == Plain) {
    // A covered cabinet waiting for its game.
    cabinet.Add(Main, meshes::RoundedBox({1.0f, 1.9f, 0.9f}, 0.12f), {0, 0.95f, 0});
    return One(std::move(cabinet));
  }
  cabinet.Add(Main, meshes::Box({1.0f, 1.9f, 0.9f}), {0, 0.95f, 0})
      .Add(Dark, meshes::Box({0.8f, 0.6f, 0.05f}), {0, 1.35f, 0.46f})
      .Add(Accent, meshes::Box({1.0f, 0.1f, 0.5f}), {0, 0.95f, 0.6f})
      .Add(Trim, meshes::Sphere(0.06f, 6, 4), {-0.2f, 1.08f, 0.7f})
      .Add(Accent, meshes::Cylinder(0.03f, 0.15f, 5), {-0.2f, 1.0f, 0.7f})
      .Add(Trim, meshes::Box({0.95f, 0.3f, 0.1f}), {0, 1.8f, 0.42f});
  if (look == Deluxe) {
    cabinet.Add(Accent, meshes::Box({1.1f, 0.08f, 1.0f}), {0, 1.94f, 0})
        .Add(Accent, meshes::Box({0.06f, 1.9f, 0.06f}), {0.52f, 0.95f, 0.46f})
        .Add(Accent, meshes::Box({0.06f, 1.9f, 0.06f}), {-0.52f, 0.95f, 0.46f})
        .Add(Trim, meshes::Sphere(0.25f, 8, 5), {0, 2.3f, 0});
  }
  return One(std::move(cabinet));
}

std::vector<InteriorPart> Billiards(const Palette& p, int look) {
  const Palette felt{{0.15f, 0.55f, 0.30f, 1}, p.accent, p.trim, {0.45f, 0.26f, 0.14f, 1}};
  auto table = Composer(look == Plain ? p : felt, "Billiards");
  const Vector3 top = look == Plain ? Vector3(1.0f, 0.1f, 1.6f) : Vector3(1.4f, 0.14f, 2.6f);
  table.Add(Main, meshes::Box(top), {0, 0.8f, 0})
      .Add(Dark, meshes::Box({top.x + 0.2f, 0.12f, top.z + 0.2f}), {0, 0.72f, 0});
  // The low bit of the leg number picks the side in x, and the first or second pair picks the end
  // in z, which gives the four corners. The legs run from the floor to 0.7, into the dark frame
  // that begins at 0.66.
  for (int leg = 0; leg < 4; ++leg) {
    table.Add(Dark, meshes::Box({0.14f, 0.7f, 0.14f}),
              {(leg % 2 ? 0.5f : -0.5f) * top.x, 0.35f, (leg < 2 ? 0.5f : -0.5f) * top.z});
  }
  if (look >= Bright) {
    // Bright has 3 balls and Deluxe 3 + 3 = 6. A row holds five, so the sixth starts another at x
    // = -0.3 and z = 0.3 - 0.12 = 0.18. The height 0.93 is the top's upper face, 0.87, plus the
    // ball's radius, and must follow any change to the top.
    for (int ball = 0; ball < 3 + 3 * (look - 1); ++ball) {
      table.Add(
          ball % 2 ? Accent : Trim, meshes::Sphere(0.06f, 6, 4),
          {-0.3f + 0.12f * static_cast<float>(ball % 5), 0.93f, 0.3f - 0.12f * static_cast<float>(ball / 5)});
    }
  }
  if (look == Deluxe) {
    table.Add(Accent, meshes::Cylinder(0.025f, 2.4f, 4), {0.55f, 0.95f, 0}, {90, 0, 0})
        .Add(Accent, meshes::Box({0.5f, 0.2f, 1.6f}), {0, 2.6f, 0})
        .Add(Trim, meshes::Box({0.4f, 0.05f, 1.5f}), {0, 2.48f, 0});
  }
  return One(std::move(table));
}

std::vector<InteriorPart> Animals(const Palette& p, int look) {
  auto mascot = Composer(look == Deluxe ? Palette{Snow, Gold, Charcoal, Charcoal} : p, "Mascot");
  if (look == Plain) {
    mascot.Add(Main, meshes::Box({0.8f, 1.1f, 0.05f}), {0, 0.75f, 0})
        .Add(Dark, meshes::Box({0.3f, 0.2f, 0.3f}), {0, 0.1f, 0});
    return One(std::move(mascot));
  }
  // Scales the figure's sizes and offsets together, so its spheres keep their fit. Of the Deluxe
  // extras only the ring's height uses it: 2.05 * 1.5 - 0.35 = 2.725, just above the head's top at
  // 2.1 + 0.6 = 2.7. Changing the scale means placing those extras again.
  const float s = look == Deluxe ? 1.5f : 1.0f;
  mascot.Add(Main, meshes::Sphere(0.55f * s, 10, 7), {0, 0.6f * s, 0})
      .Add(Main, meshes::Sphere(0.4f * s, 10, 7), {0, 1.4f * s, 0})
      .Add(Dark, meshes::Sphere(0.14f * s, 6, 4), {-0.3f * s, 1.72f * s, 0})
      .Add(Dark, meshes::Sphere(0.14f * s, 6, 4), {0.3f * s, 1.72f * s, 0})
      .Add(Trim, meshes::Sphere(0.12f * s, 6, 4), {0, 1.35f * s, 0.36f * s})
      .Add(Dark, meshes::Sphere(0.05f * s, 5, 3), {-0.14f * s, 1.5f * s, 0.34f * s})
      .Add(Dark, meshes::Sphere(0.05f * s, 5, 3), {0.14f * s, 1.5f * s, 0.34f * s});
  if (look == Deluxe) {
    mascot.Add(Accent, meshes::Cylinder(0.01f, 1.4f, 3), {0.6f, 1.6f, 0})
        .Add(Accent, meshes::Sphere(0.35f, 8, 6), {0.6f, 2.5f, 0})
        .Add(Accent, meshes::Torus(0.3f, 0.05f, 12, 4), {0, 2.05f * s - 0.35f, 0});
  }
  return One(std::move(mascot));
}

std::vector<InteriorPart> Stands(const Palette& p, int look) {
  auto stand = Composer(p, "Stand");
  if (look == Plain) {
    stand.Add(Main, meshes::Box({1.0f, 0.6f, 0.8f}), {0, 0.3f, 0});
    return One(std::move(stand));
  }
  stand.Add(Trim, meshes::Box({1.6f, 0.5f, 1.2f}), {0, 0.25f, 0})
      .Add(Trim, meshes::Box({1.1f, 0.4f, 0.8f}), {0, 0.7f, 0});
  // Stacks a pyramid of 3, 2 and 1 cans. The first x term centres each row: row 0 stands at -0.3,
  // 0 and 0.3, row 1 at -0.15 and 0.15. The base height 1.05 is the upper step's top, 0.9, plus
  // half a can.
  for (int row = 0; row < 3; ++row) {
    for (int can = 0; can <= 2 - row; ++can) {
      stand.Add(can % 2 ? Accent : Main, meshes::Cylinder(0.14f, 0.3f, 8),
                {-0.3f * static_cast<float>(2 - row) / 2 + 0.3f * static_cast<float>(can),
                 1.05f + 0.3f * static_cast<float>(row), 0});
    }
  }
  if (look == Deluxe) {
    stand.Add(Dark, meshes::Cylinder(0.04f, 2.4f, 4), {0.7f, 1.2f, -0.5f})
        .Add(Accent, meshes::Box({1.4f, 0.6f, 0.06f}), {0.7f, 2.4f, -0.5f})
        .Add(Main, meshes::Box({1.2f, 0.4f, 0.08f}), {0.7f, 2.4f, -0.5f});
  }
  return One(std::move(stand));
}

std::vector<InteriorPart> Benches(const Palette& p, int look) {
  std::vector<InteriorPart> parts;
  const int count = look == Deluxe ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    auto bench = Composer(p, "Bench");
    bench.Add(Main, meshes::Box({0.6f, 0.1f, 2.0f}), {0, 0.5f, 0})
        .Add(Dark, meshes::Box({0.5f, 0.5f, 0.1f}), {0, 0.25f, 0.85f})
        .Add(Dark, meshes::Box({0.5f, 0.5f, 0.1f}), {0, 0.25f, -0.85f});
    if (look >= Bright) bench.Add(Accent, meshes::Box({0.1f, 0.6f, 2.0f}), {0.28f, 0.85f, 0});
    if (look == Deluxe) bench.Add(Trim, meshes::Box({0.5f, 0.08f, 1.8f}), {0, 0.58f, 0});
    // Benches are 2.0 long and placed 2.6 apart, so 0.6 stays free between them.
    parts.push_back({"Bench" + std::to_string(i), {0, 0, -2.6f * static_cast<float>(i)}, bench.Build()});
  }
  return parts;
}

std::vector<InteriorPart> TablesAndChairs(const Palette& p, int look) {
  auto set = Composer(p, "Table");
  if (look == Plain) {
    set.Add(Main, meshes::Cylinder(0.25f, 0.06f, 10), {0, 0.7f, 0})
        .Add(Dark, meshes::Cylinder(0.04f, 0.7f, 5), {0, 0.35f, 0});
    return One(std::move(set));
  }
  set.Add(Trim, meshes::Cylinder(0.7f, 0.08f, 14), {0, 0.8f, 0})
      .Add(Dark, meshes::Cylinder(0.06f, 0.8f, 6), {0, 0.4f, 0});
  const int chairs = look == Bright ? 2 : 4;
  for (int c = 0; c < chairs; ++c) {
    const float angle = 6.2831853f * static_cast<float>(c) / static_cast<float>(chairs);
    const Vector3 at{std::cos(angle) * 0.95f, 0, std::sin(angle) * 0.95f};
    // The backrest lies in the seat's direction, 1.25 times as far out. Its yaw, 90 degrees minus
    // the chair's angle converted from radians, turns the broad side to the table: a chair at
    // angle 0 is turned by 90, one at 90 degrees by 0.
    set.Add(Main, meshes::Box({0.5f, 0.08f, 0.5f}), at + Vector3(0, 0.5f, 0))
        .Add(Main, meshes::Box({0.08f, 0.5f, 0.08f}), at + Vector3(0, 0.25f, 0))
        .Add(Accent, meshes::Box({0.5f, 0.5f, 0.08f}), at * 1.25f + Vector3(0, 0.8f, 0),
             {0, 90 - angle * 57.29578f, 0});
  }
  if (look == Deluxe) {
    set.Add(Dark, meshes::Cylinder(0.03f, 1.6f, 4), {0, 1.6f, 0})
        .Add(Accent, meshes::Cone(1.4f, 0.6f, 12), {0, 2.5f, 0});
  }
  return One(std::move(set));
}

// Bunting strung under the ceiling sways a little in the fans' draught.
void SwayInTheDraught(engine::GameObject& part) {
  // Matching is by name alone, so "Flags0" and "Flags1" sway while the "Bunting" strings of
  // PennantsAndPictures stay still. Renaming a part changes this without any error.
  if (!part.GetName().starts_with("Flags")) return;
  auto& sway = part.AddComponent<Behaviours::ShakeBehaviour>();
  sway.amplitude = FlagSwayAmplitude;
  sway.frequency = FlagSwayFrequency;
}

struct CategoryLooks {
  std::string_view name;
  LookBuilder build;
};

// The position of a row is also its colour: Of passes the index to PaletteOf, so inserting or
// moving a row recolours the ones after it. Repeated builders rely on this to look different, as
// ArcadeGames1 at index 7 is pink and ArcadeGames2 at index 8 is red. The array size must match
// the rows, since a missing one would still compile and leave an empty build function.
const std::array<CategoryLooks, 19>& Categories() {
  static const std::array<CategoryLooks, 19> categories = {{
      {"DustBox", DustBox},
      {"Boards", Boards},
      {"PennantsAndPictures", PennantsAndPictures},
      {"Clock", Clock},
      {"Lights", Lights},
      {"FlagsAndFans", FlagsAndFans},
      {"Plants", Plants},
      {"ArcadeGames1", ArcadeGame},
      {"ArcadeGames2", ArcadeGame},
      {"ArcadeGames3", ArcadeGame},
      {"ArcadeGames4", ArcadeGame},
      {"ArcadeGames5", ArcadeGame},
      {"Billiards", Billiards},
      {"Animals", Animals},
      {"Stands", Stands},
      {"Benches", Benches},
      {"TablesAndChairs1", TablesAndChairs},
      {"TablesAndChairs2", TablesAndChairs},
      {"TablesAndChairs3", TablesAndChairs},
  }};
  return categories;
}

std::string NameOf(std::string_view category, int look) {
  return std::string(category) + LookSuffixes[look];
}

}  // namespace

// Compares the whole name, case included, and returns an empty list when no row matches. A match
// yields its templates in the order Plain, Bright, Deluxe.
std::vector<engine::Template> InteriorDecorTemplates::Of(std::string_view category) {
  std::vector<engine::Template> templates;
  const auto& categories = Categories();
  for (std::size_t index = 0; index < categories.size(); ++index) {
    if (categories[index].name != category) continue;
    for (int look = Plain; look <= Deluxe; ++look) {
      templates.push_back(MakeInteriorTemplate(
          NameOf(category, look), categories[index].build(PaletteOf(look, index), look), SwayInTheDraught));
    }
  }
  return templates;
}

}  // namespace Brindle::Scene
