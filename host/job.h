// The stand-in host's job file and its run of the plug-in.
//
// A job (JSON) describes what the host would hold: measuring mode, lathe
// flag, operation groups, tools by slot, and operations with their toolpath
// records. load_job checks the whole file before it touches the session, so a
// refused job leaves nothing behind; every refusal names its place
// ("operations[2].records[0].feed: expected a number").
//
// run_plugin loads the plug-in once per process (it stays loaded, as in the
// host), checks it with m_version and runs m_main.
#pragma once

#include <string>
#include <string_view>

#include "platform/session.h"

namespace qvjob {

// Parses a job and, when it is sound, installs it in the session; false with
// `error` set otherwise (the session is then unchanged).
bool load_job(std::string_view text, qv::Session& session, std::string* error);
// The same from a file; errors begin with the file name.
bool load_job_file(const std::string& path, qv::Session& session, std::string* error);

// The host version passed to m_version.
inline constexpr int kHostVersion = 1650;

// Loads the plug-in at `path` (once per process) and runs one export. False
// with `error` when the module or its entry points cannot be had, or when it
// refuses the host's version.
bool run_plugin(const std::string& path, std::string* error);

}  // namespace qvjob
