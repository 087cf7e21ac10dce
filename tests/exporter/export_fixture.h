// Runs one export in this process on a job text, with a recording model.
#pragma once

#include <string>

#include "host/job.h"
#include "tests/exporter/recording_model.h"

namespace testing_exporter {

class ExportTest : public SessionTest {
protected:
    // Loads the job and runs one export into dir/out.stpnc.
    void run(const std::string& job) {
        std::string error;
        ASSERT_TRUE(qvjob::load_job(job, qv::session(), &error)) << error;
        qv::session().user.save_path = (dir / "out.stpnc").string();
        pavlent::use_model(&model);
        pavlent::export_main();
    }
    std::string qv_trace() const { return read_file(dir / "qv_trace.txt"); }
    std::string maker_trace() const { return read_file(dir / "ap238_trace.txt"); }

    // A job of one machine group (1) with a toolpath group (2), an endmill
    // (number 7, feed 300, speed 5000) and operations given as JSON objects.
    static std::string job(const std::string& operations, const std::string& extra_tools = "") {
        return R"({"groups":[{"id":1,"name":"M"},{"id":2,"name":"T","parent":1}],
                   "tools":[{"slot":1,"number":7,"kind":"endmill","feed":300,"speed":5000})" +
               extra_tools + R"(], "operations":[)" + operations + "]}";
    }
    // One operation in group 2 with tool 7, spindle 1200, and these records.
    static std::string op(const std::string& records, const std::string& fields = "") {
        return R"({"group":2,"tool":7,"spindle":1200,"comment":"cmt")" + fields + R"(,"records":[)" + records +
               "]}";
    }

    RecordingModel model;
};

}  // namespace testing_exporter
