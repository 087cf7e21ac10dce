// The stand-in host's process-wide session: the job a plug-in sees through
// qv_api.h (operations, groups, tools, toolpath records, measuring mode) and
// the scripted user who answers its dialog and message boxes (mfc.h).
//
// The host program fills the session (host/job_loader.cpp) before each run;
// tests fill it directly. Nothing here is guarded: one run at a time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/qv_api.h"

namespace qv {

// How the scripted user answers. Every dialog and box is shown as one line
// through `show` (stderr by default).
struct UserScript {
    std::optional<std::string> save_path;  // the save dialog's answer; none cancels
    std::deque<bool> answers;              // Yes (true) / No answers, taken in order
    bool default_answer = true;            // once the answers run out
    std::function<void(const std::string& line)> show;
};

struct QV_API Session {
    bool english = false;
    bool lathe = false;
    TpPartOpList operations;
    std::map<int32_t, std::string> descriptions;  // by operation id
    std::vector<_op_group> groups;
    std::map<int32_t, tp_tool> tools;  // by slot
    std::vector<nci_bin> records;      // of all operations, in order
    // Where each operation's own records lie in `records` (by operation id:
    // first index, count). A record there may name another operation; the
    // host still starts the operation at its own records. An operation
    // without an entry starts at the first record that names it.
    std::map<int32_t, std::pair<size_t, size_t>> own_records;
    size_t cursor = 0;                 // next record of nci_manager
    // A host whose tool_manager leaves the found flag as it was for an empty
    // slot (the plug-in must not rely on the flag's previous value).
    bool empty_slot_keeps_flag = false;
    UserScript user;

    // Back to an empty job (the user script and host quirks are kept).
    void clear_job();
};

QV_API Session& session();

// Shows one line of the user interface: `show`, or stderr.
QV_API void show_line(const std::string& line);

}  // namespace qv
