// Select values as the file readers build them: the path from a select
// domain down to the member that holds a value (through nested selects),
// found by the value's kind, its domain or a type qualifier, and the select
// instances that path needs.
//
// The search walks the select domain's member attributes depth first, in
// member order, descending into members that are themselves selects; the
// first member that fits wins. All integer kinds count as one kind, so do
// both reals, and so do booleans, logicals and enumerations (the members a
// value without a qualifier cannot tell apart).
//
// Not here: choosing alternatives by name for generated classes (union.h),
// the select-chain operations of generic attribute access.
#pragma once

#include "vesk/types.h"

class VeskAttribute;
class VeskDesignSection;
class VeskDomain;
class VeskObject;
class VeskUnion;

struct VeskSelectPath {
    static constexpr uint32_t kMaxDepth = 16;
    // members[i] is the attribute chosen in the select instance of level i;
    // the domain of level 0 is the select the path starts from, the domain
    // of level i + 1 the value domain of members[i].
    VeskAttribute* members[kMaxDepth];
    uint32_t depth = 0;

    VeskAttribute* innermost() const { return depth ? members[depth - 1] : nullptr; }
};

// Value kinds a token can give without a qualifier.
enum class VeskSelectKind { kInteger, kReal, kEnumeration, kString, kBinary, kAggregate };

// The first member of the select domain (or of a select nested in it)
// whose value is of that kind. False when none.
bool vesk_select_path_for_kind(VeskDomain* select, VeskSelectKind kind, VeskSelectPath* path);
// The first member whose value domain is the domain or one of its
// supertypes. False when none.
bool vesk_select_path_for_domain(VeskDomain* select, VeskDomain* value, VeskSelectPath* path);
// Extends the path by the member named by a type qualifier, searched from
// the select the path ends in (or `select` for an empty path): a member
// whose name, less its leading "_", or whose value domain's name equals the
// qualifier ignoring case; failing that, an entity member whose domain is
// a supertype of the named domain (`named`, may be null). False when none.
bool vesk_select_path_extend(VeskDomain* select, const char* qualifier, VeskDomain* named, VeskSelectPath* path);
// The select domain the path ends in: the value domain of its innermost
// member when that is a select, else the domain of the innermost level.
VeskDomain* vesk_select_path_current(VeskDomain* select, const VeskSelectPath& path);

// Makes one select instance per level in the section (select domain of
// level 0 first), chooses each level's member and puts each inner instance
// into the value of the one above. Returns the outermost instance and sets
// *innermost to the deepest one; null (and *innermost null) when an
// instance cannot be made or a member cannot be chosen (instances already
// made stay).
VeskUnion* vesk_select_path_build(VeskDesignSection* section, VeskDomain* select, const VeskSelectPath& path,
                                  VeskUnion** innermost);

// Stores the object into the slot, viewed as the class of the cell (a null
// object stores null).
void vesk_store_object(void* slot, VeskObject* object, VeskTypePtr* cell);
// The slot of the owner for the attribute: an aggregate's element at the
// index (grown as needed), a select's value slot, an entity's attribute
// slot. Null when none.
void* vesk_owner_slot(VeskObject* owner, VeskAttribute* attribute, int32_t index);
// Puts the object into the select attribute's slot of the owner, through as
// many new select instances as the path to the object's domain needs (made
// in the owner's section). False when the select has no member for it.
bool vesk_select_store(VeskObject* owner, VeskAttribute* selectAttribute, int32_t index, VeskObject* object);
// Chooses the member of the select instance for the object's domain and
// stores the object in it. False when it has none.
bool vesk_select_choose_for(VeskUnion* select, VeskObject* object);
