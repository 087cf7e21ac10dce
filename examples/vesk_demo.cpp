// Placeholder end-to-end program until the exporter exists: exercises the
// object database's foundations and writes a small report into the folder
// given on the command line.
#include <cstdio>
#include <string>

#include "vesk/refstring.h"
#include "vesk/vectors.h"

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    VeskRefString s("vesk");
    VeskRefString t(s);
    t.append(" foundations");
    VeskPtrVector v;
    v.append(&s);
    v.append(&t);
    std::printf("%s / %s (%u handles)\n", s.text(), t.text(), v.count);
    return 0;
}
