#include "solver/Processor.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#if __has_include(<sys/platform/x86.h>)
// CPU_FEATURE_ACTIVE from the C library 2.33 on; the header came with 2.32.
#include <sys/platform/x86.h>
#endif
#endif

namespace tesk::solver::detail {

namespace {
Processor ask() {
    Processor p;
#if defined(__x86_64__) && defined(__GNUC__)
#if defined(CPU_FEATURE_ACTIVE)
    // What the C library found when the program started, the system's saving of the registers
    // included: each question to the processor is a trip to the virtual machine's host, 3-5 us.
    p.popcount = CPU_FEATURE_ACTIVE(POPCNT);
    p.wide = p.popcount && CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512VL);
#else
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
#endif
    return p;
}
} // namespace

const Processor& processor() {
    static const Processor p = ask();
    return p;
}

} // namespace tesk::solver::detail
