// Object memory: per-design arenas, and the memory of objects outside every
// design.
//
// Objects of a design are bump-allocated from the design's arena in large
// blocks, so their addresses are stable and a run never allocates objects
// one by one. Arena memory carries no per-allocation header: blocks are
// aligned to 64 KiB granules and a process-wide map from granule to block
// tells which block (if any) an address lies in. Heap memory (no arena) is
// preceded by a 16-byte header with a magic number, so a foreign pointer is
// refused rather than freed.
//
// A block counts its live allocations. Closing an arena (the design is
// destroyed) frees every block without live allocations; a block still
// holding objects that moved to another design is detached and freed when
// its last allocation goes. Memory of an individual allocation is never
// reused while its arena is open, except that the latest allocation of the
// current block may grow or shrink in place (vesk_object_resize_in_place).
//
// Aggregates take their element buffers here too (the arena of the
// aggregate's own memory), so one design's memory is one arena.
#pragma once

#include "vesk/base.h"

struct VeskArena;

// A new empty arena whose first block has `blockBytes` (rounded up to
// 64 KiB); every later block has 2 MB.
VeskArena* vesk_arena_new(uint32_t blockBytes = 64 * 1024);
// Closes the arena: blocks without live allocations are freed, the others
// are detached. Null does nothing.
void vesk_arena_close(VeskArena* arena);
// Blocks the arena holds (detached ones no longer count).
uint32_t vesk_arena_block_count(const VeskArena* arena);
// Live allocations in the arena's blocks.
uint64_t vesk_arena_live(const VeskArena* arena);

// Heap memory of `bytes` (a multiple of 2 MB) on a 2 MB boundary, the
// kernel asked to back it with huge pages; for large tables that would
// otherwise be touched in and faulted 4 KiB at a time. Not zeroed; given
// back with std::free. Null (without message) when it cannot be had.
constexpr size_t kVeskHugePage = size_t{2} << 20;
void* vesk_huge_alloc(size_t bytes);

// `size` bytes, 8-byte aligned (16 on the heap): from the arena, or from the
// heap when the arena is null. Null (with message 2) when the memory cannot
// be had.
void* vesk_object_alloc(size_t size, VeskArena* arena);
// Gives back memory from vesk_object_alloc; null does nothing.
void vesk_object_free(void* memory);
// The arena whose block holds the address (any address inside an
// allocation); null for heap memory, a detached block or a foreign address.
VeskArena* vesk_object_arena(const void* memory);
// Makes the allocation at `memory`, of `oldSize` bytes, `newSize` bytes
// (> 0) without moving it. Only the latest allocation of its arena's
// current block can, and only within the block; false otherwise (heap
// memory among them), and nothing changes.
bool vesk_object_resize_in_place(void* memory, size_t oldSize, size_t newSize);
