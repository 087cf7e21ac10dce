// Checks that the CAD-like workload is what it claims to be before its
// figures mean anything: near the size asked for, written under AP214 with
// the instance kinds, complex instances, escapes and reference directions
// CAD files have, read back without a message, and written again to the
// same bytes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "aim/registration/aim_registration.h"
#include "aim/registration/embedded_schemas.h"
#include "aim/registration/schema_start.h"
#include "bench/cad_workload.h"
#include "tests/vesk/message_capture.h"
#include "tests/vesk/stream_fixtures.h"
#include "vesk/design.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/schema_extensions.h"
#include "vesk/interface.h"
#include "vesk/library.h"

using namespace vesk_bench;

namespace {

TEST(CadLayout, PartsOfFullSizeAndTheRest) {
    // Each case gives the target, the faces and parts expected, and the last part's faces. For
    // example, 1000000 / 42 gives 23809 faces with the remainder dropped; 29 full parts of 800
    // take 23200 of them, so a 30th part takes 609. A target of 0 still yields one face and one
    // part.
    const struct {
        uint64_t target, faces;
        uint32_t parts, lastFaces;
    } cases[] = {
        {0, 1, 1, 1},
        {kCadInstancesPerFace * 10, 10, 1, 10},
        {kCadInstancesPerFace * kCadFacesPerPart, kCadFacesPerPart, 1, kCadFacesPerPart},
        {kCadInstancesPerFace * (kCadFacesPerPart + 1), kCadFacesPerPart + 1, 2, 1},
        {1000000, 23809, 30, 609},
    };
    for (const auto& c : cases) {
        const CadLayout l = cadLayout(c.target);
        EXPECT_EQ(l.faces, c.faces) << c.target;
        EXPECT_EQ(l.parts, c.parts) << c.target;
        // parts - 1 picks the last part; every case expects at least one part, so the index cannot
        // wrap.
        EXPECT_EQ(l.facesOfPart(l.parts - 1), c.lastFaces) << c.target;
    }
}

// What parse keeps of each data-section instance: enough to count kinds and complex instances.
struct Instance {
    std::string type;  // entity name, or the first member's for a complex one
    bool complex = false;
};

class CadWorkload : public testing::Test {
protected:
    // Runs once for the whole suite. The AIM and library types are registered before the embedded
    // schemas load, and the load runs while a MessageCapture is alive.
    static void SetUpTestSuite() {
        aim_register_types();
        vesk_register_library_types();
        vesk_interface().quiet(true);
        MessageCapture quiet;
        vesk_embedded_schemas_load();
        corrix_schema_start();
    }

    // The workload of about `target` instances as a file; `made` gets the
    // instances the generator counted.
    static std::string written(uint64_t target, uint64_t* made) {
        // The AIM schema the workload is built in; a missing schema is reported, but the build
        // still goes ahead.
        VeskDesign* schema = vesk_interface().findLoadedDesign("step_manufacturing_schema");
        EXPECT_NE(schema, nullptr);
        auto* design = new VeskDesign("cad_part", schema);
        // Id 3's record makes the writer name AUTOMOTIVE_DESIGN, which LooksLikeACadFile checks in
        // the FILE_SCHEMA line.
        design->setSchemaNameRecord(vesk_schema_name_find_id(kCadSchemaId));
        *made = buildCadDesign(design, target);
        // The capture starts after the build, so only the writer's messages must be empty.
        MessageCapture capture;
        MemoryOutput out;
        EXPECT_EQ(vesk_p21_write(design, &out), 0);
        EXPECT_EQ(capture.text(), "");
        delete design;
        return out.all();
    }

    // The data section's instances by number, and every reference as
    // (from, to).
    static std::map<uint64_t, Instance> parse(const std::string& text,
                                              std::vector<std::pair<uint64_t, uint64_t>>* refs) {
        std::map<uint64_t, Instance> out;
        // Searching from DATA skips the header's entries; each instance then starts at a line
        // beginning with '#'.
        size_t at = text.find("\nDATA;\n");
        EXPECT_NE(at, std::string::npos);
        while ((at = text.find("\n#", at)) != std::string::npos) {
            const size_t eq = text.find('=', at);
            const size_t end = text.find(";\n", eq);
            if (eq == std::string::npos || end == std::string::npos) break;
            // The id is the digits between '#' and '=', and the body runs from after '=' to the
            // next ";" that ends a line.
            const uint64_t id = std::stoull(text.substr(at + 2, eq - at - 2));
            std::string body = text.substr(eq + 1, end - eq - 1);
            Instance& i = out[id];
            // A complex instance's body opens with '(' and may break lines before its first
            // member, so its first entity name stands for the instance.
            i.complex = body[0] == '(';
            const size_t nameStart = i.complex ? body.find_first_not_of("(\n") : 0;
            i.type = body.substr(nameStart, body.find('(', nameStart) - nameStart);
            // A doubled quote inside a string toggles twice and leaves the state unchanged, so a
            // '#' in any string is never taken for a reference.
            bool quoted = false;
            for (size_t k = 0; k < body.size(); ++k) {
                if (body[k] == '\'') quoted = !quoted;
                if (quoted || body[k] != '#') continue;
                size_t e = k + 1;
                while (e < body.size() && std::isdigit(static_cast<unsigned char>(body[e]))) ++e;
                refs->push_back({id, std::stoull(body.substr(k + 1, e - k - 1))});
            }
            // The next search starts at this instance's end, so the body's own text is not scanned
            // again for an instance start.
            at = end;
        }
        return out;
    }
};

TEST_F(CadWorkload, LooksLikeACadFile) {
    uint64_t made = 0;
    // 5000 instances is small enough for one partial part, yet still within 15% of the target.
    const std::string text = written(5000, &made);
    ASSERT_GT(made, 0u);
    EXPECT_NEAR(double(made), 5000.0, 5000.0 * 0.15);
    EXPECT_NE(text.find("FILE_SCHEMA (('AUTOMOTIVE_DESIGN'));"), std::string::npos);

    std::vector<std::pair<uint64_t, uint64_t>> refs;
    const std::map<uint64_t, Instance> instances = parse(text, &refs);
    // Every instance the generator counted appears once in the file, so the map's size must equal
    // it.
    EXPECT_EQ(instances.size(), made);

    std::map<std::string, uint64_t> types;
    uint64_t complex = 0;
    for (const auto& [id, i] : instances) {
        ++types[i.type];
        complex += i.complex;
    }
    for (const char* t : {"ADVANCED_FACE", "FACE_OUTER_BOUND", "EDGE_LOOP", "ORIENTED_EDGE", "EDGE_CURVE",
                          "VERTEX_POINT", "LINE", "CIRCLE", "B_SPLINE_CURVE_WITH_KNOTS",
                          "B_SPLINE_SURFACE_WITH_KNOTS", "PLANE", "CYLINDRICAL_SURFACE", "STYLED_ITEM",
                          "COLOUR_RGB", "PRESENTATION_LAYER_ASSIGNMENT", "PRODUCT", "PRODUCT_DEFINITION",
                          "PRODUCT_DEFINITION_SHAPE", "SHAPE_DEFINITION_REPRESENTATION",
                          "ADVANCED_BREP_SHAPE_REPRESENTATION", "MANIFOLD_SOLID_BREP", "CLOSED_SHELL"})
        EXPECT_GT(types[t], 0u) << t;
    EXPECT_GE(types.size(), 35u);
    // Points dominate as in CAD files, without making it a point cloud.
    const double points = double(types["CARTESIAN_POINT"]) / double(made);
    EXPECT_GT(points, 0.25);
    EXPECT_LT(points, 0.45);
    EXPECT_GE(complex, 4u);  // units and the context

    // References both ways, and each to an instance of the file.
    uint64_t forward = 0, backward = 0;
    // Every reference must land on a numbered instance of the data section. Counting by direction
    // shows the file refers both forward and backward, each in more than a tenth of all
    // references.
    for (auto [from, to] : refs) {
        EXPECT_TRUE(instances.count(to)) << "#" << from << " refers to #" << to;
        (to > from ? forward : backward)++;
    }
    EXPECT_GT(forward, refs.size() / 10);
    EXPECT_GT(backward, refs.size() / 10);

    // Non-ASCII text as escapes, quotes doubled, a backslash doubled.
    EXPECT_NE(text.find("\\X\\E4"), std::string::npos);
    EXPECT_NE(text.find("\\X2\\"), std::string::npos);
    EXPECT_NE(text.find("''"), std::string::npos);
    EXPECT_NE(text.find("\\\\"), std::string::npos);
}

TEST_F(CadWorkload, ReadsBackAndWritesTheSameBytes) {
    uint64_t made = 0;
    const std::string text = written(3000, &made);
    MessageCapture capture;
    // The text is read through blocks of the stream's usual size; the name only labels messages.
    MemoryInput in(text, VeskInputStream::kBlockSize, "cad_read_back");
    VeskDesign* back = vesk_p21_read(&in);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(capture.text(), "");
    // The flag is global. It is set only around this write, and because EXPECT does not return
    // early, it is cleared even when the write fails, so later tests run with it off.
    vesk_keep_header = true;
    MemoryOutput out;
    EXPECT_EQ(vesk_p21_write(back, &out), 0);
    vesk_keep_header = false;
    // Equality must hold byte for byte, header included.
    EXPECT_EQ(out.all(), text);
    delete back;
}

TEST_F(CadWorkload, ComesNearTheSizeAskedFor) {
    // The file text is discarded; only the generator's count is checked, at three sizes.
    for (uint64_t target : {2000, 20000, 50000}) {
        uint64_t made = 0;
        written(target, &made);
        EXPECT_NEAR(double(made), double(target), double(target) * 0.15) << target;
    }
}

}  // namespace
