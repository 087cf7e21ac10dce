// The ARM save: reset, schema entry, ownership, numbering and report
// comments, then the write with the writer's keep-numbers and sorted
// options; and the text builders of display and report lines.
//
// Design notes:
//  1. Every save rebuilds numbers, comments, component records and owned
//     lists from nothing, so saving an unchanged design twice gives the same
//     file. Numbers and comments stay on the instances after the save; the
//     component records go.
//  2. Numbering: roots and owned instances of the ARM objects in creation
//     order from #10, then every other entity instance in design order
//     (header instances too; the writer shows no numbers there). The writer
//     keeps these numbers and writes the data in number order.
//  3. A report text may hold "*/" (a string value of an attribute): the
//     writer breaks it up so that it cannot end the comment early.
#include "arm/framework/arm_save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "arm/framework/arm_collection.h"
#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/extent.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/header_classes.h"
#include "vesk/formats/p21_writer.h"

const char kArmReportRule[] = "***********************************************\n";
const char kArmClosingComment[] =
    "***********************************************\n * END OF APPLICATION OBJECT DESCRIPTIONS\n ";

namespace {

// Calls f for every object of every section of the design, in design order,
// passing over the extents whose first object `skip` refuses (objects of
// one extent share their domain, so the answer holds for all of them).
template <class Skip, class F>
void forEachObject(VeskDesign* design, Skip&& skip, F&& f) {
    VeskCursor cursor;
    cursor.traverse(design);
    cursor.sectionType(0);
    const VeskExtent* last = nullptr;
    while (VeskObject* o = cursor.next()) {
        if (const VeskExtent* x = o->extent(); x && x != last) {
            last = x;
            if (x->first == o && skip(o)) {
                cursor.skipExtent();
                continue;
            }
        }
        f(o);
    }
}

// Aggregates of numbers, texts and enumerations (a point's coordinates, most
// objects of a toolpath): the save never numbers them, comments them or
// gives them a component record, so its walks pass over them.
bool leadsNowhere(VeskObject* o) {
    return arm_is_aggregate(o) && !arm_has_object_elements(static_cast<VeskAggregate*>(o));
}

void removeComponentRecords(VeskDesign* design) {
    const uint32_t code = ARMComponentManager::staticTypeCode();
    forEachObject(design, leadsNowhere, [code](VeskObject* o) { o->removeManager(code); });
}

// Clears the numbers, comments and component records of a save; `found`,
// when given, gets the ARM objects in the order an ARMCursor gives them
// (objects in design order, each one's managers in order), from the same
// walk.
void resetObjects(VeskDesign* design, std::vector<KVModule*>* found = nullptr) {
    const uint32_t code = ARMComponentManager::staticTypeCode();
    forEachObject(design, leadsNowhere, [code, found](VeskObject* o) {
        o->setEntityNumber(0);
        // Comments, records and ARM objects are all managers.
        if (!o->managers()) return;
        o->setComment(nullptr);
        o->removeManager(code);
        if (found)
            for (VeskManager* m = o->managers(); m; m = m->next)
                if (KVModule* k = arm_as_arm_object(m)) found->push_back(k);
    });
}

void sortByCreation(std::vector<KVModule*>& objects) {
    std::sort(objects.begin(), objects.end(),
              [](const KVModule* a, const KVModule* b) { return a->creation_number < b->creation_number; });
}

uint32_t numberOf(VeskObject* o) { return static_cast<uint32_t>(o->entityNumber()); }

// Numbers the roots and owned instances of the objects from n + 1 on; the
// last number given.
uint32_t numberObjectsFrom(const std::vector<KVModule*>& objects, uint32_t n) {
    for (KVModule* a : objects) {
        VeskObject* r = a->root();
        if (!r) continue;
        if (numberOf(r) == 0) r->setEntityNumber(static_cast<int32_t>(++n));
        for (uint32_t j = 0; j < a->owned.count(); ++j) {
            VeskObject* o = static_cast<VeskObject*>(a->owned.get(static_cast<int32_t>(j)));
            if (o && numberOf(o) == 0) o->setEntityNumber(static_cast<int32_t>(++n));
        }
    }
    return n;
}

// Numbers every other entity instance from n + 1 on, in design order; the
// first of them carries the closing comment.
void numberRestFrom(VeskDesign* design, uint32_t n) {
    bool first = true;
    auto notEntity = [](VeskObject* o) { return !arm_is_entity(o); };
    forEachObject(design, notEntity, [&](VeskObject* o) {
        if (numberOf(o) != 0) return;
        if (first) o->setComment(kArmClosingComment);
        first = false;
        o->setEntityNumber(static_cast<int32_t>(++n));
    });
}

}  // namespace

// ---- The save ----------------------------------------------------------------------

bool arm_save(VeskDesign* design) { return arm_save_to(design, nullptr); }

bool arm_save_to(VeskDesign* design, const char* path) {
    if (!design) return false;
    const bool keepNumbers = vesk_p21_keep_numbers;
    const bool sorted = vesk_p21_sorted;
    vesk_p21_keep_numbers = true;
    vesk_p21_sorted = true;
    arm_prepare_save(design);
    const bool saved = path ? vesk_save_design_at(design, path, nullptr) == 0 : design->save();
    vesk_p21_keep_numbers = keepNumbers;
    vesk_p21_sorted = sorted;
    removeComponentRecords(design);
    return saved;
}

// The steps below in one pass each where they can share it: the ARM
// objects are found once, during the reset's walk (an ARMCursor would look
// at every object's managers again), and numbering counts on from 9 and
// from the last number given instead of looking for the highest number,
// since the reset left none.
void arm_prepare_save(VeskDesign* design) {
    if (!design) return;
    std::vector<KVModule*> walked;
    resetObjects(design, &walked);
    for (KVModule* k : walked) k->owned.emptyTransient();
    arm_set_schema_header(design);
    std::vector<KVModule*> objects = walked;
    sortByCreation(objects);
    arm_assign_components(objects);
    arm_claim_closure(objects);
    numberRestFrom(design, numberObjectsFrom(objects, 9));
    for (KVModule* k : walked) k->comment_root();
}

void arm_reset_save_state(VeskDesign* design) {
    if (!design) return;
    resetObjects(design);
    ARMCursor cursor(design);
    while (KVModule* k = cursor.next()) k->owned.emptyTransient();
}

void arm_set_schema_header(VeskDesign* design) {
    if (!design) return;
    const char* name = arm_schema()->name;
    design->initHeader();
    file_description* description = vesk_file_description(design);
    if (!description) return;
    VeskRefString entry("ARM_SCHEMA: ");
    entry.append(name);
    ListOfString* list = description->description();
    if (!list) return;
    const uint32_t n = list->count();
    for (uint32_t i = 0; i < n; ++i) {
        const char* text = list->get(static_cast<int32_t>(i));
        if (!text || !*text || std::strcmp(text, entry.text()) == 0) {
            list->put(entry.text(), static_cast<int32_t>(i));
            return;
        }
    }
    list->add(entry.text());
}

std::vector<KVModule*> arm_collect_arm_objects(VeskDesign* design) {
    std::vector<KVModule*> objects;
    if (!design) return objects;
    ARMCursor cursor(design);
    while (KVModule* k = cursor.next()) objects.push_back(k);
    sortByCreation(objects);
    return objects;
}

void arm_assign_components(const std::vector<KVModule*>& objects) {
    for (KVModule* a : objects) {
        SetOfVeskObject extra(0);
        a->get_extra_objects(extra);
        const uint32_t n = extra.count();
        for (uint32_t i = 0; i < n; ++i) a->take_ownership(arm_element(&extra, i));
    }
    for (KVModule* a : objects) a->register_components();
    for (KVModule* a : objects) a->claim_objects();
}

uint32_t arm_highest_entity_number(VeskDesign* design) {
    uint32_t n = 9;
    if (design) forEachObject(design, leadsNowhere, [&n](VeskObject* o) { n = std::max(n, numberOf(o)); });
    return n;
}

void arm_number_objects(VeskDesign* design, const std::vector<KVModule*>& objects) {
    numberObjectsFrom(objects, arm_highest_entity_number(design));
}

void arm_number_rest(VeskDesign* design) {
    if (!design) return;
    numberRestFrom(design, arm_highest_entity_number(design));
}

void arm_comment_roots(VeskDesign* design) {
    if (!design) return;
    ARMCursor cursor(design);
    while (KVModule* k = cursor.next()) k->comment_root();
}

// ---- Text builders --------------------------------------------------------------------

const char* arm_ref_prefix(VeskObject* obj) {
    VeskDesign* design = obj ? obj->design() : nullptr;
    const char* format = design ? design->format() : nullptr;
    if (format && (std::strcmp(format, "p28") == 0 || std::strcmp(format, "zp28") == 0)) return "id";
    return "#";
}

namespace {

void appendRef(VeskRefString& text, VeskObject* obj) {
    if (!obj) {
        text.append("$");
        return;
    }
    char number[24];
    std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(numberOf(obj)));
    text.append(arm_ref_prefix(obj));
    text.append(number);
}

}  // namespace

VeskRefString arm_report_header(KVModule* object) {
    VeskRefString text(kArmReportRule);
    text.append(" * Application object: ");
    if (object && object->type_name()) text.append(object->type_name());
    text.append(" (");
    appendRef(text, object ? object->root() : nullptr);
    text.append(")\n");
    return text;
}

void arm_print_ref(VeskRefString& text, VeskObject* node, VeskObject* override) {
    appendRef(text, override ? override : node);
}

void arm_print_string_value(VeskRefString& text, const char* value) {
    char shown[51];
    size_t n = 0;
    for (; value && value[n] && n < 50; ++n) {
        const auto byte = static_cast<unsigned char>(value[n]);
        shown[n] = byte < 32 || byte > 127 ? '-' : static_cast<char>(byte);
    }
    shown[n] = '\0';
    text.append(", ['");
    text.append(shown);
    text.append("']");
}

void arm_print_integer_value(VeskRefString& text, int32_t value) {
    char number[32];
    std::snprintf(number, sizeof number, ", [%d]", value);
    text.append(number);
}

std::array<char, 32> arm_format_general(double value) {
    std::array<char, 32> text{};
    // The "%g" form (six significant digits) without the process locale.
    auto [end, ec] = std::to_chars(text.data(), text.data() + text.size() - 1, value, std::chars_format::general, 6);
    *(ec == std::errc() ? end : text.data()) = '\0';
    return text;
}

void arm_print_real_value(VeskRefString& text, double value) {
    text.append(", [");
    text.append(arm_format_general(value).data());
    text.append("]");
}

VeskRefString arm_format_refs(VeskAggregate* list) {
    VeskRefString text("");
    const uint32_t n = list ? list->count() : 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0) text.append(", ");
        appendRef(text, arm_element(list, i));
    }
    return text;
}

VeskRefString arm_format_attribute_line(const char* name, VeskAggregate* path) {
    VeskRefString text(name ? name : "");
    text.append(": ");
    VeskRefString refs = arm_format_refs(path);
    text.append(refs.text());
    return text;
}

void arm_display_header(const char* class_name, VeskObject* root) {
    if (!root) {
        std::printf("%s: $ (no root)\n", class_name ? class_name : "");
        return;
    }
    VeskDomain* domain = vesk_object_domain(root);
    std::printf("%s: #%lu (%s)\n", class_name ? class_name : "", static_cast<unsigned long>(numberOf(root)),
                domain && domain->name() ? domain->name() : root->typeName());
}
