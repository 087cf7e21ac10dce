// The ISO 10303-21 writer: writes a design as an exchange structure (the
// format "step"), its process-wide settings, the numbering of instances
// that precedes every write, and two small operations that live with it
// (the test for the library's own schemas, the reference-count manager).
//
// Output goes through VeskP21Out (p21_text.h): value texts, the column and
// the line-breaking rule. Nothing here touches the process locale.
//
// Not here: the save road and the temporary file (format_registry.h), the
// reader, and the ISO 10303-28 writer (which shares the numbering and two
// of the settings).
#pragma once

#include <vector>

#include "vesk/base.h"
#include "vesk/formats/p21_text.h"
#include "vesk/formats/streams.h"
#include "vesk/messages.h"
#include "vesk/object.h"
#include "vesk/vectors.h"

class VeskAttribute;
class VeskDesign;
class VeskDesignSection;
class VeskDomain;
class VeskP21Writer;
class VeskUnion;
struct VeskSchemaNameRecord;
struct VeskTypeGraphNode;

// ---- Settings (process-wide, read at every write) --------------------------------

extern uint32_t vesk_p21_edition;            // 2: the implementation level to start from
extern uint32_t vesk_p21_max_edition;        // 3: the highest level the writer may raise to
extern uint32_t vesk_p21_conformance_class;  // 1; 2 writes every subtype in external mapping
extern uint32_t vesk_p21_line_limit;         // 70; 0 never breaks lines
extern uint32_t vesk_p21_real_precision;     // 15; above 15 is lowered to 15 at each write
extern uint32_t vesk_p21_sparse_ratio;       // 5
extern bool vesk_p21_keep_numbers;           // false: renumber from #10
extern bool vesk_p21_sorted;                 // false; with keep-numbers: data in number order
// Replaces the numbering; a nonzero result ends the write with that result.
extern int (*vesk_p21_renumber_hook)(VeskDesign* design);
// The name written in FILE_SCHEMA for a schema design; null leaves it out.
extern const char* (*vesk_p21_schema_name_fn)(VeskDesign* design, VeskDesign* schema);
// Replaces an enumerator's name (raw value: the slot read as a signed
// 1-, 2- or 4-byte integer by the enumeration's size, else -1).
extern const char* (*vesk_p21_enum_name_hook)(VeskObject* object, VeskAttribute* attribute, const char* name,
                                              int32_t value);
// Writes extra text at the top of the header section.
extern void (*vesk_p21_header_comment_hook)(VeskOutputStream* stream);
// Called every vesk_p21_progress_interval data instances (0: never); a
// nonzero answer stops the data output.
extern int (*vesk_p21_progress_fn)(VeskP21Writer* writer, uint32_t count);
extern uint32_t vesk_p21_progress_interval;
extern bool vesk_p21_utf8_strings;  // strings as UTF-8 bytes; only control bytes escaped
extern bool vesk_p21_raw_strings;   // strings as raw bytes; only ' and \ doubled

// The exchange-file writers leave the header's time stamp and preprocessor
// version as they are while this is on. Off from load.
extern bool vesk_keep_header;

// External references as the writer needs them (the objects that record
// them live elsewhere). Each hook may be null: no reference.
struct VeskP21ReferenceHooks {
    // The reference object recorded for this slot of the owner (the
    // index for an aggregate element), or null.
    VeskObject* (*slotReference)(VeskObject* owner, VeskAttribute* attribute, int32_t index);
    // The reference recorded for a select object as a whole, or null.
    VeskObject* (*objectReference)(VeskObject* object);
    // The target text (URI) of a reference object, or null.
    const char* (*referenceTarget)(VeskObject* reference);
};
VeskP21ReferenceHooks& vesk_p21_reference_hooks();
// Fills the hooks from the reference objects and their use records
// (external.h): a slot's reference is VeskObject::referenceAt, a select's
// is vesk_object_reference, the target text is the reference's URI. The
// format services installation calls it.
//
// The writer writes a recorded reference as "#n" only when the file holds
// its REFERENCE line (level 4, this design's reference, numbered, with a
// target text); otherwise the slot is written "$" with message 2019.
void vesk_p21_install_reference_hooks();

// ---- Writing ---------------------------------------------------------------------

// Writes the design to the stream. 0 when the whole file was written, 1
// when a write to the stream failed or an instance could not be written for
// want of an active domain (reported), or the renumber hook's nonzero
// result (then nothing is written). A null design or stream returns 0 and writes
// nothing. Values that cannot be written become "$" with a message; the
// write goes on.
int vesk_p21_write(VeskDesign* design, VeskOutputStream* stream);

class VeskP21Writer {
public:
    VeskP21Writer();
    VeskP21Writer(const VeskP21Writer&) = delete;
    VeskP21Writer& operator=(const VeskP21Writer&) = delete;

    // The whole write; the result of vesk_p21_write.
    int write(VeskOutputStream* stream, VeskDesign* design);

    VeskDesign* design() const { return design_; }
    uint32_t level() const { return level_; }
    uint32_t column() const { return out_.column; }
    VeskOutputStream* stream() const { return out_.stream; }

    // The parts of a write, in the order write() runs them.
    void collectSchemas();
    void writeHeader();
    void writeBanner();
    void writeAnchors();
    void writeReferences();
    void writeData();
    // "#n=" and the instance in its form; true while the stream has no error.
    bool writeInstance(VeskObject* object);
    // Internal mapping: NAME(values); with comments, each value on its own
    // line after "/* attribute */".
    void writeEntity(VeskObject* object, bool withComments);
    // External mapping: one NAME(own values) line per entity type.
    void writeExternal(VeskObject* object);
    // The value in the slot by the attribute's kind (index: the element
    // index inside an aggregate, else 0).
    void writeValue(void* slot, VeskObject* owner, VeskAttribute* attribute, int32_t index);

private:
    void writeReal(double v);
    void writeEnum(void* slot, VeskObject* owner, VeskAttribute* attribute);
    void writeReference(VeskObject* target, VeskObject* owner, VeskAttribute* attribute, int32_t index);
    void writeAnyObject(void* slot, VeskObject* owner, VeskAttribute* attribute, int32_t index);
    void writeSelect(VeskObject* select, VeskObject* owner, VeskAttribute* attribute, int32_t index);
    void writeSelect1994(VeskObject* select);
    const char* unsetTypedValue(VeskObject* select);
    void writeAggregate(VeskObject* aggregate, VeskAttribute* attribute);
    void writeNull() { out_.put('$'); }
    // The recorded reference when this file holds its REFERENCE line (see
    // vesk_p21_install_reference_hooks); else null, *dropped set for a
    // non-null one.
    VeskObject* writableReference(VeskObject* reference, bool* dropped) const;
    // 2019: the slot refers outside the file and is written "$".
    void reportExternal();
    // A comment on its own line: "/*" text "*/", the text unable to end it early.
    void writeComment(const char* text);
    void writeCommentText(const char* text);
    // 'NAME' in upper case with the string escapes.
    void writeQuotedUpper(const char* name);
    void writeSection(VeskDesignSection* section, bool extended, bool sorted, bool first, uint32_t* count,
                      bool* stopped);
    // The value of an attribute inside an instance (slot, or "*" for one
    // redeclared as derived).
    void writeAttribute(VeskObject* object, VeskAttribute* attribute);
    // The name of the entity type of an instance (short name, naming function).
    const char* entityName(VeskDomain* domain, VeskObject* object);
    // The name of the attribute being written, for messages.
    const char* attributeName() const;
    void reportUnwritable(const char* problem);

    VeskP21Out out_;
    VeskDesign* design_ = nullptr;
    uint32_t level_ = 2;
    VeskVectorOf<VeskSchemaNameRecord*> schemas_;
    VeskErrorFileTrace trace_;
    // The instance and top-level attribute being written (for messages).
    VeskObject* instance_ = nullptr;
    VeskAttribute* topAttribute_ = nullptr;
    // An instance was written without its values (no active domain).
    bool incomplete_ = false;
    // Scratch reused across instances: no allocation per value.
    VeskVectorOf<VeskDomain*> external_;
    VeskVectorOf<VeskTypeGraphNode*> graphPath_;
    // A sorted write's instances in number order (writeData).
    std::vector<VeskObject*> numbered_;
};

// ---- Numbering -------------------------------------------------------------------

// The built-in numbering (see p21_writer.cpp): renumber from #10 in cursor
// order, or with vesk_p21_keep_numbers number only the unnumbered. The
// data sections' instances come first, then the reference objects (with
// kept numbers too, so that a slot using one never reads "#0"). Returns 0.
int vesk_p21_number_entities(VeskDesign* design);
int vesk_p21_renumber_all(VeskDesign* design);
int vesk_p21_number_new(VeskDesign* design, bool sparse);
int vesk_p21_fill_numbers(VeskDesign* design);
// The highest entity number of the design's entity instances; 0 when none.
uint32_t vesk_p21_max_number(VeskDesign* design);

// True when the design has more than one data section, a named data
// section, or a file_population, section_context or section_language
// header instance.
bool vesk_p21_needs_extended(VeskDesign* design);
// True when the design holds reference objects or its name table is not empty.
bool vesk_p21_needs_edition3(VeskDesign* design);
// True for the default schema and the designs named "tarnbolt_extensions"
// and "header_section_schema"; false for null.
bool vesk_is_builtin_schema(VeskDesign* schema);
// The schema design's name.
const char* vesk_default_schema_name(VeskDesign* design, VeskDesign* schema);
// Sorting callback: the objects' names compared with vesk_strcasecmp_upper
// (a null object counts as an empty name). Objects are domains or designs.
int vesk_compare_names(const void* a, const void* b);

// ---- Reference counts --------------------------------------------------------------

class VeskRefcountManager : public VeskManager {
public:
    uint32_t typeCode() const override { return kVeskRefcountManagerCode; }
    int32_t value = 0;

    // Finds or appends the object's count manager, increments the count and
    // returns it; 0 for a null object.
    static int32_t add(VeskObject* object);
    // The count; 0 for a null object or one without the manager.
    static int32_t count(VeskObject* object);
};
