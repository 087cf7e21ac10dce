// The exchange-file checker: a small scanner of the data sections (not the
// library's reader, so that the check does not share the reader's faults).
#include "p21_check.h"

#include <cctype>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "vesk/design.h"
#include "vesk/dictionary.h"
#include "vesk/domain.h"

namespace {

// One instance of a data section as scanned. A simple instance has one part and a complex instance
// one part per entity name, and all parts share the id and the reference list.
struct Instance {
    uint64_t id = 0;
    size_t offset = 0;
    // One entry per entity name (one for a simple instance), with its count
    // of top-level parameters.
    std::vector<std::pair<std::string, size_t>> parts;
    // Every "#n" met in the parameters, at any depth of nesting and in text order, with repeats
    // kept. A "#n" inside a string or a comment is never added.
    std::vector<uint64_t> references;
};

// Walks the text once, and p_ only ever moves forward. scan() is the entry point and writes its
// problems into the caller's vector. Strings and comments are skipped wherever they occur, so the
// quotes, parentheses and '#' inside them never count.
class Scanner {
public:
    explicit Scanner(const std::string& text) : t_(text) {}

    // Reads every instance of every data section; false (with problems)
    // when the text cannot be scanned.
    bool scan(std::vector<Instance>& out, std::vector<std::string>& problems) {
        // Set once a DATA keyword is found outside any string. A DATA that appears only inside a
        // header string never sets it.
        bool sawData = false;
        while (skipSpace()) {
            // A header string is stepped over whole, so a string such as 'DATA; #99=X();' is not
            // taken for a data section.
            if (t_[p_] == '\'') {  // a header string
                size_t end = t_.find('\'', p_ + 1);
                // A doubled quote is a quote inside the string, so the search resumes after the
                // pair: 'it''s' ends at its last quote.
                while (end != std::string::npos && end + 1 < t_.size() && t_[end + 1] == '\'')
                    end = t_.find('\'', end + 2);
                if (end == std::string::npos) return fail(problems, "unterminated string");
                p_ = end + 1;
                continue;
            }
            // DATA counts only at the start of a word, so a name that ends in DATA is passed over.
            // word() checks the other end of the word.
            const bool atWordStart = p_ == 0 || !(std::isalnum(static_cast<unsigned char>(t_[p_ - 1])) || t_[p_ - 1] == '_');
            if (atWordStart && word("DATA")) {
                skipSpace();
                // DATA may be followed by '(' or by ';'. A '(' is left in place for the parameter
                // skip. A ';' consumed here makes the later expect a harmless miss.
                if (!expect('(', false) && !expect(';', true)) return fail(problems, "DATA without ';'");
                if (peekParen()) skipParenthesised();
                skipSpace();
                expect(';', true);
                sawData = true;
                // dataSection records its own problem, so the scan stops without adding a second
                // one.
                if (!dataSection(out, problems)) return false;
                continue;
            }
            // Header entities and keywords are skipped one character at a time. Out here only
            // strings, comments and DATA are recognised.
            ++p_;  // anything outside the data sections
        }
        // skipSpace() returns false both at the end of the text and at an unterminated comment, so
        // error_ is what tells the two apart.
        if (error_) return fail(problems, error_);
        if (!sawData) return fail(problems, "no data section");
        return true;
    }

private:
    // Returns false so that callers can return its result directly. The offset is where scanning
    // stopped, which can lie past the fault: for an unterminated comment it is the end of the
    // text.
    bool fail(std::vector<std::string>& problems, const char* what) {
        std::string line = "offset ";
        line += std::to_string(p_);
        line += ": ";
        line += what;
        problems.push_back(line);
        return false;
    }

    // Skips white space and comments; false at the end of the text.
    bool skipSpace() {
        while (p_ < t_.size()) {
            if (std::isspace(static_cast<unsigned char>(t_[p_]))) {
                ++p_;
            } else if (t_.compare(p_, 2, "/*") == 0) {
                size_t end = t_.find("*/", p_ + 2);
                // Moving p_ to the end makes every later skipSpace() fail too. The error_ set here
                // then surfaces in whichever caller sees it first.
                if (end == std::string::npos) {
                    error_ = "unterminated comment";
                    p_ = t_.size();
                    return false;
                }
                p_ = end + 2;
            } else {
                return true;
            }
        }
        return false;
    }
    // Matches w at p_ only when the next character cannot continue a name, and consumes only on a
    // match. "ENDSEC;" matches ENDSEC, while "ENDSECX" does not.
    bool word(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (t_.compare(p_, n, w) != 0) return false;
        if (p_ + n < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[p_ + n])) || t_[p_ + n] == '_'))
            return false;
        p_ += n;
        return true;
    }
    // With consume set to false this only peeks, which lets scan() test for '(' and leave it for
    // parameters().
    bool expect(char c, bool consume) {
        if (p_ < t_.size() && t_[p_] == c) {
            if (consume) ++p_;
            return true;
        }
        return false;
    }
    bool peekParen() { return p_ < t_.size() && t_[p_] == '('; }
    void skipParenthesised() {
        std::vector<uint64_t> ignored;
        parameters(ignored);
    }
    // Takes letters, digits, '_' and '!'. The result is empty when p_ is at none of these, and
    // both callers treat an empty name as a bad instance.
    std::string name() {
        size_t start = p_;
        while (p_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[p_])) || t_[p_] == '_' || t_[p_] == '!'))
            ++p_;
        return t_.substr(start, p_ - start);
    }
    // Reads decimal digits at p_. No digits gives 0, so "#=" yields the id 0.
    uint64_t number() {
        uint64_t n = 0;
        while (p_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[p_]))) n = n * 10 + (t_[p_++] - '0');
        return n;
    }

    // At '(': reads to the matching ')', collecting references; the number
    // of top-level parameters (0 for "()"), or -1 on a syntax problem.
    long parameters(std::vector<uint64_t>& refs) {
        if (!expect('(', true)) return -1;
        // depth counts the open parentheses, the first one included. The loop ends when depth
        // falls back to 0 at the matching ')'.
        int depth = 1;
        long count = 0;
        bool any = false;
        while (depth > 0) {
            // Text that ends before the matching ')' fails here. error_ is set only when the cause
            // was a comment left open.
            if (!skipSpace()) return -1;
            char c = t_[p_];
            // A string is skipped to its closing quote, doubled quotes included. Its parentheses,
            // commas and '#' are never seen, so 'it''s (#7)' adds no reference.
            if (c == '\'') {
                ++p_;
                for (;;) {
                    if (p_ >= t_.size()) {
                        error_ = "unterminated string";
                        return -1;
                    }
                    if (t_[p_] == '\'') {
                        if (p_ + 1 < t_.size() && t_[p_ + 1] == '\'') {
                            p_ += 2;
                            continue;
                        }
                        ++p_;
                        break;
                    }
                    ++p_;
                }
                any = true;
            } else if (c == '#') {
                ++p_;
                refs.push_back(number());
                any = true;
            } else if (c == '(') {
                ++depth;
                ++p_;
                any = true;
            } else if (c == ')') {
                --depth;
                ++p_;
            } else if (c == ',') {
                // Only commas at depth 1 separate parameters. The comma inside a nested list such
                // as (1.,2.) does not count.
                if (depth == 1) ++count;
                ++p_;
            } else if (c == ';') {
                return -1;
            } else {
                ++p_;
                any = true;
            }
        }
        // Parameters are the commas plus one once anything was seen. For example, ('r',(#10),$)
        // has two top-level commas and gives 3, () gives 0 and ($) gives 1.
        return any ? count + 1 : 0;
    }

    // Reads instances until ENDSEC and appends each one only after its closing ';'. On a failure,
    // the instances already appended stay in out.
    bool dataSection(std::vector<Instance>& out, std::vector<std::string>& problems) {
        for (;;) {
            if (!skipSpace()) return fail(problems, error_ ? error_ : "data section without ENDSEC");
            // The ';' after ENDSEC is taken when present but is not required.
            if (word("ENDSEC")) {
                skipSpace();
                expect(';', true);
                return true;
            }
            Instance in;
            in.offset = p_;
            if (!expect('#', true)) return fail(problems, "instance without '#'");
            in.id = number();
            skipSpace();
            if (!expect('=', true)) return fail(problems, "instance without '='");
            skipSpace();
            // A '(' right after '=' starts a complex instance, a run of Name(...) parts ending at
            // ')'. All the parts add to the same reference list.
            if (peekParen()) {  // complex instance: (A(...) B(...))
                ++p_;
                for (;;) {
                    if (!skipSpace()) return fail(problems, "unterminated complex instance");
                    // An empty "()" closes at once and leaves parts empty.
                    if (expect(')', true)) break;
                    std::string n = name();
                    skipSpace();
                    long count = n.empty() ? -1 : parameters(in.references);
                    // When a string or comment was left open, error_ holds the more precise
                    // message and is used instead of the generic one.
                    if (count < 0) return fail(problems, error_ ? error_ : "bad part of a complex instance");
                    in.parts.emplace_back(n, static_cast<size_t>(count));
                }
            } else {
                std::string n = name();
                skipSpace();
                long count = n.empty() ? -1 : parameters(in.references);
                if (count < 0) return fail(problems, error_ ? error_ : "bad instance");
                in.parts.emplace_back(n, static_cast<size_t>(count));
            }
            skipSpace();
            if (!expect(';', true)) return fail(problems, "instance without ';'");
            out.push_back(std::move(in));
        }
    }

    // Only a reference to the text is held, so the text must outlive the scanner. Both callers
    // keep the text for the whole call.
    const std::string& t_;
    size_t p_ = 0;
    const char* error_ = nullptr;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// First tries the lower-cased name as a domain. Failing that, it asks the short-name dictionary
// for the name as written, then lower-cased, and looks up the entity it maps to. Returns null if
// neither gives a domain or the schema has no short names.
VeskDomain* domainOf(VeskDesign* schema, const std::string& written) {
    const std::string l = lower(written);
    if (VeskDomain* d = vesk_find_domain(schema, l.c_str())) return d;
    if (DictionaryOfString* shorts = schema->shortNames()) {
        for (const std::string& key : {written, l})
            if (const char* entity = shorts->get(key.c_str())) return vesk_find_domain(schema, entity);
    }
    return nullptr;
}

// A part of a complex instance counts only the attributes its entity declares. Any other instance
// counts inherited attributes too. A missing attribute list counts as 0.
size_t attributeCount(VeskDomain* d, bool own) {
    ListOfVeskAttribute* list = own ? d->declaredAttributes() : d->allAttributes();
    return list ? list->count() : 0;
}

}  // namespace

std::string p21_check(const std::string& text, VeskDesign* schema) {
    std::vector<Instance> instances;
    std::vector<std::string> problems;
    Scanner scanner(text);
    // The result is ignored because the scan's problems already head the list. Instances read
    // before a failure are still checked below, so one report can hold both kinds of line.
    scanner.scan(instances, problems);
    // Built by appending: GCC 12 warns (wrongly) on chains of operator+.
    auto problem = [&problems](uint64_t id, std::initializer_list<std::string> parts) {
        std::string line = "#";
        line += std::to_string(id);
        line += ": ";
        for (const std::string& p : parts) line += p;
        problems.push_back(line);
    };
    // All ids are gathered before any reference is checked, so a reference to an instance defined
    // later in the file still resolves.
    std::set<uint64_t> ids;
    for (const Instance& in : instances)
        if (!ids.insert(in.id).second) problem(in.id, {"defined twice"});
    for (const Instance& in : instances) {
        // Only an instance with more than one part is complex. A single-part complex instance is
        // checked against all attributes, like a simple one.
        const bool complex = in.parts.size() > 1;
        for (const auto& [name, count] : in.parts) {
            VeskDomain* d = schema ? domainOf(schema, name) : nullptr;
            if (!d) {
                problem(in.id, {"unknown entity ", name});
                continue;
            }
            // For example, #10=CARTESIAN_POINT('p') scans one parameter, while the test schema's
            // entity has 2 attributes, so a mismatch line is added.
            const size_t expected = attributeCount(d, complex);
            if (count != expected)
                problem(in.id, {name, " has ", std::to_string(count), " parameters, the schema says ",
                                std::to_string(expected)});
        }
        // A reference is reported each time it appears, repeats within one instance included.
        for (uint64_t r : in.references)
            if (!ids.count(r)) problem(in.id, {"refers to #", std::to_string(r), ", which is not in the file"});
    }
    // Every line ends with a newline, so an empty string means no problems.
    std::string out;
    for (const std::string& p : problems) {
        out += p;
        out += "\n";
    }
    return out;
}

size_t p21_instance_count(const std::string& text) {
    std::vector<Instance> instances;
    std::vector<std::string> problems;
    Scanner scanner(text);
    // Any scan failure gives 0, even when some instances were read before it.
    return scanner.scan(instances, problems) ? instances.size() : 0;
}
