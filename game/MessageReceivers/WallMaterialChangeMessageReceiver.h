#pragma once

#include "game/MessageArgs/WallMaterialChangeMessageArgs.h"
#include "game/MessageReceivers/MaterialChangeMessageReceiverBase.h"

namespace Brindle::MessageReceivers {

// Shows the material of each wall material message on a wall.
class WallMaterialChangeMessageReceiver final
    : public MaterialChangeMessageReceiverBase<MessageArgs::WallMaterialChangeMessageArgs> {};

}  // namespace Brindle::MessageReceivers
