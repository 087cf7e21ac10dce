// Running the plug-in: it is loaded once per process and stays loaded, so its
// trace counters and its start-up run on across exports, as in the host.
#include <dlfcn.h>

#include <map>

#include "host/job.h"

namespace qvjob {

bool run_plugin(const std::string& path, std::string* error) {
    using VersionFn = int32_t (*)(int32_t);
    using MainFn = int32_t (*)();
    struct Loaded {
        VersionFn version;
        MainFn main;
    };
    static std::map<std::string, Loaded> loaded;

    auto it = loaded.find(path);
    if (it == loaded.end()) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (error) *error = std::string("cannot load the plug-in: ") + dlerror();
            return false;
        }
        auto version = reinterpret_cast<VersionFn>(dlsym(module, "m_version"));
        auto main = reinterpret_cast<MainFn>(dlsym(module, "m_main"));
        if (!version || !main) {
            if (error) *error = path + ": the plug-in lacks m_version or m_main";
            dlclose(module);
            return false;
        }
        it = loaded.emplace(path, Loaded{version, main}).first;
    }
    const int32_t answer = it->second.version(kHostVersion);
    if (answer != kHostVersion) {
        if (error) *error = path + ": the plug-in asks for host version " + std::to_string(answer);
        return false;
    }
    it->second.main();
    return true;
}

}  // namespace qvjob
