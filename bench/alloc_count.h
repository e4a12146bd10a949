// Heap allocation counting for the benchmark program: bench/alloc_count.cpp replaces the global
// operator new and delete with counting versions, so that a benchmark can report how often the
// engine allocates in a steady frame.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

// Every allocation of the program so far, from any thread.
std::uint64_t allocationCount();

// Counts the allocations made while it lives. While any watch is open, each allocation also calls
// allocatedWhileWatched(), so that `break bench::allocatedWhileWatched` in gdb stops at the
// allocation with the culprit on the stack.
class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;

  std::uint64_t count() const { return allocationCount() - start_; }

 private:
  std::uint64_t start_;
};

void allocatedWhileWatched(std::size_t size);

}  // namespace bench
