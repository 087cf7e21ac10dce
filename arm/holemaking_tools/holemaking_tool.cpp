// The tool body properties that several hole-making tool classes share:
// the reamers' taper length, the taper angle and the drill length. Each is
// the four-node chain of machining_tool.h under its own words.
#include "arm/holemaking_tools/holemaking_tool.h"

namespace {

constexpr ArmNodeRow kTaperLengthNodes[] = {
    ARM_TOOL_BODY_NODES("taper_length", "taper length", ARM_TOOL_LENGTH, NONE),
};
constexpr ArmAttrRow kTaperLengthAttributes[] = {
    ARM_TOOL_BODY_MEASURE(taper_length),
};

constexpr ArmNodeRow kTaperAngleNodes[] = {
    ARM_TOOL_BODY_NODES("taper_angle", "taper angle", ARM_TOOL_ANGLE, NONE),
};
constexpr ArmAttrRow kTaperAngleAttributes[] = {
    ARM_TOOL_BODY_MEASURE(taper_angle),
};

constexpr ArmNodeRow kDrillLengthNodes[] = {
    ARM_TOOL_BODY_NODES("drill_length", "drill length", ARM_TOOL_LENGTH, NONE),
};
constexpr ArmAttrRow kDrillLengthAttributes[] = {
    ARM_TOOL_BODY_MEASURE(drill_length),
};

}  // namespace

const ArmFragment kArmHoleTaperLengthFragment{kTaperLengthNodes, kTaperLengthAttributes};
const ArmFragment kArmHoleTaperAngleFragment{kTaperAngleNodes, kTaperAngleAttributes};
const ArmFragment kArmHoleDrillLengthFragment{kDrillLengthNodes, kDrillLengthAttributes};
