// Select type graphs: building, marking, paths and the select instances a
// path needs.
//
// Building (select S): the root node has domain S and is expanded: one
// child per attribute of S, in attribute order. The node of a member is
// reused when one exists (same defined type, or same domain for a member
// without defined type), else made: a select member is expanded in turn; a
// member with a defined type continues down the defined type's express_def
// chain (reusing a node already in the graph ends the chain) to the shared
// node of the chain's underlying kind ("int", "double", "VeskEnum",
// "VeskAggregate", or the underlying domain itself). Every node is expanded
// once, when it is made, so cycles through reused nodes end.
#include "vesk/formats/type_graph.h"

#include "vesk/design.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/primitives.h"
#include "vesk/strings.h"
#include "vesk/union.h"

namespace {

void link(VeskTypeGraphNode* parent, VeskTypeGraphNode* child) {
    parent->children.append(child);
    child->parents.append(parent);
}

void freeGraph(VeskTypeGraph* g) { delete g; }

bool isIntegerKind(VeskNodeType n) {
    return n == kVeskNodeInt || (n >= kVeskNodeShort && n <= kVeskNodeChar);
}

// The shared domain that stands for every value of the kind of d.
VeskDomain* sharedDomain(VeskDomain* d) {
    if (!d) return nullptr;
    const VeskNodeType n = vesk_domain_node_type(d);
    VeskTypePtr* cell = nullptr;
    if (isIntegerKind(n)) cell = &vesk_int_type;
    else if (n == kVeskNodeFloat || n == kVeskNodeDouble) cell = &vesk_double_type;
    else if (n == kVeskNodeBoolean || n == kVeskNodeLogical || n == kVeskNodeEnum) cell = &vesk_enum_type;
    else if (n == kVeskNodeAggregate) cell = &VeskAggregate::typePtr;
    if (!cell) return d;
    VeskType* t = cell->get();
    VeskDomain* shared = t ? t->domain() : nullptr;
    return shared ? shared : d;
}

}  // namespace

// ---- Nodes ------------------------------------------------------------------------

const char* VeskTypeGraphNode::name() const {
    if (domain) return domain->name();
    return definedType ? definedType->name() : nullptr;
}

const char* VeskTypeGraphNode::writtenName() const {
    if (domain) return vesk_use_short_names() && domain->shortName() ? domain->shortName() : domain->name();
    return definedType ? definedType->writtenName() : nullptr;
}

VeskDomain* VeskTypeGraphNode::matchingDomain() const {
    if (domain) return domain;
    return definedType ? definedType->veskDef() : nullptr;
}

VeskTypeGraphNode* VeskTypeGraphNode::childNamed(const char* wanted) const {
    if (!wanted) return nullptr;
    for (VeskTypeGraphNode* c : children) {
        const char* n = c->name();
        if (n && vesk_strcasecmp(n, wanted) == 0) return c;
    }
    return nullptr;
}

VeskTypeGraphNode* VeskTypeGraphNode::childFor(VeskAttribute* member) const {
    if (!member) return nullptr;
    if (VeskDefType* t = vesk_attribute_defined_type(member)) {
        for (VeskTypeGraphNode* c : children)
            if (c->definedType == t) return c;
        return nullptr;
    }
    VeskDomain* d = member->domain();
    for (VeskTypeGraphNode* c : children)
        if (c->domain == d) return c;
    return nullptr;
}

VeskAttribute* VeskTypeGraphNode::memberAttribute(VeskDomain* select) const {
    ListOfVeskAttribute* all = select ? select->allAttributes() : nullptr;
    for (uint32_t i = 0; all && i < all->count(); ++i) {
        VeskAttribute* a = all->at(static_cast<int32_t>(i));
        if (!a) continue;
        if (definedType) {
            if (vesk_attribute_defined_type(a) == definedType) return a;
        } else if (domain && a->domain() == domain) {
            return a;
        }
    }
    return nullptr;
}

VeskTypeGraphNode* VeskTypeGraphNode::upNode() const {
    for (VeskTypeGraphNode* p : parents)
        if (p->member && vesk_is_select(p->matchingDomain())) return p;
    for (VeskTypeGraphNode* p : parents)
        if (p->member) return p;
    return nullptr;
}

// ---- The graph ------------------------------------------------------------------------

VeskTypeGraph::VeskTypeGraph(VeskDomain* select) {
    root = newNode(nullptr, select);
    if (select) expand(root, select);
    mark(root);
}

VeskTypeGraph::~VeskTypeGraph() {
    for (VeskTypeGraphNode* n : nodes) delete n;
}

VeskTypeGraphNode* VeskTypeGraph::newNode(VeskDefType* t, VeskDomain* d) {
    auto* n = new VeskTypeGraphNode;
    n->definedType = t;
    n->domain = d;
    nodes.append(n);
    return n;
}

VeskTypeGraphNode* VeskTypeGraph::nodeOfDefinedType(const VeskDefType* t) const {
    for (VeskTypeGraphNode* n : nodes)
        if (n->definedType == t) return n;
    return nullptr;
}

VeskTypeGraphNode* VeskTypeGraph::nodeOfDomain(const VeskDomain* d) const {
    for (VeskTypeGraphNode* n : nodes)
        if (n->domain == d) return n;
    return nullptr;
}

void VeskTypeGraph::expand(VeskTypeGraphNode* node, VeskDomain* select) {
    ListOfVeskAttribute* all = select->allAttributes();
    for (uint32_t i = 0; all && i < all->count(); ++i)
        if (VeskAttribute* m = all->at(static_cast<int32_t>(i)))
            if (VeskTypeGraphNode* child = memberNode(m)) link(node, child);
}

VeskTypeGraphNode* VeskTypeGraph::memberNode(VeskAttribute* member) {
    VeskDefType* t = vesk_attribute_defined_type(member);
    VeskDomain* d = member->domain();
    if (VeskTypeGraphNode* n = t ? nodeOfDefinedType(t) : nodeOfDomain(d)) return n;
    if (!t && !d) return nullptr;
    VeskTypeGraphNode* n = newNode(t, t ? nullptr : d);
    if (vesk_is_select(d)) {
        n->domain = d;
        expand(n, d);
        return n;
    }
    if (!t) return n;
    VeskTypeGraphNode* previous = n;
    VeskDefType* last = t;
    for (VeskDefType* c = t->expressDef(); c; c = c->expressDef()) {
        if (VeskTypeGraphNode* existing = nodeOfDefinedType(c)) {
            link(previous, existing);
            return n;
        }
        VeskTypeGraphNode* made = newNode(c, nullptr);
        link(previous, made);
        previous = made;
        last = c;
    }
    if (VeskDomain* under = sharedDomain(last->veskDef())) {
        VeskTypeGraphNode* u = nodeOfDomain(under);
        if (!u) u = newNode(nullptr, under);
        link(previous, u);
    }
    return n;
}

// The member flag doubles as the visited mark: a select node is marked (and
// its children looked at) only once, so shared and cyclic nodes end.
void VeskTypeGraph::mark(VeskTypeGraphNode* node) {
    node->member = 1;
    for (VeskTypeGraphNode* c : node->children) {
        if (c->member) continue;
        if (!vesk_is_select(c->matchingDomain()) || (c->definedType && c->definedType->expressDef()))
            c->member = 1;
        else
            mark(c);
    }
}

VeskTypeGraphNode* VeskTypeGraph::valueNode(VeskDomain* value) const {
    if (vesk_domain_node_type(value) != kVeskNodeEntity) return nodeOfDomain(sharedDomain(value));
    if (value == lastValue_) return lastTarget_;
    VeskTypeGraphNode* target = nullptr;
    VeskTypeGraphNode* super = nullptr;
    for (VeskTypeGraphNode* n : nodes) {
        VeskDomain* m = n->matchingDomain();
        if (!n->children.empty() || !m) continue;
        if (m == value) {
            target = n;
            break;
        }
        if (!super && value->isActive() && value->typeIs(m)) super = n;
    }
    if (!target) target = super;
    // An inactive domain may become active and match a supertype later.
    if (value->isActive()) {
        lastValue_ = value;
        lastTarget_ = target;
    }
    return target;
}

bool VeskTypeGraph::pathToValue(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDomain* value) const {
    path.count = 0;
    if (!value) return false;
    VeskTypeGraphNode* target = valueNode(value);
    if (!target) return false;
    // Up the first parents; the graph's size bounds the walk.
    for (VeskTypeGraphNode* n = target; n && path.count <= nodes.count;
         n = n == root || n->parents.empty() ? nullptr : n->parents[0])
        path.append(n);
    for (uint32_t i = 0, j = path.count - 1; i < j; ++i, --j) {
        VeskTypeGraphNode* x = path[i];
        path[i] = path[j];
        path[j] = x;
    }
    return true;
}

void VeskTypeGraph::appendUpChain(VeskVectorOf<VeskTypeGraphNode*>& path, VeskTypeGraphNode* node) const {
    const uint32_t first = path.count;
    for (VeskTypeGraphNode* n = node; n && path.count - first <= nodes.count; n = n == root ? nullptr : n->upNode())
        path.append(n);
    for (uint32_t i = first, j = path.count - 1; i < j; ++i, --j) {
        VeskTypeGraphNode* x = path[i];
        path[i] = path[j];
        path[j] = x;
    }
}

bool VeskTypeGraph::pathToQualifier(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDomain* current,
                                    VeskDomain* qualifier) const {
    if (!qualifier) return false;
    if (qualifier == current) return true;
    VeskTypeGraphNode* found = nullptr;
    for (VeskTypeGraphNode* n : nodes)
        if (n->member && n->matchingDomain() == qualifier) {
            found = n;
            break;
        }
    if (!found && qualifier->isActive()) {
        const VeskNodeType kind = vesk_domain_node_type(qualifier);
        for (VeskTypeGraphNode* n : nodes) {
            VeskDomain* m = n->matchingDomain();
            if (n->member && m && vesk_domain_node_type(m) == kind && m != qualifier && qualifier->typeIs(m)) {
                found = n;
                break;
            }
        }
    }
    if (!found) return false;
    appendUpChain(path, found);
    return true;
}

bool VeskTypeGraph::pathToQualifier(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDefType* qualifier) const {
    if (!qualifier) return false;
    // The qualifier itself before the types it is declared as, so that a
    // value written under a member's own name reads back into that member;
    // the chain is bounded in case the schema declares a cycle.
    uint32_t steps = 0;
    for (VeskDefType* c = qualifier; c && steps <= nodes.count; c = c->expressDef(), ++steps)
        for (VeskTypeGraphNode* n : nodes)
            if (n->member && n->definedType == c) {
                appendUpChain(path, n);
                return true;
            }
    return false;
}

VeskTypeGraph* vesk_type_graph(VeskDomain* select) {
    if (!select || !select->isActive() || vesk_domain_node_type(select) != kVeskNodeSelect) return nullptr;
    if (VeskTypeGraph* g = select->typeGraph()) return g;
    vesk_type_graph_deleter = freeGraph;
    auto* g = new VeskTypeGraph(select);
    select->setTypeGraph(g);
    return g;
}

// ---- Select instances of a path ------------------------------------------------------

namespace {

VeskUnion* asUnion(VeskObject* o) {
    return o && o->isaType(&VeskUnion::typePtr) ? static_cast<VeskUnion*>(vesk_cast(o, &VeskUnion::typePtr))
                                                : nullptr;
}

}  // namespace

bool vesk_select_path_build(VeskDesign* design, const VeskVectorOf<VeskTypeGraphNode*>& path, VeskObject** outer,
                            VeskObject** inner) {
    *outer = *inner = nullptr;
    if (!design || path.empty()) return false;
    VeskDomain* select = path[0]->matchingDomain();
    if (!vesk_is_select(select)) return false;
    VeskObject* first = design->newObject(select);
    VeskObject* current = first;
    if (!current) return false;
    for (uint32_t i = 1; i < path.count; ++i) {
        VeskTypeGraphNode* node = path[i];
        VeskDomain* m = node->matchingDomain();
        VeskUnion* u = asUnion(current);
        if (!u) return false;
        if (!vesk_is_select(m)) {
            VeskAttribute* a = node->memberAttribute(select);
            if (!a || !u->chooseAttribute(a)) return false;
            break;
        }
        if (m == select) continue;
        VeskAttribute* a = node->memberAttribute(select);
        VeskObject* nested = a ? design->newObject(m) : nullptr;
        if (!nested || !u->chooseAttribute(a)) return false;
        VeskTypePtr* cell = a->slotType();
        u->storeValue<void*>(cell ? vesk_cast(nested, cell) : nested);
        current = nested;
        select = m;
    }
    *outer = first;
    *inner = current;
    return true;
}
