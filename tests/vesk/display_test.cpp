// The printout of objects: the generic form of objects outside every
// design (which kinds print a value), selects, aggregates, refusals, and
// persistent objects through the design directory's printer.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "access_fixture.h"
#include "vesk/display.h"

namespace {

// Captures one printout as a string. open_memstream grows a malloc'd buffer, and data and size are
// only settled once the stream is closed, so fclose must come before the string is built; the
// buffer is then the caller's to free.
std::string printed(VeskObject* o) {
    char* data = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&data, &size);
    vesk_display_to(out, o);
    fclose(out);
    std::string r(data, size);
    free(data);
    return r;
}

}  // namespace

// Each expected string below is the whole printout: a bracketed class name line, then one "name:
// value" line per attribute.
TEST_F(AccessTest, PrintoutOfObjectsOutsideEveryDesign) {
    t_left left;
    left.root_id = 12;
    left.weight = 2.5;
    vesk_store_string(&left, &left.label, "tag");
    // A double prints its label only, with no line end.
    EXPECT_EQ(printed(&left), "[t_left]\nroot_id: 12\nweight: label: \"tag\"\n");
    t_right right;
    right.side = 1;
    // root_id is never assigned here, so the 7 is the value the object is constructed with; the
    // expectation ends at "side: " with no line end.
    EXPECT_EQ(printed(&right), "[t_right]\nroot_id: 7\nweight: side: ");

    t_select sel;
    // A select prints only its chosen alternative, with a text value in quotes.
    sel.setAttribute("_label");
    sel.storeTextValue("x");
    EXPECT_EQ(printed(&sel), "[t_select]\n_label: \"x\"\n");
    t_root r;
    sel.chooseAndStore("_t_root", &r);
    char address[32];
    // The expected address goes through VeskObject* first, so it matches the pointer the select
    // holds rather than the address of the derived object.
    snprintf(address, sizeof address, "%p", static_cast<void*>(static_cast<VeskObject*>(&r)));
    EXPECT_EQ(printed(&sel), std::string("[t_select]\n_t_root: ") + address + "\n");
    t_select empty;
    EXPECT_EQ(printed(&empty), "[t_select]\n");

    // A list prints its first element under the bare element name and each later one with its
    // index: 4 as "int", -5 as "int[1]".
    ListOfInteger numbers(0);
    numbers.add(4);
    numbers.add(-5);
    EXPECT_EQ(printed(&numbers), "[ListOfint]\nint: 4\nint[1]: -5\n");
    EXPECT_EQ(printed(nullptr), "<NULL>\n");
}

TEST_F(AccessTest, PrintoutRefusesOtherObjects) {
    VeskObject plain;
    // The refused object writes nothing to the stream; the refusal shows up only in the captured
    // messages.
    std::string text = captureMessages([&] { EXPECT_EQ(printed(&plain), ""); });
    EXPECT_NE(text.find("Error: Can't display objects of type: VeskObject"), std::string::npos) << text;
}

TEST_F(AccessTest, PersistentObjectsGoToTheDesignPrinter) {
    // Static because printObject is given a lambda without captures, which can only reach the
    // test's state through a static.
    static VeskObject* seen = nullptr;
    VeskServices table = vesk_services();
    // Copies the current services and replaces only printObject, so every other service stays as
    // it was while scope is in place.
    table.printObject = [](VeskObject* o) { seen = o; };
    VeskScopedServices scope(table);
    VeskObject* o = widget();
    o->display();
    EXPECT_EQ(seen, o);
    t_root loose;
    seen = nullptr;
    // The loose t_root and the null pointer print through stdout instead. The first printout ends
    // at "weight: " with no line end, so the null printout's "<NULL>\n" follows on the same line.
    testing::internal::CaptureStdout();
    vesk_display(&loose);
    vesk_display(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[t_root]\nroot_id: 7\nweight: <NULL>\n");
    // seen stays null, so neither object outside a design was sent to the design printer.
    EXPECT_EQ(seen, nullptr);
}
