#pragma once
// Large data held in memory and read again over itself. glibc maps apart only the blocks above a
// threshold that it raises each time such a block is freed (up to 32 MB): after a first large
// reading its buffers and tables come from the arenas, and the holes they leave when freed are
// filled by the next reading's small blocks, which then keep those pages let go (15 to 25 MB
// after three re-reads of 100,000 bookings). A fixed threshold, glibc's starting one,
// keeps every large block mapped on its own and given back when it is freed.
//
// Process-wide: called once at start, before the first reading. Elsewhere than glibc nothing
// happens.

void FissaLaSogliaDeiBlocchiMappati();
