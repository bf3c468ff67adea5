/*
 * Answers every layer accessor through Lookup, which pairs the layer's name with one dictionary
 * shared by this class. The engine is asked when a name has no entry yet, and later reads take the
 * stored index. An accessor read too early therefore keeps its wrong answer even after the names
 * are registered.
 */
#include "game/Constants/Layers.h"

#include <string>

#include "engine/core/LayerNames.h"
#include "game/Common/StaticLazy.h"

namespace Brindle::Constants {

namespace {
// Being local to the function, the dictionary is built on the first call, so a read made during
// another file's static initialisation still finds it constructed.
Common::LazyBackingDictionary& StaticLazyPropertyBackingDictionary() {
  static Common::LazyBackingDictionary dictionary;
  return dictionary;
}
}  // namespace

// The name is both the question to the engine and part of the key: "Item" is stored under
// "Layers.Item". Two accessors passing the same name would share one entry.
int Layers::Lookup(std::string_view layerName) {
  return Common::StaticLazy<int>(
      StaticLazyPropertyBackingDictionary(),
      [layerName] { return engine::LayerNames::NameToLayer(layerName); }, "Layers." + std::string(layerName));
}

int Layers::Default() {
  return Lookup("Default");
}
int Layers::TransparentFX() {
  return Lookup("TransparentFX");
}
// The engine's name has a space in it, unlike the method's.
int Layers::IgnoreRaycast() {
  return Lookup("Ignore Raycast");
}
int Layers::Water() {
  return Lookup("Water");
}
int Layers::UI() {
  return Lookup("UI");
}
int Layers::Item() {
  return Lookup("Item");
}
int Layers::ConveyorBelt() {
  return Lookup("ConveyorBelt");
}
int Layers::ConveyorWall() {
  return Lookup("ConveyorWall");
}
int Layers::ConveyorSensor() {
  return Lookup("ConveyorSensor");
}
int Layers::DespawnArea() {
  return Lookup("DespawnArea");
}
int Layers::Human() {
  return Lookup("Human");
}
int Layers::CurlingStone() {
  return Lookup("CurlingStone");
}
int Layers::CurlingFloor() {
  return Lookup("CurlingFloor");
}
int Layers::CurlingTarget() {
  return Lookup("CurlingTarget");
}
int Layers::CurlingWall() {
  return Lookup("CurlingWall");
}
int Layers::CurlingStoneWallTrigger() {
  return Lookup("CurlingStoneWallTrigger");
}
int Layers::CurlingStoneTargetTrigger() {
  return Lookup("CurlingStoneTargetTrigger");
}
int Layers::Particle() {
  return Lookup("Particle");
}
int Layers::CollideAll() {
  return Lookup("CollideAll");
}
int Layers::CollideWithoutSelf() {
  return Lookup("CollideWithoutSelf");
}
int Layers::RaycastOnly() {
  return Lookup("RaycastOnly");
}
int Layers::CollideSelf() {
  return Lookup("CollideSelf");
}

}  // namespace Brindle::Constants
