// The type descriptors' bind callbacks of every built class, handed objects
// of other classes: a callback that asks for its class's own interface
// refuses every object that is not of that interface and binds nothing
// into it; one that asks only for the declaring interface binds into any
// class that has the attribute from that interface. Null gives false.
// (That a class's own objects bind the paths they hold is the engine
// suite's check.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm_engine_generic.h"

namespace {

using namespace arm_generic;

// The classes whose callbacks cast only to the interface that declares the
// attribute: Bidirectional_turning says so; the others leave their bind
// callbacks to the class pattern, which casts that way.
const std::set<std::string> kDeclaringOnly = {
    "Bidirectional_turning",    "Datum_defined_by_feature", "Datum_defined_by_targets",
    "Datum_defined_by_derived_shape", "Target_rectangle",   "Int_constant",
    "Real_constant",            "Int_variable",             "Real_variable",
    "Length_size_dimension",    "Thickness_size_dimension", "Width_size_dimension",
    "Radial_size_dimension",    "Machining_workingstep",    "Workplan",
};

// Classes whose own interface is also that of other classes: their
// callbacks take the objects of those classes.
const std::set<std::pair<std::string, std::string>> kSubclasses = {
    {"Freeform_operation", "Freeform_rough_milling"},
    {"Freeform_operation", "Freeform_finish_milling"},
    {"Angular_location_dimension", "Directed_angular_location_dimension"},
    {"Linear_distance_dimension", "Directed_linear_distance_dimension"},
    {"Curved_distance_dimension", "Directed_curved_distance_dimension"},
    {"Measurement_target", "Elementary_surface_measurement_target"},
    {"Measurement_target", "Planar_surface_measurement_target"},
};

class ArmEngineBinds : public Suite {
protected:
    ArmEngineBinds() : Suite("binds.stp") {}
};

TEST_F(ArmEngineBinds, TheTablesOfThisSuiteNameBuiltClasses) {
    std::set<std::string> built;
    for (const ArmClassDef* def : arm_engine_classes()) built.insert(def->name);
    for (const std::string& c : kDeclaringOnly) EXPECT_TRUE(built.count(c)) << c;
    for (const auto& [c, sub] : kSubclasses) EXPECT_TRUE(built.count(c) && built.count(sub)) << c << " " << sub;
}

// A path the object holds for the attribute (its first), as the list a
// bind takes; false when it holds none.
bool path_of(ArmPathObject* o, const ArmAttrInfo& a, ListOfVeskObject& list) {
    const std::vector<Path> paths = paths_of(o, a);
    if (paths.empty()) return false;
    for (VeskObject* n : paths.front()) list.addTransient(n);
    return true;
}

// Every record's callback, given an object of every other class that has an
// attribute of the record's name and a path that object holds: it binds
// only where the other class has the attribute from the same interface and
// the record's class casts to that interface alone, or where the other
// class is of the record's class's own interface; a refusal leaves the
// object as it was. Null and an object of a class without attributes give
// false.
TEST_F(ArmEngineBinds, ACallbackBindsAnotherClassesObjectOnlyWhereItsClassSaysSo) {
    struct Holder {
        const ArmClassDef* def;
        ArmPathObject* all;  // every attribute put
        std::map<int, ArmPathObject*> alone;
        // An object that holds the attribute.
        ArmPathObject* with(const ArmAttrInfo& a, VeskDesign* design) {
            if (is_set(all, a)) return all;
            ArmPathObject*& o = alone[a.index];
            if (!o) o = arm_generic::alone(def, a, design);
            return o;
        }
    };
    std::vector<Holder> holders;
    std::map<std::string, std::vector<std::pair<size_t, int>>> by_name;  // attribute -> (holder, index)
    ArmPathObject* unrelated = nullptr;
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        ASSERT_NE(arm_type_descriptor(info->position), nullptr) << def->name;  // fills the interfaces
        for (const ArmAttrInfo& a : info->attributes) {
            ASSERT_NE(a.interface, nullptr) << where(def, a);
            by_name[a.row->name].emplace_back(holders.size(), a.index);
        }
        holders.push_back({def, built(def, design_), {}});
        if (std::string(def->name) == "Named_unit") unrelated = holders.back().all;
    }
    ASSERT_NE(unrelated, nullptr);
    // One object per class that the refusals are tried on.
    std::vector<ArmPathObject*> refusing;
    for (Holder& h : holders) refusing.push_back(h.def->create_for_root(h.all->root(), false));

    size_t tried = 0, bound = 0;
    for (size_t c = 0; c < holders.size(); ++c) {
        const ArmClassDef* def = holders[c].def;
        const ArmClassInfo* info = arm_class_info(def);
        ListOfARMProperty* d = arm_type_descriptor(info->position);
        const bool declaring_only = kDeclaringOnly.count(def->name) > 0;
        for (uint32_t r = 0; r < d->count(); ++r) {
            const ARMProperty* record = d->at(r);
            const ArmAttrInfo& mine = info->attributes[info->attribute(record->name)];
            ListOfVeskObject own(0);
            ASSERT_TRUE(path_of(holders[c].with(mine, design_), mine, own)) << where(def, mine);
            EXPECT_FALSE(record->bind(nullptr, &own)) << where(def, mine) << " given null";
            EXPECT_FALSE(record->bind(unrelated, &own)) << where(def, mine) << " given a Named_unit";
            for (auto [o, index] : by_name[record->name]) {
                if (o == c) continue;
                Holder& other = holders[o];
                const ArmAttrInfo& theirs = arm_class_info(other.def)->attributes[index];
                const bool same_interface = std::string(theirs.interface) == mine.interface;
                const bool binds = same_interface &&
                                   (declaring_only || kSubclasses.count({def->name, other.def->name}) > 0);
                ArmPathObject* holder = other.with(theirs, design_);
                ListOfVeskObject list(0);
                ASSERT_TRUE(path_of(holder, theirs, list)) << where(other.def, theirs);
                const std::string given = where(def, mine) + " given a " + other.def->name;
                ++tried;
                if (binds) {
                    ++bound;
                    ArmPathObject* into = other.def->create_for_root(holder->root(), false);
                    EXPECT_TRUE(record->bind(into, &list)) << given;
                    EXPECT_FALSE(paths_of(into, theirs).empty()) << given;
                } else {
                    ArmPathObject* into = refusing[o];
                    const std::vector<Path> before = paths_of(into, theirs);
                    EXPECT_FALSE(record->bind(into, &list)) << given;
                    EXPECT_EQ(paths_of(into, theirs), before) << given;
                }
            }
        }
    }
    // The suite sees both answers, on many pairs.
    EXPECT_GT(tried, 10000u);
    EXPECT_GT(bound, 100u);
    EXPECT_LT(bound, tried / 4);
}

}  // namespace
