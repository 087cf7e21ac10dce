// The plug-in's two exported entry points; nothing else leaves the module.
#include <stdint.h>

#include "exporter/export.h"

extern "C" {

__attribute__((visibility("default"))) int32_t m_version(int32_t version) {
    return pavlent::plugin_version(version);
}

__attribute__((visibility("default"))) int32_t m_main() {
    pavlent::export_main();
    return 0;
}

}
