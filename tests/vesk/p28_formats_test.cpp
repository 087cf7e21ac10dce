// The ISO 10303-28 format rows and the namespace hook slot. Registration
// changes the process-wide registry ("xml" names another row afterwards),
// so it runs in a forked child and the other suites see the built-in rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "vesk/formats/format_registry.h"
#include "vesk/formats/p28_formats.h"

namespace {

// The differences from the expected registry, one line each.
std::string registryProblems() {
    std::string problems;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) problems += what + "\n";
    };
    // Each row is a name to look up, then the canonical name, default extension and extension list
    // of the row it must resolve to; the aliases "P28-Uncompressed" and "xml" resolve to the
    // p28-raw row.
    struct {
        const char* name;
        const char* row;
        const char* extension;
        const char* extensions;
    } rows[] = {
        {"p28-raw", "p28-raw", "xml", "p28;stp;step;xml"},
        {"P28-Uncompressed", "p28-raw", "xml", "p28;stp;step;xml"},
        {"xml", "p28-raw", "xml", "p28;stp;step;xml"},
        {"p28", "p28", "p28", "p28;stp;step;zip"},
        {"zp28", "p28", "p28", "p28;stp;step;zip"},
        {"p28-compressed", "p28", "p28", "p28;stp;step;zip"},
        {"p28-raw-zip", "p28", "p28", "p28;stp;step;zip"},
    };
    for (const auto& r : rows) {
        VeskFormat* row = vesk_format_find(r.name);
        expect(row && std::string(row->name) == r.row && std::string(row->extension) == r.extension &&
                   std::string(row->extensions) == r.extensions && row->reader && row->writer,
               std::string("row of ") + r.name);
    }
    // Each claim is an extension and the semicolon-separated formats expected to claim it, in
    // order; "xml" must give "xml;p28-raw".
    struct {
        const char* extension;
        const char* formats;
    } claims[] = {{"p28", "p28-raw;p28"},
                  {"stp", "step;step-zip;p28-raw;p28"},
                  {"xml", "xml;p28-raw"},
                  {"zip", "step-zip;zip;p28"}};
    for (const auto& c : claims) {
        const char* got = vesk_extension_formats(c.extension);
        expect(got && std::string(got) == c.formats,
               std::string("extension ") + c.extension + ": " + (got ? got : "none"));
    }
    // Registration must leave the "step" row under its own name.
    expect(std::string(vesk_format_find("step")->name) == "step", "step replaced");
    return problems;
}

TEST(P28Formats, RowsAndAliasesReplaceEarlierNames) {
    // The child registers twice to check that a repeat leaves the same registry, prints any
    // problems to stderr and exits 1 if there were any. The empty matcher accepts any stderr, so
    // only the exit code decides the result.
    EXPECT_EXIT(
        {
            vesk_register_p28_formats();
            vesk_register_p28_formats();  // again: the same registry
            const std::string problems = registryProblems();
            std::fputs(problems.c_str(), stderr);
            _exit(problems.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A hook that ignores both designs and always returns the same namespace.
const char* fixedNamespace(VeskDesign*, VeskDesign*) { return "urn:test"; }

TEST(P28Formats, NamespaceHookSlot) {
    // The current hook is saved so it can be put back at the end for later tests in this process.
    const VeskP28NamespaceFn before = vesk_p28_namespace_fn();
    vesk_p28_namespace_hook(fixedNamespace);
    EXPECT_EQ(vesk_p28_namespace_fn(), fixedNamespace);
    EXPECT_STREQ(vesk_p28_namespace_fn()(nullptr, nullptr), "urn:test");
    // Passing null empties the slot, and the getter then returns null.
    vesk_p28_namespace_hook(nullptr);
    EXPECT_EQ(vesk_p28_namespace_fn(), nullptr);
    vesk_p28_namespace_hook(before);
}

}  // namespace
