// File primitives on a scratch directory, their failures, and the path
// splitting and joining functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "message_capture.h"
#include "vesk/files.h"

namespace {

// Maps a null result to "(null)" so that the cases below can compare results that may be null as
// ordinary strings with EXPECT_EQ and print them in failures.
std::string str(const char* text) { return text ? text : "(null)"; }

// Each test starts and ends with the message state reset, runs with VESK_DEBUG and VESK_LOG unset,
// and gets a scratch directory of its own, so the exact message texts compared below depend on
// nothing left over from another test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { vesk_messages_reset_for_tests(); }
    void TearDown() override { vesk_messages_reset_for_tests(); }

    void write(const std::string& path, const std::string& content) {
        // The temporary ofstream truncates or creates the file and closes it at the end of the
        // statement, so the content is on disk before the next line runs.
        std::ofstream(path) << content;
    }

    ScopedEnv noDebug_{"VESK_DEBUG", nullptr};
    ScopedEnv noLog_{"VESK_LOG", nullptr};
    ScratchDir dir_;
};

TEST_F(FilesTest, OpenExistsAndIsDirTakeUtf8Names) {
    // The name holds non-ASCII UTF-8 bytes, so each vesk_ call below must pass the bytes through
    // to the file system as they are.
    std::string name = dir_ / "p\xC3\xA4iv\xC3\xA4.stp";
    EXPECT_EQ(vesk_exists(name.c_str()), 0);
    FILE* f = vesk_fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("data", f);
    std::fclose(f);
    // std::filesystem::u8path reads the same bytes as UTF-8, which shows the file was created
    // under that name and not under a reinterpreted one.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(name)));
    EXPECT_EQ(vesk_exists(name.c_str()), 1);
    EXPECT_EQ(vesk_is_dir(name.c_str()), 0);
    // vesk_exists is 1 for a directory as well as a file; only vesk_is_dir tells the two apart.
    EXPECT_EQ(vesk_is_dir(dir_.path().c_str()), 1);
    EXPECT_EQ(vesk_exists(dir_.path().c_str()), 1);
    EXPECT_EQ(vesk_is_dir((dir_ / "none").c_str()), 0);
    // Null names and modes give 0 or null, not a crash.
    EXPECT_EQ(vesk_exists(nullptr), 0);
    EXPECT_EQ(vesk_is_dir(nullptr), 0);
    EXPECT_EQ(vesk_fopen(nullptr, "r"), nullptr);
    EXPECT_EQ(vesk_fopen(name.c_str(), nullptr), nullptr);
    // Opening for writing fails when the folder in the path does not exist.
    EXPECT_EQ(vesk_fopen((dir_ / "none/x").c_str(), "w"), nullptr);
}

TEST_F(FilesTest, RemoveTreatsAMissingFileAsDone) {
    std::string name = dir_ / "a.stp";
    write(name, "x");
    // MessageCapture collects what the calls print. Removing an existing file and then removing
    // the now missing one both return 0, and neither prints anything.
    MessageCapture out;
    EXPECT_EQ(vesk_remove(name.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(vesk_remove(name.c_str()), 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(FilesTest, FailedRemoveIsReported) {
    std::string busy = dir_ / "busy";
    // A folder that still has a child cannot be removed, so vesk_remove returns 1 and reports it.
    // Null and empty names are also reported, each with an empty name after the colon.
    std::filesystem::create_directories(busy + "/inside");
    MessageCapture out;
    EXPECT_EQ(vesk_remove(busy.c_str()), 1);
    EXPECT_TRUE(std::filesystem::exists(busy));
    EXPECT_EQ(vesk_remove(nullptr), 1);
    EXPECT_EQ(vesk_remove(""), 1);
    EXPECT_EQ(out.text(), "VESK: error: Unable to remove file: " + busy +
                              "\n"
                              "VESK: error: Unable to remove file: \n"
                              "VESK: error: Unable to remove file: \n");
}

TEST_F(FilesTest, RenameReplacesTheTarget) {
    // A source name ending in ".%%%" is renamed over a target that exists, and again over one that
    // does not; both return 0 and leave only the target.
    std::string from = dir_ / "part.stp.%%%";
    std::string to = dir_ / "part.stp";
    write(from, "new");
    write(to, "old");
    EXPECT_EQ(vesk_rename(from.c_str(), to.c_str()), 0);
    EXPECT_EQ(readFile(to), "new");
    EXPECT_FALSE(std::filesystem::exists(from));
    write(from, "newer");
    std::filesystem::remove(to);
    EXPECT_EQ(vesk_rename(from.c_str(), to.c_str()), 0);  // no target yet
    EXPECT_EQ(readFile(to), "newer");
}

// A rename that cannot be done leaves the old target in place.
TEST_F(FilesTest, FailedRenameKeepsTheTarget) {
    std::string to = dir_ / "part.stp";
    write(to, "old");
    // A missing source fails without touching the target.
    EXPECT_NE(vesk_rename((dir_ / "missing").c_str(), to.c_str()), 0);
    EXPECT_EQ(readFile(to), "old");

    std::string from = dir_ / "file";
    std::string busy = dir_ / "busy";
    write(from, "new");
    // Renaming a file onto a non-empty folder fails, and both the folder's contents and the source
    // file stay.
    std::filesystem::create_directories(busy + "/inside");
    EXPECT_NE(vesk_rename(from.c_str(), busy.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(busy + "/inside"));
    EXPECT_EQ(readFile(from), "new");

    // Null source or target fails, and the existing target keeps its content.
    EXPECT_NE(vesk_rename(nullptr, to.c_str()), 0);
    EXPECT_NE(vesk_rename(from.c_str(), nullptr), 0);
    EXPECT_EQ(readFile(to), "old");
}

TEST(Paths, SplitIntoDirNameAndExtension) {
    // A null field is the expected null result. From the cases: the directory keeps its trailing
    // slash, the name runs from the last slash up to the last dot, and the extension follows the
    // last dot. "part." gives an empty extension rather than null, and a name that starts with a
    // dot has no name part.
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/data/a.b/c.d.e", "/data/a.b/", "c.d", "e"},
        {"dir/.hidden", "dir/", nullptr, "hidden"},
        {"part", nullptr, "part", nullptr},
        {"part.", nullptr, "part", ""},
        {"dir/", "dir/", nullptr, nullptr},
        {"/", "/", nullptr, nullptr},
        {"a\\b/c", "a\\b/", "c", nullptr},  // a backslash is an ordinary character
        {"", nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels each failure with the path of its case, since all cases share one
        // loop.
        SCOPED_TRACE(str(c.path));
        EXPECT_EQ(str(vesk_path_dir(c.path)), str(c.dir));
        EXPECT_EQ(str(vesk_path_name(c.path)), str(c.name));
        EXPECT_EQ(str(vesk_path_ext(c.path)), str(c.ext));
    }
}

TEST(Paths, MakePathJoinsWithOneSeparator) {
    struct Case {
        const char* dir;
        const char* name;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/data", "part", "stp", "/data/part.stp"},
        {"/data/", "part", "stp", "/data/part.stp"},
        {"", "part", "", "part"},
        {nullptr, "part", nullptr, "part"},
        {"dir", "part", nullptr, "dir/part"},
        {".", "part", "vesk", "./part.vesk"},
        {nullptr, nullptr, nullptr, ""},
    };
    // From the cases: a slash is added only when the directory is non-empty and does not already
    // end in one, and a dot only when the extension is non-empty. With every argument null, the
    // result is an empty string, not null.
    for (const Case& c : cases) EXPECT_STREQ(vesk_make_path(c.dir, c.name, c.ext), c.expected);
}

// Each function has its own result buffer, valid until its own next call,
// and takes its previous result as an argument.
TEST(Paths, ResultsLiveUntilTheSameFunctionRunsAgain) {
    // All four results are taken before any is checked, which shows that a call to one function
    // does not overwrite another function's result.
    const char* name = vesk_path_name("a/b.c");
    const char* dir = vesk_path_dir("x/y");
    const char* ext = vesk_path_ext("q.r");
    const char* made = vesk_make_path("m", "n", "o");
    EXPECT_STREQ(name, "b");
    EXPECT_STREQ(dir, "x/");
    EXPECT_STREQ(ext, "r");
    EXPECT_STREQ(made, "m/n.o");
    // Each nested call passes a function's own previous result back into it. For example, "a/b"
    // from the inner call joined with "c" and "d" gives "a/b/c.d", so the argument is fully used
    // before the result buffer is written again.
    EXPECT_STREQ(vesk_make_path(vesk_make_path("a", "b", nullptr), "c", "d"), "a/b/c.d");
    EXPECT_STREQ(vesk_make_path("dir", vesk_make_path(nullptr, "n", "x"), nullptr), "dir/n.x");
    EXPECT_STREQ(vesk_path_dir(vesk_path_dir("a/b/c")), "a/b/");
    EXPECT_STREQ(vesk_path_name(vesk_path_name("d/e.f.g")), "e");
}

}  // namespace
