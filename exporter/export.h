// The exporter's run and the host-reading steps it is made of: the tool
// table, the operation walk, the conversion of one operation and its record
// loop. Each step reads the host through qv_api.h, traces what it reads and
// has the current model (model.h) make the objects.
#pragma once

#include <stdint.h>

#include <memory>

#include "exporter/model.h"
#include "platform/mfc.h"
#include "platform/qv_api.h"

namespace pavlent {

inline constexpr int kMaxTools = 255;

// The tool tables of one export, filled in slot order by export_tools and
// read by export_operation. Held on the heap (255 host records of 1688
// bytes each).
struct ToolTables {
    int32_t count = -1;  // -1 until export_tools runs
    ToolRef tools[kMaxTools + 1] = {};
    int32_t numbers[kMaxTools + 1] = {};
    tp_tool records[kMaxTools];

    // The first entry of a host tool number; -1 when there is none.
    int find(int32_t tool_number) const;
};

// m_version's answer: the version when it lies in 1600..1699, else 1610.
int32_t plugin_version(int32_t version);
// One export: dialog, traces, model, tools, operations, save, final box.
void export_main();

// Reads the tool table, slots 1 to 255; true when a slot held a tool and the
// table did not fill up.
bool export_tools(Model& model, DesignRef design, ToolTables& tables);
// Walks the host's operations into the main workplan.
void export_operations(Model& model, WorkplanRef main_workplan, const ToolTables& tables);
// The names of the groups from the operation's root machine group down to
// its own group. Stops, and reports, at a missing group or a cycle.
void operation_group_stack(const operation& op, CStringArray& path);
// Converts one operation into its workingstep.
void export_operation(Model& model, WorkingstepRef ws, const operation& op, const ToolTables& tables);

}  // namespace pavlent
