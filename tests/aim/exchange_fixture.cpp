// Exchange files of the AIM suites: reads from text through a memory FILE,
// writes into a memory stream.
#include "exchange_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "../vesk/message_capture.h"
#include "aim/registration/schema_start.h"
#include "aim_fixture.h"
#include "vesk/cursor.h"
#include "vesk/design.h"
#include "vesk/formats/p21_reader.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/streams.h"

VeskDesign* aim_started_schema() {
    // The lambda runs once per process. It loads the compiled-in schemas first, then runs the
    // start-up with its messages captured, and every call returns the cached merged schema.
    static VeskDesign* schema = [] {
        aim_schema_setup();
        MessageCapture quiet;
        corrix_schema_start();
        return corrix_merged_schema();
    }();
    return schema;
}

AimReadBack::AimReadBack(const std::string& text, const char* name) {
    MessageCapture capture;
    // fmemopen is given a writable copy, since text is const. If fmemopen fails, design stays null
    // and only the messages are kept.
    std::string bytes = text;
    FILE* f = fmemopen(bytes.data(), bytes.size(), "r");
    if (f) {
        VeskInputFile in(f, name);
        VeskP21Reader reader;
        design = reader.read(&in, name);
        std::fclose(f);
    }
    messages = capture.text();
}

AimReadBack::~AimReadBack() {
    delete design;
}

// Walks the design's objects and returns the first one with that entity number.
VeskObject* AimReadBack::instance(int32_t number) const {
    VeskCursor c;
    c.traverse(design);
    while (VeskObject* o = c.next())
        if (o->entityNumber() == number) return o;
    return nullptr;
}

std::string aim_written(VeskDesign* design, std::string* messages) {
    char* data = nullptr;
    size_t size = 0;
    // data and size are valid only after the stream is flushed or closed. The inner scope destroys
    // the output file and the capture before fclose, and the buffer is copied and freed after it.
    FILE* f = open_memstream(&data, &size);
    {
        MessageCapture capture;
        VeskOutputFile out(f, "written");
        EXPECT_EQ(vesk_p21_write(design, &out), 0);
        out.flush();
        if (messages) *messages = capture.text();
    }
    std::fclose(f);
    std::string text(data, size);
    std::free(data);
    return text;
}
