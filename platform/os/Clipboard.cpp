// The process-wide clipboard instance.
#include "platform/os/Clipboard.h"

namespace os {

Clipboard& clipboard() {
    static Clipboard instance;
    return instance;
}

} // namespace os
