// Object memory: per-design arenas and the header every object allocation
// carries.
//
// Objects of a design are bump-allocated from the design's arena in large
// blocks, so their addresses are stable and a run never allocates objects
// one by one. Each allocation (arena or heap) is preceded by a 16-byte
// header naming its arena block (null for the heap), which is how
// VeskObject's operator delete knows where the memory came from.
//
// A block counts its live objects. Closing an arena (the design is
// destroyed) frees every block without live objects; a block still holding
// objects that moved to another design is detached and freed when its last
// object goes. Memory of an individual object is never reused while its
// arena is open.
#pragma once

#include "vesk/base.h"

struct VeskArena;

// A new empty arena whose first block has `blockBytes` (at least 4096);
// each later block doubles the size up to 2 MB.
VeskArena* vesk_arena_new(uint32_t blockBytes = 64 * 1024);
// Closes the arena: blocks without live objects are freed, the others are
// detached. Null does nothing.
void vesk_arena_close(VeskArena* arena);
// Blocks the arena holds (detached ones no longer count).
uint32_t vesk_arena_block_count(const VeskArena* arena);
// Live objects in the arena's blocks.
uint64_t vesk_arena_live(const VeskArena* arena);

// Memory for one object of `size` bytes, 16-byte aligned: from the arena,
// or from the heap when the arena is null. Null (with message 2) when the
// memory cannot be had.
void* vesk_object_alloc(size_t size, VeskArena* arena);
// Gives back memory from vesk_object_alloc; null does nothing.
void vesk_object_free(void* memory);
// The arena the memory came from; null for heap memory or a detached block.
VeskArena* vesk_object_arena(const void* memory);
