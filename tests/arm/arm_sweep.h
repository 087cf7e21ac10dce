// The recognition sweep: an exchange file read as it comes, every built
// ARM class's find run on every instance of the design, and every object
// recognised taken through the class-level walks. Shared by the sweep suite
// (over the fixtures and golden files of tests/) and the ARM fuzz target
// (over any bytes); neither checks the answers, only that each step ends
// soundly (the sanitizers watch the rest).
//
// Not here: the checks of what a walk answers (the class suites and the
// golden recognition suite).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class VeskDesign;

// What a sweep did.
struct ArmSweepCounts {
    size_t instances = 0;   // instances of the design offered to every find
    size_t recognised = 0;  // objects the finds gave (each walked)
    size_t classes = 0;     // built classes that recognised something
    std::vector<std::string> class_names;  // those classes, in class-list order
};

// The bytes read as an ISO 10303-21 file (`name` names the read in its
// messages); null when the reader refuses them. Messages go to the
// reporter's output as set by the caller. The caller deletes the design.
VeskDesign* arm_sweep_read(const std::string& bytes, const char* name);

// Offers every instance the design holds to the find of every built class,
// then runs populate, display, report, get_aim_objects,
// register_components, claim_objects and refresh on each object found;
// once all are found, detaches each and asks it for its display and report
// again. Display's lines go to /dev/null. Nothing for a null design. The
// objects stay on their roots (the design's deletion frees them).
ArmSweepCounts arm_sweep(VeskDesign* design);
