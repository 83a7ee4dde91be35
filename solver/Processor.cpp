#include "solver/Processor.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

namespace tesk::solver::detail {

namespace {
Processor ask() {
    Processor p;
#if defined(__x86_64__) && defined(__GNUC__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return p;
    p.popcount = (c & bit_POPCNT) != 0;
    if (!(c & bit_OSXSAVE))
        return p;
    // The system saves the vector, mask and upper register state (XCR0 bits 1-2 and 5-7).
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 0xe6) != 0xe6)
        return p;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return p;
    p.wide = p.popcount && (b & bit_AVX512F) && (b & bit_AVX512VL);
#endif
    return p;
}
} // namespace

const Processor& processor() {
    static const Processor p = ask();
    return p;
}

} // namespace tesk::solver::detail
