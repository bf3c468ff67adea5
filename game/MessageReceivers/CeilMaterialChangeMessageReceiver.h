#pragma once

#include "game/MessageArgs/CeilMaterialChangeMessageArgs.h"
#include "game/MessageReceivers/MaterialChangeMessageReceiverBase.h"

namespace Brindle::MessageReceivers {

// Shows the material of each ceil material message on the ceiling.
class CeilMaterialChangeMessageReceiver final
    : public MaterialChangeMessageReceiverBase<MessageArgs::CeilMaterialChangeMessageArgs> {};

}  // namespace Brindle::MessageReceivers
