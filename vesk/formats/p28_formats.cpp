// Registration of the ISO 10303-28 format rows and the namespace hook slot.
#include "vesk/formats/p28_formats.h"

#include "vesk/formats/format_registry.h"
#include "vesk/formats/p28_reader.h"
#include "vesk/formats/p28_writer.h"
#include "vesk/formats/zip_container.h"

namespace {

// Static rows: the registry keeps pointers to them for the life of the
// process. The zipped row is binary and a container, as "step-zip" is.
VeskFormat g_p28Rows[] = {
    {"p28-raw", "xml", "p28;stp;step;xml", vesk_p28_read, vesk_p28_write, 0},
    {"p28", "p28", "p28;stp;step;zip", vesk_zip_read, vesk_p28_write_zip, 7},
};

VeskP28NamespaceFn g_namespaceHook = nullptr;

}  // namespace

void vesk_register_p28_formats() {
    for (VeskFormat& row : g_p28Rows) {
        vesk_format_register(row.name, &row);
        vesk_format_extensions(row.name, row.extensions);
    }
    const struct {
        const char* alias;
        VeskFormat* row;
    } aliases[] = {{"p28-uncompressed", &g_p28Rows[0]},
                   {"xml", &g_p28Rows[0]},
                   {"zp28", &g_p28Rows[1]},
                   {"p28-compressed", &g_p28Rows[1]},
                   {"p28-raw-zip", &g_p28Rows[1]}};
    for (const auto& a : aliases) vesk_format_register(a.alias, a.row);
}

void vesk_p28_namespace_hook(VeskP28NamespaceFn hook) { g_namespaceHook = hook; }

VeskP28NamespaceFn vesk_p28_namespace_fn() { return g_namespaceHook; }
