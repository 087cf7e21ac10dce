// qvhost: the stand-in CAM host. Loads a job, runs the plug-in's export on it
// and answers the plug-in's dialog and boxes from the command line.
//
//   qvhost JOB.json [--save OUT.stpnc] [--answer yes|no[,yes|no...]]... [--plugin PATH]
//
// Exit status: 0 after a run (also a cancelled one, without --save); 1 for a
// bad command line; 2 for a job that is refused; 3 when the plug-in cannot
// be run; 4 when --save was given and the plug-in wrote no file.
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <string>

#include "host/job.h"

namespace {

int usage(const char* problem) {
    fprintf(stderr, "qvhost: %s\nusage: qvhost JOB.json [--save OUT.stpnc] [--answer yes|no[,...]] [--plugin PATH]\n",
            problem);
    return 1;
}

// The plug-in beside this program.
std::string default_plugin() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "libpavlent.so";
    std::string dir(self, static_cast<size_t>(n));
    return dir.substr(0, dir.rfind('/') + 1) + "libpavlent.so";
}

bool add_answers(const std::string& list, std::deque<bool>& answers) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (word == "yes" || word == "y") answers.push_back(true);
        else if (word == "no" || word == "n") answers.push_back(false);
        else return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string job, plugin = default_plugin();
    qv::Session& session = qv::session();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (arg == "--save") {
            const char* v = value("--save");
            if (!v || !*v) return usage("--save needs a file name");
            session.user.save_path = v;
        } else if (arg == "--answer") {
            const char* v = value("--answer");
            if (!v || !add_answers(v, session.user.answers)) return usage("--answer takes yes or no, comma-separated");
        } else if (arg == "--plugin") {
            const char* v = value("--plugin");
            if (!v) return usage("--plugin needs a path");
            plugin = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(("unknown option " + arg).c_str());
        } else if (job.empty()) {
            job = arg;
        } else {
            return usage("one job file only");
        }
    }
    if (job.empty()) return usage("no job file");

    std::string error;
    if (!qvjob::load_job_file(job, session, &error)) {
        fprintf(stderr, "qvhost: %s\n", error.c_str());
        return 2;
    }
    struct stat before;
    const bool existed = session.user.save_path && stat(session.user.save_path->c_str(), &before) == 0;
    if (!qvjob::run_plugin(plugin, &error)) {
        fprintf(stderr, "qvhost: %s\n", error.c_str());
        return 3;
    }
    if (session.user.save_path) {
        struct stat after;
        const bool written = stat(session.user.save_path->c_str(), &after) == 0 &&
                             (!existed || after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
                              after.st_mtim.tv_nsec != before.st_mtim.tv_nsec || after.st_ino != before.st_ino);
        if (!written) {
            fprintf(stderr, "qvhost: no file written to %s\n", session.user.save_path->c_str());
            return 4;
        }
    }
    return 0;
}
