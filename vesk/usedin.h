// usedin: the objects of a design that refer to a given object, directly,
// through select values or as elements of aggregates (nested ones
// included), and the referrer index that keeps repeated queries cheap.
//
// A design is first searched by a walk over its objects. Once it has been
// walked kVeskUsedinIndexAfterScans times, usedin builds a referrer index
// for it (target -> referring objects), so that a query per object of a
// large design costs what its own referrers cost, not a walk each. The
// index follows the design through the hooks below: every marked write
// (VeskObject::modified) and every move into or out of the design's
// extents tells it which objects to look at again before its next answer.
// Whatever bypasses those (freed extents, moved sections, reading) drops
// the index; it is rebuilt on a later query.
#pragma once

#include "vesk/object.h"

class VeskAggregate;
class VeskAttribute;
class VeskDesign;
class VeskDomain;
struct VeskReferrerIndex;

// Walks of one design before usedin indexes it.
constexpr uint32_t kVeskUsedinIndexAfterScans = 3;

// The objects of `design` (null: the target's) of `domain` or a subtype
// (null: every entity) that refer to `target` through `attribute` (null:
// any reference attribute of their domain), appended in cursor order to
// `result` (null: a new ListOfVeskObject outside every design), each once.
// Returns the result; null with message 1072 for a domain that is not an
// entity domain, 1073 for a null target.
VeskAggregate* usedin(VeskObject* target, VeskDesign* design, VeskDomain* domain, VeskAttribute* attribute,
                      VeskAggregate* result);

// usedin by a walk over the design, whatever index it has (the reference
// answer; also for callers that query a design once).
VeskAggregate* vesk_usedin_walk(VeskObject* target, VeskDesign* design, VeskDomain* domain, VeskAttribute* attribute,
                                VeskAggregate* result);

// Builds the design's referrer index now (true) or drops it (false).
void vesk_usedin_index(VeskDesign* design, bool enable);

// Counters of the work usedin did (process-wide, never reset by the
// library): queries answered, design walks, index builds, and objects
// whose references were read (by walks, builds and rescans).
struct VeskUsedinStats {
    uint64_t queries;
    uint64_t scans;
    uint64_t indexBuilds;
    uint64_t objectsExamined;
};
VeskUsedinStats& vesk_usedin_stats();

// Hooks of the index (called only when the design has one).
// The object is about to be written (modified) or was written without a
// mark (transient aggregate stores, resolution of a reference).
void vesk_referrer_index_touch(VeskDesign* design, VeskObject* object);
// The object joined one of the design's extents / is leaving one.
void vesk_referrer_index_joined(VeskDesign* design, VeskObject* object);
void vesk_referrer_index_leaving(VeskDesign* design, VeskObject* object);
void vesk_referrer_index_free(VeskReferrerIndex* index);

// The object's slots were written without marking it modified: tells the
// index of its design, if any.
void vesk_note_unmarked_write(VeskObject* object);
