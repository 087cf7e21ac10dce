// The printout of one object (VeskObject::display): a persistent object
// through the design directory's printer (services.h), any other as its
// type in brackets and one line per attribute value.
//
// Which values print follows the attribute's node type: references (18
// and above) as the object's address, integers (1), single-precision reals
// (2), booleans (3) and strings (5); every other kind prints its label
// only, with no line end.
#include <cstdio>

#include "vesk/aggregate.h"
#include "vesk/display.h"
#include "vesk/domain.h"
#include "vesk/messages.h"
#include "vesk/services.h"
#include "vesk/union.h"

namespace {

void printValue(FILE* out, VeskObject* o, VeskAttribute* a, int32_t index) {
    const VeskNodeType kind = vesk_attribute_node_type(a);
    if (kind >= kVeskNodeEntity) {
        std::fprintf(out, "%p\n", static_cast<void*>(o->getObject(a, index)));
        return;
    }
    switch (kind) {
        case kVeskNodeInt: std::fprintf(out, "%d\n", o->getIntegerAttr(a, index)); break;
        case kVeskNodeFloat: std::fprintf(out, "%G\n", o->getFloatAttr(a, index)); break;
        case kVeskNodeBoolean: std::fprintf(out, "%d\n", o->getBooleanAttr(a, index)); break;
        case kVeskNodeString: {
            const char* text = o->getStringAttr(a, index);
            std::fprintf(out, "\"%s\"\n", text ? text : "(null)");
            break;
        }
        default: break;
    }
}

}  // namespace

void vesk_display_to(FILE* out, VeskObject* object) {
    if (!out) return;
    if (!object) {
        std::fputs("<NULL>\n", out);
        return;
    }
    const bool select = object->isaType(&VeskUnion::typePtr);
    if (!select && !object->isaType(&VeskStructure::typePtr) && !object->isaType(&VeskAggregate::typePtr)) {
        vesk_warning(vesk_general_messages(), "Error: Can't display objects of type: %s\n", object->typeName());
        return;
    }
    std::fprintf(out, "[%s]\n", object->typeName());
    if (select) {
        VeskAttribute* a = static_cast<VeskUnion*>(vesk_cast(object, &VeskUnion::typePtr))->chosenAttribute();
        if (!a) return;
        std::fprintf(out, "%s: ", a->name() ? a->name() : "");
        printValue(out, object, a, 0);
        return;
    }
    VeskDomain* d = vesk_object_domain(object);
    ListOfVeskAttribute* all = d && d->isActive() ? d->allAttributes() : nullptr;
    if (!all) return;
    const uint32_t n = object->entries();
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t j = 0; j < all->count(); ++j) {
            VeskAttribute* a = all->at(static_cast<int32_t>(j));
            const char* name = a->name() ? a->name() : "";
            if (i == 0)
                std::fprintf(out, "%s: ", name);
            else
                std::fprintf(out, "%s[%u]: ", name, i);
            printValue(out, object, a, static_cast<int32_t>(i));
        }
}

void vesk_display(VeskObject* object) {
    if (object) {
        object->display();
        return;
    }
    vesk_display_to(stdout, nullptr);
}

void VeskObject::display() {
    if (isPersistent() && vesk_services().printObject) {
        vesk_services().printObject(this);
        return;
    }
    vesk_display_to(stdout, this);
}
