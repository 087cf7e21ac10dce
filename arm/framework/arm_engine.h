// The ARM path engine: the per-class tables that describe how each ARM
// attribute maps onto a chain of AIM instances, and the one implementation
// of every attribute operation and every class-level walk over them.
//
// A concrete ARM class is a table (ArmClassDef, made of ArmNodeRow and
// ArmAttrRow fragments) plus thin named operations stamped by the macros of
// arm_class_macros.h; its data is an ArmPathObject: the root, one slot per
// node of the table, override slots and one collection per aggregate
// attribute. The table format is documented at the top of arm_engine.cpp.
//
// Not here: the ARM object base, registry and codes (arm_object.h,
// arm_registry.h), collections (arm_collection.h), reports and save
// (arm_save.h), the back-pointer records (arm_back_pointer.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "arm/framework/arm_collection.h"
#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"

class VeskAggregate;
class VeskAttribute;
class VeskDesign;
class VeskDomain;
class VeskObject;
class VeskPtrList;
class VeskType;

class ArmPathObject;

// ---- Table rows -----------------------------------------------------------------------

// How node k is tied to node k-1 (the root for the first node).
enum class ArmLink : uint8_t {
    kForward,            // an attribute of node k-1 refers to node k
    kInverse,            // an attribute of node k refers to node k-1
    kForwardAggregate,   // an aggregate attribute of node k-1 holds node k
    kInverseAggregate,   // an aggregate attribute of node k holds node k-1 (through a select)
};

// Makes a node in the design (the representation and product factories);
// null when it cannot.
using ArmFactory = VeskObject* (*)(VeskDesign* design);

enum ArmNodeFlag : uint16_t {
    // The make chain sets the select alternatives of the link again without
    // first testing whether the link already reaches the other node.
    kArmNoReachTest = 1,
    // Forward aggregate link whose attribute holds a select: `selects` leads
    // from the attribute to the aggregate (a compound item's item_element),
    // not from an aggregate member to the node.
    kArmSelectedAggregate = 2,
    // A node off the paths, held by its parent's forward link (a
    // requirement's kind): every make chain through the parent makes and
    // links it, and the search takes the parent only when it holds a node
    // that passes this node's tests.
    kArmSideNode = 4,
    // The search's second pass (find without strict, after a first pass
    // that found nothing) takes the node without its `accept` tests: any
    // instance of `entity` and `types`. A candidate that passed only so is
    // incomplete: a single-valued find takes it only when no complete one
    // is found, and then the first; a find_all takes every candidate.
    // unset cuts no link inside such a node (it belongs to another value),
    // and a make chain through it writes no texts into it.
    kArmRelaxedSecondPass = 8,
};

// One node of the class's node tree. Texts are lists "attr=text;attr=text"
// ("attr=" is the empty text; "$" alone is the class's kind text); tests
// are lists "attr=a|b" (the whole text must equal one of the choices).
struct ArmNodeRow {
    const char* name = nullptr;          // unique within the class
    const char* parent = nullptr;        // the previous node; null: the root
    const char* entity = nullptr;        // the AIM entity the slot holds (EXPRESS name)
    const char* made = nullptr;          // entity made when missing, when not `entity` (a combination); null
    ArmFactory factory = nullptr;        // or the factory that makes it; null
    ArmLink link = ArmLink::kForward;
    const char* attribute = nullptr;     // the linking attribute (on node k-1 forward, on node k inverse)
    const char* selects = nullptr;       // select alternatives from the attribute outward, space-separated; null;
                                         // "|" adds a further chain the search accepts
    const char* created = nullptr;       // texts written when the node is made
    const char* always = nullptr;        // texts written on every run of the make chain
    const char* tests = nullptr;         // tests of the search; null: any
    const char* types = nullptr;         // further entities the search and bind require ("!entity": refuse),
                                         // space-separated; null
    const char* element = nullptr;       // the aggregate attribute whose elements hold this slot; null: the object
    uint16_t flags = 0;
    const char* held_also_by = nullptr;  // a node that holds this one too, by the same link; null
};

enum class ArmKind : uint8_t { kSingle, kText, kInteger, kReal, kFlag, kAggregate };

enum ArmAttrFlag : uint32_t {
    kArmSkipWalk = 1u << 0,        // a proper prefix of another attribute: class-level walks leave it out
    kArmOverrides = 1u << 1,       // shared nodes get this attribute's override slots
    kArmChooseShared = 1u << 2,    // find: first candidate whose shared nodes are the held ones, else the last
    kArmFindOverrides = 1u << 3,   // find fills override slots where the chosen node is not the shared one
    kArmForgetOverrides = 1u << 4, // put with unset-first, and every value put, forget the override slots first
    kArmConstantText = 1u << 5,    // the last two nodes are the design's constant text pair for the value
    kArmKeyed = 1u << 6,           // aggregate: elements carry keys (`key`), kept sorted by find_all
    kArmReportValueType = 1u << 7, // element report: the value's entity type name appended as a text
    kArmKeepNodes = 1u << 12,      // unset cuts its link but forgets no node (the class keeps them shared)
    kArmClearValue = 1u << 13,     // value on a node: unset clears the value, cuts no link, forgets no node
    kArmSharedNodes = 1u << 14,    // every node of the path is shared (the class's aggregates run through them)
    kArmForgetOnEmpty = 1u << 15,  // aggregate remove: emptying the collection forgets the owner nodes of the
                                   // path that the removed element did not override
    kArmReportEnumName = 1u << 16, // integer on an enumeration: the report names the enumerator (display keeps the code, quoted)
    kArmSharedPrefix = 1u << 18,   // nodes another attribute's path also holds are shared even where one path is
                                   // a prefix of the other (a value on a chain that runs through another's leaf)
    kArmTexts = 1u << 24,          // aggregate of texts: an element whose value text is null is not set
};

// One attribute. Node names refer to ArmNodeRow::name; "root" is the root.
struct ArmAttrRow {
    const char* name = nullptr;
    ArmKind kind = ArmKind::kSingle;
    const char* leaf = nullptr;          // last node of the path (the value's node); null: a value on the root
    const char* value = nullptr;         // value attributes: "attr" of the last node, or "attr/_alternative" through a
                                         // select;
                                         // a flag without leaf: "attr=text;attr=text" the root holds when it is set
    const char* claim = nullptr;         // nodes claim_objects takes when set, in order (space-separated)
    const char* cut = nullptr;           // node whose link to its parent unset cuts; null: the first own node
    const char* clears = nullptr;        // slots a put empties before its make chain, and aggregate attributes
                                         // it then clears (their elements ran through those slots); null
    const char* key = nullptr;           // keyed aggregates: "node.attr" holding the key
    const char* back_pointer = nullptr;  // back-pointer class kept on the value; null
    uint32_t flags = 0;
    // The path's nodes in order when it is no chain of parents (the leaf
    // last); each node's parent comes earlier in it. Null: the leaf's
    // chain of parents.
    const char* path = nullptr;
};

// Table fragments: the rows of a group of attributes that several classes
// share (the executable attributes), or a class's own.
struct ArmFragment {
    std::span<const ArmNodeRow> nodes;
    std::span<const ArmAttrRow> attributes;
    // Groups of attributes that are alternatives of one value, "a b c; d e",
    // each in the order its unsets run: a put with unset-first of a member,
    // and every set of a member flag, first unsets the other set members.
    const char* alternatives = nullptr;
};

// One concrete class. The type-descriptor order (and with it every walk)
// is the class list's (arm_registry.h).
struct ArmClassDef {
    const char* name = nullptr;         // "Workplan"
    const char* root = nullptr;         // root entity
    const char* kind_text = nullptr;    // the class's description text ("$" in texts)
    const char* init = nullptr;         // texts create_for_root(root, true) writes into the root, in order
    std::span<const ArmFragment* const> fragments = {};
    const char* claims = nullptr;       // per-class claim orders "attr: node node; attr: ..." over the rows'; null
    const char* claim_first = nullptr;  // nodes claimed unconditionally before the attributes; null
    const char* init_make = nullptr;    // node whose make chain create_for_root(root, true) runs (alone when
                                        // it hangs from the root and ends no attribute); null
    // create_for_root of the class, for generic callers (tests, tools).
    ArmPathObject* (*create_for_root)(VeskObject* root, bool init) = nullptr;
    // Makes create's root when the root entity's own constructor does not
    // (a product-definition factory); null: the root entity is made.
    ArmFactory root_factory = nullptr;
    // kArmClass* options of the class's own behaviour (ArmClassOption).
    uint32_t options = 0;
};

enum ArmClassOption : uint32_t {
    // What remove_<attr>_element answers; a class with an aggregate states
    // one of the two (its description gives it), for all its aggregates.
    // Kept: false when it removed the element, true when it did not (null,
    // or not in the collection).
    kArmRemoveAnswersKept = 1u << 0,
    // Removed: the collection's own answer, true when it removed the
    // element, false when it did not.
    kArmRemoveAnswersRemoved = 1u << 1,
};

// ---- Resolved tables ----------------------------------------------------------------------

struct ArmText {
    VeskAttribute* attribute;
    const char* text;  // a copy owned by the class info
    bool if_unset = false;  // "attr?=text": written only where the attribute holds no text
};

struct ArmTest {
    VeskAttribute* attribute = nullptr;
    std::vector<const char*> choices;
    // "via.attr=...": the text of the instance the node's `via` refers to
    // (a role's name), looked up by `field` on that instance.
    VeskAttribute* via = nullptr;
    std::string field;
    // "isa=a|b": the instance is of one of these entities (no text).
    std::vector<VeskType*> kinds;
    // "attr!=a|b": the text is none of the choices (a null text passes).
    bool refused = false;
    // How often each choice was the text that passed, since start-up or
    // the last arm_reset_acceptances: tests read it to find texts that no
    // file shows accepted.
    mutable std::vector<uint64_t> accepted;
};

struct ArmNodeInfo {
    const ArmNodeRow* row = nullptr;
    int slot = 0;         // index in the search tuple (owner slots, then element slots)
    int parent = 0;       // tuple index of the previous node (0: the root)
    int element = -1;     // aggregate attribute index when an element holds the slot
    VeskType* type = nullptr;
    VeskType* made = nullptr;       // null: the engine never makes the node (its entity is abstract)
    VeskDomain* domain = nullptr;
    VeskAttribute* link = nullptr;  // on the holder's entity
    std::vector<std::string> selects;
    // Further chains the search accepts ("a b|c" in the row): the forms an
    // exchange file read back gives a nested select, which it cannot tell.
    std::vector<std::vector<std::string>> read_selects;
    std::vector<ArmText> created, every;
    std::vector<ArmTest> tests;
    std::vector<VeskType*> types;   // `type` and the further ones
    std::vector<VeskType*> not_types;  // "!entity" in `types`: what search and bind refuse
    std::vector<int> sides;         // tuple indexes of the side nodes held by this one
    int also = 0;                   // tuple index of the node that holds this one too (0: none)
    // "join=node.attr" in `accept`: that node's `attr` refers to this one too
    // (a path that closes on its value); -1: none.
    int join_slot = -1;
    VeskAttribute* join_link = nullptr;
    // The entity test can refuse something: the link may hold instances
    // that are not of `type` (a wider attribute or select, an inverse
    // attribute declared higher up).
    bool entity_tested = false;
    // The select chain is a test: a forward link's chain, unless the row
    // accepts any chain. A backward link's referrers are taken by the
    // reference alone, whatever chain holds it.
    bool selects_tested = false;
    // How often each test of the row refused an instance since start-up,
    // wherever the engine tested one (search, bind, isset of a flag): the
    // entity, the further types, the refused types, the accept tests, the
    // select chain, in that order (arm_refusal_tests). A counter costs an
    // increment on a refusal only; tests read it to find tests that never
    // refuse anything.
    mutable std::vector<uint64_t> refusals;
};

// The tests a node row makes, one per refusal counter, each named for a
// reader ("entity machining_feature", "types ...", "not ...", "name=a|b",
// "isa=...", "selects a b"); a test that can refuse nothing (the entity
// when the link holds nothing else) is named with a leading "-".
std::vector<std::string> arm_refusal_tests(const ArmNodeInfo& n);

// Sets every class's text acceptance counters (ArmTest::accepted) to zero.
void arm_reset_acceptances();

struct ArmAttrInfo {
    const ArmAttrRow* row = nullptr;
    int index = 0;
    std::string upper;              // the report name
    std::vector<int> path;          // tuple indexes of the nodes, root side first
    bool listed_path = false;       // the row lists its path (no chain of parents)
    std::vector<uint8_t> shared;    // per path node: a shared node (branching paths)
    std::vector<int> override_of;   // per path node: override slot index or -1
    std::vector<int> claim;         // tuple indexes (0: root)
    std::vector<int> clears;
    std::vector<int> clears_aggregates;  // aggregate attributes a put clears after its slots
    int cut = -1;                   // path position whose link unset cuts
    VeskAttribute* value = nullptr; // value attributes: on the last node or the root
    int32_t unset_integer = INT32_MIN;  // integer values: the unset marker (-1 on an enumeration)
    // A flag on the root: the texts the root must hold for the flag to be
    // set (the last one is what unset clears).
    std::vector<std::pair<VeskAttribute*, std::string>> root_texts;
    std::string alternative;        // value through a select: the alternative
    int key_slot = -1;
    VeskAttribute* key = nullptr;
    uint32_t back_pointer = 0;      // manager code of its back-pointer class
    int element_base = 0;           // aggregates: first element tuple index
    int element_slots = 0;
    int element_overrides = 0;
    std::string element_label;      // "Its_elements"
    const char* interface = nullptr;  // the interface that declares it ("Executable_IF"), once the
                                      // type descriptor took the class's bind entries; null before
    bool skipped() const { return row->flags & kArmSkipWalk; }
    bool on_root() const { return path.empty(); }
    int leaf() const { return path.empty() ? 0 : path.back(); }
};

// A class's resolved table, built once from its ArmClassDef.
struct ArmClassInfo {
    const ArmClassDef* def = nullptr;
    uint32_t position = 0;          // in the class list
    VeskType* root_type = nullptr;
    std::string type_name;
    int slots = 1;                  // the root and the object's node slots
    int overrides = 0;
    std::vector<ArmNodeInfo> nodes; // in tuple order, object nodes first
    std::vector<ArmAttrInfo> attributes;  // in table order
    std::vector<int> order;         // type-descriptor order
    std::vector<int> aggregates;    // attribute index -> collection index (-1)
    std::vector<ArmText> init;
    std::vector<int> claim_first;
    std::vector<std::vector<int>> alternatives;  // attribute indexes per group, in unset order
    int init_make = -1;
    int init_node = -1;             // init_make's node when no attribute ends in it
    std::vector<std::string> errors;  // what the resolution refused (empty when sound)

    int attribute(const char* name) const;  // -1 when none
    int node(const char* name) const;       // tuple index; 0 for "root"; -1 when none
    const ArmNodeInfo& at(int tuple_index) const { return nodes[tuple_index - 1]; }
};

// Resolves the class's table (once; later calls give the same info). Never
// null; problems are listed in `errors`.
const ArmClassInfo* arm_class_info(const ArmClassDef* def);

// The tables of the built classes (arm_built_classes.inc), in that file's
// order.
std::span<const ArmClassDef* const> arm_engine_classes();

// The unset values of value attributes.
constexpr int32_t kArmUnsetInteger = INT32_MIN;
constexpr double kArmUnsetReal = 2.2250738585072014e-308;

// ---- Objects --------------------------------------------------------------------------

class ArmPathObject;

// An element of an aggregate attribute: its own nodes, its overrides of the
// owner's shared nodes, and its value (the last node).
class ArmPathElement : public ARMCollectionElement {
public:
    ArmPathElement(ArmPathObject* owner, int attribute);
    ~ArmPathElement() override;

    void display() override;
    VeskRefString report() override;
    void get_path(VeskPtrList& list) override;
    double key() override;
    VeskObject* value() override;
    ARMObject* owner() override;
    bool isset() override;
    void unset() override;
    void drop_back_pointer() override;

    ArmPathObject* owner_object() const { return owner_; }
    // Unique per element made in the process (an address may be reused).
    uint64_t serial() const { return serial_; }
    int attribute_index() const { return attribute_; }
    // Slot i of the element (0 .. element_slots - 1), overrides after them.
    VeskObject** slots() { return slots_.data(); }

private:
    friend class ArmPathObject;
    friend struct ArmEngine;
    ArmPathObject* owner_;
    int attribute_;
    uint64_t serial_;
    std::vector<VeskObject*> slots_;
};

// The collection of one aggregate attribute.
class ArmPathCollection : public ARMCollection {
public:
    explicit ArmPathCollection(bool keyed) : keyed_(keyed) {}
    bool is_keyed() override { return keyed_; }

    // next_key without reading every key again on each append: the highest
    // key is kept with the elements it was read from, and all keys are read
    // again when one of those was removed or moved. Keys written into the
    // AIM data behind the engine's back are not seen.
    double next_key_kept();
    // The key the engine has just written into the element it appended last.
    void note_key(ArmPathElement* element, double key);
    // The elements' reports joined by "\n * ", built in one buffer.
    VeskRefString joined_report();

private:
    bool kept_valid();
    void fold(double key);

    bool keyed_;
    uint32_t counted_ = 0;       // elements whose keys `highest_` covers
    uint64_t last_serial_ = 0;   // serial of the last of them
    bool any_ = false;
    double highest_ = 0;
};

// The data and behaviour of every concrete ARM class that the engine
// drives. The concrete class derives from its interface and from this.
class ArmPathObject : public virtual ARMObject {
public:
    // The engine base a class's constructor calls; a class with hooks
    // derives from a subclass that redeclares it.
    using ArmEngineBase = ArmPathObject;

    ArmPathObject(const ArmClassDef* def, VeskObject* root);
    ~ArmPathObject() override;

    const ArmClassInfo* info() const { return info_; }

    // ---- The fifteen operations -----------------------------------------
    uint32_t manager_type() const override;
    void display() override;
    const char* type_name() const override;
    VeskRefString report() override;
    VeskObject* root() override { return slots_[0]; }
    bool static_flag() override { return false; }
    void get_aim_objects(VeskPtrSet& set) override;
    void register_components() override;
    void claim_objects() override;
    void get_extra_objects(VeskPtrSet&) override {}
    void refresh() override;
    void detach() override;
    int populate() override { return populate(false); }
    int populate(bool strict) override;

    // create_for_root's steps 2 to 4: marks the root, writes the init texts
    // (and runs the init make chain) when asked, attaches the object last.
    void arm_attach(bool init);

    // Removes this object's back pointers, takes it out of its root's
    // manager chain and deletes it (the root no longer destroys it).
    void destroy();

    // ---- Attribute operations, by attribute index -----------------------
    // `a` is the attribute's index in the class's table (ArmClassInfo::
    // attribute). None reports: a failure shows as false (find, bind,
    // isset, remove), null (get, get path, element lookups), an unset value
    // (value getters), an empty text (report) or "<UNSET>\n" (display); a
    // put or unset on an object without root does nothing.
    bool arm_find(int a, bool strict);
    void arm_display(int a);
    bool arm_bind(int a, VeskAggregate* path);
    VeskPtrList* arm_get_path(int a, VeskPtrList* list);
    VeskRefString arm_report(int a);
    bool arm_isset(int a);
    VeskObject* arm_get(int a);
    void arm_put(int a, VeskObject* value, bool unset_first);
    void arm_unset(int a);
    // Value attributes.
    const char* arm_get_text(int a);
    int32_t arm_get_integer(int a);
    double arm_get_real(int a);
    void arm_put_text(int a, const char* text);
    void arm_put_integer(int a, int32_t value);
    void arm_put_real(int a, double value);
    // Flag attributes: builds the marker path.
    void arm_set_flag(int a);
    // claim_objects' claims of one attribute (each set element of an
    // aggregate); false when it is not set (no element is).
    bool arm_claim(int a);
    // Aggregates.
    int arm_find_all(int a, bool strict);
    void arm_display_all(int a);
    void arm_aggregate_objects(int a, VeskPtrSet& set);
    VeskRefString arm_aggregate_report(int a);
    ArmPathElement* arm_new_element(int a, VeskObject* value, double key = kArmUnsetReal);
    // An aggregate of texts: a new element whose chain is made, with the
    // text stored into its value node's `value` attribute (nothing stored
    // for a null text). Null when no element can be made.
    ArmPathElement* arm_new_text_element(int a, const char* text);
    bool arm_bind_element(int a, VeskAggregate* path);
    bool arm_remove_element(int a, ARMCollectionElement* element);
    void arm_clear(int a);
    uint32_t arm_size(int a);
    ArmPathElement* arm_element(int a, uint32_t index);
    ArmPathElement* arm_find_element(int a, double key);
    // The attribute's collection; null for no aggregate, and while it has
    // none yet unless `make`.
    ArmPathCollection* collection(int a, bool make = false);

    // Slot access for hooks and tests (tuple index; 0 is the root).
    VeskObject* slot(int i) const { return slots_[i]; }
    void set_slot(int i, VeskObject* o) { slots_[i] = o; }

    // ---- Engine internals shared with elements ---------------------------
    // The node at path position k of attribute a as the tuple holds it
    // (overrides and element slots taken into account); null outside.
    VeskObject* node_of(int a, int k, ArmPathElement* element = nullptr);

protected:
    // Hooks for classes with real quirks; the defaults do nothing.
    virtual void before_put(int /*a*/) {}
    virtual void after_put(int /*a*/) {}
    // True when a single attribute's find must pass over the candidate
    // (a tuple in the object's layout) although its path matches.
    virtual bool refuse_candidate(int /*a*/, VeskObject* const* /*tuple*/) const { return false; }
    // A put with unset-first, after the table's alternatives are cut and
    // before the attribute's own unset.
    virtual void before_unset_first(int /*a*/) {}
    // The end of a set single-valued attribute's report line (after its
    // path), for a class that shows something of the value there.
    virtual void append_report_value(int /*a*/, VeskRefString& /*line*/) {}

    friend class ArmPathElement;
    friend struct ArmEngine;

private:
    // The collection's own answer: true when the element was removed.
    bool remove_element(int a, ARMCollectionElement* element);
    void cut_alternatives(int a);
    void forget_overwritten_alternatives(int a);

    const ArmClassInfo* info_;
    // The root, the node slots, then the override slots: one block.
    std::vector<VeskObject*> slots_;
    // Made on first use, so that an object without elements allocates
    // nothing for its aggregates.
    std::vector<ArmPathCollection*> collections_;
    VeskObject* attached_ = nullptr;  // the instance whose manager chain holds this object
};

// A finished object: create_for_root of the engine (new object on the root,
// attached; init texts when asked).
template <class T>
T* arm_engine_create_for_root(VeskObject* root, bool init) {
    if (!root) return nullptr;
    T* obj = new T(root);
    obj->arm_attach(init);
    return obj;
}

// A new root of the class's root entity in the design's default section;
// null when it cannot be made.
VeskObject* arm_engine_new_root(const ArmClassDef* def, VeskDesign* design);
// The object of exactly the class attached to obj, viewed through `cast`
// (its interface cast); null when none or obj is null.
template <class I>
I* arm_engine_find_attached(const ArmClassDef* def, VeskObject* obj, I* (ARMObject::*cast)()) {
    KVModule* m = arm_find_arm_object(obj, arm_class_code(arm_class_info(def)->position));
    return m ? (static_cast<ARMObject*>(m)->*cast)() : nullptr;
}

// The root entity test of find: the object when it is an instance of the
// class's root entity (or a subtype), else null.
VeskObject* arm_engine_root_of(const ArmClassDef* def, VeskObject* obj);
