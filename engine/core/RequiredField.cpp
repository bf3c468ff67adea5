/*
 * Adds each required field to its owner's list during construction, which gives declaration order.
 */
#include "engine/core/RequiredField.h"

#include "engine/core/Component.h"

namespace engine {

RequiredField::RequiredField(Component* owner, std::string_view name, IsSetCheck isSet)
    : _name(name), _isSet(isSet) {
  owner->_requiredFields.push_back(this);
}

}  // namespace engine
