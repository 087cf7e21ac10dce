// What the generic suites over every built class share: objects built from
// a class's table alone (every attribute put, or one), the attributes
// found again on a fresh object, the paths an attribute holds, and the
// value a put of each kind stores.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_save.h"
#include "arm_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/formats/format_registry.h"
#include "vesk/trash.h"

namespace arm_generic {

using Path = std::vector<VeskObject*>;

inline bool alive(VeskObject* o) { return o && o->isPersistent() && o->design() != vesk_trash(); }

inline bool report_is_empty(const VeskRefString& s) { return s.isNull() || !*s.text(); }

// The text a put gives an attribute: the last choice of its value node's
// first test when it has one (a put of another text would not be found),
// else one that names the attribute.
inline std::string text_for(const ArmClassInfo* info, const ArmAttrInfo& a) {
    if (!a.path.empty()) {
        const ArmNodeInfo& leaf = info->nodes[a.path.back()];
        if (!leaf.tests.empty() && !leaf.tests[0].choices.empty()) return leaf.tests[0].choices.back();
    }
    return std::string("text of ") + a.row->name;
}

// A new instance of what the attribute's value node holds, made as its
// make chain would make it; null for an attribute without one.
inline VeskObject* new_value(const ArmClassInfo* info, const ArmAttrInfo& a, VeskDesign* design) {
    if (a.path.empty()) return nullptr;
    const ArmNodeInfo& leaf = info->nodes[a.path.back()];
    // A node the class never makes itself (its factory gives null) is
    // still an instance of its entity when the caller gives one.
    if (VeskObject* made = leaf.row->factory ? leaf.row->factory(design) : nullptr) return made;
    if (leaf.made) return leaf.made->newInstanceIn(design->dflt_section(), nullptr, 0);
    // A node of an abstract entity, which the engine never makes: the
    // caller's value is an instance of its first concrete subtype.
    for (uint32_t i = 0; leaf.type && i < vesk_type_count(); ++i) {
        VeskType* t = vesk_type_at(i);
        VeskDomain* d = t && t != leaf.type && t->isClass() && t->isa(leaf.type->cell) ? t->domain() : nullptr;
        if (d && !d->isAbstract()) return t->newInstanceIn(design->dflt_section(), nullptr, 0);
    }
    return nullptr;
}

// Whether the engine makes the attribute's value node for a null value
// (never one of an abstract entity: the caller gives that).
inline bool made_by_engine(const ArmClassInfo* info, const ArmAttrInfo& a) {
    if (a.path.empty()) return true;
    const ArmNodeInfo& leaf = info->nodes[a.path.back()];
    return leaf.row->factory || leaf.made;
}

// The highest value of the enumeration an integer attribute holds (an
// enumeration takes no other number).
inline int32_t last_enumerator(const ArmAttrInfo& a) {
    VeskDomain* d = a.value ? a.value->domain() : nullptr;
    VeskType* t = d ? d->type() : nullptr;
    int32_t last = -1;
    for (int32_t v = 0; t && v < 256; ++v)
        if (t->hasEnumeratorValue(v)) last = v;
    return last;
}

// What a put stored: the instance (single-valued, aggregate element), the
// text or the number.
struct Put {
    VeskObject* instance = nullptr;
    std::string text;
    int32_t integer = kArmUnsetInteger;
    double real = kArmUnsetReal;
};

// Puts a value of the attribute's kind, new and recognisable (`fresh`), or
// the null value the make chain completes (the exporter's put of a new
// path); gives what it put.
inline Put put_value(ArmPathObject* o, const ArmAttrInfo& a, bool fresh = true) {
    Put p;
    const ArmClassInfo* info = o->info();
    VeskDesign* design = o->root()->design();
    switch (a.row->kind) {
        case ArmKind::kSingle:
            p.instance = fresh ? new_value(info, a, design) : nullptr;
            o->arm_put(a.index, p.instance, false);
            p.instance = o->arm_get(a.index);
            break;
        case ArmKind::kText:
            p.text = text_for(info, a);
            o->arm_put_text(a.index, p.text.c_str());
            break;
        case ArmKind::kInteger:
            p.integer = a.unset_integer == kArmUnsetInteger ? 100 + a.index : last_enumerator(a);
            o->arm_put_integer(a.index, p.integer);
            break;
        case ArmKind::kReal:
            p.real = 0.5 + a.index;
            o->arm_put_real(a.index, p.real);
            break;
        case ArmKind::kFlag: o->arm_set_flag(a.index); break;
        case ArmKind::kAggregate: {
            ArmPathElement* e = o->arm_new_element(a.index, fresh ? new_value(info, a, design) : nullptr);
            p.instance = e ? e->value() : nullptr;
            // An element of texts is set only with its text.
            if ((a.row->flags & kArmTexts) && p.instance) {
                p.text = text_for(info, a);
                p.instance->putStringAttr(a.value, 0, p.text.c_str());
            }
            break;
        }
    }
    return p;
}

// Whether the attribute holds what was put: the same instance (compared
// by entity number across designs), text or number.
inline bool holds(ArmPathObject* o, const ArmAttrInfo& a, const Put& p) {
    auto same = [](VeskObject* x, VeskObject* y) {
        return x && y && (x == y || (x->entityNumber() > 0 && x->entityNumber() == y->entityNumber()));
    };
    switch (a.row->kind) {
        case ArmKind::kSingle: return o->arm_isset(a.index) && same(o->arm_get(a.index), p.instance);
        case ArmKind::kText: {
            const char* t = o->arm_get_text(a.index);
            return o->arm_isset(a.index) && t && p.text == t;
        }
        case ArmKind::kInteger: return o->arm_isset(a.index) && o->arm_get_integer(a.index) == p.integer;
        case ArmKind::kReal: return o->arm_isset(a.index) && o->arm_get_real(a.index) == p.real;
        case ArmKind::kFlag: return o->arm_isset(a.index);
        case ArmKind::kAggregate:
            for (uint32_t i = 0; i < o->arm_size(a.index); ++i)
                if (ArmPathElement* e = o->arm_element(a.index, i); e->isset() && same(e->value(), p.instance))
                    return true;
            return false;
    }
    return false;
}

// Whether the attribute (an aggregate: any element) is set.
inline bool is_set(ArmPathObject* o, const ArmAttrInfo& a) {
    if (a.row->kind != ArmKind::kAggregate) return o->arm_isset(a.index);
    for (uint32_t i = 0; i < o->arm_size(a.index); ++i)
        if (o->arm_element(a.index, i)->isset()) return true;
    return false;
}

// Every path of an attribute: one for a set single-valued or value
// attribute (none when unset), one per set element of an aggregate, sorted.
inline std::vector<Path> paths_of(ArmPathObject* o, const ArmAttrInfo& a) {
    std::vector<Path> out;
    ListOfVeskObject list(0);
    auto take = [&] {
        Path p;
        for (uint32_t i = 0; i < list.count(); ++i) p.push_back(static_cast<VeskObject*>(list.getRaw(i)));
        out.push_back(p);
    };
    if (a.row->kind == ArmKind::kAggregate) {
        for (uint32_t i = 0; i < o->arm_size(a.index); ++i) {
            ArmPathElement* e = o->arm_element(a.index, i);
            if (!e->isset()) continue;
            e->get_path(list);
            take();
        }
        std::sort(out.begin(), out.end());
    } else if (o->arm_get_path(a.index, &list)) {
        take();
    }
    return out;
}

// An aggregate whose element path is the same AIM pattern as another
// aggregate's of the class (a workpiece's two security classification
// groups): a find cannot tell their elements apart.
inline bool twin_of(const ArmClassInfo* info, const ArmAttrInfo& a) {
    if (a.row->kind != ArmKind::kAggregate) return false;
    auto same = [](const ArmNodeRow* x, const ArmNodeRow* y) {
        auto eq = [](const char* p, const char* q) { return (!p && !q) || (p && q && std::string(p) == q); };
        return eq(x->parent, y->parent) && eq(x->entity, y->entity) && x->link == y->link &&
               eq(x->attribute, y->attribute) && eq(x->selects, y->selects) && eq(x->tests, y->tests);
    };
    for (const ArmAttrInfo& b : info->attributes)
        if (&b != &a && b.row->kind == ArmKind::kAggregate && b.path.size() == a.path.size() &&
            same(info->nodes[a.path.back()].row, info->nodes[b.path.back()].row))
            return true;
    return false;
}

// Entity numbers of the paths (objects of two designs compared).
inline std::vector<std::vector<int32_t>> numbers(const std::vector<Path>& paths) {
    std::vector<std::vector<int32_t>> out;
    for (const Path& p : paths) {
        std::vector<int32_t> n;
        for (VeskObject* o : p) n.push_back(o ? o->entityNumber() : -1);
        out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A new object of the class with every attribute put, in table order: the
// null value, or a new value where the engine makes none.
inline ArmPathObject* built(const ArmClassDef* def, VeskDesign* design) {
    ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design), true);
    for (const ArmAttrInfo& a : o->info()->attributes) put_value(o, a, !made_by_engine(o->info(), a));
    return o;
}

// A new object of the class with only attribute `a` put: the check of an
// attribute that a later put of built() cut as an alternative of the same
// value.
inline ArmPathObject* alone(const ArmClassDef* def, const ArmAttrInfo& a, VeskDesign* design, bool fresh = false,
                            Put* put = nullptr) {
    ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design), true);
    Put p = put_value(o, o->info()->attributes[a.index], fresh || !made_by_engine(o->info(), a));
    if (put) *put = p;
    return o;
}

// The object of built() when it holds `a`, else alone().
inline ArmPathObject* holding(const ArmClassDef* def, const ArmAttrInfo& a, VeskDesign* design) {
    ArmPathObject* o = built(def, design);
    return is_set(o, o->info()->attributes[a.index]) ? o : alone(def, a, design);
}

// The class's attributes found on a fresh object over the root: populate,
// then the finds of what the walks leave out.
inline ArmPathObject* found(const ArmClassDef* def, VeskObject* root) {
    ArmPathObject* f = def->create_for_root(root, false);
    f->populate(false);
    for (const ArmAttrInfo& a : f->info()->attributes)
        if (a.skipped()) f->arm_find(a.index, false);
    return f;
}

// The design's numbered instances by entity number.
inline std::map<int32_t, VeskObject*> by_number(VeskDesign* design) {
    std::map<int32_t, VeskObject*> out;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next()) out[o->entityNumber()] = o;
    return out;
}

// "Class.attribute", for failure messages.
inline std::string where(const ArmClassDef* def, const ArmAttrInfo& a) {
    return std::string(def->name) + "." + a.row->name;
}

// A suite over the built classes: a scratch design written to `file` in a
// directory of its own, and a design read back; both deleted after each
// test.
class Suite : public testing::Test {
protected:
    explicit Suite(const char* file) : file_(file) {}
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design(path().c_str()); }
    void TearDown() override {
        delete design_;
        delete back_;
    }
    // A new design in place of the scratch one (claims go to the first
    // claimant, so a class's claims are checked in a design of its own).
    void fresh_design() {
        delete design_;
        design_ = arm_test_design(path().c_str());
    }
    std::string path() const { return dir_ / file_; }
    // The ARM save of the scratch design, read back into back_; its
    // instances by number (none when either step failed).
    std::map<int32_t, VeskObject*> save_and_read_back() {
        bool saved = false;
        captureMessages([&] { saved = arm_save(design_); });
        EXPECT_TRUE(saved);
        if (!saved) return {};
        captureMessages([&] { back_ = vesk_read_file(path().c_str()); });
        EXPECT_NE(back_, nullptr);
        return back_ ? by_number(back_) : std::map<int32_t, VeskObject*>{};
    }

    ScratchDir dir_;
    const char* file_;
    VeskDesign* design_ = nullptr;
    VeskDesign* back_ = nullptr;
};

}  // namespace arm_generic
