// The benchmark program's counting operator new and delete (bench/alloc_count.cpp), linked into
// the tests as well, so that a test can assert with bench::AllocationWatch that a per-frame step
// allocates nothing.
#include "bench/alloc_count.cpp"  // NOLINT(bugprone-suspicious-include): one definition, shared
