// Project's table: the formation and its product (its_id); the person,
// organization, date and approval assignments whose items select the
// formation, each with the role name the search compares through the
// assignment's role; the main workplan as the chosen method of a process
// named "machining" on the root; workpieces through relationships, security
// classifications through their items. Roles are linked by after_put.
#include "arm/program/project.h"

#include <cstring>

#include "arm/framework/arm_table_patterns.h"

namespace {

VeskObject* new_machining_project(VeskDesign* d) { return arm_new_machining_project(d); }

// An assignment on the formation (through the items' select), its role
// name tested through `role`, and the assigned instance.
#define ARM_ASSIGNMENT_NODES(prefix, assignment, accept, assigned_attribute, assigned, assigned_created)           \
    {prefix "_assignment", "formation", assignment, nullptr, nullptr, ArmLink::kInverseAggregate, "items",         \
     "_product_definition_formation", nullptr, nullptr, accept, nullptr, nullptr, 0},                              \
    {prefix, prefix "_assignment", assigned, nullptr, nullptr, ArmLink::kForward, assigned_attribute, nullptr,     \
     assigned_created, nullptr, nullptr, nullptr, nullptr, 0}

#define ARM_PERSON_NODES(prefix, word)                                                                            \
    {prefix "_assignment", "formation", "applied_person_and_organization_assignment", nullptr, nullptr,           \
     ArmLink::kInverseAggregate, "items", "_product_definition_formation", nullptr, nullptr, "role.name=" word,   \
     nullptr, nullptr, 0},                                                                                         \
    {prefix "_pao", prefix "_assignment", "person_and_organization", nullptr, nullptr, ArmLink::kForward,           \
     "assigned_person_and_organization", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},                 \
    {prefix, prefix "_pao", "person", nullptr, nullptr, ArmLink::kForward, "the_person", nullptr,                 \
     "id=;last_name=;first_name=", nullptr, nullptr, nullptr, nullptr, 0}

constexpr ArmNodeRow kNodes[] = {
    {"formation", nullptr, "product_definition_formation", nullptr, nullptr, ArmLink::kForward, "formation", nullptr,
     "id=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"product", "formation", "machining_project", nullptr, new_machining_project, ArmLink::kForward, "of_product",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
    {"process_association", nullptr, "process_product_association", nullptr, nullptr, ArmLink::kInverse,
     "defined_product", "_product_definition", "name=;description=", nullptr, nullptr, nullptr, nullptr, 0},
    {"process", "process_association", "product_definition_process", nullptr, nullptr, ArmLink::kForward, "process",
     nullptr, "description=;identification=", "name=machining", "name=machining", nullptr, nullptr, 0},
    {"workplan", "process", "machining_workplan", nullptr, nullptr, ArmLink::kForward, "chosen_method", nullptr,
     "name=;description=;consequence=;purpose=", nullptr, nullptr, nullptr, nullptr, 0},
    ARM_PERSON_NODES("owner", "owner"),
    ARM_ASSIGNMENT_NODES("release", "applied_date_and_time_assignment", "role.name=release date",
                         "assigned_date_and_time", "date_and_time", nullptr),
    ARM_ASSIGNMENT_NODES("status", "applied_approval_assignment", nullptr, "assigned_approval", "approval",
                         "level="),
    ARM_ASSIGNMENT_NODES("owner_organization", "applied_organization_assignment", "role.name=owner",
                         "assigned_organization", "organization", "id=;name=;description="),
    ARM_PERSON_NODES("manufacturer", "manufacturer"),
    ARM_ASSIGNMENT_NODES("manufacturer_organization", "applied_organization_assignment", "role.name=manufacturer",
                         "assigned_organization", "organization", "id=;name=;description="),
    // Elements.
    {"workpiece_relationship", nullptr, "machining_project_workpiece_relationship", nullptr, nullptr,
     ArmLink::kInverse, "relating_product_definition", "_product_definition", "id=;name=;description=", nullptr,
     nullptr, nullptr, "its_workpieces", 0},
    {"workpiece", "workpiece_relationship", "product_definition", nullptr, arm_factory_product_definition,
     ArmLink::kForward, "related_product_definition", "_product_definition", nullptr, nullptr, nullptr, nullptr,
     "its_workpieces", 0},
    {"classification", "formation", "applied_security_classification_assignment", nullptr, nullptr,
     ArmLink::kInverseAggregate, "items", "_product_definition_formation", nullptr, nullptr, nullptr, nullptr,
     "its_security_classification", 0},
};

// Shared formation: the first candidate through the held one wins, another
// one found is kept in the attribute's override slot.
constexpr uint32_t kFormation = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

constexpr ArmAttrRow kAttributes[] = {
    {"its_workpieces", ArmKind::kAggregate, "workpiece", nullptr, "root workpiece workpiece_relationship", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"its_manufacturer_organization", ArmKind::kSingle, "manufacturer_organization", nullptr,
     "manufacturer_organization_assignment manufacturer_organization formation", nullptr, nullptr, nullptr, nullptr,
     kFormation},
    {"its_manufacturer", ArmKind::kSingle, "manufacturer", nullptr,
     "manufacturer_assignment manufacturer_pao manufacturer formation", nullptr, nullptr, nullptr, nullptr,
     kFormation},
    {"its_owner", ArmKind::kSingle, "owner", nullptr, "owner owner_pao owner_assignment formation", nullptr, nullptr,
     nullptr, nullptr, kFormation},
    {"its_owner_organization", ArmKind::kSingle, "owner_organization", nullptr,
     "owner_organization owner_organization_assignment formation", nullptr, nullptr, nullptr, nullptr, kFormation},
    {"its_security_classification", ArmKind::kAggregate, "classification", nullptr, "root classification formation",
     nullptr, nullptr, nullptr, nullptr, kArmOverrides | kArmChooseShared | kArmFindOverrides},
    {"its_status", ArmKind::kSingle, "status", nullptr, "status status_assignment formation", nullptr, nullptr,
     nullptr, nullptr, kFormation},
    {"its_release", ArmKind::kSingle, "release", nullptr, "release release_assignment formation", nullptr, nullptr,
     nullptr, nullptr, kFormation},
    {"main_workplan", ArmKind::kSingle, "workplan", nullptr, "workplan process_association process", nullptr,
     nullptr, nullptr, nullptr, 0},
    {"its_id", ArmKind::kText, "product", "id", "formation product", nullptr, nullptr, nullptr, nullptr, kFormation},
};

constexpr ArmFragment kOwn{kNodes, kAttributes};
const ArmFragment* const kFragments[] = {&kOwn};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Project(ARM_BIND_ENTRY)};

// The attributes whose assignment has a role: its node, the role word and
// whether claim_objects takes the role before the attribute's path nodes.
struct RoleRow {
    const char* attribute;
    const char* assignment;
    const char* word;
    VeskObject* (*make)(VeskDesign*);
    bool claimed_first;
};

template <class T>
VeskObject* make_role(VeskDesign* d) {
    return vesk_make_in_design<T>(d, nullptr);
}

constexpr RoleRow kRoles[] = {
    {"its_owner", "owner_assignment", "owner", make_role<stp_person_and_organization_role>, false},
    {"its_manufacturer", "manufacturer_assignment", "manufacturer", make_role<stp_person_and_organization_role>, true},
    {"its_owner_organization", "owner_organization_assignment", "owner", make_role<stp_organization_role>, true},
    {"its_release", "release_assignment", "release date", make_role<stp_date_time_role>, false},
    {"its_manufacturer_organization", "manufacturer_organization_assignment", "manufacturer",
     make_role<stp_organization_role>, true},
};

VeskObject* held_role(VeskObject* assignment) {
    VeskAttribute* a = assignment ? assignment->getAttribute("role") : nullptr;
    return a ? assignment->getObject(a, 0) : nullptr;
}

}  // namespace

extern const ArmClassDef arm_engine_def_Project = {
    "Project",
    "product_definition",
    "",
    "id=;description=",
    kFragments,
    nullptr,
    "product formation",
    "product",
    &Project::engine_create_for_root,
    arm_factory_product_definition,
    kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Project, kBinds)

// The role of a built assignment: the held role (kept across unsets, so a
// rebuilt assignment takes the same one), else the assignment's own, else
// a new one named after the attribute.
void Project::after_put(int a) {
    for (size_t i = 0; i < std::size(kRoles); ++i) {
        const RoleRow& r = kRoles[i];
        if (a != info()->attribute(r.attribute)) continue;
        VeskObject* assignment = slot(info()->node(r.assignment));
        if (!assignment) return;
        VeskObject* current = held_role(assignment);
        if (roles_[i] && current == roles_[i]) return;
        if (!roles_[i]) roles_[i] = current;
        if (roles_[i] && current == roles_[i]) return;
        if (!roles_[i]) {
            roles_[i] = r.make(root()->design());
            if (!roles_[i]) return;
            arm_mark_path_node(roles_[i]);
        }
        roles_[i]->putStringAttr(roles_[i]->getAttribute("name"), 0, r.word);
        assignment->putObjectAttr(assignment->getAttribute("role"), 0, roles_[i]);
        return;
    }
}

VeskObject* Project::role_of(const char* attribute) const {
    for (size_t i = 0; i < std::size(kRoles); ++i)
        if (std::strcmp(kRoles[i].attribute, attribute) == 0)
            return roles_[i] ? roles_[i] : held_role(slot(info()->node(kRoles[i].assignment)));
    return nullptr;
}

// The roles are in no path: a set attribute's role is claimed with its
// path nodes, before them (the manufacturer's and the organizations') or
// after them (the owner's and the release's).
void Project::claim_objects() {
    for (int t : info()->claim_first) claim_object(slot(t));
    for (int a : info()->order) {
        const RoleRow* role = nullptr;
        for (const RoleRow& r : kRoles)
            if (a == info()->attribute(r.attribute)) role = &r;
        if (!role) {
            arm_claim(a);
            continue;
        }
        if (!arm_isset(a)) continue;
        if (role->claimed_first) claim_object(role_of(role->attribute));
        arm_claim(a);
        if (!role->claimed_first) claim_object(role_of(role->attribute));
    }
}

// This file's own table macros end here (the sources of an area compile as one unit).
#undef ARM_ASSIGNMENT_NODES
#undef ARM_PERSON_NODES
