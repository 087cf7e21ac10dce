// Two agreements every built class keeps between its operations, which the
// column suites (each column checked through its own operation) cannot
// see: get and isset say the same of every attribute after every put, and
// an unset cuts the one reference its row's cut names and no other
// reference of the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arm/framework/arm_engine.h"
#include "arm_engine_generic.h"
#include "vesk/aggregate.h"
#include "vesk/usedin.h"

namespace {

using namespace arm_generic;

class ArmEngineAgreement : public Suite {
protected:
    ArmEngineAgreement() : Suite("agreement.stp") {}
};

// Aggregates whose elements, once a put of another attribute broke their
// paths, keep their values until removed, as their class's description
// says: the workpiece's related geometry (a new shape node leaves every
// element invalid, not gone).
bool keeps_invalid_elements(const ArmClassDef* def, const ArmAttrInfo& b) {
    return std::string(def->name) == "Workpiece" && std::string(b.row->name) == "its_related_geometry";
}

// What is wrong with attribute b of o now, "" when get and isset agree: an
// attribute isset denies gets null (or its unset value), and a value get
// gives lies at the end of the path isset confirms.
std::string disagreement(const ArmClassDef* def, ArmPathObject* o, const ArmAttrInfo& b) {
    const bool set = b.row->kind != ArmKind::kAggregate && o->arm_isset(b.index);
    switch (b.row->kind) {
        case ArmKind::kSingle: {
            VeskObject* v = o->arm_get(b.index);
            if (!v) return "";
            if (!set) return "get gives an instance while isset is false";
            const std::vector<Path> p = paths_of(o, b);
            if (p.empty() || p.front().empty() || p.front().back() != v) return "get gives no path's last node";
            return "";
        }
        case ArmKind::kText:
            return !set && o->arm_get_text(b.index) ? "get gives a text while isset is false" : "";
        case ArmKind::kInteger:
            return !set && o->arm_get_integer(b.index) != b.unset_integer ? "get gives a number while isset is false"
                                                                          : "";
        case ArmKind::kReal:
            return !set && o->arm_get_real(b.index) != kArmUnsetReal ? "get gives a number while isset is false" : "";
        case ArmKind::kFlag: return "";
        // Per element: a set element's value ends its path; an element
        // that is not set gives no value.
        case ArmKind::kAggregate:
            for (uint32_t i = 0; i < o->arm_size(b.index); ++i) {
                ArmPathElement* e = o->arm_element(b.index, i);
                VeskObject* v = e->value();
                if (!v) continue;
                if (!e->isset()) {
                    if (keeps_invalid_elements(def, b)) continue;
                    return "element " + std::to_string(i) + " gives a value while isset is false";
                }
                ListOfVeskObject list(0);
                e->get_path(list);
                if (list.count() == 0 || static_cast<VeskObject*>(list.getRaw(list.count() - 1)) != v)
                    return "element " + std::to_string(i) + " gives no path's last node";
            }
            return "";
    }
    return "";
}

// Attributes whose get may give what isset denies, with the reason.
struct Known {
    const char* class_name;
    const char* attribute;
    const char* reason;
};
constexpr Known kKnown[] = {
    {"Tolerance_plus_minus_value", "significant_digits",
     "a new bound keeps the old qualification, which the next put of the digits links to it again"},
    // The tolerances' description says so in as many words: after a new
    // tolerance value isset is false "while display still prints the value",
    // and the next put moves the qualification to the new measure.
    {"*_tolerance", "significant_digits",
     "a new tolerance value keeps the old qualification, which the next put of the digits links to it again"},
};

bool known(const ArmClassDef* def, const ArmAttrInfo& b) {
    return std::any_of(std::begin(kKnown), std::end(kKnown), [&](const Known& k) {
        const std::string cls = def->name, pattern = k.class_name;
        const bool class_matches = pattern[0] == '*' ? cls.size() >= pattern.size() - 1 &&
                                                           cls.compare(cls.size() - (pattern.size() - 1),
                                                                       std::string::npos, pattern, 1) == 0
                                                     : cls == pattern;
        return class_matches && std::string(b.row->name) == k.attribute;
    });
}

// Every attribute put twice in table order, new values each time (the
// second round puts over paths the first left, where a row's clears
// matter); after each put, every attribute of the class agrees.
TEST_F(ArmEngineAgreement, GetAgreesWithIsset) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), true);
        const ArmClassInfo* info = o->info();
        for (int round = 0; round < 2; ++round)
            for (const ArmAttrInfo& a : info->attributes) {
                put_value(o, a, true);
                for (const ArmAttrInfo& b : info->attributes) {
                    if (known(def, b)) continue;
                    const std::string wrong = disagreement(def, o, b);
                    EXPECT_EQ(wrong, "") << where(def, b) << " after the put of " << a.row->name << " (round "
                                         << round + 1 << ")";
                }
            }
    }
}

// The references among the path's instances, as (referrer, referred)
// pairs: a reference through selects and aggregates counts as one of the
// instance that holds it.
std::set<std::pair<VeskObject*, VeskObject*>> references(const Path& path) {
    std::set<std::pair<VeskObject*, VeskObject*>> out;
    ListOfVeskObject found(0);
    for (VeskObject* target : path) {
        if (!target) continue;
        found.emptyTransient();
        target->usedin(nullptr, nullptr, &found);
        for (uint32_t i = 0; i < found.count(); ++i) {
            auto* r = static_cast<VeskObject*>(found.getRaw(i));
            if (std::find(path.begin(), path.end(), r) != path.end()) out.insert({r, target});
        }
    }
    return out;
}

// The reference the row's cut names, as a pair of the path list (the root
// first): the node at the cut position and the node it links from.
std::pair<VeskObject*, VeskObject*> cut_reference(const ArmClassInfo* info, const ArmAttrInfo& a, const Path& path) {
    const size_t k = static_cast<size_t>(a.cut);
    const ArmNodeInfo& n = info->nodes[a.path[k]];
    VeskObject* from = path[0];
    for (size_t j = k; j-- > 0;)
        if (info->nodes[a.path[j]].slot == n.parent) {
            from = path[j + 1];
            break;
        }
    VeskObject* node = path[k + 1];
    const bool forward = n.row->link == ArmLink::kForward || n.row->link == ArmLink::kForwardAggregate;
    return forward ? std::make_pair(from, node) : std::make_pair(node, from);
}

// After unset (an aggregate: of its first element) exactly the reference
// the row's cut names is gone from the path's instances, and no reference
// among them is new.
TEST_F(ArmEngineAgreement, UnsetCutsTheReferenceItsRowNames) {
    int rows = 0;
    for (const ArmClassDef* def : arm_engine_classes()) {
        fresh_design();
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            if (a.on_root() || a.cut < 0 || (a.row->flags & kArmClearValue)) continue;
            ArmPathObject* o = holding(def, a, design_);
            const std::vector<Path> paths = paths_of(o, a);
            ASSERT_FALSE(paths.empty()) << where(def, a);
            const Path path = paths.front();
            const auto before = references(path);
            const auto cut = cut_reference(info, a, path);
            ASSERT_TRUE(before.count(cut)) << where(def, a) << ": the path has no reference where its cut is";
            ++rows;
            if (a.row->kind == ArmKind::kAggregate) {
                for (uint32_t i = 0; i < o->arm_size(a.index); ++i)
                    if (ArmPathElement* e = o->arm_element(a.index, i); e->isset()) {
                        Path p;
                        ListOfVeskObject list(0);
                        e->get_path(list);
                        for (uint32_t j = 0; j < list.count(); ++j) p.push_back(static_cast<VeskObject*>(list.getRaw(j)));
                        if (p != path) continue;
                        e->unset();
                        break;
                    }
            } else {
                o->arm_unset(a.index);
            }
            const auto after = references(path);
            for (const auto& r : before)
                if (!after.count(r) && r != cut)
                    ADD_FAILURE() << where(def, a) << ": unset cut " << r.first->typeName() << " -> "
                                  << r.second->typeName() << ", not the row's cut";
            EXPECT_FALSE(after.count(cut)) << where(def, a) << ": the reference the cut names still holds ("
                                           << cut.first->typeName() << " -> " << cut.second->typeName() << ")";
            for (const auto& r : after)
                EXPECT_TRUE(before.count(r)) << where(def, a) << ": unset made a reference " << r.first->typeName()
                                             << " -> " << r.second->typeName();
        }
    }
    EXPECT_GT(rows, 0);
}

// The reference each attribute's unset cuts, as the class's description
// gives it (not copied from its table), in the files of cuts/: one line
// per attribute, "Class attribute entity.attribute", naming the instance
// whose attribute becomes null or loses the element (its entity or a
// supertype or subtype of it) and that attribute; "Class attribute -" for
// an unset that cuts no link (a value on the root, a value cleared).
// "//" starts a comment.
struct ExpectedCut {
    std::string entity, attribute;  // both empty: no link cut
    std::string where;              // file:line
};

// Attributes whose cut is not written: none.
constexpr size_t kCutsStillUnwritten = 0;

std::map<std::pair<std::string, std::string>, std::vector<ExpectedCut>> expected_cuts() {
    std::map<std::pair<std::string, std::string>, std::vector<ExpectedCut>> out;
    const std::filesystem::path dir = std::filesystem::path(VESK_TEST_FIXTURES).parent_path() / "cuts";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".cuts") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& f : files) {
        std::ifstream in(f);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (const size_t c = line.find("//"); c != std::string::npos) line.resize(c);
            std::istringstream words(line);
            std::string cls, attr, cut, extra;
            if (!(words >> cls)) continue;
            ExpectedCut e;
            e.where = f.filename().string() + ":" + std::to_string(n);
            if (!(words >> attr >> cut) || (words >> extra)) {
                ADD_FAILURE() << e.where << ": not \"Class attribute entity.attribute\": " << line;
                continue;
            }
            if (cut != "-") {
                const size_t dot = cut.find('.');
                if (dot == std::string::npos || dot == 0 || dot + 1 == cut.size()) {
                    ADD_FAILURE() << e.where << ": no entity.attribute: " << cut;
                    continue;
                }
                e.entity = cut.substr(0, dot);
                e.attribute = cut.substr(dot + 1);
            }
            out[{cls, attr}].push_back(e);
        }
    }
    return out;
}

// The link an attribute's unset cuts, as "entity.attribute" of the holder
// (the node's parent forward, the node backward); "-" for none.
std::string table_cut(const ArmClassInfo* info, const ArmAttrInfo& a, VeskType** holder) {
    *holder = nullptr;
    if (a.on_root() || a.cut < 0 || (a.row->flags & kArmClearValue)) return "-";
    const ArmNodeInfo& n = info->nodes[a.path[static_cast<size_t>(a.cut)]];
    const bool forward = n.row->link == ArmLink::kForward || n.row->link == ArmLink::kForwardAggregate;
    *holder = forward ? (n.parent == 0 ? info->root_type : info->at(n.parent).type) : n.type;
    return std::string(*holder ? (*holder)->displayName() : "?") + "." + (n.link ? n.link->name() : "?");
}

// Every attribute of every built class has its cut written from the
// class's description, and the row's cut is that one: a cut wrong on both
// sides (the row and what unset does) passes the test above but not this.
TEST_F(ArmEngineAgreement, EveryUnsetCutsTheLinkItsDescriptionNames) {
    const auto expected = expected_cuts();
    std::set<std::pair<std::string, std::string>> seen;
    size_t missing = 0;
    std::ostringstream missing_list;
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            const std::pair<std::string, std::string> key{def->name, a.row->name};
            seen.insert(key);
            VeskType* holder = nullptr;
            const std::string cut = table_cut(info, a, &holder);
            const auto it = expected.find(key);
            if (it == expected.end()) {
                ++missing;
                missing_list << "  " << def->name << " " << a.row->name << " " << cut << "\n";
                continue;
            }
            if (it->second.size() != 1) {
                ADD_FAILURE() << where(def, a) << ": " << it->second.size() << " lines, " << it->second[0].where;
                continue;
            }
            const ExpectedCut& e = it->second[0];
            if (e.attribute.empty() || cut == "-") {
                EXPECT_TRUE(e.attribute.empty() && cut == "-")
                    << e.where << ": " << where(def, a) << " cuts " << cut << ", its description "
                    << (e.attribute.empty() ? std::string("none") : e.entity + "." + e.attribute);
                continue;
            }
            const ArmNodeInfo& n = info->nodes[a.path[static_cast<size_t>(a.cut)]];
            VeskType* named = vesk_type_find_nocase(e.entity.c_str());
            if (named && !named->isClass()) named = nullptr;
            const bool related = named && holder && (holder->isa(named->cell) || named->isa(holder->cell));
            EXPECT_TRUE(related && n.link && e.attribute == n.link->name())
                << e.where << ": " << where(def, a) << " cuts " << cut << ", its description " << e.entity << "."
                << e.attribute;
        }
    }
    for (const auto& [key, lines] : expected)
        if (!seen.count(key)) ADD_FAILURE() << lines[0].where << ": no attribute " << key.first << " " << key.second;
    std::printf("attributes without a cut from their description: %zu\n%s", missing, missing_list.str().c_str());
    EXPECT_LE(missing, kCutsStillUnwritten) << missing_list.str();
}

}  // namespace
