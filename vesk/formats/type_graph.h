// The type graph of a select domain: the tree of its member types down
// through nested selects and chains of defined types. The exchange-file
// readers and writers use it to find the type qualifiers of a select value
// and to build the nested select instances that hold a value.
//
// A graph owns its nodes; a node reached by two paths is shared (it then
// has two parents). The select domain owns its graph (VeskDomain::typeGraph)
// and frees it with itself.
//
// Flagged nodes (member flag 1) are the names that may qualify a value of
// the select: the select itself, its direct members and the direct members
// of selects nested in it. Nodes below a member's defined-type chain are in
// the graph but not flagged.
#pragma once

#include "vesk/domain.h"
#include "vesk/vectors.h"

class VeskDefType;

struct VeskTypeGraphNode {
    uint8_t member = 0;                  // 1: a valid type qualifier of the select
    VeskDefType* definedType = nullptr;  // may be null
    VeskDomain* domain = nullptr;        // may be null; both for a defined type declared as a select
    VeskVectorOf<VeskTypeGraphNode*> parents;
    VeskVectorOf<VeskTypeGraphNode*> children;  // in member order

    // The domain's name, else the defined type's name.
    const char* name() const;
    // The written name: the short name when short names are on and the
    // domain (else the defined type) has one, else name().
    const char* writtenName() const;
    // The domain, else the defined type's underlying domain.
    VeskDomain* matchingDomain() const;

    // The first child whose name equals `name` ignoring ASCII case; null when none.
    VeskTypeGraphNode* childNamed(const char* name) const;
    // The first child with the attribute's defined type when it has one,
    // else the first child whose domain is the attribute's domain; null when none.
    VeskTypeGraphNode* childFor(VeskAttribute* memberAttribute) const;
    // The attribute of the select domain that leads to this node: the one
    // with this node's defined type, else (a node with a domain only) the
    // one whose domain is this node's domain; null when none.
    VeskAttribute* memberAttribute(VeskDomain* select) const;
    // The first flagged parent that is a select node, else the first
    // flagged parent; null when none.
    VeskTypeGraphNode* upNode() const;
};

struct VeskTypeGraph {
    // Builds the graph of the select domain (which must be active).
    explicit VeskTypeGraph(VeskDomain* select);
    VeskTypeGraph(const VeskTypeGraph&) = delete;
    VeskTypeGraph& operator=(const VeskTypeGraph&) = delete;
    ~VeskTypeGraph();

    // The nodes from the root down to the member that can hold a value of
    // the domain, root first, appended to `path` (emptied first). Integer
    // kinds look for the node of "int", reals of "double", booleans,
    // logicals and enumerations of "VeskEnum", aggregates of
    // "VeskAggregate"; an entity for the first leaf whose matching domain
    // is the entity, else the first leaf of one of its supertypes (so that
    // an instance read back takes the member it was written from, not a
    // supertype's in a nested select listed earlier); anything else for the
    // node of the domain itself. False (path empty) when there is no such node.
    bool pathToValue(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDomain* value) const;

    // The reader's step through one type qualifier. `current` is the select
    // domain reached so far (the root's at first). For a qualifier naming a
    // domain: when it is the current select nothing is added; else the
    // first flagged node whose matching domain is it, failing that the
    // first flagged node of the same node type whose matching domain is a
    // supertype of it. For a defined type: the first flagged node whose
    // defined type is it, failing that the first whose defined type is one
    // it is declared as (nearest first). The node and its upNode
    // chain to the root, root first, are appended to `path`. False when no
    // node fits (path unchanged).
    bool pathToQualifier(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDomain* current, VeskDomain* qualifier) const;
    bool pathToQualifier(VeskVectorOf<VeskTypeGraphNode*>& path, VeskDefType* qualifier) const;

    VeskVectorOf<VeskTypeGraphNode*> nodes;  // owned
    VeskTypeGraphNode* root = nullptr;

private:
    // The last entity domain pathToValue was asked for and its node: files
    // put one kind of instance into a select many times over.
    mutable VeskDomain* lastValue_ = nullptr;
    mutable VeskTypeGraphNode* lastTarget_ = nullptr;

    VeskTypeGraphNode* newNode(VeskDefType* t, VeskDomain* d);
    VeskTypeGraphNode* nodeOfDefinedType(const VeskDefType* t) const;
    VeskTypeGraphNode* nodeOfDomain(const VeskDomain* d) const;
    VeskTypeGraphNode* valueNode(VeskDomain* value) const;
    void expand(VeskTypeGraphNode* node, VeskDomain* select);
    VeskTypeGraphNode* memberNode(VeskAttribute* member);
    void mark(VeskTypeGraphNode* node);
    void appendUpChain(VeskVectorOf<VeskTypeGraphNode*>& path, VeskTypeGraphNode* node) const;
};

// The graph of a select domain, built on first need; null for null or a
// domain that is not an active select.
VeskTypeGraph* vesk_type_graph(VeskDomain* select);

// Creates in the design the select instances a path needs: an instance of
// the first node's select domain, then for each further node either the
// member choice that ends the path (a node whose matching domain is not a
// select) or a nested select instance put into the current one's value.
// Returns true with the outermost and the innermost instance; false with
// both null when the path cannot be built (instances already made stay).
bool vesk_select_path_build(VeskDesign* design, const VeskVectorOf<VeskTypeGraphNode*>& path, VeskObject** outer,
                            VeskObject** inner);
