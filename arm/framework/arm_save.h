// Reports, entity numbering and the save of a design through the ARM
// layer: the file reads as a list of application objects. The header's
// file description names the ARM schema; each ARM object's root comes
// first in number order (from #10), preceded by a boxed comment reporting
// the object, and is followed by the AIM instances it owns; every other
// instance follows the closing comment.
//
// Also here: the text builders every ARM class uses for its display and
// report lines (references, values, attribute lines, the report header).
//
// Not here: ownership and the claim closure (arm_object.h), the writer
// itself (vesk/formats/p21_writer.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "vesk/refstring.h"

class KVModule;
class VeskAggregate;
class VeskDesign;
class VeskObject;

// The box line of every report and of the closing comment: 47 asterisks.
extern const char kArmReportRule[];
// The comment of the first instance after the application objects.
extern const char kArmClosingComment[];

// Prepares the design (arm_prepare_save) and saves it in its own format to
// its own file with the writer's keep-numbers and sorted options on; the
// options are put back afterwards and the component records removed. The
// save goes through a temporary file: a failed save keeps the old file.
// True when the write succeeded (a failure is reported by the writer).
bool arm_save(VeskDesign* design);
// The same, written to exactly the file `path` in the design's format (no
// part of the path is taken from the design); null: as arm_save.
bool arm_save_to(VeskDesign* design, const char* path);
// Every preparation step of arm_save, in order, without writing.
void arm_prepare_save(VeskDesign* design);

// Clears every object's entity number, comment and component record, and
// empties every ARM object's owned list.
void arm_reset_save_state(VeskDesign* design);
// Puts "ARM_SCHEMA: ap238_arm_schema" into the file description: at the
// first entry that is null, empty or already that text, else at the end.
void arm_set_schema_header(VeskDesign* design);
// The design's ARM objects in creation order.
std::vector<KVModule*> arm_collect_arm_objects(VeskDesign* design);
// Extra objects, then components, then claims, each step over all objects.
void arm_assign_components(const std::vector<KVModule*>& objects);
// Numbers each object's root, then its owned instances, after the highest
// number in use (from 10 after a reset). Objects without a root: skipped.
void arm_number_objects(VeskDesign* design, const std::vector<KVModule*>& objects);
// Numbers every other entity instance in design order; the first of them
// gets the closing comment.
void arm_number_rest(VeskDesign* design);
// The largest entity number of the design's objects, at least 9.
uint32_t arm_highest_entity_number(VeskDesign* design);
// comment_root of every ARM object of the design, in design order.
void arm_comment_roots(VeskDesign* design);

// ---- Text builders ----------------------------------------------------------------

// The box line, " * Application object: " TYPE_NAME " (" root reference
// ")\n". A missing root is written "$".
VeskRefString arm_report_header(KVModule* object);
// "id" for an instance of a design in the "p28" or "zp28" format, else "#".
const char* arm_ref_prefix(VeskObject* obj);
// Appends the reference of override, else of node; "$" when both are null.
void arm_print_ref(VeskRefString& text, VeskObject* node, VeskObject* override = nullptr);
// ", ['" at most 50 bytes of the value, control and non-ASCII bytes as "-",
// "']".
void arm_print_string_value(VeskRefString& text, const char* value);
// ", [%d]" and ", [%g]" (the real in the C locale's form, whatever the
// process locale).
void arm_print_integer_value(VeskRefString& text, int32_t value);
void arm_print_real_value(VeskRefString& text, double value);
// A real in "%g" form in the C locale ("2.5", "1e-20", "-1e+21").
std::array<char, 32> arm_format_general(double value);
// The references of the list's elements separated by ", "; "$" for null.
VeskRefString arm_format_refs(VeskAggregate* list);
// name + ": " + arm_format_refs(path).
VeskRefString arm_format_attribute_line(const char* name, VeskAggregate* path);
// The first line of a class's display: "Name: #n (entity)\n", or
// "Name: $ (no root)\n" when the object has no root; printed to standard
// output.
void arm_display_header(const char* class_name, VeskObject* root);
