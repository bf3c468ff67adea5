#pragma once

#include "game/MessageArgs/FloorMaterialChangeMessageArgs.h"
#include "game/MessageReceivers/MaterialChangeMessageReceiverBase.h"

namespace Brindle::MessageReceivers {

// Shows the material of each floor material message on the floor.
class FloorMaterialChangeMessageReceiver final
    : public MaterialChangeMessageReceiverBase<MessageArgs::FloorMaterialChangeMessageArgs> {};

}  // namespace Brindle::MessageReceivers
