// End-to-end program over what the library does so far, run by
// scripts/export-demo until the exporter exists: reads the configuration,
// reports through the message system with a file trace, and writes a small
// report file through the library's file functions (via a temporary file
// renamed over the target, as every save does).
#include <cstdio>
#include <string>

#include "vesk/config.h"
#include "vesk/files.h"
#include "vesk/messages.h"
#include "vesk/strings.h"
#include "vesk/timestamp.h"

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    std::string target = vesk_make_path(dir.c_str(), "demo", "txt");
    std::string temp = vesk_make_path(dir.c_str(), "demo", "%%%");

    char banner[128];
    vesk_center(banner, "VESK object database", 80);
    std::printf("%s\n", banner);

    FILE* out = vesk_fopen(temp.c_str(), "w");
    if (!out) {
        vesk_report(vesk_io_messages(), 2034, temp.c_str());
        return 1;
    }
    VeskErrorFileTrace trace(target.c_str());
    {
        VeskTraceScope scope(&trace);
        std::fprintf(out, "written %s\n", vesk_timestamp_now());
        std::fprintf(out, "design search path: %s\n", vesk_db_path());
        std::fprintf(out, "hash of 'POINT': %u\n", vesk_strcasehash("POINT"));
        trace.line = 3;
        vesk_warning(vesk_io_messages(), "demo notice on line %u", trace.line);
    }
    bool ok = std::fclose(out) == 0;
    if (!ok || vesk_rename(temp.c_str(), target.c_str()) != 0) {
        vesk_remove(temp.c_str());
        vesk_report(vesk_io_messages(), 2037, target.c_str());
        return 1;
    }
    std::printf("wrote %s\n", target.c_str());
    return 0;
}
