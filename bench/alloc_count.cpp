// The counting global operator new and delete of the benchmark program. They keep the standard
// behaviour (throwing and nothrow forms, over-aligned forms) and only add a relaxed atomic
// increment, cheap enough to leave on for every benchmark in the program.
#include "bench/alloc_count.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

namespace {

// A running total that frees never lower, so the difference of two readings counts what was
// allocated between them, including memory already released.
std::atomic<std::uint64_t> allocations{0};
std::atomic<int> openWatches{0};

// The count goes up before the memory is requested, so an allocation that then fails is counted
// too. Nothing called from here may use operator new, or it would come back into this function
// without end.
void note(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (openWatches.load(std::memory_order_relaxed) > 0) allocatedWhileWatched(size);
}

void* allocate(std::size_t size) {
  note(size);
  // malloc(0) may return null, which would look like a failure here, while operator new must give
  // a non-null pointer even for size 0; so 0 asks for 1 byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  note(size);
  void* p = nullptr;
  // posix_memalign rejects an alignment smaller than a pointer: with 8-byte pointers, a request
  // for 4 is raised to 8 and one for 64 stays 64.
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (::posix_memalign(&p, align, size ? size : 1) == 0) return p;
  throw std::bad_alloc();
}

// Turns the bad_alloc of the throwing path into the null that the nothrow forms promise. Any other
// exception would end the program, as the function is noexcept.
template <class Allocate>
void* withoutThrowing(Allocate&& allocate) noexcept {
  try {
    return allocate();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

std::uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

AllocationWatch::AllocationWatch() : start_(allocationCount()) {
  // A counter rather than a flag, so watches can overlap: with two open, closing one leaves 1 and
  // the hook keeps firing.
  openWatches.fetch_add(1, std::memory_order_relaxed);
}

AllocationWatch::~AllocationWatch() { openWatches.fetch_sub(1, std::memory_order_relaxed); }

// Kept out of line and visible so that a debugger can break on it.
[[gnu::noinline]] void allocatedWhileWatched(std::size_t size) {
  // Emits no instructions, but the compiler must assume it uses the size and touches memory, so
  // calls to this otherwise empty function are not optimised away.
  asm volatile("" : : "r"(size) : "memory");
}

}  // namespace bench

void* operator new(std::size_t size) { return bench::allocate(size); }
void* operator new[](std::size_t size) { return bench::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench::withoutThrowing([&] { return bench::allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench::withoutThrowing([&] { return bench::allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return bench::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return bench::allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return bench::withoutThrowing([&] { return bench::allocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return bench::withoutThrowing([&] { return bench::allocateAligned(size, alignment); });
}

// Every form of new above gets its memory from malloc or posix_memalign, and free releases both,
// so the delete forms can ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
