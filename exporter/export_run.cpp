// The export run and the entry points' logic.
//
// One run: save dialog (cancel ends it with nothing done), trace files in the
// chosen file's folder, the model's start-up once per process, a design with
// its project and main workplan, the tool table, the operation walk, the
// save, then the final box. The whole run is under one handler: any exception
// closes the traces and shows "Can't export toolpaths."; no file is written
// unless the save ran. A save that writes no file ends with an error box
// naming the reason, never with the "done" box.
#include <string>

#include "exporter/export.h"
#include "exporter/trace.h"

namespace pavlent {
namespace {

constexpr const char* kFilter =
    "STEP Files (*.stpnc;*.stp;*.step;*.p21;*.238)|*.stpnc;*.stp;*.step;*.p21;*.238|All Files (*.*)|*.*||";

bool g_started = false;

}  // namespace

int32_t plugin_version(int32_t version) { return version / 100 == 16 ? version : 1610; }

void export_main() {
    Model& model = current_model();
    try {
        CFileDialog dialog(0, ".stpnc", "export.stpnc", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFilter, nullptr, 0,
                           1);
        if (dialog.DoModal() != IDOK) return;
        const std::string path = dialog.GetPathName().str();
        const std::string file = dialog.GetFileName().str();
        open_traces(dialog.GetFolderPath().str());
        qv_log("initialize_pavlent");
        if (!g_started) {
            model.start_up();
            g_started = true;
        }
        DesignRef design = model.new_design(path);
        ProjectRef project;
        if (design && !file.empty()) {
            operation_log("New project name = %s in file %s", file.c_str(), model.design_name(design).c_str());
            project = model.make_project(design, file);
        } else {
            operation_error("New project: function called with NULL arguments");
        }
        WorkplanRef main_workplan = model.make_main_workplan(project, file);
        auto tables = std::make_unique<ToolTables>();
        export_tools(model, design, *tables);
        export_operations(model, main_workplan, *tables);
        std::string why;
        bool saved = model.save(design, &why);
        if (!saved) qv_log("No file written: %s", why.c_str());
        close_traces();
        if (saved)
            MessageBoxA(nullptr, "Quorvex STEP-NC export done!", "", MB_OK);
        else
            AfxMessageBox(("STEP-NC file not written: " + why).c_str(), MB_ICONSTOP);
    } catch (...) {
        close_traces();
        AfxMessageBox("Can't export toolpaths.", MB_ICONSTOP);
    }
}

int ToolTables::find(int32_t tool_number) const {
    for (int i = 0; i < count; ++i)
        if (numbers[i] == tool_number) return i;
    return -1;
}

}  // namespace pavlent
