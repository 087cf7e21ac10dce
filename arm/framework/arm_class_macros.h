// The macros that stamp an ARM class's named operations from attribute
// lists, so that a class source holds its table and nothing else by hand.
//
// Each interface lists its attributes once, in declaration order:
//   #define ARM_ATTRS_Executable(X)
//       X(Executable, SINGLE, removal_geometry, stp_product_definition)
//       X(Executable, TEXT, enabled, char) ...     (continued lines)
// A row is (declaring interface, kind, attribute, value class). Kinds:
// SINGLE, TEXT, INTEGER, REAL, FLAG, AGGREGATE (unkeyed), KEYED (keyed
// aggregate), TEXTS (unkeyed aggregate of texts: a new element takes its
// text, stored in the value node's `value` attribute). The interface body declares the groups abstract:
//   ARM_ATTRS_Executable(ARM_DECLARE)
// the concrete class implements them over the engine:
//   ARM_ATTRS_Executable(ARM_IMPLEMENT)
// and its type descriptor takes one bind callback per attribute:
//   ARM_ATTRS_Executable(ARM_BIND_ENTRY)   (inside an ArmBindEntry array)
//
// Not here: the engine (arm_engine.h) and the tables (the class sources).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm/framework/arm_shared.h"

// ---- Declarations in the interface ------------------------------------------------

#define ARM_DECLARE(I, kind, attr, T) ARM_DECLARE_##kind(attr, T)

#define ARM_DECLARE_COMMON(attr)                                   \
    virtual bool find_##attr(bool strict) = 0;                     \
    virtual void display_##attr() = 0;                             \
    virtual bool bind_##attr(VeskAggregate* path) = 0;             \
    virtual VeskPtrList* get_##attr##_path(VeskPtrList* list) = 0; \
    virtual VeskRefString attr##_report() = 0;                     \
    virtual bool isset_##attr() = 0;

#define ARM_DECLARE_SINGLE(attr, T)                           \
    ARM_DECLARE_COMMON(attr)                                  \
    virtual T* get_##attr() = 0;                              \
    virtual void put_##attr(T* value, bool unset_first) = 0;  \
    virtual void put_##attr##_keep(T* value) = 0;             \
    virtual void put_##attr##_replace(T* value) = 0;          \
    virtual void unset_##attr() = 0;

#define ARM_DECLARE_TEXT(attr, T)                \
    ARM_DECLARE_COMMON(attr)                     \
    virtual const char* get_##attr() = 0;        \
    virtual void put_##attr(const char* v) = 0;  \
    virtual void unset_##attr() = 0;

#define ARM_DECLARE_INTEGER(attr, T)          \
    ARM_DECLARE_COMMON(attr)                  \
    virtual int32_t get_##attr() = 0;         \
    virtual void put_##attr(int32_t v) = 0;   \
    virtual void unset_##attr() = 0;

#define ARM_DECLARE_REAL(attr, T)           \
    ARM_DECLARE_COMMON(attr)                \
    virtual double get_##attr() = 0;        \
    virtual void put_##attr(double v) = 0;  \
    virtual void unset_##attr() = 0;

#define ARM_DECLARE_FLAG(attr, T)     \
    ARM_DECLARE_COMMON(attr)          \
    virtual void set_##attr() = 0;    \
    virtual void unset_##attr() = 0;

#define ARM_DECLARE_AGGREGATE_COMMON(attr)                                         \
    virtual int find_all_##attr(bool strict) = 0;                                  \
    virtual void display_##attr() = 0;                                             \
    virtual void get_##attr##_aim_objects(VeskPtrSet& set) = 0;                    \
    virtual VeskRefString attr##_report() = 0;                                     \
    virtual bool bind_##attr##_element(VeskAggregate* path) = 0;                   \
    virtual bool remove_##attr##_element(ARMCollectionElement* element) = 0;       \
    virtual void clear_##attr() = 0;                                               \
    virtual uint32_t size_##attr() = 0;                                            \
    virtual ArmPathElement* get_##attr##_element(uint32_t index) = 0;              \
    virtual ArmPathElement* find_##attr##_element(double key) = 0;

#define ARM_DECLARE_AGGREGATE(attr, T) \
    ARM_DECLARE_AGGREGATE_COMMON(attr) \
    virtual ArmPathElement* new_##attr##_element(T* value) = 0;

#define ARM_DECLARE_TEXTS(attr, T) \
    ARM_DECLARE_AGGREGATE_COMMON(attr) \
    virtual ArmPathElement* new_##attr##_element(const char* text) = 0;

#define ARM_DECLARE_KEYED(attr, T)     \
    ARM_DECLARE_AGGREGATE_COMMON(attr) \
    virtual ArmPathElement* new_##attr##_element(T* value, double key) = 0;

// ---- Implementations over the engine --------------------------------------------------

// The attribute's index in the class's table, looked up once per class.
#define ARM_INDEX(attr)                                                         \
    ([this] {                                                                   \
        static const int index_ = ArmPathObject::info()->attribute(#attr);      \
        return index_;                                                          \
    }())

#define ARM_IMPLEMENT(I, kind, attr, T) ARM_IMPLEMENT_##kind(attr, T)

#define ARM_IMPLEMENT_COMMON(attr)                                                                            \
    bool find_##attr(bool strict) override { return arm_find(ARM_INDEX(attr), strict); }                     \
    void display_##attr() override { arm_display(ARM_INDEX(attr)); }                                        \
    bool bind_##attr(VeskAggregate* path) override { return arm_bind(ARM_INDEX(attr), path); }                \
    VeskPtrList* get_##attr##_path(VeskPtrList* list) override { return arm_get_path(ARM_INDEX(attr), list); } \
    VeskRefString attr##_report() override { return arm_report(ARM_INDEX(attr)); }                           \
    bool isset_##attr() override { return arm_isset(ARM_INDEX(attr)); }                                      \
    void unset_##attr() override { arm_unset(ARM_INDEX(attr)); }

#define ARM_IMPLEMENT_SINGLE(attr, T)                                                                           \
    ARM_IMPLEMENT_COMMON(attr)                                                                                  \
    T* get_##attr() override { return arm_view_as<T>(arm_get(ARM_INDEX(attr))); }                              \
    void put_##attr(T* value, bool unset_first) override { arm_put(ARM_INDEX(attr), value, unset_first); }     \
    void put_##attr##_keep(T* value) override { put_##attr(value, false); }                                    \
    void put_##attr##_replace(T* value) override { put_##attr(value, true); }

#define ARM_IMPLEMENT_TEXT(attr, T)                                                    \
    ARM_IMPLEMENT_COMMON(attr)                                                         \
    const char* get_##attr() override { return arm_get_text(ARM_INDEX(attr)); }       \
    void put_##attr(const char* v) override { arm_put_text(ARM_INDEX(attr), v); }

#define ARM_IMPLEMENT_INTEGER(attr, T)                                              \
    ARM_IMPLEMENT_COMMON(attr)                                                      \
    int32_t get_##attr() override { return arm_get_integer(ARM_INDEX(attr)); }     \
    void put_##attr(int32_t v) override { arm_put_integer(ARM_INDEX(attr), v); }

#define ARM_IMPLEMENT_REAL(attr, T)                                              \
    ARM_IMPLEMENT_COMMON(attr)                                                   \
    double get_##attr() override { return arm_get_real(ARM_INDEX(attr)); }      \
    void put_##attr(double v) override { arm_put_real(ARM_INDEX(attr), v); }

#define ARM_IMPLEMENT_FLAG(attr, T) \
    ARM_IMPLEMENT_COMMON(attr)      \
    void set_##attr() override { arm_set_flag(ARM_INDEX(attr)); }

#define ARM_IMPLEMENT_AGGREGATE_COMMON(attr)                                                                    \
    int find_all_##attr(bool strict) override { return arm_find_all(ARM_INDEX(attr), strict); }                \
    void display_##attr() override { arm_display_all(ARM_INDEX(attr)); }                                      \
    void get_##attr##_aim_objects(VeskPtrSet& set) override { arm_aggregate_objects(ARM_INDEX(attr), set); }   \
    VeskRefString attr##_report() override { return arm_aggregate_report(ARM_INDEX(attr)); }                   \
    bool bind_##attr##_element(VeskAggregate* path) override { return arm_bind_element(ARM_INDEX(attr), path); } \
    bool remove_##attr##_element(ARMCollectionElement* element) override {                                     \
        return arm_remove_element(ARM_INDEX(attr), element);                                                    \
    }                                                                                                           \
    void clear_##attr() override { arm_clear(ARM_INDEX(attr)); }                                               \
    uint32_t size_##attr() override { return arm_size(ARM_INDEX(attr)); }                                      \
    ArmPathElement* get_##attr##_element(uint32_t index) override { return arm_element(ARM_INDEX(attr), index); } \
    ArmPathElement* find_##attr##_element(double key) override { return arm_find_element(ARM_INDEX(attr), key); }

#define ARM_IMPLEMENT_AGGREGATE(attr, T) \
    ARM_IMPLEMENT_AGGREGATE_COMMON(attr) \
    ArmPathElement* new_##attr##_element(T* value) override { return arm_new_element(ARM_INDEX(attr), value); }

#define ARM_IMPLEMENT_TEXTS(attr, T) \
    ARM_IMPLEMENT_AGGREGATE_COMMON(attr) \
    ArmPathElement* new_##attr##_element(const char* text) override { return arm_new_text_element(ARM_INDEX(attr), text); }

#define ARM_IMPLEMENT_KEYED(attr, T)                                        \
    ARM_IMPLEMENT_AGGREGATE_COMMON(attr)                                    \
    ArmPathElement* new_##attr##_element(T* value, double key) override {   \
        return arm_new_element(ARM_INDEX(attr), value, key);                \
    }

// An element's value as its AIM class; null when it has none or is of
// another class.
template <class T>
T* arm_element_value(ArmPathElement* element) {
    return element ? arm_view_as<T>(element->value()) : nullptr;
}

// ---- Casts ---------------------------------------------------------------------------------

#define ARM_CAST_TO(I) \
    I##_IF* cast_to_##I##_IF() override { return this; }
#define ARM_CAST_TO_CLASS(C) \
    C* cast_to_class_##C() override { return this; }

// ---- Type descriptor -------------------------------------------------------------------------

// One attribute's bind callback: casts to the declaring interface, then
// binds (the element bind for an aggregate). The class's descriptor puts
// its own-interface test in front (arm_class_binds below).
// The entry also carries the interface list's kind and value class as
// written ("KEYED", "stp_machining_process_executable"), which the type
// descriptor checks against the table's row, and the declaring interface.
struct ArmBindEntry {
    const char* name;
    bool (*bind)(ARMObject* object, VeskAggregate* path);
    const char* kind = nullptr;
    const char* value = nullptr;
    const char* interface = nullptr;  // "Executable_IF"
};

#define ARM_BIND_ENTRY(I, kind, attr, T) {#attr, ARM_BIND_CALL_##kind(I, attr), #kind, #T, #I "_IF"},
#define ARM_BIND_LAMBDA(I, call)                                        \
    [](ARMObject* o, VeskAggregate* p) -> bool {                        \
        I##_IF* i = o ? o->cast_to_##I##_IF() : nullptr;                \
        return i && i->call(p);                                         \
    }
#define ARM_BIND_CALL_SINGLE(I, attr) ARM_BIND_LAMBDA(I, bind_##attr)
#define ARM_BIND_CALL_TEXT(I, attr) ARM_BIND_LAMBDA(I, bind_##attr)
#define ARM_BIND_CALL_INTEGER(I, attr) ARM_BIND_LAMBDA(I, bind_##attr)
#define ARM_BIND_CALL_REAL(I, attr) ARM_BIND_LAMBDA(I, bind_##attr)
#define ARM_BIND_CALL_FLAG(I, attr) ARM_BIND_LAMBDA(I, bind_##attr)
#define ARM_BIND_CALL_AGGREGATE(I, attr) ARM_BIND_LAMBDA(I, bind_##attr##_element)
#define ARM_BIND_CALL_KEYED(I, attr) ARM_BIND_LAMBDA(I, bind_##attr##_element)
#define ARM_BIND_CALL_TEXTS(I, attr) ARM_BIND_LAMBDA(I, bind_##attr##_element)

// Which interface a class's bind callbacks ask the object for first.
enum class ArmBindCast {
    // The class's own C_IF, then the declaring one: null, or an object of
    // a class that is not a C_IF, gives false and binds nothing. An object
    // of a subclass of C_IF (a Directed_linear_distance_dimension for
    // Linear_distance_dimension) is a C_IF and binds.
    kOwnInterface,
    // The declaring interface alone: an object of any class that has the
    // attribute from the same interface binds it.
    kDeclaringInterface,
};

// The form a class's descriptor takes: the own interface, unless the
// class states otherwise in its source, before its ARM_ENGINE_CLASS_DEF:
//   ARM_BINDS_CAST_TO_DECLARING_INTERFACE(Workplan)
template <class C>
inline constexpr ArmBindCast arm_bind_cast = ArmBindCast::kOwnInterface;
#define ARM_BINDS_CAST_TO_DECLARING_INTERFACE(C) \
    template <>                                  \
    inline constexpr ArmBindCast arm_bind_cast<C> = ArmBindCast::kDeclaringInterface;

// The number of entries of a class's bind array (or of none, `{}`), as a
// constant.
template <std::size_t K>
constexpr std::size_t arm_bind_count(const ArmBindEntry (&)[K]) {
    return K;
}
constexpr std::size_t arm_bind_count(std::span<const ArmBindEntry> binds) { return binds.size(); }

// Entry N of a class's binds behind the class's own-interface test.
// `Binds` gives the entries and the test (ARM_ENGINE_CLASS_DEF).
template <class Binds, std::size_t N>
bool arm_own_interface_bind(ARMObject* o, VeskAggregate* p) {
    return Binds::own(o) && Binds::entries()[N].bind(o, p);
}

// The entries a class's descriptor takes, in the form `cast`: the class's
// own ones, or copies whose callbacks first test the own interface (made
// once per class, living for the process as the descriptor does).
template <ArmBindCast cast, class Binds, std::size_t... N>
std::span<const ArmBindEntry> arm_class_binds(std::index_sequence<N...>) {
    if constexpr (cast == ArmBindCast::kDeclaringInterface) {
        return Binds::entries();
    } else {
        static const std::array<ArmBindEntry, sizeof...(N)> checked = {[] {
            ArmBindEntry e = Binds::entries()[N];
            e.bind = &arm_own_interface_bind<Binds, N>;
            return e;
        }()...};
        return checked;
    }
}

// The object of the class that is already attached to the instance (the
// first of its code); null for a null instance or when none is.
inline ARMObject* arm_engine_find_attached(const ArmClassDef* def, VeskObject* instance) {
    KVModule* m = instance ? arm_find_arm_object(instance, arm_class_code(arm_class_info(def)->position)) : nullptr;
    return dynamic_cast<ARMObject*>(m);
}

// The class's descriptor, built once: its records in the class list's
// order, each with the bind callback of the entry of that name.
ListOfARMProperty* arm_engine_type_descriptor(const ArmClassDef* def, ARMObject* (*find)(VeskObject*),
                                              std::span<const ArmBindEntry> binds);

// The class-level operations every engine class has: create,
// create_for_root, find and type_descriptor, and the registry's hooks.
// Put ARM_ENGINE_CLASS_DECL(T) in the class body; the class source defines
// `const ArmClassDef arm_engine_def_T`, an ArmBindEntry array and then
// ARM_ENGINE_CLASS_DEF(T, binds). The class's row in arm_built_classes.inc
// makes it known to the registry and to arm_engine_classes().
#define ARM_ENGINE_CLASS_DECL(C)                                     \
public:                                                              \
    explicit C(VeskObject* root);                                    \
    static C* create(VeskDesign* design);                            \
    static C* create_for_root(VeskObject* root, bool init);          \
    static ARMObject* find(VeskObject* obj);                         \
    static ListOfARMProperty* type_descriptor();                     \
    static ArmPathObject* engine_create_for_root(VeskObject* root, bool init) { return create_for_root(root, init); } \
    ARM_CAST_TO_CLASS(C)

#define ARM_ENGINE_CLASS_DEF(C, binds)                                                                   \
    C::C(VeskObject* root) : C::ArmEngineBase(&arm_engine_def_##C, root) {}                             \
    C* C::create(VeskDesign* design) {                                                                   \
        VeskObject* root = arm_engine_new_root(&arm_engine_def_##C, design);                            \
        return root ? create_for_root(root, true) : nullptr;                                             \
    }                                                                                                    \
    C* C::create_for_root(VeskObject* root, bool init) { return arm_engine_create_for_root<C>(root, init); } \
    ARMObject* C::find(VeskObject* obj) {                                                                \
        VeskObject* root = arm_engine_root_of(&arm_engine_def_##C, obj);                                \
        return root ? static_cast<ARMObject*>(create_for_root(root, false)) : nullptr;                    \
    }                                                                                                    \
    ListOfARMProperty* C::type_descriptor() {                                                            \
        struct Binds {                                                                                   \
            static std::span<const ArmBindEntry> entries() { return binds; }                             \
            static bool own(ARMObject* o) { return o && o->cast_to_##C##_IF(); }                          \
        };                                                                                               \
        static ListOfARMProperty* d = arm_engine_type_descriptor(                                        \
            &arm_engine_def_##C, &C::find,                                                               \
            arm_class_binds<arm_bind_cast<C>, Binds>(std::make_index_sequence<arm_bind_count(binds)>()));  \
        return d;                                                                                        \
    }                                                                                                    \
    extern const ArmClassHooks arm_class_hooks_##C;                                                      \
    const ArmClassHooks arm_class_hooks_##C = {&C::find, &C::type_descriptor};

// A class C over the engine with its interface C_IF, which declares the
// groups of ARM_ATTRS_<C> (defined before; empty for none) and derives
// from Parent_IF, whose ARM_ATTRS_<Parent> C implements too; or, plain, of
// no ARM supertype. In a header, followed by C's table in its source.
#define ARM_ENGINE_CLASS_OVER(C, Parent)                                             \
    class C##_IF : public virtual Parent##_IF, public virtual ARMObject {            \
    public:                                                                          \
        ARM_ATTRS_##C(ARM_DECLARE)                                                   \
    };                                                                               \
    class C : public C##_IF, public ArmPathObject {                                  \
        ARM_ENGINE_CLASS_DECL(C)                                                     \
        ARM_CAST_TO(C)                                                               \
        ARM_CAST_TO(Parent)                                                          \
        ARM_ATTRS_##Parent(ARM_IMPLEMENT) ARM_ATTRS_##C(ARM_IMPLEMENT)               \
    };                                                                               \
    extern const ArmClassDef arm_engine_def_##C;
#define ARM_ENGINE_PLAIN_CLASS(C)                        \
    class C##_IF : public virtual ARMObject {            \
    public:                                              \
        ARM_ATTRS_##C(ARM_DECLARE)                       \
    };                                                   \
    class C : public C##_IF, public ArmPathObject {      \
        ARM_ENGINE_CLASS_DECL(C)                         \
        ARM_CAST_TO(C)                                   \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                     \
    };                                                   \
    extern const ArmClassDef arm_engine_def_##C;

// find_attached of the classes that have it: declare
// `static C_IF* find_attached(VeskObject* obj);` in the class body.
#define ARM_ENGINE_FIND_ATTACHED_DEF(C)                                                    \
    C##_IF* C::find_attached(VeskObject* obj) {                                            \
        return arm_engine_find_attached(&arm_engine_def_##C, obj, &ARMObject::cast_to_##C##_IF); \
    }

// ---- Classes of one interface ------------------------------------------------------------------

// A class C whose interface C_IF has no ARM supertype and declares the
// attributes ARM_ATTRS_C, implemented over the engine object Base
// (ArmPathObject, or a subclass with hooks).
#define ARM_OWN_CLASS(C, Base)                       \
    class C##_IF : public virtual ARMObject {        \
    public:                                          \
        ARM_ATTRS_##C(ARM_DECLARE)                   \
    };                                               \
    class C : public C##_IF, public Base {           \
        ARM_ENGINE_CLASS_DECL(C)                     \
        ARM_CAST_TO(C)                               \
        ARM_ATTRS_##C(ARM_IMPLEMENT)                 \
    };                                               \
    extern const ArmClassDef arm_engine_def_##C;

// In a class source's anonymous namespace: the class's one fragment of
// kNodes and kAttributes, and its bind entries.
#define ARM_OWN_TABLE(C)                                        \
    constexpr ArmFragment kOwn{kNodes, kAttributes};            \
    const ArmFragment* const kFragments[] = {&kOwn};            \
    constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_##C(ARM_BIND_ENTRY)};

// The table of C on `root` with kind text `kind`, the texts
// create_for_root(root, true) writes (`init`), its fragments, claim orders
// and bind entries, and the answer its removes give (`remove`:
// kArmRemoveAnswersKept or kArmRemoveAnswersRemoved, as the class's
// description says; 0 for a class without aggregates).
#define ARM_TABLE_CLASS_DEF(C, root_arg, kind, init_arg, fragments_arg, claims_arg, binds, remove)                    \
    extern const ArmClassDef arm_engine_def_##C = {.name = #C, .root = root_arg, .kind_text = kind, .init = init_arg, \
        .fragments = fragments_arg, .claims = claims_arg, .create_for_root = &C::engine_create_for_root,              \
        .options = remove};                                                                                           \
    ARM_ENGINE_CLASS_DEF(C, binds)

// The texts create_for_root(root, true) writes into an action method root
// (strategies, operations, plans).
inline constexpr char kArmMethodInitTexts[] = "description=;purpose=;consequence=;name=";

// The table of C on `root` from kFragments and kBinds, with the texts
// create_for_root(root, true) writes (`init`), the claim orders and the
// remove answer.
#define ARM_OWN_CLASS_DEF(C, root, init, claims, remove) \
    ARM_TABLE_CLASS_DEF(C, root, "", init, kFragments, claims, kBinds, remove)
