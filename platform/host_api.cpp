// The stand-in host's operation, group, tool and toolpath-record calls, all
// answered from the process-wide session.
//
// Each group record names its root machine group (a field of the host's own),
// so no call here walks the parent chain.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "platform/session.h"

TpOpMgr TpMainOpMgr;
TpGrpMgr TpMainGrpMgr;

namespace qv {

// The session is a function-local static, so it is built on the first call and every caller in the
// process shares that one object.
Session& session() {
    static Session s;
    return s;
}

// Only the per-job fields are reset here; the scripted user, its answers and save path, and
// empty_slot_keeps_flag keep their values across jobs.
void Session::clear_job() {
    english = false;
    lathe = false;
    operations.RemoveAll();
    descriptions.clear();
    groups.clear();
    tools.clear();
    records.clear();
    own_records.clear();
    cursor = 0;
}

// A show callback set on the user takes the line instead of stderr; stderr is flushed at once so
// each line appears as soon as it is shown.
void show_line(const std::string& line) {
    const auto& show = session().user.show;
    if (show) {
        show(line);
        return;
    }
    fprintf(stderr, "%s\n", line.c_str());
    fflush(stderr);
}

}  // namespace qv

TpPartOpList& TpOpMgr::GetMainOpList() { return qv::session().operations; }

TpGrpList& TpGrpMgr::GetMainGrpList() {
    static TpGrpList list;
    return list;
}

// Any TpGrpList, including the empty static one, answers from the session's groups, not from its
// own contents.
_op_group* TpGrpList::GroupByID(int32_t id) {
    for (auto& g : qv::session().groups)
        if (g.get(qv::group::id) == id) return &g;
    return nullptr;
}

// The machine field of the found group is used as the id of a second lookup; the result is null
// when either group is missing.
_op_group* TpGrpList::RetrieveRootMachineGroup(int32_t id) {
    _op_group* g = GroupByID(id);
    return g ? GroupByID(g->get(qv::group::machine)) : nullptr;
}

// Only the lathe flag is filled in; the rest of info stays as clear() left it.
bool op_info(int32_t id, TpOpList& list, op_information& info) {
    info.clear();
    for (int32_t i = 0; i < list.GetSize(); ++i) {
        if (list[i].get(qv::op::id) != id) continue;
        info.put(qv::opinfo::lathe, uint8_t(qv::session().lathe ? 1 : 0));
        return true;
    }
    return false;
}

void op_make_description(const operation* op, int32_t, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    if (!op) return;
    auto& d = qv::session().descriptions;
    auto it = d.find(op->get(qv::op::id));
    if (it == d.end()) return;
    // At most size-1 bytes are copied so the terminator fits: with size 8 and a 12-character
    // description, 7 are copied.
    size_t n = it->second.size() < size_t(size) - 1 ? it->second.size() : size_t(size) - 1;
    memcpy(buffer, it->second.data(), n);
    buffer[n] = 0;
}

char IsEnglish() { return qv::session().english ? 1 : 0; }

void xform_pt(double* p, const double* m) {
    if (!p || !m) return;
    double x = p[0], y = p[1], z = p[2];
    // m holds a row-major 3x3 matrix in m[0..8] and a translation in m[9..11]; x, y and z are
    // saved first because p is overwritten row by row.
    for (int r = 0; r < 3; ++r) p[r] = m[3 * r] * x + m[3 * r + 1] * y + m[3 * r + 2] * z + m[9 + r];
}

void nci_manager(int32_t op_id, int16_t mode, nci_bin* record, int32_t* position, char* success) {
    auto& s = qv::session();
    char ok = 0;
    // Mode 21 rewinds, mode 2 positions on an operation, mode 0 reads the next record and
    // advances; any other mode reports failure with the cursor unchanged.
    if (mode == 21) {
        s.cursor = 0;
        ok = 1;
    } else if (mode == 2) {
        // The reader goes to the operation's own first record, or to the end
        // when the operation has none.
        for (int32_t i = 0; i < s.operations.GetSize(); ++i)
            if (s.operations[i].get(qv::op::id) == op_id) ok = 1;
        if (ok) {
            s.cursor = s.records.size();
            auto own = s.own_records.find(op_id);
            if (own != s.own_records.end()) {
                // own_records maps an operation id to a first index and a count; with a count of
                // zero the cursor stays at the end.
                if (own->second.second > 0) s.cursor = own->second.first;
            } else {
                for (size_t at = 0; at < s.records.size(); ++at)
                    if (s.records[at].get(qv::nci::op_id) == op_id) {
                        s.cursor = at;
                        break;
                    }
            }
        }
    } else if (mode == 0) {
        // Reading at or past the end leaves success at 0 and the cursor where it is.
        if (record && s.cursor < s.records.size()) {
            *record = s.records[s.cursor++];
            ok = 1;
        }
    }
    if (position) *position = static_cast<int32_t>(s.cursor);
    if (success) *success = ok;
}

void tool_manager(tp_tool* record, int16_t request, db_list_ent_type** entry, char* found) {
    if (entry) *entry = nullptr;
    if (!record || request != 5) {
        if (found) *found = 0;
        return;
    }
    auto& tools = qv::session().tools;
    // Only request 5 is answered: the tool is looked up by its slot and the whole stored record
    // replaces *record.
    auto it = tools.find(record->get(qv::tool::slot));
    if (it == tools.end()) {
        // With empty_slot_keeps_flag set, a missing slot leaves *found as the caller set it.
        if (found && !qv::session().empty_slot_keeps_flag) *found = 0;
        return;
    }
    *record = it->second;
    if (found) *found = 1;
}
