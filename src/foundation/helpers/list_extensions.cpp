/*
 * Keeps one generator shared by the class's shuffles and picks, seeded from the clock's
 * milliseconds rather than a fixed number.
 */
#include "foundation/helpers/list_extensions.h"

#include "engine/core/run_static.h"
#include "engine/device/device.h"

namespace Utils {

RandomSource& ListExtensions::Generator() {
    struct SeededByClock : RandomSource {
        SeededByClock() : RandomSource(Device::Current().UtcNow().SinceEarliest.Milliseconds) {}
    };
    static RunStatic<SeededByClock> generator;
    return *generator;
}

}  // namespace Utils
