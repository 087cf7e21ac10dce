// The peer's reading run: Open CASCADE's STEP reader (STEPControl_Reader::
// ReadFile parses the file and makes an object for every instance) on one
// file, in a process of its own. Prints one result line (measure.h): the
// time of ReadFile, its peak memory above the RSS before it, and the number
// of instances in the model. A run counts as failed when the reader fails or
// leaves any instance unknown or in error, since then it did not do the
// whole job our reader is compared with; with --foreign, a file from another
// protocol, the instances of entity types it does not know are expected
// (they are in error for it, as they are reported and skipped by ours).
//
//   vesk_bench_peer FILE [--foreign]
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <StepData_StepModel.hxx>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/measure.h"

using namespace vesk_bench;

int main(int argc, char** argv) {
    const bool foreign = argc == 3 && std::string(argv[2]) == "--foreign";
    if (argc != 2 && !foreign) {
        std::fprintf(stderr, "usage: %s FILE [--foreign]\n", argv[0]);
        return 2;
    }
    RunResult r;
    // Constructing the reader loads the STEP protocol and its tables once per
    // process: start-up, not reading, so it happens before the measurement.
    STEPControl_Reader reader;
    PeakMeter meter;
    meter.start();
    const double t0 = nowSeconds();
    const IFSelect_ReturnStatus status = reader.ReadFile(argv[1]);
    r.seconds = nowSeconds() - t0;
    r.peakBytes = meter.peakGrowth();

    Handle(StepData_StepModel) model = reader.StepModel();
    int64_t unknown = 0, errors = 0;
    if (!model.IsNull()) {
        const Standard_Integer n = model->NbEntities();
        r.instances = uint64_t(n);
        for (Standard_Integer i = 1; i <= n; ++i) {
            if (model->IsUnknownEntity(i)) ++unknown;
            if (model->IsErrorEntity(i)) ++errors;
        }
    }
    r.ok = status == IFSelect_RetDone && (foreign || (unknown == 0 && errors == 0)) && r.instances > 0;
    if (status != IFSelect_RetDone) r.note = "ReadFile status " + std::to_string(int(status));
    if (unknown || errors)
        r.note += (r.note.empty() ? "" : ", ") + std::to_string(unknown) + " unknown and " +
                  std::to_string(errors) + " erroneous instances";
    if (!meter.exact()) r.note += (r.note.empty() ? "" : ", ") + std::string("peak not reset");
    printResult(r);
    // The model's teardown is not part of the measurement; skip it.
    std::fflush(nullptr);
    ::_exit(0);
}
