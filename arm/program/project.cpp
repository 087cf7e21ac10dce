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
#define ARM_ASSIGNMENT_NODES(prefix, assignment, accept, assigned_attribute, assigned, assigned_created)            \
    {.name = prefix "_assignment", .parent = "formation", .entity = assignment, .link = ArmLink::kInverseAggregate, \
     .attribute = "items", .selects = "_product_definition_formation", .tests = accept},                            \
    {.name = prefix, .parent = prefix "_assignment", .entity = assigned, .link = ArmLink::kForward,                 \
     .attribute = assigned_attribute, .created = assigned_created}

#define ARM_PERSON_NODES(prefix, word)                                                                            \
    {.name = prefix "_assignment", .parent = "formation", .entity = "applied_person_and_organization_assignment", \
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_product_definition_formation",        \
     .tests = "role.name=" word},                                                                                 \
    {.name = prefix "_pao", .parent = prefix "_assignment", .entity = "person_and_organization",                  \
     .link = ArmLink::kForward, .attribute = "assigned_person_and_organization"},                                 \
    {.name = prefix, .parent = prefix "_pao", .entity = "person", .link = ArmLink::kForward,                      \
     .attribute = "the_person", .created = "id=;last_name=;first_name="}

constexpr ArmNodeRow kNodes[] = {
    {.name = "formation", .entity = "product_definition_formation", .link = ArmLink::kForward,
     .attribute = "formation", .created = "id=;description="},
    {.name = "product", .parent = "formation", .entity = "machining_project", .factory = new_machining_project,
     .link = ArmLink::kForward, .attribute = "of_product"},
    {.name = "process_association", .entity = "process_product_association", .link = ArmLink::kInverse,
     .attribute = "defined_product", .selects = "_product_definition", .created = "name=;description="},
    {.name = "process", .parent = "process_association", .entity = "product_definition_process",
     .link = ArmLink::kForward, .attribute = "process", .created = "description=;identification=",
     .always = "name=machining", .tests = "name=machining"},
    {.name = "workplan", .parent = "process", .entity = "machining_workplan", .link = ArmLink::kForward,
     .attribute = "chosen_method", .created = "name=;description=;consequence=;purpose="},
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
    {.name = "workpiece_relationship", .entity = "machining_project_workpiece_relationship", .link = ArmLink::kInverse,
     .attribute = "relating_product_definition", .selects = "_product_definition", .created = "id=;name=;description=",
     .element = "its_workpieces"},
    {.name = "workpiece", .parent = "workpiece_relationship", .entity = "product_definition",
     .factory = arm_factory_product_definition, .link = ArmLink::kForward, .attribute = "related_product_definition",
     .selects = "_product_definition", .element = "its_workpieces"},
    {.name = "classification", .parent = "formation", .entity = "applied_security_classification_assignment",
     .link = ArmLink::kInverseAggregate, .attribute = "items", .selects = "_product_definition_formation",
     .element = "its_security_classification"},
};

// Shared formation: the first candidate through the held one wins, another
// one found is kept in the attribute's override slot.
constexpr uint32_t kFormation = kArmOverrides | kArmChooseShared | kArmFindOverrides | kArmForgetOverrides;

constexpr ArmAttrRow kAttributes[] = {
    {.name = "its_workpieces", .kind = ArmKind::kAggregate, .leaf = "workpiece",
     .claim = "root workpiece workpiece_relationship"},
    {.name = "its_manufacturer_organization", .kind = ArmKind::kSingle, .leaf = "manufacturer_organization",
     .claim = "manufacturer_organization_assignment manufacturer_organization formation", .flags = kFormation},
    {.name = "its_manufacturer", .kind = ArmKind::kSingle, .leaf = "manufacturer",
     .claim = "manufacturer_assignment manufacturer_pao manufacturer formation", .flags = kFormation},
    {.name = "its_owner", .kind = ArmKind::kSingle, .leaf = "owner",
     .claim = "owner owner_pao owner_assignment formation", .flags = kFormation},
    {.name = "its_owner_organization", .kind = ArmKind::kSingle, .leaf = "owner_organization",
     .claim = "owner_organization owner_organization_assignment formation", .flags = kFormation},
    {.name = "its_security_classification", .kind = ArmKind::kAggregate, .leaf = "classification",
     .claim = "root classification formation", .flags = kArmOverrides | kArmChooseShared | kArmFindOverrides},
    {.name = "its_status", .kind = ArmKind::kSingle, .leaf = "status", .claim = "status status_assignment formation",
     .flags = kFormation},
    {.name = "its_release", .kind = ArmKind::kSingle, .leaf = "release",
     .claim = "release release_assignment formation", .flags = kFormation},
    {.name = "main_workplan", .kind = ArmKind::kSingle, .leaf = "workplan",
     .claim = "workplan process_association process"},
    {.name = "its_id", .kind = ArmKind::kText, .leaf = "product", .value = "id", .claim = "formation product",
     .flags = kFormation},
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
    .name = "Project",
    .root = "product_definition",
    .kind_text = "",
    .init = "id=;description=",
    .fragments = kFragments,
    .claim_first = "product formation",
    .init_make = "product",
    .create_for_root = &Project::engine_create_for_root,
    .root_factory = arm_factory_product_definition,
    .options = kArmRemoveAnswersKept,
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
