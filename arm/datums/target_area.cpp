// Target_area's table: the datum target group alone, on any datum_target
// (placed ones included, whose chains it leaves alone); no kind text.
#include "arm/datums/datum_targets.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmDatumTargetFragment};

constexpr ArmBindEntry kBinds[] = {ARM_DATUM_TARGET_BINDS};

}  // namespace

ARM_DATUM_TARGET_CLASS_DEF(Target_area, "datum_target", "", nullptr)
