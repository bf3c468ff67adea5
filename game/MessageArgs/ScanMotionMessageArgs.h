#pragma once

namespace Brindle::MessageArgs {

// Published on the message broker when a scan starts: the scanner model moves out and back.
class ScanMotionMessageArgs {};

}  // namespace Brindle::MessageArgs
