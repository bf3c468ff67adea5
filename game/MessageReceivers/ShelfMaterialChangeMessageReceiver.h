#pragma once

#include "game/MessageArgs/ShelfMaterialChangeMessageArgs.h"
#include "game/MessageReceivers/MaterialChangeMessageReceiverBase.h"

namespace Brindle::MessageReceivers {

// Shows the material of each shelf material message on a shelf.
class ShelfMaterialChangeMessageReceiver final
    : public MaterialChangeMessageReceiverBase<MessageArgs::ShelfMaterialChangeMessageArgs> {};

}  // namespace Brindle::MessageReceivers
