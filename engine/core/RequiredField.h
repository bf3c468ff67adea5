#pragma once

#include <string_view>

namespace engine {

class Component;

// A field of a component that the scene author must set. It registers itself with its component,
// so the scene can list every unset one before anything wakes (see Scene::BuildDeferred).
class RequiredField {
 public:
  using IsSetCheck = bool (*)(const RequiredField&);

  RequiredField(Component* owner, std::string_view name, IsSetCheck isSet);
  RequiredField(const RequiredField&) = delete;
  RequiredField& operator=(const RequiredField&) = delete;

  std::string_view FieldName() const { return _name; }
  bool IsSet() const { return _isSet(*this); }

 protected:
  ~RequiredField() = default;

 private:
  std::string_view _name;
  IsSetCheck _isSet;
};

}  // namespace engine
