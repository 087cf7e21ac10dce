// Small helpers of the ARM class suites that compare paths by entity
// number: the numbers of a path list, a text attribute of an instance, and
// a class's object made through its find callback.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arm_golden.h"

namespace arm_numbers {

using Numbers = std::vector<int32_t>;

// The entity number; -1 for none.
inline int32_t number(VeskObject* o) { return o ? o->entityNumber() : -1; }

inline Numbers numbers(VeskPtrList* list) {
    Numbers out;
    for (VeskObject* o : arm_path_objects(list)) out.push_back(number(o));
    return out;
}

// The text attribute `attr` of the instance; "<null>" when none.
inline std::string text(VeskObject* o, const char* attr) {
    const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
    return s ? s : "<null>";
}

// The instances the object's claims took, in claim order.
inline std::vector<VeskObject*> owned(KVModule* object) {
    std::vector<VeskObject*> out;
    for (uint32_t i = 0; i < object->owned.count(); ++i) out.push_back(static_cast<VeskObject*>(object->owned.getRaw(i)));
    return out;
}

// A new object of class C over the root through C's find callback.
template <class C>
C* attach(VeskObject* root) {
    return dynamic_cast<C*>(C::find(root));
}

}  // namespace arm_numbers
