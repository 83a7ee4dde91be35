#pragma once

// What the processor the program runs on can do, for the routines chosen when it runs: it starts
// on any x86-64.

namespace tesk::solver::detail {

struct Processor {
    bool popcount = false;
    // AVX-512 F and VL, with the system saving their registers, and popcount.
    bool wide = false;
};

// Asked once. The compiler's own query asked the processor for every feature it knows, each
// question a trip to the virtual machine's host: 30 us of a count of 3 ms.
const Processor& processor();

} // namespace tesk::solver::detail
