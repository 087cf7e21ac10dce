// What the suites of the tool classes made over an existing machining_tool
// share: a scratch design with measures in millimetres and degrees, the
// texts of a node, a tool object made by its class's find, and the tool of
// a design read back by its id.
#pragma once

#include <string>

#include "arm/framework/plax_measures.h"
#include "arm_test_support.h"
#include "vesk/cursor.h"

class ArmToolTest : public ArmClassTest {
public:
    explicit ArmToolTest(const char* file) : ArmClassTest(file) {}

    stp_measure_representation_item* mm(double v) { return plax_measure(design_, v, kPlaxMillimetre); }
    stp_measure_representation_item* degree(double v) { return plax_measure(design_, v, kPlaxDegree); }
    // A text attribute of a node; "<null>" for a null node or text.
    static std::string text(VeskObject* o, const char* attr) {
        const char* s = o ? o->getStringAttr(o->getAttribute(attr), 0) : nullptr;
        return s ? s : "<null>";
    }
    // An object of class C made by C's find over `root`.
    template <class C>
    static C* over(VeskObject* root) {
        return dynamic_cast<C*>(C::find(root));
    }
    // An object of class C over a new machining_tool.
    template <class C>
    C* over_new_root() {
        return over<C>(make<stp_machining_tool>());
    }
};

// The machining_tool of the design whose id is `id`; null when none.
inline stp_machining_tool* arm_tool_named(VeskDesign* design, const char* id) {
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.domainExact(stp_machining_tool::typePtr.get()->domain());
    while (VeskObject* o = cursor.next())
        if (auto* t = arm_view_as<stp_machining_tool>(o); t && t->name() && std::string(t->name()) == id) return t;
    return nullptr;
}

// An instance's entity number; -1 for null.
inline int32_t arm_number(VeskObject* o) { return o ? static_cast<int32_t>(o->entityNumber()) : -1; }
