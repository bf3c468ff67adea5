#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A named recipe for an object hierarchy. Scene::Instantiate makes the root object, named after
// the template, and lets the recipe add its components and children.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
