// The format registry, detection, the read road and the save road: names
// and extensions, the detectors, reading through an installed reader, and
// saves that fail at every write, flush, sync, close and rename (the old
// target must survive each), against a full file system, and side by side
// with another process saving the same name.
#include <gtest/gtest.h>

#include <signal.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "writer_fixture.h"

namespace {

namespace fs = std::filesystem;

// Lists the folder's file names in sorted order, so comparisons do not depend on directory
// iteration order. The save tests use it to show that no temporary file is left beside the target.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode writes the bytes exactly as given.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A null row means the name must find no format. The cases show that lookup ignores case and that
// several aliases, such as "default" and "P21", find the same row.
TEST(FormatRegistry, NamesAndAliasesIgnoreCase) {
    struct Case {
        const char* name;
        const char* row;  // null: none
    } cases[] = {
        {"step", "step"},         {"STEP", "step"},         {"default", "step"},     {"P21", "step"},
        {"p21-zip", "step-zip"},  {"standard_3.0", "veskbin"}, {"standard", "veskbin"}, {"binary", "veskbin"},
        {"vesk_r3.0", "vesktxt"}, {"vesk", "vesktxt"},     {"xml", "xml"},          {"zip", "zip"},
        {"p28", nullptr},         {"", nullptr},
    };
    for (const Case& c : cases) {
        VeskFormat* row = vesk_format_find(c.name);
        if (!c.row) {
            EXPECT_EQ(row, nullptr) << c.name;
        } else {
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_STREQ(row->name, c.row) << c.name;
        }
    }
    EXPECT_EQ(vesk_format_find(nullptr), nullptr);
    VeskFormat* step = vesk_format_find("step");
    // The step row's fields are checked directly: its default extension, its flags and the writer
    // function it saves with.
    EXPECT_STREQ(step->extension, "stp");
    EXPECT_EQ(step->flags, 0u);
    EXPECT_EQ(step->writer, vesk_p21_write);
    EXPECT_EQ(vesk_format_find("veskbin")->flags, 1u);
    EXPECT_EQ(vesk_format_find("zip")->flags, 7u);
}

TEST(FormatRegistry, ExtensionsListTheirFormatsInRegistrationOrder) {
    // The lookup ignores the case of the extension and returns the names of every row registered
    // for it, joined with ';' in registration order.
    EXPECT_STREQ(vesk_extension_formats("stp"), "step;step-zip");
    EXPECT_STREQ(vesk_extension_formats("STP"), "step;step-zip");
    EXPECT_STREQ(vesk_extension_formats("zip"), "step-zip;zip");
    EXPECT_STREQ(vesk_extension_formats("ifcZIP"), "step-zip");
    EXPECT_STREQ(vesk_extension_formats("vesk"), "vesktxt;veskbin");
    EXPECT_EQ(vesk_extension_formats("xyz"), nullptr);

    // As the ISO 10303-28 code registers its rows later.
    static VeskFormat raw{"p28-raw", "xml", "p28;stp;step;xml", nullptr, nullptr, 0};
    // The rows are static because the registry keeps the pointers: at the end of the test,
    // register hands &raw back.
    static VeskFormat zipped{"p28", "p28", "p28;stp;step;zip", nullptr, nullptr, 7};
    for (VeskFormat* row : {&raw, &zipped}) {
        // Registering a new name returns null, since no earlier row is replaced. The row's
        // extensions are then added to the lookup separately.
        EXPECT_EQ(vesk_format_register(row->name, row), nullptr);
        vesk_format_extensions(row->name, row->extensions);
    }
    // Registering under an existing name replaces the row and returns the previous one. It is put
    // back at the end, so later tests see the built-in xml row.
    VeskFormat* before = vesk_format_register("xml", &raw);
    EXPECT_STREQ(before->name, "xml");
    // The new rows come after the built-in ones for stp, keeping registration order.
    EXPECT_STREQ(vesk_extension_formats("stp"), "step;step-zip;p28-raw;p28");
    // Adding an extension a row already has, or an empty item between ';', changes nothing.
    vesk_format_extensions("p28", "stp;;stp;");  // again, and empty items: nothing changes
    EXPECT_STREQ(vesk_extension_formats("stp"), "step;step-zip;p28-raw;p28");
    // A null or empty format name adds nothing for any extension.
    vesk_format_extensions(nullptr, "abc");
    vesk_format_extensions("", "abc");
    EXPECT_EQ(vesk_extension_formats("abc"), nullptr);
    EXPECT_EQ(vesk_format_register("xml", before), &raw);
}

TEST(FormatRegistry, DefaultExtensionAndListMembership) {
    struct Case {
        const char* extension;
        const char* format;
        const char* expected;
    } cases[] = {
        {"stp", "step", nullptr},  {"xyz", "step", nullptr}, {"zip", "step", "stp"},   {"", "veskbin", "vesk"},
        {nullptr, "step", "stp"},  {"stp", "nothing", nullptr}, {"STEP", "step", nullptr}, {"vsk", "veskbin", nullptr},
    };
    for (const Case& c : cases) {
        const char* got = vesk_default_extension(c.extension, c.format);
        if (c.expected)
            EXPECT_STREQ(got, c.expected) << (c.extension ? c.extension : "null") << " " << c.format;
        else
            EXPECT_EQ(got, nullptr) << (c.extension ? c.extension : "null") << " " << c.format;
    }
    // Only whole ';'-separated items match, with case counted, so "ste" and "STEP" are not found.
    // A null list or an empty item is never contained.
    EXPECT_TRUE(vesk_list_contains("step;step-zip", "step-zip"));
    EXPECT_TRUE(vesk_list_contains("step;step-zip", "step"));
    EXPECT_FALSE(vesk_list_contains("step;step-zip", "STEP"));
    EXPECT_FALSE(vesk_list_contains("step;step-zip", "ste"));
    EXPECT_FALSE(vesk_list_contains("step-zip", "step"));
    EXPECT_FALSE(vesk_list_contains(nullptr, "step"));
    EXPECT_FALSE(vesk_list_contains("step", ""));

    // The list of design extensions is built once: a second call returns the same object, still
    // with eight entries.
    ListOfString* extensions = vesk_design_extensions();
    ASSERT_EQ(extensions->count(), 8u);
    std::string joined;
    for (uint32_t i = 0; i < extensions->count(); ++i) joined += std::string(i ? ";" : "") + extensions->at(i);
    EXPECT_EQ(joined, "vesk;vsk;exg;stp;step;p21;pdes;ifc");
    EXPECT_EQ(vesk_design_extensions(), extensions);
    EXPECT_EQ(extensions->count(), 8u);
}

TEST(FormatRegistry, Detection) {
    struct Case {
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"ISO-10303-21;\nHEADER;", "p21"},
        {" \t\r\n/* one */\n/* two\n spanning */ ISO-10303-21;", "p21"},
        {"/**/ISO-10303-21;", "p21"},
        {"/*/ ISO-10303-21 */", nullptr},       // "/*/" does not close: ends inside
        {"/* never closed ISO-10303-21;", nullptr},
        {"ISO-10303-2", nullptr},
        {"iso-10303-21;", nullptr},
        {std::string("PK\x03\x04rest", 8), "zip"},
        {std::string("PK\x03", 3), nullptr},
        {"Format = \"standard_3.0\"\n", "veskbin"},
        {"Format = \"vesk_r3.0\"", "vesktxt"},
        {"Format = \"vesk_r3.", nullptr},
        {"  \n<?xml version=\"1.0\"?>", "xml"},
        {"   ", nullptr},
        {"garbage", nullptr},
    };
    for (const Case& c : cases) {
        // The length is passed explicitly, so detection uses exactly the bytes in the case and
        // never relies on a terminator.
        const char* got = vesk_format_detect(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        if (c.expected)
            EXPECT_STREQ(got, c.expected) << c.bytes;
        else
            EXPECT_EQ(got, nullptr) << c.bytes;
    }
    // A null buffer or a zero length detects nothing, even when the bytes would match.
    EXPECT_EQ(vesk_format_detect(nullptr, 5), nullptr);
    EXPECT_EQ(vesk_format_detect(reinterpret_cast<const uint8_t*>("ISO"), 0), nullptr);
}

// ---- Reading ----------------------------------------------------------------------------

class FormatRoad : public WriterTest {};

// A reader installed in a row for the length of a test.
class ScopedReader {
public:
    // The constructor saves the row's reader and installs the given one, and the destructor puts
    // the saved reader back, so later tests see the built-in row. The format must exist, since
    // row_ is dereferenced.
    ScopedReader(const char* format, VeskFormatReader reader) : row_(vesk_format_find(format)), saved_(row_->reader) {
        row_->reader = reader;
    }
    ~ScopedReader() { row_->reader = saved_; }

private:
    VeskFormat* row_;
    VeskFormatReader saved_;
};

// fakeReader fills these so that the test can see what the reader was handed.
std::string g_readName;
std::string g_readFirstLine;

// Records the stream's name and its first line, then returns a new design named "read", which the
// caller deletes.
VeskDesign* fakeReader(VeskInputStream* in) {
    g_readName = in->name() ? in->name() : "";
    g_readFirstLine.clear();
    // Reading stops at a newline or at a negative result from get, which ends the stream.
    for (int c; (c = in->get()) >= 0 && c != '\n';) g_readFirstLine.push_back(static_cast<char>(c));
    return new VeskDesign("read");
}

TEST_F(FormatRoad, ReadsThroughTheDetectedFormatsReader) {
    ScratchDir dir;
    writeFile(dir / "part.stp", "/* lead */ ISO-10303-21;\nHEADER;\n");
    ScopedReader reader("step", fakeReader);
    VeskDesign* d = nullptr;
    std::string messages = captureMessages([&] { d = vesk_read_file((dir / "part.stp").c_str()); });
    ASSERT_NE(d, nullptr) << messages;
    // The stream is named after the file without its folder and extension.
    EXPECT_EQ(g_readName, "part");
    EXPECT_EQ(g_readFirstLine, "/* lead */ ISO-10303-21;");  // the detector consumed nothing
    EXPECT_STREQ(d->format(), "step");                       // detected as "p21", recorded as the row
    delete d;
}

TEST_F(FormatRoad, ReadFailures) {
    ScratchDir dir;
    writeFile(dir / "empty.stp", "");
    writeFile(dir / "odd.stp", "what is this");
    writeFile(dir / "text.vesk", "Format = \"vesk_r3.0\"\n");
    struct Case {
        std::string path;
        std::string message;  // empty: none
    } cases[] = {
        {dir / "empty.stp", ""},
        {dir / "odd.stp", "VESK: error: Could not determine format of file\n"},
        {dir / "text.vesk", "text(2): error: \"VESK_OIDS\" keyword missing.\n"},
        {dir / "missing.stp", "VESK: error: Unable to open file: " + (dir / "missing.stp") + "\n"},
    };
    for (const Case& c : cases) {
        VeskDesign* d = nullptr;
        std::string messages = captureMessages([&] { d = vesk_read_file(c.path.c_str()); });
        EXPECT_EQ(d, nullptr) << c.path;
        EXPECT_EQ(messages.substr(0, c.message.size()), c.message) << c.path;
        if (c.message.empty()) {
            EXPECT_EQ(messages, "") << c.path;
        }
    }
    // A null stream gives no design.
    EXPECT_EQ(vesk_read_stream(nullptr), nullptr);
}

// ---- Saving -----------------------------------------------------------------------------

class SaveRoad : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        // Naming the design "export" gives the default target export.<extension> in the save
        // tests.
        data->setName("export");
        // Lines of some 60 bytes: several of the file stream's blocks.
        const int items = static_cast<int>(4 * VeskOutputFile::kFileBlockSize / 50);
        for (int i = 0; i < items; ++i) item("a name that makes the file span several blocks");
    }
    void TearDown() override {
        // Turning fault injection off here keeps a test that stops early from leaving it armed for
        // the next test.
        vesk_io_fault_at(0);
        WriterTest::TearDown();
    }
    int save(const std::string& path, const char* format = nullptr, std::string* messages = nullptr) {
        // -1 stays only if the capture never ran the save. The messages are returned only when
        // asked for.
        int rc = -1;
        std::string text = captureMessages([&] { rc = vesk_save_design(data, path.c_str(), format); });
        if (messages) *messages = text;
        return rc;
    }
};

TEST_F(SaveRoad, WritesTheTargetAndLeavesNothingElse) {
    ScratchDir dir;
    // The target's extension is not a registered one, so the default format (step) is used, and
    // the file is written under the name as given. Only that file remains, so the temporary file
    // is gone.
    const std::string target = dir / "export.stpnc";
    std::string messages;
    ASSERT_EQ(save(target, nullptr, &messages), 0) << messages;
    EXPECT_EQ(messages, "Writing design \"export\"\n  format - step\n  file --- " + target + "\n");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"export.stpnc"});
    std::string text = readFile(target);
    EXPECT_EQ(text.rfind("ISO-10303-21;\nHEADER;\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 18), "END-ISO-10303-21;\n");
    // The saved text matches the P21 writer's own output once the time stamps are masked.
    EXPECT_EQ(mask_time_stamp(text), mask_time_stamp(p21_text(data)));
}

TEST_F(SaveRoad, MissingPartsOfThePathComeFromTheDesignAndTheFormat) {
    ScratchDir dir;
    std::string messages;
    // No extension: the design's (none) and then the format's.
    ASSERT_EQ(save(dir / "export", "p21", &messages), 0) << messages;
    EXPECT_NE(messages.find("  format - step\n"), std::string::npos) << messages;
    EXPECT_TRUE(fs::exists(dir / "export.stp"));
    // No path: the design's directory, name and extension.
    data->setDirectory((dir.path() + "/").c_str());
    data->setExtension("p21");
    ASSERT_EQ(save("", nullptr, &messages), 0) << messages;
    EXPECT_TRUE(fs::exists(dir / "export.p21"));
    // A folder only: the design's name.
    ASSERT_EQ(save(dir.path() + "/", nullptr, &messages), 0) << messages;
    // Saving to the folder alone rewrote export.p21 in place; the folder still holds only two
    // files.
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"export.p21", "export.stp"}));
    // A null design returns 0 and writes nothing.
    EXPECT_EQ(vesk_save_design(nullptr, (dir / "x.stp").c_str(), nullptr), 0);
    EXPECT_FALSE(fs::exists(dir / "x.stp"));
}

// The save to an exact file: nothing of the name is filled in or replaced,
// and an old file of the name the format would have given stays as it was.
TEST_F(SaveRoad, AnExactTargetIsWrittenAsNamed) {
    ScratchDir dir;
    writeFile(dir / "x.stp", "keep\n");
    std::string messages;
    // Each name leaves out or changes something the format would otherwise fill in: a foreign
    // extension, none, a trailing dot, a leading dot, two dots.
    for (const char* name : {"x.xml", "b.zip", "noext", "trailing.", ".hidden", "two.dots.stpnc"}) {
        const std::string target = dir / name;
        int rc = -1;
        messages = captureMessages([&] { rc = vesk_save_design_at(data, target.c_str(), "p21"); });
        ASSERT_EQ(rc, 0) << name << ": " << messages;
        EXPECT_NE(messages.find("  file --- " + target + "\n"), std::string::npos) << messages;
        EXPECT_EQ(readFile(target).rfind("ISO-10303-21;\n", 0), 0u) << name;
    }
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{".hidden", "b.zip", "noext", "trailing.",
                                                              "two.dots.stpnc", "x.stp", "x.xml"}));
    EXPECT_EQ(readFile(dir / "x.stp"), "keep\n");
    int empty = 0, missing = 0;
    captureMessages([&] {
        // An empty name and a missing folder both fail, and the folder still holds the seven
        // files.
        empty = vesk_save_design_at(data, "", nullptr);
        missing = vesk_save_design_at(data, (dir / "missing/x.stp").c_str(), nullptr);
    });
    EXPECT_NE(empty, 0);
    EXPECT_NE(missing, 0);
    EXPECT_EQ(filesIn(dir.path()).size(), 7u);
}

TEST_F(SaveRoad, FormatsWithoutWriterAndUnwritableFolders) {
    ScratchDir dir;
    std::string messages;
    // The row is static because the registry keeps its pointer. It has no writer, so saving with
    // it fails, the same way an unknown format name does; both messages end with an empty line.
    static VeskFormat readOnly{"read-only", "ro", "ro", nullptr, nullptr, 0};
    vesk_format_register("read-only", &readOnly);
    EXPECT_NE(save(dir / "export.ro", "read-only", &messages), 0);
    EXPECT_EQ(messages, "VESK: error: No writer for format 'read-only'\n\n");
    EXPECT_NE(save(dir / "export.stp", "nonsense", &messages), 0);
    EXPECT_EQ(messages, "VESK: error: No writer for format 'nonsense'\n\n");
    EXPECT_NE(save(dir / "no-such-folder/export.stp", nullptr, &messages), 0);
    // The message names the target and why, not the temporary name.
    EXPECT_NE(messages.find("error: Unable to open file: " + (dir / "no-such-folder/export.stp") +
                            " (No such file or directory)\n"),
              std::string::npos)
        << messages;
    EXPECT_EQ(messages.find("%%%"), std::string::npos) << messages;
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{});
}

// The fault-injection loop: fail the nth write, flush, sync, close or
// rename for n = 1, 2, ... until a save meets no fault point left.
TEST_F(SaveRoad, AFailureAnywhereLeavesTheOldTargetAndNoTemporaryFile) {
    ScratchDir dir;
    const std::string target = dir / "export.stp";
    const std::string old = "the previous export\n";
    writeFile(target, old);
    uint64_t n = 1;
    // Each run arms the nth I/O point. If vesk_io_fault_hits is 0, no nth point was reached, so
    // the save ran through every point, must succeed, and ends the loop. Every earlier run must
    // fail with a save or rename message and leave the old target as the only file.
    for (; n < 100; ++n) {
        vesk_io_fault_at(n);
        std::string messages;
        const int rc = save(target, nullptr, &messages);
        if (vesk_io_fault_hits() == 0) {
            EXPECT_EQ(rc, 0) << messages;
            break;
        }
        EXPECT_NE(rc, 0) << "fault " << n;
        const bool write = messages.find("error: Unable to save file: " + target + "\n") != std::string::npos;
        const bool rename = messages.find("error: Unable to rename file: " + target + "\n") != std::string::npos;
        EXPECT_TRUE(write || rename) << "fault " << n << ": " << messages;
        EXPECT_EQ(readFile(target), old) << "fault " << n;
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"export.stp"}) << "fault " << n;
    }
    // Three data blocks at least, the final flush, sync, close and rename.
    EXPECT_GE(n, 8u);
    // Only the final run, the one that met no injected failure, replaced the old content, and it
    // wrote a complete file.
    EXPECT_NE(readFile(target), old);
    EXPECT_EQ(readFile(target).substr(readFile(target).size() - 18), "END-ISO-10303-21;\n");
}

// A file system that takes no more than 8 KB: the write fails for real
// (EFBIG), in a child process so that the limit binds nobody else.
TEST_F(SaveRoad, AFullFileSystemLeavesTheOldTarget) {
    ScratchDir dir;
    const std::string target = dir / "export.stp";
    const std::string old = "the previous export\n";
    writeFile(target, old);
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, going past the 8192-byte limit makes the write fail with an error
        // instead of killing the child. The exit status tells the parent whether the save both
        // failed and reported it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string messages;
        const int rc = save(target, nullptr, &messages);
        const bool reported = messages.find("Unable to save file: " + target) != std::string::npos;
        // _exit ends the child without running the test framework's exit handlers, which belong to
        // the parent.
        _exit(rc != 0 && reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail and report";
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"export.stp"});
}

// Saving over files that other users' rights protect, as a user without
// root rights: in a child process that drops to "nobody" (65534) when the
// tests run as root, with a supplementary group of its own so that a
// file's group can be one that is not the user's primary group. A
// read-only target is refused and untouched; a private one keeps its bits
// and group; a new file takes 0666 under the umask. The child writes what
// went wrong through a pipe.
TEST_F(SaveRoad, ProtectionOfTheTargetIsKept) {
    ScratchDir dir(ScratchDir::kOtherUsers);
    // The folder is opened to everyone so that the child can still create files there after it
    // drops to another user.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    constexpr gid_t kOtherGroup = 4242;
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child keeps only the pipe's write end and collects every failed check as a line of
        // report, which the parent compares with an empty string.
        close(channel[0]);
        std::string report;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) report += what + "\n";
        };
        if (geteuid() == 0) {
            const gid_t groups[] = {kOtherGroup};
            // setgroups and setgid need root rights, so they run before setuid gives them up.
            if (setgroups(1, groups) != 0 || setgid(65534) != 0 || setuid(65534) != 0) report += "could not drop root\n";
        }
        // A fixed umask makes the modes of new files predictable: 0666 under 022 gives 0644.
        umask(022);
        auto modeOf = [](const std::string& path) {
            struct stat info {};
            // Returns the permission bits, or 0 when stat fails; groupOf returns -1 on failure.
            return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
        };
        auto groupOf = [](const std::string& path) {
            struct stat info {};
            return stat(path.c_str(), &info) == 0 ? info.st_gid : static_cast<gid_t>(-1);
        };
        auto leftOver = [&] { return filesIn(dir.path()).size(); };
        const std::string old = "the previous export\n";

        const std::string readOnly = dir / "readonly.stp";
        writeFile(readOnly, old);
        // The save must fail with the target named in the message, and the file must keep its
        // content, its 0444 mode and its place as the only file.
        chmod(readOnly.c_str(), 0444);
        std::string messages;
        check(save(readOnly, nullptr, &messages) != 0, "a read-only target was replaced");
        check(messages.find("error: Unable to save file: " + readOnly + "\n") != std::string::npos,
              "no 2037 naming the read-only target: " + messages);
        check(readFile(readOnly) == old && modeOf(readOnly) == 0444, "the read-only target changed");
        check(leftOver() == 1, "files left beside the read-only target");

        const std::string secret = dir / "private.stp";
        writeFile(secret, old);
        chmod(secret.c_str(), 0640);
        gid_t group[64];
        const int n = getgroups(64, group);
        // The chown and the group check run only when the child really has group 4242, which only
        // the setgroups as root gives it.
        const bool otherGroup = n > 0 && std::find(group, group + n, kOtherGroup) != group + n;
        if (otherGroup) check(chown(secret.c_str(), static_cast<uid_t>(-1), kOtherGroup) == 0, "chown to 4242");
        check(save(secret, nullptr, &messages) == 0, "saving over a private file failed: " + messages);
        check(readFile(secret) != old, "the private file was not replaced");
        // The replaced file keeps the 0640 mode of the file it replaced.
        check(modeOf(secret) == 0640, "the private file's mode became " + std::to_string(modeOf(secret)));
        if (otherGroup) check(groupOf(secret) == kOtherGroup, "the private file lost its group");

        const std::string loose = dir / "loose.stp";
        writeFile(loose, old);
        chmod(loose.c_str(), 0666);
        check(save(loose, nullptr, &messages) == 0 && modeOf(loose) == 0666, "a 0666 file did not stay 0666");

        const std::string fresh = dir / "new.stp";
        // A new file takes 0666 under the umask: 0644 under 022 and 0600 under 077.
        check(save(fresh, nullptr, &messages) == 0 && modeOf(fresh) == 0644, "a new file is not 0644 under 022");
        umask(077);
        const std::string hidden = dir / "hidden.stp";
        check(save(hidden, nullptr, &messages) == 0 && modeOf(hidden) == 0600, "a new file is not 0600 under 077");
        // The five files are readonly, private, loose, new and hidden, so no temporary file is
        // left.
        check(leftOver() == 5, "temporary files left");
        (void)!write(channel[1], report.data(), report.size());
        close(channel[1]);
        _exit(0);
    }
    // The parent closes its write end, so read returns 0 once the child closes its own; the loop
    // reads until then.
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(report, "");
}

// Two processes save designs of the same name into one folder at the same
// time, and a stale "export.%%%" lies there: no save writes into another's
// file, every save succeeds, and the target is always one complete file.
TEST_F(SaveRoad, SavesOfTheSameNameDoNotCollide) {
    ScratchDir dir;
    const std::string target = dir / "export.stp";
    writeFile(dir / "export.%%%", "someone else's\n");
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // Both processes run the rest of the test. Writing "child" or "parent" as the originating
    // system lets the target show which process wrote it last.
    const char* mine = child == 0 ? "child" : "parent";
    file_name* header = nullptr;
    {
        vesk_init_header(data);
        header = vesk_file_name(data);
        header->originating_system(mine);
    }
    int failures = 0;
    for (int i = 0; i < 20; ++i) failures += save(target) != 0;
    // The child exits with its count of failed saves, which the parent checks as the exit status.
    if (child == 0) _exit(failures);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(failures, 0);
    std::string text = readFile(target);
    EXPECT_EQ(text.substr(text.size() - 18), "END-ISO-10303-21;\n");
    // The target must be complete and written wholly by one of the two processes.
    EXPECT_TRUE(text.find("'child'") != std::string::npos || text.find("'parent'") != std::string::npos);
    // The stale file keeps its content, and no other file is left.
    EXPECT_EQ(readFile(dir / "export.%%%"), "someone else's\n");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"export.%%%", "export.stp"}));
}

TEST_F(SaveRoad, TheDesignsSaveGoesThroughTheRegistry) {
    ScratchDir dir;
    const std::string target = dir / "export.stp";
    // A successful saveAs clears the modified flag.
    data->setModified(true);
    bool ok = false;
    captureMessages([&] { ok = data->saveAs(target.c_str()); });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(data->isModified());
    EXPECT_TRUE(fs::exists(target));
    // setFormat takes the registry's names and default extensions.
    data->setExtension(nullptr);
    // setFormat finds "P21" as the step row and, since the extension was cleared, sets that row's
    // default extension. A "p21" extension set beforehand is kept, because it belongs to the step
    // row.
    captureMessages([&] { data->setFormat("P21"); });
    EXPECT_STREQ(data->format(), "step");
    EXPECT_STREQ(data->extension(), "stp");
    data->setExtension("p21");
    data->setFormat("step");
    EXPECT_STREQ(data->extension(), "p21");  // it belongs to the format: kept
}

}  // namespace

namespace {

// Before the text format writes a design, every modified schema it uses is
// saved (its own save), the default schema and the design itself never.
TEST_F(FormatRoad, ModifiedSchemasAreSavedFirst) {
    ScratchDir dir;
    // The schema is a design in the scratch folder that defines an entity. An object of that
    // entity is created in data, so data uses the schema.
    VeskDesign* schema = new VeskDesign((dir.path() + "/mod_schema").c_str());
    schema->setSchemaDesign(true);
    auto* d = vesk_make_in_design<VeskDomain>(schema, nullptr);
    d->setName("mod_entity");
    d->addSupertype(test_domain(schemas->builtin, "VeskStructure"));
    captureMessages([&] { d->activate(); });
    captureMessages([&] { d->newObject(data); });
    schema->setModified(true);
    // With writer->writer marked unmodified, mod_schema is the only modified schema; the checks
    // then show that only it is saved.
    writer->writer->setModified(false);
    std::string messages = captureMessages([&] { EXPECT_EQ(vesk_save_modified_schemas(data), 0); });
    EXPECT_NE(messages.find("VESK: warning: Saving schema 'mod_schema'."), std::string::npos) << messages;
    EXPECT_EQ(messages.find("Saving schema 'writer_schema'"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("Saving schema 'wdata'"), std::string::npos) << messages;
    // The schema is saved next to its own path as mod_schema.stp, which clears its modified flag,
    // so a second call saves nothing.
    EXPECT_TRUE(fs::exists(dir / "mod_schema.stp")) << messages;
    EXPECT_FALSE(schema->isModified());
    messages = captureMessages([&] { vesk_save_modified_schemas(data); });
    EXPECT_EQ(messages.find("Saving schema"), std::string::npos) << messages;  // saved: no longer modified
    delete schema;
}

}  // namespace
