// The job loader: JSON into the host session's records.
//
// The whole job is checked into a scratch session first; only a sound job
// replaces the session's job. Every object's keys are checked against what
// the object may hold, so a misspelt key is refused rather than ignored.
// Internally a refusal is a JobError carrying the place, caught at the entry.
#include <filesystem>
#include <fstream>
#include <new>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "host/job.h"

using nlohmann::json;

namespace qvjob {
namespace {

// Thrown by fail and caught only in load_job; message already holds the place and the problem.
struct JobError {
    std::string message;
};

// Where a value sits in the job: a chain of keys and indexes on the stack,
// spelt out only when a refusal needs it.
struct Place {
    // Places point up into their callers' frames. A Place is valid only while the frames that
    // built its chain are alive, which holds because each one is passed down the call stack and
    // never stored.
    const Place* parent = nullptr;
    const char* key = nullptr;  // null: an index
    size_t index = 0;

    // Builds the path from the top down: tools, then [2], then slot gives "tools[2].slot". An
    // index directly under the job would print as "[3]".
    std::string str() const {
        if (!parent && !key) return {};  // the job itself
        std::string head = parent ? parent->str() : std::string();
        if (key) return head.empty() ? std::string(key) : head + "." + key;
        return head + "[" + std::to_string(index) + "]";
    }
};

const Place kTop{};
// The index overload is called with size_t(0) elsewhere, because a bare 0 would also convert to
// const char* and make the call ambiguous.
Place at(const Place& where, const char* key) { return {&where, key, 0}; }
Place at(const Place& where, size_t i) { return {&where, nullptr, i}; }

// An empty place means the job itself and is reported as "job: expected an object".
[[noreturn]] void fail(const Place& where, const std::string& problem) {
    const std::string place = where.str();
    throw JobError{(place.empty() ? std::string("job") : place) + ": " + problem};
}

// Refuses anything that is not an object. The first key that is not in the list fails, and the
// reported place names that key.
void only_keys(const json& o, const Place& where, std::initializer_list<const char*> keys) {
    if (!o.is_object()) fail(where, "expected an object");
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) fail(at(where, it.key().c_str()), "unknown field");
    }
}

const json* find(const json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

const json& need(const json& o, const char* key, const Place& where) {
    const json* v = find(o, key);
    if (!v) fail(at(where, key), "missing");
    return *v;
}

// Accepts integer and floating JSON numbers alike and returns them as double.
double number(const json& v, const Place& where) {
    if (!v.is_number()) fail(where, "expected a number");
    return v.get<double>();
}

// An absent key gives the fallback, but a key that is present with the wrong type still fails.
double number(const json& o, const char* key, const Place& where, double fallback) {
    const json* v = find(o, key);
    return v ? number(*v, at(where, key)) : fallback;
}

// A floating value such as 1.0 is refused. An unsigned value above INT64_MAX would wrap when read
// as int64_t, so it is marked huge and refused as out of range. Both bounds are inclusive.
int64_t integer(const json& v, const Place& where, int64_t lo, int64_t hi) {
    if (!v.is_number_integer()) fail(where, "expected an integer");
    const bool huge = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX);
    const int64_t value = huge ? 0 : v.get<int64_t>();
    if (huge || value < lo || value > hi)
        fail(where, "out of range " + std::to_string(lo) + " to " + std::to_string(hi));
    return value;
}

int64_t integer(const json& o, const char* key, const Place& where, int64_t lo, int64_t hi, int64_t fallback) {
    const json* v = find(o, key);
    return v ? integer(*v, at(where, key), lo, hi) : fallback;
}

// Callers cast to int16_t or int32_t only after checking against these bounds, so the casts never
// truncate.
constexpr int64_t kI16Lo = INT16_MIN, kI16Hi = INT16_MAX, kI32Lo = INT32_MIN, kI32Hi = INT32_MAX;

// Only JSON true and false are accepted; 0 and 1 are refused.
bool boolean(const json& o, const char* key, const Place& where, bool fallback) {
    const json* v = find(o, key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(at(where, key), "expected true or false");
    return v->get<bool>();
}

// An absent key gives an empty text. A text that holds a zero byte, or is longer than max_bytes,
// is refused, and callers pass a record field's size less one as the limit.
std::string text(const json& o, const char* key, const Place& where, size_t max_bytes) {
    const json* v = find(o, key);
    if (!v) return {};
    if (!v->is_string()) fail(at(where, key), "expected a text");
    std::string s = v->get<std::string>();
    if (s.find('\0') != std::string::npos) fail(at(where, key), "holds a zero byte");
    if (s.size() > max_bytes) fail(at(where, key), "longer than " + std::to_string(max_bytes) + " bytes");
    return s;
}

// Two numbers are allowed only when z is optional, and z then stays 0. With z optional, [1, 2]
// gives (1, 2, 0); without it, [1, 2] is refused.
qv::Vec3 vec3(const json& v, const Place& where, bool z_optional = false) {
    if (!v.is_array() || v.size() < (z_optional ? 2u : 3u) || v.size() > 3)
        fail(where, z_optional ? "expected an array of 2 or 3 numbers" : "expected an array of 3 numbers");
    qv::Vec3 p{0, 0, 0};
    p.x = number(v[0], at(where, size_t(0)));
    p.y = number(v[1], at(where, size_t(1)));
    if (v.size() == 3) p.z = number(v[2], at(where, size_t(2)));
    return p;
}

qv::Vec3 vec3(const json& o, const char* key, const Place& where, qv::Vec3 fallback) {
    const json* v = find(o, key);
    return v ? vec3(*v, at(where, key)) : fallback;
}

// An integer, or one of the names of a table.
int64_t coded(const json& o, const char* key, const Place& where, const std::map<std::string, int>& names,
              int64_t lo, int64_t hi, int64_t fallback) {
    const json* v = find(o, key);
    if (!v) return fallback;
    if (v->is_string()) {
        auto it = names.find(v->get<std::string>());
        if (it == names.end()) {
            std::string known;
            for (auto& [name, code] : names) known += (known.empty() ? "" : ", ") + name;
            fail(at(where, key), "unknown name (known: " + known + ")");
        }
        return it->second;
    }
    return integer(*v, at(where, key), lo, hi);
}

struct Axes {
    qv::Vec3 x, y, z, origin;
};

// x, y and z default to the unit axes; only origin is required.
Axes axes(const json& v, const Place& where) {
    only_keys(v, where, {"origin", "x", "y", "z"});
    return {vec3(v, "x", where, {1, 0, 0}), vec3(v, "y", where, {0, 1, 0}), vec3(v, "z", where, {0, 0, 1}),
            vec3(need(v, "origin", where), at(where, "origin"))};
}

// The first pass reads every group and refuses a duplicate id. Parents are checked only after all
// groups are read, so a group may name one that comes later in the list.
void load_groups(const json& list, const Place& where, qv::Session& s) {
    if (!list.is_array()) fail(where, "expected an array");
    std::map<int32_t, int32_t> parent_of;
    for (size_t i = 0; i < list.size(); ++i) {
        const Place w = at(where, i);
        const json& g = list[i];
        only_keys(g, w, {"id", "name", "parent"});
        _op_group r;
        int32_t id = int32_t(integer(need(g, "id", w), at(w, "id"), 1, kI32Hi));
        if (parent_of.count(id)) fail(at(w, "id"), "group " + std::to_string(id) + " given twice");
        parent_of[id] = int32_t(integer(g, "parent", w, 0, kI32Hi, 0));
        r.put(qv::group::id, id);
        r.put(qv::group::parent, parent_of[id]);
        r.put_text(qv::group::name, text(g, "name", w, qv::group::name.size - 1));
        s.groups.push_back(r);
    }
    // Every parent exists and every chain ends at a machine group (parent 0).
    for (size_t i = 0; i < s.groups.size(); ++i) {
        const Place w = at(where, i);
        // Walks up the parents to the group whose parent is 0. With 1 (parent 0), 2 (parent 1) and
        // 3 (parent 2), group 3 walks 3, 2, 1 and its machine is 1. A group 5 whose parent is 5
        // inserts 5, steps back to 5, and fails on the second insert as a cycle.
        int32_t id = s.groups[i].get(qv::group::id), machine = id;
        std::set<int32_t> seen;
        while (parent_of[machine] != 0) {
            if (!seen.insert(machine).second) fail(at(w, "parent"), "the parents of group " + std::to_string(id) + " form a cycle");
            int32_t parent = parent_of[machine];
            if (!parent_of.count(parent)) fail(at(w, "parent"), "no group with id " + std::to_string(parent));
            machine = parent;
        }
        s.groups[i].put(qv::group::machine, machine);
    }
}

// Kind names map to the host's kind codes, and "apt" maps to 0, which the exporter treats as an
// APT tool.
const std::map<std::string, int> kToolKinds = {{"spot_drill", 2}, {"twist_drill", 3}, {"tap_rh", 4}, {"tap_lh", 5},
                                               {"bore", 7},       {"endmill", 10},    {"chamfer_mill", 12},
                                               {"facemill", 13},  {"apt", 0}};
const std::map<std::string, int> kCoolants = {{"off", 0}, {"flood", 1}, {"mist", 2}, {"through", 3}};
const std::map<std::string, int> kMaterials = {{"none", 0}, {"HSS", 1}, {"Carbide", 2}, {"TiCoated", 3}};
const std::map<std::string, int> kPlanes = {{"xy", 0}, {"yz", 1}, {"zx", 3}};

// Tools are keyed by slot. Slots are limited to 1 through 255, the range the exporter walks, and a
// slot given twice is refused.
void load_tools(const json& list, const Place& where, qv::Session& s) {
    if (!list.is_array()) fail(where, "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const Place w = at(where, i);
        const json& t = list[i];
        only_keys(t, w, {"slot", "number", "kind", "identifier", "diameter", "corner_radius", "corner_radius_type",
                         "thread_pitch", "tip_angle", "feed", "speed", "coolant", "flutes", "material", "max_depth",
                         "functional_length", "overall_length", "spindle_reverse"});
        namespace f = qv::tool;
        tp_tool r;
        int32_t slot = int32_t(integer(need(t, "slot", w), at(w, "slot"), 1, 255));
        if (s.tools.count(slot)) fail(at(w, "slot"), "slot " + std::to_string(slot) + " given twice");
        r.put(f::slot, slot);
        r.put(f::number, int32_t(integer(need(t, "number", w), at(w, "number"), kI32Lo, kI32Hi)));
        // Makes the kind required; coded then reads it as a name or an integer.
        need(t, "kind", w);
        r.put(f::kind, int16_t(coded(t, "kind", w, kToolKinds, kI16Lo, kI16Hi, 0)));
        r.put_text(f::identifier, text(t, "identifier", w, f::identifier.size - 1));
        r.put(f::diameter, number(t, "diameter", w, 0));
        r.put(f::corner_radius, number(t, "corner_radius", w, 0));
        r.put(f::radius_type, int16_t(integer(t, "corner_radius_type", w, kI16Lo, kI16Hi, 0)));
        r.put(f::thread_pitch, number(t, "thread_pitch", w, 0));
        r.put(f::tip_angle, number(t, "tip_angle", w, 0));
        r.put(f::feed, number(t, "feed", w, 0));
        r.put(f::speed, int32_t(integer(t, "speed", w, kI32Lo, kI32Hi, 0)));
        r.put(f::coolant, int16_t(coded(t, "coolant", w, kCoolants, kI16Lo, kI16Hi, 0)));
        r.put(f::flutes, int16_t(integer(t, "flutes", w, kI16Lo, kI16Hi, 0)));
        r.put(f::material, int16_t(coded(t, "material", w, kMaterials, kI16Lo, kI16Hi, 0)));
        r.put(f::max_depth, number(t, "max_depth", w, 0));
        const double functional = number(t, "functional_length", w, 0);
        r.put(f::functional_length, functional);
        // The record holds the length beyond the functional length, not the overall length.
        // Functional 40 and overall 55 store 15, and an absent overall length stores 0.
        r.put(f::beyond_length, number(t, "overall_length", w, functional) - functional);
        // spindle_reverse true stores 0 and anything else stores 1.
        r.put(f::spindle_direction, int16_t(boolean(t, "spindle_reverse", w, false) ? 0 : 1));
        s.tools[slot] = r;
    }
}

// One toolpath record; exactly one of the kind keys says what it is.
nci_bin load_record(const json& v, const Place& w, int32_t op_id) {
    // Exactly one kind key may appear; two are named in this list's order, as "both rapid and
    // linear". The allowed keys are checked only after the kind is known, so a key valid for one
    // kind is refused on another. op defaults to the enclosing operation's id.
    static const char* const kKinds[] = {"rapid", "linear", "cw", "ccw", "drill", "next_hole", "wcs", "lathe_tool", "code"};
    if (!v.is_object()) fail(w, "expected an object");
    const char* kind = nullptr;
    for (const char* k : kKinds)
        if (find(v, k)) {
            if (kind) fail(w, std::string("both ") + kind + " and " + k);
            kind = k;
        }
    if (!kind) fail(w, "needs one of rapid, linear, cw, ccw, drill, next_hole, wcs, lathe_tool, code");
    namespace f = qv::nci;
    nci_bin r;
    const Place kw = at(w, kind);
    const std::string k = kind;
    r.put(f::op_id, int32_t(integer(v, "op", w, kI32Lo, kI32Hi, op_id)));
    if (k == "rapid" || k == "linear") {
        only_keys(v, w, {kind, "feed", "comp", "op"});
        r.put(f::code, int16_t(k == "rapid" ? f::kRapid : f::kLinear));
        r.put(f::point, vec3(v[k], kw));
        // A linear move must give its feed; a rapid may omit it and gets 0.
        if (k == "linear") need(v, "feed", w);
        r.put(f::feed, number(v, "feed", w, 0));
        r.put(f::comp, int16_t(integer(v, "comp", w, kI16Lo, kI16Hi, 0)));
    } else if (k == "cw" || k == "ccw") {
        only_keys(v, w, {kind, "center", "feed", "plane", "full", "comp", "position", "op"});
        r.put(f::code, int16_t(k == "cw" ? f::kArcCw : f::kArcCcw));
        r.put(f::point, vec3(v[k], kw));
        r.put(f::center, vec3(need(v, "center", w), at(w, "center")));
        r.put(f::arc_feed, number(need(v, "feed", w), at(w, "feed")));
        r.put(f::plane, int16_t(coded(v, "plane", w, kPlanes, kI16Lo, kI16Hi, 0)));
        r.put(f::full_circle, uint8_t(boolean(v, "full", w, false) ? 1 : 0));
        r.put(f::arc_comp, int16_t(integer(v, "comp", w, kI16Lo, kI16Hi, 0)));
        r.put(f::position, int16_t(integer(v, "position", w, kI16Lo, kI16Hi, 0)));
    } else if (k == "drill" || k == "next_hole") {
        only_keys(v, w, {kind, "op"});
        r.put(f::code, int16_t(k == "drill" ? f::kDrill : f::kNextHole));
        // Only next_hole may omit z.
        r.put(f::point, vec3(v[k], kw, k == "next_hole"));
    } else if (k == "wcs") {
        only_keys(v, w, {kind, "op"});
        Axes a = axes(v[k], kw);
        r.put(f::code, int16_t(f::kWcs));
        r.put(f::wcs_x, a.x);
        r.put(f::wcs_y, a.y);
        r.put(f::wcs_z, a.z);
        r.put(f::wcs_origin, a.origin);
    } else if (k == "lathe_tool") {
        only_keys(v, w, {kind, "op"});
        only_keys(v[k], kw, {"slot", "number"});
        r.put(f::code, int16_t(f::kLatheTool));
        r.put(f::lathe_slot, int32_t(integer(v[k], "slot", kw, kI32Lo, kI32Hi, 0)));
        r.put(f::lathe_number, int32_t(integer(v[k], "number", kw, kI32Lo, kI32Hi, 0)));
    } else {
        only_keys(v, w, {kind, "op"});
        // The key's own value is the record's integer code.
        r.put(f::code, int16_t(integer(v[k], kw, kI16Lo, kI16Hi)));
    }
    return r;
}

// Tool numbers and group ids are gathered from what load has already read, so groups and tools
// must be loaded before operations.
void load_operations(const json& list, const Place& where, qv::Session& s) {
    if (!list.is_array()) fail(where, "expected an array");
    std::set<int32_t> tool_numbers, group_ids, op_ids;
    for (auto& [slot, t] : s.tools) tool_numbers.insert(t.get(qv::tool::number));
    for (auto& g : s.groups) group_ids.insert(g.get(qv::group::id));
    for (size_t i = 0; i < list.size(); ++i) {
        const Place w = at(where, i);
        const json& o = list[i];
        only_keys(o, w, {"id", "type", "group", "tool", "comment", "description", "drilling", "feeds", "spindle",
                         "css_max", "wcs", "records"});
        namespace f = qv::op;
        operation r;
        // An absent id defaults to the operation's position plus one. A default can clash with an
        // explicit id: if the first operation gives id 2 and the second gives none, the second is
        // refused as given twice.
        int32_t id = int32_t(integer(o, "id", w, 1, kI32Hi, int64_t(i) + 1));
        if (!op_ids.insert(id).second) fail(at(w, "id"), "operation " + std::to_string(id) + " given twice");
        r.put(f::id, id);
        r.put(f::type, int16_t(integer(o, "type", w, kI16Lo, kI16Hi, 0)));
        r.put_text(f::comment, text(o, "comment", w, f::comment.size - 1));
        s.descriptions[id] = text(o, "description", w, 4096);
        int32_t group = int32_t(integer(need(o, "group", w), at(w, "group"), kI32Lo, kI32Hi));
        if (!group_ids.count(group)) fail(at(w, "group"), "no group with id " + std::to_string(group));
        r.put(f::group_id, group);
        int32_t tool = int32_t(integer(need(o, "tool", w), at(w, "tool"), kI32Lo, kI32Hi));
        // An operation names its tool by number, not by slot.
        if (!tool_numbers.count(tool)) fail(at(w, "tool"), "no tool with number " + std::to_string(tool));
        r.put(f::tool_number, tool);
        r.put(f::spindle, int32_t(integer(o, "spindle", w, kI32Lo, kI32Hi, 0)));
        // The presence of css_max alone turns CSS on.
        if (find(o, "css_max")) {
            r.put(f::css_on, uint8_t(1));
            r.put(f::css_max, int32_t(integer(o, "css_max", w, kI32Lo, kI32Hi, 0)));
        }
        if (const json* d = find(o, "drilling")) {
            const Place dw = at(w, "drilling");
            only_keys(*d, dw, {"clearance", "retract", "feed_plane", "feed_plane_incremental", "depth",
                               "depth_incremental", "depth_reference", "break_through"});
            // Clearance and retract turn their flags on only when they are given. The other
            // drilling values default to 0 or false.
            if (find(*d, "clearance")) {
                r.put(f::clearance, number(*d, "clearance", dw, 0));
                r.put(f::clearance_on, uint8_t(1));
            }
            if (find(*d, "retract")) {
                r.put(f::retract, number(*d, "retract", dw, 0));
                r.put(f::retract_on, uint8_t(1));
                r.put(f::retract_on2, uint8_t(1));
            }
            r.put(f::feed_plane, number(*d, "feed_plane", dw, 0));
            r.put(f::feed_plane_on, uint8_t(boolean(*d, "feed_plane_incremental", dw, false)));
            r.put(f::depth, number(*d, "depth", dw, 0));
            r.put(f::depth_on, uint8_t(boolean(*d, "depth_incremental", dw, false)));
            r.put(f::depth_reference, number(*d, "depth_reference", dw, 0));
            r.put(f::break_through, number(*d, "break_through", dw, 0));
        }
        if (const json* fe = find(o, "feeds")) {
            const Place fw = at(w, "feeds");
            only_keys(*fe, fw, {"drill", "plunge", "retract"});
            r.put(f::drill_feed, number(*fe, "drill", fw, 0));
            r.put(f::plunge_feed, number(*fe, "plunge", fw, 0));
            r.put(f::retract_feed, number(*fe, "retract", fw, 0));
        }
        if (const json* c = find(o, "wcs")) {
            Axes a = axes(*c, at(w, "wcs"));
            r.put(f::wcs_on, uint8_t(1));
            r.put(f::wcs_x, a.x);
            r.put(f::wcs_y, a.y);
            r.put(f::wcs_z, a.z);
            r.put(f::wcs_origin, a.origin);
        }
        if (const json* recs = find(o, "records")) {
            const Place rw = at(w, "records");
            if (!recs->is_array()) fail(rw, "expected an array");
            // own_records holds each operation's start and count in records. A first operation
            // with 3 records gets {0, 3} and a second with 2 gets {3, 2}. An operation with no
            // records gets the current size and 0.
            s.records.reserve(s.records.size() + recs->size());
            s.own_records[id] = {s.records.size(), recs->size()};
            for (size_t j = 0; j < recs->size(); ++j) s.records.push_back(load_record((*recs)[j], at(rw, j), id));
        } else {
            s.own_records[id] = {s.records.size(), 0};
        }
        s.operations.Add(r);
    }
}

// An absent units key leaves the scratch session's default. The load order matters because
// operations are checked against the groups and tools read before them.
void load(const json& job, qv::Session& s) {
    if (!job.is_object()) fail(kTop, "expected an object");
    only_keys(job, kTop, {"units", "lathe", "groups", "tools", "operations"});
    if (const json* u = find(job, "units")) {
        if (!u->is_string() || (*u != "mm" && *u != "inch")) fail(at(kTop, "units"), "expected \"mm\" or \"inch\"");
        s.english = *u == "inch";
    }
    s.lathe = boolean(job, "lathe", kTop, false);
    load_groups(need(job, "groups", kTop), at(kTop, "groups"), s);
    load_tools(need(job, "tools", kTop), at(kTop, "tools"), s);
    load_operations(need(job, "operations", kTop), at(kTop, "operations"), s);
}

}  // namespace

// Everything is read into a scratch session. A parse error, a JobError or a failed allocation
// returns false with the session untouched.
bool load_job(std::string_view text, qv::Session& session, std::string* error) {
    qv::Session scratch;
    try {
        json job = json::parse(text.begin(), text.end());
        load(job, scratch);
    } catch (const json::parse_error& e) {
        if (error) *error = std::string("not JSON: ") + e.what();
        return false;
    } catch (const JobError& e) {
        if (error) *error = e.message;
        return false;
    } catch (const std::bad_alloc&) {
        if (error) *error = "too large to load";
        return false;
    }
    // Reached only after the whole job has passed. The old job is cleared first, then each part of
    // the scratch session is moved in.
    session.clear_job();
    session.english = scratch.english;
    session.lathe = scratch.lathe;
    session.operations = std::move(scratch.operations);
    session.descriptions = std::move(scratch.descriptions);
    session.groups = std::move(scratch.groups);
    session.tools = std::move(scratch.tools);
    session.records = std::move(scratch.records);
    session.own_records = std::move(scratch.own_records);
    return true;
}

// Tells a missing path apart from one that is not a regular file. The whole file is read at its
// measured size, and a failed read is reported as "cannot be read".
bool load_job_file(const std::string& path, qv::Session& session, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error)
            *error = path + (std::filesystem::exists(path, ec) ? ": cannot be read (not a file)"
                                                               : ": cannot be read (no such file)");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        if (size >= 0) {
            text.resize(static_cast<size_t>(size));
            in.read(text.data(), size);
        }
    }
    if (!in) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    if (!load_job(text, session, error)) {
        // load_job has already set the message, so the path is put in front of it, as in
        // "job.json: tools[0].slot: missing".
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace qvjob
