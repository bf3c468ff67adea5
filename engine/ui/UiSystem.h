#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/UiDrawCommand.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class Scene;
}
namespace engine::input {
class Input;
}

namespace engine::ui {

class FontLibrary;
class Graphic;
class Selectable;

// The UI of one scene. Once a frame, in the Ui phase, it lays out every active canvas for the screen
// size of the scene's input::Input (540x960 when the scene has none), routes the pointer to buttons
// and sliders, lays out again (handlers may have changed the tree) and builds the draw list that the
// renderer draws later in the frame. Make one per scene, after the scene and destroyed before it; it
// provides itself to the scene. The fonts are opened on first use; without them texts draw nothing.
class UiSystem {
 public:
  static constexpr Vector2 DefaultScreenSize{540, 960};

  // Hooks into the scene's Ui phase and provides itself to the scene.
  explicit UiSystem(Scene& scene);
  // Unhooks and withdraws itself from the scene.
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The system provided to the scene; throws std::logic_error when there is none.
  static UiSystem& Of(Scene& scene);

  // Lays the canvases out now (the frame does this itself; for code that needs fresh rectangles).
  void Layout();
  // The latest layout pass.
  const UiLayout& LatestLayout() const { return _layout; }
  // The quads of the latest frame, in draw order.
  const std::vector<UiDrawCommand>& DrawList();
  // The glyph atlas the draw list's glyph quads refer to; the renderer uploads it while dirty.
  GlyphAtlas& Atlas() {
    DrawList();
    return _glyphs.Atlas();
  }

  // The sprite shapes this UI's images may show; the game registers its own at start-up.
  SpriteShapes& Sprites() { return _sprites; }
  const SpriteShapes& Sprites() const { return _sprites; }

  // The top-most raycast graphic under a screen point, by the latest layout.
  Graphic* RaycastTopMost(Vector2 screenPoint) const;
  // The interactable button or slider a press at the point would operate, or nullptr.
  Selectable* OperableAt(Vector2 screenPoint) const;
  // True when the pointer is over an interactable button or slider.
  bool PointerOverInteractive() const;
  // True when this frame's press landed on an interactable button or slider (the UI takes it).
  // Valid from the start of the frame, so game code can ask in Update.
  bool ConsumedPointerThisFrame() const;
  // The element the held pointer was pressed on, or nullptr.
  Selectable* CapturedElement() const { return _router.Captured(); }

 private:
  void RunFrame();
  Vector2 ScreenSize() const;
  FontLibrary* Fonts();

  Scene& _scene;
  int _hookId;
  UiLayout _layout;
  PointerRouter _router;
  DrawListBuilder _drawList;
  // Set by each frame's layout; the draw list is built only when someone draws it.
  bool _drawListStale = true;
  GlyphCache _glyphs;
  SpriteShapes _sprites;
  std::unique_ptr<FontLibrary> _fonts;
  bool _fontsFailed = false;
};

}  // namespace engine::ui
