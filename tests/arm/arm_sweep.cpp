// The recognition sweep (arm_sweep.h).
#include "arm_sweep.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "../vesk/stream_fixtures.h"
#include "arm/framework/arm_engine.h"
#include "arm/framework/arm_registry.h"
#include "arm_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/typed_aggregates.h"

namespace {

// Standard output sent to /dev/null for the life of the object: display
// prints every attribute of every object, megabytes over a large file.
class Silenced {
public:
    // Flushes first so output buffered before the redirect still reaches the real standard output;
    // if /dev/null cannot be opened, output simply stays where it was.
    Silenced() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int sink = open("/dev/null", O_WRONLY);
        if (sink >= 0) {
            dup2(sink, STDOUT_FILENO);
            close(sink);
        }
    }
    // Flushes the silenced output into /dev/null before the saved descriptor is put back; nothing
    // is restored when the dup failed.
    ~Silenced() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    // Not copyable: a copy would restore and close the same saved descriptor twice.
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    // Minus one means no descriptor was saved.
    int saved_ = -1;
};

}  // namespace

VeskDesign* arm_sweep_read(const std::string& bytes, const char* name) {
    // The ARM test setup runs before every read, so a caller such as the fuzz target need not run
    // it first.
    arm_test_setup();
    MemoryInput in(bytes, VeskInputStream::kBlockSize, name);
    return vesk_p21_read(&in);
}

ArmSweepCounts arm_sweep(VeskDesign* design) {
    ArmSweepCounts counts;
    // A null design, such as a read that was refused, gives all-zero counts.
    if (!design) return counts;
    arm_test_setup();
    // The instances as read: the walks may cut links but delete nothing.
    std::vector<VeskObject*> instances;
    {
        VeskCursor cursor;
        cursor.traverse(design);
        while (VeskObject* o = cursor.next()) instances.push_back(o);
    }
    counts.instances = instances.size();
    // Lives until the function returns, so the displays after detach are silenced too.
    Silenced quiet;
    std::vector<KVModule*> found;
    for (const ArmClassDef* def : arm_engine_classes()) {
        // Classes with no descriptor or no find cannot recognise anything and are passed over.
        ListOfARMProperty* descriptor = arm_type_descriptor(arm_class_info(def)->position);
        if (!descriptor || !descriptor->find) continue;
        // The size before this class lets the sweep tell whether this class found anything, for
        // the class counts.
        const size_t before = found.size();
        for (VeskObject* o : instances) {
            ARMObject* m = descriptor->find(o);
            if (!m) continue;
            m->populate();
            m->display();
            m->report();
            VeskPtrSet aim(0);
            m->get_aim_objects(aim);
            m->register_components();
            m->claim_objects();
            m->refresh();
            found.push_back(m);
        }
        // A class counts once however many objects it recognised.
        if (found.size() > before) {
            ++counts.classes;
            counts.class_names.emplace_back(def->name);
        }
    }
    counts.recognised = found.size();
    // Detach runs only after every class has had its find and walks, so no object is detached
    // while others may still be found over the same instances.
    for (KVModule* m : found) {
        m->detach();
        m->display();
        m->report();
    }
    return counts;
}
