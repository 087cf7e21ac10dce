// The operation walk: every host operation, in list order, gets a place in
// the model's program structure. The first operation's group path names the
// main workplan and nests one workplan per further group; a change of the
// work coordinate system (its origin or its axes) opens a setup workplan;
// each operation
// becomes a workingstep that export_operation fills.
//
// The group path is read within bounds: a missing group or a parent chain
// that loops is reported and ends the path. A path of fewer than two names
// for the first operation (its group is the machine group itself) makes the
// host's string array throw, which ends the export on its exception path.
#include <string.h>

#include <set>
#include <string>

#include "exporter/export.h"
#include "exporter/host_read.h"
#include "exporter/trace.h"

namespace pavlent {
namespace {

// Exact comparison; a NaN counts as different.
bool same_point(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Mended: a setup is the whole coordinate system, so a rotation at an
// unchanged origin is a new setup too.
bool same_system(const Placement& a, const Placement& b) {
    return same_point(a.origin, b.origin) && same_point(a.x, b.x) && same_point(a.y, b.y) && same_point(a.z, b.z);
}

void trace_axis(const char* format, const Point& p) { qv_log(format, p.x, p.y, p.z); }

}  // namespace

void operation_group_stack(const operation& op, CStringArray& path) {
    TpGrpList& groups = TpMainGrpMgr.GetMainGrpList();
    path.RemoveAll();
    const int32_t id = op.get(qv::op::group_id);
    _op_group* group = groups.GroupByID(id);
    _op_group* root = group ? groups.RetrieveRootMachineGroup(id) : nullptr;
    if (!group || !root) {
        if (group)
            operation_error("Operation group stack: machine group of group %d not found", id);
        else
            operation_error("Operation group stack: group %d not found", id);
        return;
    }
    const int32_t root_id = root->get(qv::group::id);
    std::vector<std::string> names{std::string(group->text(qv::group::name))};
    if (id != root_id) {
        std::set<int32_t> seen{id};
        for (int32_t parent = group->get(qv::group::parent); parent != root_id;) {
            _op_group* g = groups.GroupByID(parent);
            if (!g) {
                operation_error("Operation group stack: group %d above group %d not found", parent, id);
                break;
            }
            if (!seen.insert(parent).second) {
                operation_error("Operation group stack: the groups above group %d form a cycle", id);
                break;
            }
            names.emplace_back(g->text(qv::group::name));
            parent = g->get(qv::group::parent);
        }
        names.emplace_back(root->text(qv::group::name));
    }
    for (auto it = names.rbegin(); it != names.rend(); ++it) path.Add(CString(*it));
}

void export_operations(Model& model, WorkplanRef main_workplan, const ToolTables& tables) {
    TpPartOpList& ops = TpMainOpMgr.GetMainOpList();
    const int32_t count = ops.GetSize();
    if (count == 0) {
        qv_log("Empty Operation list\n");
        return;
    }
    op_information info;
    op_info(ops[0].get(qv::op::id), ops, info);
    if (info.get(qv::opinfo::lathe) != 0) {
        qv_log("This Quorvex file describes operations for a LATHE\n");
        return;
    }
    if (!main_workplan) {
        operation_error("Operation walk: function called with NULL arguments");
        return;
    }
    const bool ask_each =
        AfxMessageBox("Export all data with no more questions", MB_ICONINFORMATION | MB_YESNO) == IDNO;
    {
        nci_bin unused;
        int32_t position = 0;
        char success = 0;
        nci_manager(ops[0].get(qv::op::id), 21, &unused, &position, &success);
    }

    CStringArray current, previous;
    WorkplanRef nesting = main_workplan, target = main_workplan;
    int setup_number = 1;
    Placement last_setup;  // the identity at (0, 0, 0)
    for (int32_t i = 0; i < count; ++i) {
        const operation& op = ops[i];
        const HostOperation o = decode_operation(op);
        qv_log("%s", "");
        qv_log("Top of main QUORVEX LOOP Count = %d of %d", i, count);
        char description[80] = {};
        op_make_description(&op, 0, description, sizeof description);
        description[sizeof description - 1] = 0;
        qv_log("opDescription = %s", description);

        operation_group_stack(op, current);
        const int h = current.GetSize();
        if (i == 0) {
            qv_log("Quorvex operation stack has height %d", h);
            const CString& name = current.GetAt(1);
            qv_log("Main workplan name set to %s", name.GetString());
            model.put_workplan_id(main_workplan, name.str());
            for (int p = 2; p < h; ++p) {
                qv_log("Making nested workplan called %s", current.GetAt(p).GetString());
                nesting = model.make_sub_workplan(nesting, current.GetAt(p).str());
            }
            target = main_workplan;
        } else {
            const int old = previous.GetSize();
            qv_log("Quorvex operation stack: new height %d old height %d", h, old);
            for (int p = old; p < h; ++p) qv_log("Starting nested workplan called %s", current.GetAt(p).GetString());
            for (int p = old - 1; p >= h; --p) qv_log("Ending nested workplan called %s", previous.GetAt(p).GetString());
        }
        previous.Copy(current);

        if (ask_each) {
            std::string question = format_text("Export Operation '%s' (%d of %d)", description, i + 1, count);
            if (AfxMessageBox(question.c_str(), MB_ICONINFORMATION | MB_YESNO) == IDNO) {
                model.make_workingstep(nesting, format_text("Operation '%s' skipped at user request", description));
                continue;
            }
        }

        if (o.wcs_on) {
            qv_log("WCS is on for operation called %s with comment %s", description, o.comment.c_str());
            if (!same_system(o.wcs, last_setup)) {
                const std::string setup = format_text("Setup %d", setup_number++);
                qv_log("Making new workplan for new Setup called %s with comment %s", setup.c_str(),
                       o.comment.c_str());
                target = model.make_sub_workplan(nesting, setup);
                trace_axis("Setup Origin (%f, %f, %f)", o.wcs.origin);
                trace_axis("Setup X (%f, %f, %f)", o.wcs.x);
                trace_axis("Setup Y (%f, %f, %f)", o.wcs.y);
                trace_axis("Setup Z (%f, %f, %f)", o.wcs.z);
                if (!target)
                    operation_error("workplan setup: function called with NULL arguments");
                else
                    model.set_workplan_setup(target, o.wcs);
                last_setup = o.wcs;
            }
        }

        qv_log("Making new workingstep called %s with comment %s", description, o.comment.c_str());
        const std::string name = description[0] ? std::string(description) : o.type == 2 ? "drill" : "mill";
        WorkingstepRef ws = model.make_workingstep(target, name);
        export_operation(model, ws, op, tables);
    }
}

}  // namespace pavlent
