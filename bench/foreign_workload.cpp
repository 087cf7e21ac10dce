// The generators of foreign_workload.h: the text through the benchmark's
// emitter, reals from a fixed formula so that the files are reproducible.
#include "bench/foreign_workload.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "bench/p21_text.h"

namespace vesk_bench {

namespace {

// The header ends by opening the DATA section, so callers write instances and then ENDSEC. The
// timestamp and system names are fixed so that each run gives the same bytes.
void writeHeader(P21Emitter& out, const char* name, const char* schema) {
    out.text("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('");
    out.text(name);
    out.text("'),'2;1');\nFILE_NAME('");
    out.text(name);
    out.text("','2024-01-01T00:00:00',('analyst'),('works'),'other system 7.2','other system 7.2','');\n");
    out.text("FILE_SCHEMA(('");
    out.text(schema);
    out.text("'));\nENDSEC;\nDATA;\n");
}

// Opens the file, runs body on an emitter over it, and closes it; removes
// the file when anything failed.
template <class Body>
bool emitFile(const char* path, ForeignFile* file, Body body) {
    // O_TRUNC drops an earlier file's contents, so a rerun never leaves old bytes behind.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    P21Emitter out(fd);
    body(out);
    bool ok = out.finish();
    // errno is saved right after finish, so close and unlink cannot replace the error the caller
    // sees; it is restored just before returning false.
    const int saved = errno;
    // A failed close turns success into failure; when finish had already failed, its result
    // stands.
    if (::close(fd) != 0 && ok) ok = false;
    if (ok) {
        // Bytes are set only on success; on failure the record keeps the zeroed state the callers
        // gave it.
        file->bytes = out.bytes();
        return true;
    }
    ::unlink(path);
    errno = saved;
    return false;
}

// The name goes into the quotes unchanged, with no escaping, so raw 8-bit bytes reach the file as
// they are.
void point(P21Emitter& out, uint64_t id, const std::string& name, double x, double y, double z) {
    out.instanceStart(id);
    out.text("CARTESIAN_POINT(");
    out.text("'");
    out.text(name);
    out.text("',(");
    out.real(x);
    out.comma();
    out.real(y);
    out.comma();
    out.real(z);
    out.text(")");
    out.instanceEnd();
}

}  // namespace

bool writeOtherProtocolFile(const char* path, uint64_t unknown, ForeignFile* file) {
    *file = ForeignFile{};
    return emitFile(path, file, [&](P21Emitter& out) {
        writeHeader(out, "analysis model", kOtherProtocolSchema);
        // Ids count from 1 in file order, three per element: k = 0 writes points #1 and #2 and
        // then element #3, which refers to both.
        uint64_t id = 0;
        // The entity type cycles through the four types with k and the shape through the four
        // enumerations, so each type and shape appears about unknown / 4 times.
        static const char* const kTypes[kOtherProtocolUnknownTypes] = {
            "NODE", "SURFACE_3D_ELEMENT_REPRESENTATION", "CURVE_3D_ELEMENT_REPRESENTATION", "ELEMENT_MATERIAL"};
        static const char* const kShapes[] = {".QUADRILATERAL.", ".TRIANGLE.", ".LINEAR.", ".QUADRATIC."};
        for (uint64_t k = 0; k < unknown; ++k) {
            const double u = 0.001 * double(k);
            const uint64_t a = ++id, b = ++id;
            point(out, a, "", 1000.0 + u, 250.125 - u, 12.5 + 0.5 * u);
            point(out, b, "", 1000.0 - u, 250.125 + u, 13.5 - 0.25 * u);
            out.instanceStart(++id);
            out.text(kTypes[k % kOtherProtocolUnknownTypes]);
            out.text("('element ");
            // putUint returns the end of the decimal digits it wrote, and that end sets the view's
            // length; 24 bytes hold the 20 digits of the largest uint64_t.
            char number[24];
            out.text(std::string_view(number, size_t(putUint(number, k) - number)));
            out.text("',(");
            out.ref(a);
            out.comma();
            out.ref(b);
            out.text("),");
            out.text(kShapes[k % 4]);
            out.comma();
            out.real(0.25 + u);
            out.comma();
            out.real(7850.0);
            out.comma();
            out.real(2.1e11);
            out.text(",$,(1,2,3,4)");
            out.instanceEnd();
        }
        out.text("ENDSEC;\nEND-ISO-10303-21;\n");
        // The instance count is id, that is 3 × unknown; only the elements are of types outside
        // the schema.
        file->instances = id;
        file->unknown = unknown;
    });
}

bool writeEightBitFile(const char* path, uint64_t instances, ForeignFile* file) {
    *file = ForeignFile{};
    return emitFile(path, file, [&](P21Emitter& out) {
        writeHeader(out, "Bauteil", "AUTOMOTIVE_DESIGN");
        // ISO 8859-1 names as they come from older systems: umlauts and the
        // sharp s as single bytes, never escaped.
        static const char* const kNames[] = {"Punkt \xFC" "ber", "Gr\xF6\xDF" "e", "", "Richtung \xE4", "Fl\xE4" "che", ""};
        // id % 3 picks the kind: remainders 0 and 1 give a point and 2 a direction. id % 6 picks
        // the name, so id 2 is a direction with an empty name and id 3 a point named kNames[3].
        for (uint64_t id = 1; id <= instances; ++id) {
            // id % 977 keeps x between 0 and 488, so reals stay short.
            const double u = double(id % 977) * 0.5;
            const std::string name = kNames[id % 6];
            switch (id % 3) {
                case 0:
                case 1:
                    point(out, id, name, u, 2.5 * double(id % 13), -0.25 * double(id % 7));
                    break;
                default:
                    out.instanceStart(id);
                    out.text("DIRECTION('");
                    out.text(name);
                    out.text("',(0.,");
                    // The y component takes the values 0, 0.2, 0.4, 0.6 and 0.8 in turn.
                    out.real(double(id % 5) * 0.2);
                    out.text(",1.)");
                    out.instanceEnd();
                    break;
            }
        }
        out.text("ENDSEC;\nEND-ISO-10303-21;\n");
        file->instances = instances;
    });
}

}  // namespace vesk_bench
