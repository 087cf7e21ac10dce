// Program_stop's table: the executable attributes with "program stop" as
// kind text.
#include "arm/nc/program_stop.h"

namespace {

const ArmFragment* const kFragments[] = {&kArmExecutableFragment};

constexpr ArmBindEntry kBinds[] = {ARM_ATTRS_Executable(ARM_BIND_ENTRY)};

}  // namespace

extern const ArmClassDef arm_engine_def_Program_stop = {
    .name = "Program_stop",
    .root = "machining_nc_function",
    .kind_text = "program stop",
    .fragments = kFragments,
    .claims = ARM_EXECUTABLE_PATH_CLAIMS,
    .create_for_root = &Program_stop::engine_create_for_root,
    .options = kArmRemoveAnswersKept,
};

ARM_ENGINE_CLASS_DEF(Program_stop, kBinds)
