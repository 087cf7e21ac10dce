// Checks on written files: the instances of an exchange file's data
// section, their numbers masked and sorted (the same content whatever the
// order and the numbering, for round trips through formats that keep the
// instances but not their order); how often a text occurs in a file.
#pragma once

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// An instance starts a line with its number and goes on, over several
// lines where it is long, up to its ';'.
inline std::vector<std::string> p21_instances_masked(const std::string& text) {
    static const std::regex number("#[0-9]+"), start("#[0-9]+ *=.*");
    const size_t from = text.find("\nDATA;");
    std::istringstream in(from == std::string::npos ? std::string() : text.substr(from));
    std::vector<std::string> lines;
    std::string instance;
    bool open = false;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, start)) {
            instance.clear();
            open = true;
        }
        if (!open) continue;
        instance += line;
        if (instance.ends_with(";")) {
            lines.push_back(std::regex_replace(instance, number, "#"));
            open = false;
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

inline size_t text_occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
