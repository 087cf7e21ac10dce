// A process locale whose decimal point is a comma, for the tests that show
// numbers ignore the locale. It is compiled once per process from a
// one-category source (localedef), so it exists on any machine with the C
// library's tools, whatever locales are installed.
#pragma once

#include <string>

// Switches LC_NUMERIC to the comma locale for its lifetime and restores the
// previous one after. active() is false (and nothing changed) when the
// locale could not be made; the test then skips.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }
    // The locale name LC_NUMERIC has while active.
    static const char* name() { return "xx_COMMA"; }

private:
    std::string before_;
    bool active_ = false;
};
