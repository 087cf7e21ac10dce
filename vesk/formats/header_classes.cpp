// Registration of the header-section classes and the making of a design's
// header objects.
#include "vesk/formats/header_classes.h"

#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/interface.h"
#include "vesk/primitives.h"
#include "vesk/timestamp.h"

// These are the type cells of the six classes. Each describe function below receives its class's
// cell, and asHeader tests objects against T::typePtr.
VeskTypePtr file_description::typePtr;
VeskTypePtr file_name::typePtr;
VeskTypePtr file_schema::typePtr;
VeskTypePtr file_population::typePtr;
VeskTypePtr section_context::typePtr;
VeskTypePtr section_language::typePtr;

namespace {

// This schema name is given to every class described through headerStart.
const char* const kHeaderSchema = "header_section_schema";

// The bases, the schema and the supertype.
template <class T>
VeskType* headerStart(VeskTypePtr* cell, T*) {
    // The T* argument only selects the template's T, and its value is never read. The chain
    // returns the type so that each describe function can append its attributes in slot order.
    return vesk_describe_entity_start<T>(cell)->setSchema(kHeaderSchema)->addSupertype(&VeskStructure::typePtr);
}

VeskType* describeFileDescription(VeskTypePtr* cell) {
    // The prototype instance ties each attribute to its member: the attribute gets the address of
    // that member inside the prototype.
    auto* p = vesk_prototype_of<file_description>(cell);
    return headerStart(cell, p)
        ->addAttribute(&ListOfString::typePtr, "description", &p->description_)
        ->addAttribute(&vesk_str_type, "implementation_level", &p->implementation_level_);
}

// Seven attributes, in the order of the class's slots. The three list-valued ones use ListOfString
// and the rest are texts.
VeskType* describeFileName(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<file_name>(cell);
    return headerStart(cell, p)
        ->addAttribute(&vesk_str_type, "name", &p->name_)
        ->addAttribute(&vesk_str_type, "time_stamp", &p->time_stamp_)
        ->addAttribute(&ListOfString::typePtr, "author", &p->author_)
        ->addAttribute(&ListOfString::typePtr, "organization", &p->organization_)
        ->addAttribute(&vesk_str_type, "preprocessor_version", &p->preprocessor_version_)
        ->addAttribute(&vesk_str_type, "originating_system", &p->originating_system_)
        ->addAttribute(&vesk_str_type, "authorisation", &p->authorisation_);
}

VeskType* describeFileSchema(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<file_schema>(cell);
    return headerStart(cell, p)->addAttribute(&ListOfString::typePtr, "schema_identifiers", &p->schema_identifiers_);
}

// governed_sections is the only attribute described with SetOfString; the other text collections
// here are ListOfString.
VeskType* describeFilePopulation(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<file_population>(cell);
    return headerStart(cell, p)
        ->addAttribute(&vesk_str_type, "governing_schema", &p->governing_schema_)
        ->addAttribute(&vesk_str_type, "determination_method", &p->determination_method_)
        ->addAttribute(&SetOfString::typePtr, "governed_sections", &p->governed_sections_);
}

// The attribute named "section" is bound to section_, which the class reads and writes through
// sectionName.
VeskType* describeSectionContext(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<section_context>(cell);
    return headerStart(cell, p)
        ->addAttribute(&vesk_str_type, "section", &p->section_)
        ->addAttribute(&ListOfString::typePtr, "context_identifiers", &p->context_identifiers_);
}

VeskType* describeSectionLanguage(VeskTypePtr* cell) {
    auto* p = vesk_prototype_of<section_language>(cell);
    return headerStart(cell, p)
        ->addAttribute(&vesk_str_type, "section", &p->section_)
        ->addAttribute(&vesk_str_type, "default_language", &p->default_language_);
}

template <class T>
T* asHeader(VeskObject* o) {
    // A null object, or one that is not an instance of T, gives null. Otherwise vesk_cast yields
    // the pointer as T before the static_cast.
    return o && o->isaType(&T::typePtr) ? static_cast<T*>(vesk_cast(o, &T::typePtr)) : nullptr;
}

// The recorded object, else the first of the class in the header sections
// (a design assembled by hand may hold one that was never recorded).
template <class T>
T* findHeader(VeskDesign* design, VeskObject* recorded) {
    // The recorded object wins when it has the class. Otherwise the header section is scanned and
    // the first object of the class the cursor yields is returned, so with two candidates the
    // earlier one is used.
    if (T* t = asHeader<T>(recorded)) return t;
    VeskCursor c;
    c.traverse(design);
    c.sectionType(kVeskHeaderSection);
    while (VeskObject* o = c.next())
        if (T* t = asHeader<T>(o)) return t;
    return nullptr;
}

}  // namespace

// A null design gives null without a lookup.
file_description* vesk_file_description(VeskDesign* design) {
    return design ? findHeader<file_description>(design, design->fileDescription()) : nullptr;
}

file_name* vesk_file_name(VeskDesign* design) {
    return design ? findHeader<file_name>(design, design->fileNameObject()) : nullptr;
}

void vesk_init_header(VeskDesign* design) {
    // Designs that are not persistent get nothing made and nothing recorded.
    if (!design || !design->isPersistentDesign()) return;
    file_description* description = vesk_file_description(design);
    if (!description) {
        description = vesk_make_in_section<file_description>(design->header_section(), nullptr);
        if (description) {
            // Calling the getter with no argument makes the empty description list in the
            // instance's section; the file_name lists below are made the same way.
            description->description();
            description->implementation_level("1");
        }
    }
    file_name* name = vesk_file_name(design);
    if (!name) {
        name = vesk_make_in_section<file_name>(design->header_section(), nullptr);
        // vesk_make_in_section may give null; then no fields are set and null is recorded for this
        // object.
        if (name) {
            name->name(design->name());
            name->time_stamp(vesk_timestamp_now());
            name->author();
            name->organization();
            name->preprocessor_version(kVeskPreprocessorVersion);
            name->originating_system("");
            name->authorisation("");
        }
    }
    // Both objects are recorded even when found rather than made, so one found only by scanning
    // the header section becomes the recorded one.
    design->setHeaderObjects(description, name);
}

void vesk_register_header_classes() {
    // The registration order fixes the order the header lists give for the classes.
    vesk_register_entity_class<file_description>("file_description", describeFileDescription);
    vesk_register_entity_class<file_name>("file_name", describeFileName);
    vesk_register_entity_class<file_schema>("file_schema", describeFileSchema);
    vesk_register_entity_class<file_population>("file_population", describeFilePopulation);
    vesk_register_entity_class<section_context>("section_context", describeSectionContext);
    vesk_register_entity_class<section_language>("section_language", describeSectionLanguage);
}
