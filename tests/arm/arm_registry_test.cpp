// The ARM class list, codes and type test, type descriptors, the ARM schema
// and the registry's container classes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../vesk/message_capture.h"
#include "arm/framework/arm_object.h"
#include "arm/framework/arm_registry.h"
#include "arm_fixture.h"
#include "vesk/design.h"
#include "vesk/domain.h"
#include "vesk/types.h"

namespace {

class ArmRegistry : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
};

uint32_t codeOf(const char* name) { return arm_class_code(arm_class_position(name)); }

TEST_F(ArmRegistry, TheListHoldsEveryClassWithItsRootAndRecords) {
    std::set<std::string> names, roots;
    uint32_t attributes = 0, aggregates = 0, toolClasses = 0;
    for (uint32_t p = 1; p <= kArmClassCount; ++p) {
        const ArmClassRow* row = arm_class_row(p);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->position, p);
        names.insert(row->name);
        roots.insert(row->root_entity);
        toolClasses += std::string(row->root_entity) == "machining_tool";
        // The root entity's AIM class is registered under the entity's name.
        ASSERT_NE(row->root_cell->get(), nullptr) << row->name;
        EXPECT_STREQ(row->root_cell->get()->name.text(), row->root_entity) << row->name;
        EXPECT_EQ(std::string(arm_interface_name(row->first_interface)), std::string(row->name) + "_IF");
        for (uint32_t i = 0; i < row->attribute_count; ++i) {
            ++attributes;
            aggregates += arm_attribute_row(row->first_attribute + i)->aggregate;
        }
    }
    EXPECT_EQ(names.size(), 274u);
    EXPECT_EQ(roots.size(), 144u);
    EXPECT_EQ(toolClasses, 29u);
    EXPECT_EQ(attributes, 2179u);  // the list's 2178 and Callout's its_id
    EXPECT_EQ(aggregates, 255u);
    EXPECT_EQ(arm_class_row(0), nullptr);
    EXPECT_EQ(arm_class_row(275), nullptr);
    EXPECT_EQ(arm_attribute_row(2179), nullptr);

    struct Case {
        const char* name;
        uint32_t position;
        const char* root;
        const char* type_name;
    } cases[] = {
        {"Project", 1, "product_definition", "PROJECT"},
        {"Workpiece", 2, "product_definition", "WORKPIECE"},
        {"Machining_workingstep", 130, "machining_workingstep", "MACHINING_WORKINGSTEP"},
        {"Workplan", 252, "machining_workplan", "WORKPLAN"},
        {"Property", 274, "property_definition", "PROPERTY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(arm_class_position(c.name), c.position);
        EXPECT_STREQ(arm_class_row(c.position)->root_entity, c.root);
        EXPECT_STREQ(arm_class_row(c.position)->type_name, c.type_name);
    }
    EXPECT_EQ(arm_class_position("workplan"), 0u);  // the exact spelling only
    EXPECT_EQ(arm_class_position(nullptr), 0u);
}

TEST_F(ArmRegistry, TheTypesFollowTheCastOrder) {
    uint32_t abstract = 0;
    std::set<std::string> types;
    for (uint32_t i = 0; i < kArmTypeCount; ++i) {
        types.insert(arm_type_name(i));
        abstract += arm_type_is_abstract(i);
    }
    EXPECT_EQ(types.size(), 360u);
    EXPECT_EQ(abstract, 86u);
    EXPECT_STREQ(arm_type_name(0), "User_defined_milling_tool");
    EXPECT_STREQ(arm_type_name(359), "Fixture_usage");
    EXPECT_EQ(arm_type_name(360), nullptr);
}

// The start-up pass hands out consecutive codes in list order.
TEST_F(ArmRegistry, CodesAreConsecutiveInListOrder) {
    const uint32_t first = codeOf("Project");
    EXPECT_GE(first, kVeskFirstRuntimeManagerCode);
    for (uint32_t p = 1; p <= kArmClassCount; ++p) EXPECT_EQ(arm_class_code(p), first + p - 1);
    EXPECT_EQ(codeOf("Property"), first + 273);
    EXPECT_EQ(arm_class_code(1), first);  // kept
    EXPECT_EQ(arm_class_code(0), 0u);
    EXPECT_EQ(arm_class_code(275), 0u);
}

TEST_F(ArmRegistry, TheTypeTestAnswersOnlyArmCodes) {
    VeskDomain* productDefinition = arm_root_domain_of_type(codeOf("Project"));
    ASSERT_NE(productDefinition, nullptr);
    EXPECT_STREQ(productDefinition->name(), "product_definition");
    EXPECT_EQ(arm_root_domain_of_type(codeOf("Workpiece")), productDefinition);
    EXPECT_STREQ(arm_root_domain_of_type(codeOf("Workplan"))->name(), "machining_workplan");

    for (uint32_t code : {0u, uint32_t{kVeskCommentManagerCode}, uint32_t{kVeskMarkManagerCode},
                          ARMGcInfo::staticTypeCode(), ARMComponentManager::staticTypeCode(), codeOf("Property") + 1000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(arm_root_domain_of_type(code), nullptr);
        EXPECT_FALSE(arm_is_arm_code(code));
    }
    EXPECT_TRUE(arm_is_arm_code(codeOf("Property")));
    EXPECT_EQ(arm_position_of_code(codeOf("Workplan")), 252u);
}

TEST_F(ArmRegistry, TheSchemaIsBuiltOnceWithEveryDescriptor) {
    ARMSchema* schema = arm_schema();
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(arm_schema(), schema);
    EXPECT_STREQ(schema->name, "ap238_arm_schema");
    EXPECT_EQ(schema->types.keys()->count(), 274u);
    EXPECT_EQ(schema->types.values()->count(), 274u);
    ListOfARMProperty* workplan = schema->types.get("Workplan");
    ASSERT_NE(workplan, nullptr);
    EXPECT_EQ(schema->types.get("WORKPLAN"), workplan);
    EXPECT_EQ(workplan, arm_type_descriptor(252));
    EXPECT_STREQ(workplan->name, "Workplan");
    EXPECT_EQ(schema->types.get("No_such_class"), nullptr);
    // Keys and values stand in list order.
    EXPECT_STREQ(schema->types.keys()->get(0) ? static_cast<const char*>(schema->types.keys()->get(0)) : "",
                 "Project");
    EXPECT_EQ(schema->types.values()->at(273), arm_type_descriptor(274));

    // Records keep the type-descriptor order; classes without records have
    // none.
    ListOfARMProperty* material = arm_type_descriptor(arm_class_position("Material"));
    ASSERT_EQ(material->count(), 3u);
    const char* expected[] = {"standard_identifier", "material_identifier", "material_property"};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(material->at(i)->name, expected[i]);
        EXPECT_EQ(material->at(i)->aggregate, i == 2 ? 1 : 0);
    }
    EXPECT_EQ(arm_type_descriptor(arm_class_position("Named_unit"))->count(), 0u);
    EXPECT_EQ(arm_type_descriptor(0), nullptr);
}

TEST_F(ArmRegistry, TheContainerClassesAreRegistered) {
    struct Case {
        VeskTypePtr* cell;
        const char* name;
        const char* schema;
    } cases[] = {
        {&ListOfARMProperty::typePtr, "ListOfARMProperty", "runtimeonly"},
        {&ListOfARMType::typePtr, "ListOfARMType", "runtimeonly"},
        {&DictionaryOfARMType::typePtr, "DictionaryOfARMType", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeskType* t = c.cell->get();
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->name.text(), c.name);
        EXPECT_NE(t->create, nullptr);
        if (c.schema)
            EXPECT_STREQ(t->schemaName, c.schema);
        else
            EXPECT_EQ(t->schemaName, nullptr);
    }
    EXPECT_TRUE(ListOfARMType::typePtr.get()->isa(&VeskPtrList::typePtr));
    EXPECT_TRUE(DictionaryOfARMType::typePtr.get()->isa(&VeskDictionary::typePtr));
    EXPECT_NE(DictionaryOfARMType::typePtr.get()->findBinding("listOfValues", &DictionaryOfARMType::typePtr), nullptr);
    // Registering again changes nothing.
    EXPECT_TRUE(arm_register_types());
}

// The three classes register ahead of every AIM and library type.
TEST_F(ArmRegistry, TheContainerClassesRegisterFirst) {
    ASSERT_GE(vesk_type_count(), 3u);
    const char* expected[] = {"ListOfARMProperty", "ListOfARMType", "DictionaryOfARMType"};
    uint32_t first = vesk_type_at(0) ? 0 : 1;
    for (uint32_t i = 0; i < 3; ++i) EXPECT_STREQ(vesk_type_at(first + i)->name.text(), expected[i]);
}

TEST_F(ArmRegistry, TheDictionaryKeepsItsListsEqual) {
    DictionaryOfARMType dictionary;
    ListOfARMProperty a, b;
    dictionary.put("A", &a);
    dictionary.put("B", &b);
    dictionary.put("A", &b);  // replaces
    EXPECT_EQ(dictionary.keys()->count(), 2u);
    EXPECT_EQ(dictionary.values()->count(), 2u);
    EXPECT_EQ(dictionary.get("A"), &b);
    EXPECT_EQ(dictionary.get("a"), nullptr);  // case-sensitive until told
    std::string text = captureMessages([&] { dictionary.put("C", nullptr); });
    EXPECT_NE(text.find("Value is not allowed in dictionary"), std::string::npos) << text;
    EXPECT_EQ(dictionary.keys()->count(), 2u);
    // Lists of different lengths are reported by the activation.
    dictionary.values()->addTransient(&a);
    text = captureMessages([&] { dictionary.activate(); });
    EXPECT_NE(text.find("Dictionary lists are not the same size"), std::string::npos) << text;
}

}  // namespace
