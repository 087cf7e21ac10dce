// No built class makes an instance of an abstract entity: every object
// created with and without its init texts, every attribute put with the
// null value the make chain completes and with a new value of its own, every
// aggregate given a new element of no value; then the design is saved and
// read back, and neither holds an instance whose entity the schema data
// marks abstract (an exchange file with one fails any schema check).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arm/framework/arm_engine.h"
#include "arm_engine_generic.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/domain.h"

namespace {

using namespace arm_generic;

class ArmEngineAbstract : public Suite {
protected:
    ArmEngineAbstract() : Suite("abstract.stp") {}
};

// The entity names of the design's instances of abstract entities.
std::vector<std::string> abstract_instances(VeskDesign* design) {
    std::vector<std::string> out;
    VeskCursor cursor;
    cursor.traverse(design);
    while (VeskObject* o = cursor.next()) {
        VeskType* t = o->getTypePtr() ? o->getTypePtr()->get() : nullptr;
        VeskDomain* d = t ? t->domain() : nullptr;
        if (d && d->isAbstract()) out.push_back(o->typeName());
    }
    return out;
}

TEST_F(ArmEngineAbstract, NoClassMakesAnInstanceOfAnAbstractEntity) {
    for (const ArmClassDef* def : arm_engine_classes()) {
        const ArmClassInfo* info = arm_class_info(def);
        for (const ArmAttrInfo& a : info->attributes) {
            for (bool init : {true, false}) {
                for (bool fresh : {false, true}) {
                    ArmPathObject* o = def->create_for_root(arm_engine_new_root(def, design_), init);
                    ASSERT_NE(o, nullptr) << def->name;
                    put_value(o, a, fresh);
                    if (a.row->kind == ArmKind::kText) o->arm_put_text(a.index, nullptr);
                }
            }
            const std::vector<std::string> found = abstract_instances(design_);
            EXPECT_TRUE(found.empty()) << where(def, a) << " made an instance of the abstract " << found.front();
            if (!found.empty()) fresh_design();
        }
    }
    // What the save writes, read back.
    ASSERT_FALSE(save_and_read_back().empty());
    const std::vector<std::string> written = abstract_instances(back_);
    EXPECT_TRUE(written.empty()) << "the file holds an instance of the abstract " << written.front();
}

// The schema data the check relies on knows the abstract entities.
TEST_F(ArmEngineAbstract, TheSchemaDataKnowsWhichEntitiesAreAbstract) {
    VeskType* t = vesk_type_find("geometric_tolerance");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->domain(), nullptr);
    EXPECT_TRUE(t->domain()->isAbstract());
    VeskType* c = vesk_type_find("flatness_tolerance");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->domain()->isAbstract());
}

}  // namespace
