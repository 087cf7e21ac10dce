// Tests of Workpiece and Toolpath_feature: the exporter's default feature
// and workpiece, the shared shape node reached through workpiece_shape,
// the Workpiece's extra object in the save, the texts of the applied-face
// relationships, the feature representations and the assignment groups.
#include <gtest/gtest.h>

#include <string>

#include "arm_fixture.h"
#include "arm_test_support.h"
#include "arm/features/toolpath_feature.h"
#include "arm/framework/arm_aim_view.h"
#include "arm/framework/arm_save.h"
#include "arm/framework/arm_shared.h"
#include "arm/framework/plax_transform.h"
#include "arm/workpiece/workpiece.h"
#include "vesk/design.h"
#include "vesk/object.h"

namespace {

class ArmWorkpieceFeature : public testing::Test {
protected:
    static void SetUpTestSuite() { arm_test_setup(); }
    void SetUp() override { design_ = arm_test_design((dir_ / "workpiece.stp").c_str()); }
    void TearDown() override { delete design_; }

    template <class T>
    T* make() {
        return vesk_make_in_design<T>(design_, nullptr);
    }

    // The exporter's default workpiece and feature.
    Toolpath_feature* default_feature(Workpiece** wp = nullptr) {
        Workpiece* w = Workpiece::create(design_);
        w->put_its_id("default");
        Toolpath_feature* f = Toolpath_feature::create(design_);
        PlaxMtrx m;
        m.identity();
        f->put_feature_placement(plax_axis2_from_matrix(m, design_, nullptr), true);
        f->put_its_id("default");
        f->put_its_workpiece(arm_view_as<stp_product_definition>(w->root()), true);
        if (wp) *wp = w;
        return f;
    }

    ScratchDir dir_;
    VeskDesign* design_ = nullptr;
};

TEST_F(ArmWorkpieceFeature, TheExportersPutsBuildTheWholeFeature) {
    Workpiece* w = nullptr;
    Toolpath_feature* f = default_feature(&w);
    EXPECT_STREQ(w->get_its_id(), "default");
    EXPECT_STREQ(f->get_its_id(), "default");
    EXPECT_TRUE(f->isset_feature_placement());
    EXPECT_STREQ(f->get_feature_placement()->name(), "orientation");
    EXPECT_TRUE(f->isset_feature_placement_rep());
    ASSERT_TRUE(f->isset_its_workpiece());
    EXPECT_EQ(static_cast<VeskObject*>(f->get_its_workpiece()), w->root());
    // The feature shares the workpiece's shape node.
    ASSERT_NE(w->get_shape_definition(), nullptr);
    EXPECT_EQ(arm_view_as<stp_shape_aspect>(f->root())->of_shape(), w->get_shape_definition());
    auto* root = arm_view_as<stp_shape_aspect>(f->root());
    EXPECT_STREQ(root->description(), "toolpath");
}
}  // namespace
