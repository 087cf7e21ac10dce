// Test helpers: capture the reporter's lines, read a file, set environment
// variables for one scope, and make a scratch directory.
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "vesk/messages.h"

// Points the reporter's output at memory for the life of the object.
class MessageCapture {
public:
    MessageCapture() {
        stream_ = open_memstream(&data_, &size_);
        previous_ = vesk_reporter()->setOutput(stream_);
    }
    ~MessageCapture() {
        vesk_reporter()->setOutput(previous_);
        fclose(stream_);
        free(data_);
    }
    // Everything printed so far.
    std::string text() {
        fflush(stream_);
        return std::string(data_, size_);
    }

private:
    FILE* stream_ = nullptr;
    FILE* previous_ = nullptr;
    char* data_ = nullptr;
    size_t size_ = 0;
};

// Runs a piece of code and returns the message lines it printed.
template <typename F>
std::string captureMessages(F&& body) {
    MessageCapture capture;
    body();
    return capture.text();
}

// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Sets (or, with nullptr, unsets) an environment variable until the scope ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// A temporary directory that other users can reach, for tests that drop
// root rights in a child: the system's (TMPDIR) when every directory on the
// way to it lets others through, else /tmp when that does, else the
// system's all the same.
inline std::filesystem::path temp_dir_others_reach() {
    auto reachable = [](std::filesystem::path p) {
        std::error_code ec;
        p = std::filesystem::absolute(p, ec);
        for (int guard = 0; !ec && guard < 256; ++guard, p = p.parent_path()) {
            struct stat info {};
            if (stat(p.c_str(), &info) != 0 || !(info.st_mode & S_IXOTH)) return false;
            if (p == p.parent_path()) return true;
        }
        return false;
    };
    const std::filesystem::path system = std::filesystem::temp_directory_path();
    if (reachable(system)) return system;
    if (reachable("/tmp")) return "/tmp";
    return system;
}

// A fresh directory under the system's temporary directory (or, asked for,
// one that other users can reach), removed with everything in it at the
// end of the scope.
class ScratchDir {
public:
    enum Reach { kOwnUser, kOtherUsers };
    explicit ScratchDir(Reach reach = kOwnUser) {
        const std::filesystem::path base =
            reach == kOtherUsers ? temp_dir_others_reach() : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vesk-test-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        path_ = made ? made : "";
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
