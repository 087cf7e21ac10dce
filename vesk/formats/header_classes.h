// The early-bound classes of the six entities of "header_section_schema",
// which every design keeps in its header section: file_description,
// file_name, file_schema, file_population, section_context and
// section_language; and the making of a design's two header objects.
//
// Each class derives virtually from VeskStructure (none has an EXPRESS
// supertype) and has one slot per attribute in declaration order: texts as
// VeskSTR (copies in the design's string store, null when unset), lists of
// texts as ListOfString / SetOfString held by pointer (null until made).
// Getters and setters are named after their attribute; the getters of the
// three lists the writers fill (description, author, organization) make the
// empty list in the instance's section on first use.
//
// Not here: writing or reading them (the exchange-file writers and readers).
#pragma once

#include "vesk/typed_aggregates.h"

class VeskDesign;

#define VESK_HEADER_TEXT(attr)                                                 \
    const char* attr() const { return attr##_; }                               \
    void attr(const char* text) { vesk_store_string(this, &attr##_, text); }

#define VESK_HEADER_LIST(attr, List)                                           \
    List* attr() { return vesk_lazy_aggregate(this, attr##_); }                \
    void attr(List* list) {                                                    \
        modified();                                                            \
        attr##_ = list;                                                        \
    }

#define VESK_HEADER_PLAIN_LIST(attr, List)                                     \
    List* attr() const { return vesk_is_unresolved(attr##_) ? nullptr : attr##_; } \
    void attr(List* list) {                                                    \
        modified();                                                            \
        attr##_ = list;                                                        \
    }

class file_description : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    VESK_HEADER_LIST(description, ListOfString)
    VESK_HEADER_TEXT(implementation_level)

    ListOfString* description_ = nullptr;
    char* implementation_level_ = nullptr;
};

class file_name : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    VESK_HEADER_TEXT(name)
    VESK_HEADER_TEXT(time_stamp)
    VESK_HEADER_LIST(author, ListOfString)
    VESK_HEADER_LIST(organization, ListOfString)
    VESK_HEADER_TEXT(preprocessor_version)
    VESK_HEADER_TEXT(originating_system)
    VESK_HEADER_TEXT(authorisation)

    char* name_ = nullptr;
    char* time_stamp_ = nullptr;
    ListOfString* author_ = nullptr;
    ListOfString* organization_ = nullptr;
    char* preprocessor_version_ = nullptr;
    char* originating_system_ = nullptr;
    char* authorisation_ = nullptr;
};

class file_schema : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    VESK_HEADER_PLAIN_LIST(schema_identifiers, ListOfString)

    ListOfString* schema_identifiers_ = nullptr;
};

class file_population : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    VESK_HEADER_TEXT(governing_schema)
    VESK_HEADER_TEXT(determination_method)
    VESK_HEADER_PLAIN_LIST(governed_sections, SetOfString)

    char* governing_schema_ = nullptr;
    char* determination_method_ = nullptr;
    SetOfString* governed_sections_ = nullptr;
};

// The attribute "section" is read and written as sectionName: section()
// is VeskObject's own (the object's design section).
class section_context : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    const char* sectionName() const { return section_; }
    void sectionName(const char* text) { vesk_store_string(this, &section_, text); }
    VESK_HEADER_PLAIN_LIST(context_identifiers, ListOfString)

    char* section_ = nullptr;
    ListOfString* context_identifiers_ = nullptr;
};

class section_language : public virtual VeskStructure {
public:
    VESK_TYPE_CELL()
    const char* sectionName() const { return section_; }
    void sectionName(const char* text) { vesk_store_string(this, &section_, text); }
    VESK_HEADER_TEXT(default_language)

    char* section_ = nullptr;
    char* default_language_ = nullptr;
};

#undef VESK_HEADER_TEXT
#undef VESK_HEADER_LIST
#undef VESK_HEADER_PLAIN_LIST

// The design's header objects (as set by activation or vesk_init_header),
// viewed as their classes; null when missing.
file_description* vesk_file_description(VeskDesign* design);
file_name* vesk_file_name(VeskDesign* design);

// Makes, each only when the design has none, a file_description (empty
// description list, implementation level "1") and a file_name (the design's
// name, the current time stamp, empty author and organization lists, the
// library's preprocessor version, empty originating system and
// authorisation) in the design's header section, and records them in the
// design. The services hook `initHeader`.
void vesk_init_header(VeskDesign* design);

// Registers the six classes in the order above.
void vesk_register_header_classes();
