// Exchange files through the real ISO 10303-21 reader and writer, for the
// AIM suites: the merged schema after the shared start-up, a design read
// from text, and a design written to text.
#pragma once

#include <cstdint>
#include <string>

class VeskDesign;
class VeskObject;

// The merged schema after the shared start-up (run once per process, after
// the suites' own loading of the compiled-in schemas, so that every order
// of tests in one process works).
VeskDesign* aim_started_schema();

// A design read from text under the given name (two alive at once need
// two); destroyed with the result. The read's messages are kept.
struct AimReadBack {
    explicit AimReadBack(const std::string& text, const char* name = "exchange");
    AimReadBack(const AimReadBack&) = delete;
    AimReadBack& operator=(const AimReadBack&) = delete;
    ~AimReadBack();

    // The instance of that entity number; null when none.
    VeskObject* instance(int32_t number) const;

    VeskDesign* design = nullptr;
    std::string messages;
};

// The design written as an exchange file; the write must succeed. Its
// messages go to `messages` when given.
std::string aim_written(VeskDesign* design, std::string* messages = nullptr);
