// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the engine's helper in the sanitizer build only. Before the engine's sandbox
// closes, it lowers the address space and data segment limits of its processes to a few
// gigabytes; AddressSanitizer has by then mapped terabytes of shadow memory, so every later
// allocation in that process would fail. The helper keeps the limits it was started with for
// those two; every other limit, and the rest of the sandbox, is the engine's as in any build.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// The sanitizers' own start-up sets limits through these before their shadow memory exists:
// nothing here is instrumented, and the kernel is called directly rather than through the
// sanitizers' interceptors.
#define CURVES_UNINSTRUMENTED                                                                      \
    __attribute__((visibility("default"), no_sanitize("address", "undefined")))

namespace {

CURVES_UNINSTRUMENTED int setLimit(int resource, const struct rlimit64 *limit)
{
    if (resource == RLIMIT_AS || resource == RLIMIT_DATA)
        return 0;
    return static_cast<int>(syscall(SYS_prlimit64, 0, resource, limit, nullptr));
}

} // namespace

// The engine's library calls these through the dynamic linker, which finds the program's
// first.
extern "C" {
CURVES_UNINSTRUMENTED int setrlimit64(__rlimit_resource_t resource,
                                      const struct rlimit64 *limit) noexcept
{
    return setLimit(resource, limit);
}
CURVES_UNINSTRUMENTED int setrlimit(__rlimit_resource_t resource,
                                    const struct rlimit *limit) noexcept
{
    // The two have one layout where the kernel's limits are 64 bits wide, as on every
    // platform the engine is built for.
    static_assert(sizeof(struct rlimit) == sizeof(struct rlimit64));
    return setLimit(resource, reinterpret_cast<const struct rlimit64 *>(limit));
}
}
