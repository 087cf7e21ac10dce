// Combination domains: the one domain that stands for an instance of
// several entity types at once (a complex instance of an exchange file).
// Its direct supertypes are the most specific of the types, sorted by
// name, and its name joins theirs with "_and_"
// ("boss_and_instanced_feature"); its complex (combination) flag is set.
#pragma once

#include "vesk/domain.h"

// Empties `out` (without marking anything modified) and fills it with the
// members of `domains` none of whose subtypes is also a member, each once,
// sorted by name ignoring ASCII case.
void vesk_andor_leaf_domains(VeskAggregate* domains, ListOfVeskDomain* out);
// The existing domain for the set: computes the most specific members into
// `out`; none gives null, one gives that domain; otherwise the first direct
// subtype of the first member that lies in `design` (when given), is a
// combination and has exactly the members as its direct supertypes.
VeskDomain* vesk_andor_find(VeskAggregate* domains, ListOfVeskDomain* out, VeskDesign* design);
// A new active combination domain of the sorted members, in `design` when
// it is a schema design, else in the first member's design. Refinements
// of the members' attributes carry over. Null for an empty list.
VeskDomain* vesk_andor_make(ListOfVeskDomain* members, VeskDesign* design);
// Find or make; *made (when given) becomes 1 when a domain was made, else 0.
VeskDomain* vesk_andor_domain(VeskAggregate* domains, VeskDesign* design, int32_t* made);
// vesk_andor_domain with no design and no flag (the first argument is not
// used).
VeskDomain* vesk_andor_domain_default(void* unused, VeskAggregate* domains);
