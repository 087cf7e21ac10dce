// The comma locale of the tests: compiled into a scratch folder on first
// use, found there through LOCPATH while it is switched on.
#include "comma_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "message_capture.h"

namespace {

// The folder holding the compiled locale; empty when it could not be made.
const std::string& compiledLocales() {
    static ScratchDir dir;
    static const std::string path = [] {
        if (dir.path().empty()) return std::string();
        {
            std::ofstream(dir / "comma.src") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                                "grouping 3;3\nEND LC_NUMERIC\n";
        }
        const std::string command = "localedef -c -i " + (dir / "comma.src") + " -f ANSI_X3.4-1968 " +
                                    (dir / CommaLocale::name()) + " >/dev/null 2>&1";
        if (std::system(command.c_str()) == -1) return std::string();
        return dir.path();
    }();
    return path;
}

}  // namespace

CommaLocale::CommaLocale() {
    const std::string& locales = compiledLocales();
    if (locales.empty()) return;
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    before_ = current ? current : "C";
    ScopedEnv path("LOCPATH", locales.c_str());
    if (!std::setlocale(LC_NUMERIC, name())) return;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    active_ = std::string(probe) == "2,5";
    if (!active_) std::setlocale(LC_NUMERIC, before_.c_str());
}

CommaLocale::~CommaLocale() {
    if (active_) std::setlocale(LC_NUMERIC, before_.c_str());
}
