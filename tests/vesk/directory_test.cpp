// The design directory: registration by name, the search path, finding and
// locating files, and loading and reading designs through a stand-in reader
// installed in the services table, cycles included.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "schema_fixture.h"
#include "vesk/directory.h"
#include "vesk/files.h"
#include "vesk/interface.h"

namespace {

std::vector<std::string> items(ListOfString* list) {
    std::vector<std::string> r;
    for (uint32_t i = 0; list && i < list->count(); ++i) r.push_back(list->get(int32_t(i)));
    return r;
}

void touch(const std::string& path, const std::string& content = "") { std::ofstream(path) << content; }

// The stand-in reader. A file's content says what reading it does:
//   ""              a design named after the file
//   "fail"          nothing (the read fails)
//   "schema:NAME"   first looks NAME up through the library (as a reader
//                   resolving the header's schema does), then makes the design
//   "after:NAME"    makes the design, marks it being read, then looks NAME up
//   "reread:NAME"   asks the directory to read NAME's file again while reading
// A lookup that fails fails the read.
int g_reads = 0;

VeskDesign* fakeRead(const char* path) {
    ++g_reads;
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = vesk_path_name(path);
    auto after = [&](const char* prefix) {
        return content.rfind(prefix, 0) == 0 ? content.substr(std::strlen(prefix)) : std::string();
    };
    if (content == "fail") return nullptr;
    if (std::string schema = after("schema:"); !schema.empty()) {
        VeskDesign* s = vesk_interface().findDesign(schema.c_str());
        if (!s) return nullptr;
        auto* d = new VeskDesign(name.c_str(), s);
        return d;
    }
    auto* d = new VeskDesign(name.c_str());
    d->beginReading();
    VeskDesign* needed = d;
    if (std::string other = after("after:"); !other.empty()) needed = vesk_interface().findDesign(other.c_str());
    if (std::string again = after("reread:"); !again.empty()) {
        VeskDesignFileInfo info;
        needed = vesk_interface().designDirectory()->locate(again.c_str(), &info)
                     ? vesk_interface().designDirectory()->read(info)
                     : nullptr;
    }
    d->endReading();
    if (!needed) {
        delete d;
        return nullptr;
    }
    return d;
}

int g_exits = 0;
void countExit(int) { ++g_exits; }

class DirectoryTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        dir = vesk_interface().designDirectory();
        saved = items(dir->searchPath());
        dir->setSearchPath((scratch.path() + ";" + scratch.path() + "/schemas").c_str());
        std::filesystem::create_directory(scratch / "schemas");
        VeskServices table = vesk_services();
        table.readFile = fakeRead;
        services = std::make_unique<VeskScopedServices>(table);
        g_reads = 0;
        g_exits = 0;
        previousExit = vesk_set_exit_handler(countExit);
    }
    void TearDown() override {
        vesk_set_exit_handler(previousExit);
        services.reset();
        std::string text;
        for (const std::string& s : saved) text += s + ";";
        dir->setSearchPath(text.c_str());
    }

    ScratchDir scratch;
    VeskDesignDirectory* dir = nullptr;
    std::vector<std::string> saved;
    std::unique_ptr<VeskScopedServices> services;
    VeskExitHandler previousExit = nullptr;
};

TEST_F(DirectoryTest, SearchPathKeepsFirstOccurrencesOfNonEmptyItems) {
    dir->setSearchPath("a;b;;a;c;");
    EXPECT_EQ(items(dir->searchPath()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_STREQ(dir->firstSearchDirectory(), "a");
    dir->setSearchPath(nullptr);
    EXPECT_TRUE(items(dir->searchPath()).empty());
    EXPECT_EQ(dir->firstSearchDirectory(), nullptr);
    EXPECT_EQ(vesk_interface().searchPath(), dir->searchPath());
}

TEST_F(DirectoryTest, FindFileTriesDirectoriesThenExtensionsInOrder) {
    const std::string a = scratch.path() + "/a", b = scratch.path() + "/b";
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    ListOfString list(0);
    list.add(a.c_str());
    list.add(b.c_str());
    VeskRefString path;

    struct Case {
        std::vector<std::string> files;
        const char* name;
        const char* extension;
        std::string expected;  // empty: none
    };
    const Case cases[] = {
        {{"b/part.vesk", "a/part.ifc"}, "part", nullptr, a + "/part.ifc"},  // directory before extension
        {{"b/part.stp", "b/part.vesk"}, "part", nullptr, b + "/part.vesk"},
        {{"b/part.stp", "b/part.p21"}, "part", nullptr, b + "/part.stp"},
        {{"a/part.stpnc"}, "part", nullptr, ""},                            // not a design extension
        {{"a/part.stpnc"}, "part", "stpnc", a + "/part.stpnc"},
        {{"b/part.stp"}, "part", "vesk", ""},
        {{}, "", nullptr, ""},
    };
    for (const Case& c : cases) {
        for (const char* sub : {"a", "b"})
            for (auto& f : std::filesystem::directory_iterator(scratch / sub)) std::filesystem::remove(f);
        for (const std::string& f : c.files) touch(scratch / f);
        const char* found = dir->findFile(&list, c.name, c.extension, &path);
        EXPECT_EQ(found ? std::string(found) : "", c.expected) << c.name << " " << (c.files.empty() ? "" : c.files[0]);
        EXPECT_EQ(path.isNull(), c.expected.empty());
    }

    // An absolute name that exists is taken as it is, whatever the list.
    touch(scratch / "abs.data");
    const std::string absolute = scratch / "abs.data";
    EXPECT_STREQ(dir->findFile(nullptr, absolute.c_str(), nullptr, &path), absolute.c_str());
}

TEST_F(DirectoryTest, AnEmptyListSearchesTheWorkingDirectory) {
    touch(scratch / "here.step");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    VeskRefString path;
    ListOfString empty(0);
    const char* found = dir->findFile(&empty, "here", nullptr, &path);
    std::filesystem::current_path(previous);
    EXPECT_STREQ(found, "./here.step");
}

TEST_F(DirectoryTest, LocateSearchesTheGivenDirectoryOrTheSearchPath) {
    touch(scratch / "schemas/gear.stp");
    VeskDesignFileInfo info;
    ASSERT_NE(dir->locate("gear", &info), nullptr);
    EXPECT_EQ(std::string(info.directory.text()), scratch.path() + "/schemas/");
    EXPECT_STREQ(info.name.text(), "gear");
    EXPECT_STREQ(info.extension.text(), "stp");

    // A directory part is searched alone.
    EXPECT_EQ(dir->locate((scratch.path() + "/gear").c_str(), &info), nullptr);
    EXPECT_NE(dir->locate((scratch.path() + "/schemas/gear.stp").c_str(), &info), nullptr);
    EXPECT_EQ(dir->locate("gear.ifc", &info), nullptr);
    EXPECT_EQ(dir->locate(nullptr, &info), nullptr);

    VeskDesignFileInfo* made = dir->locate("gear.stp", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->extension.text(), "stp");
    delete made;

    EXPECT_TRUE(dir->exists("gear"));
    EXPECT_TRUE(dir->exists("TARNBOLT3_0"));  // in memory
    EXPECT_FALSE(dir->exists("no_such_design"));
}

TEST_F(DirectoryTest, NamesAreRegisteredOnceAndForgottenByIdentity) {
    auto* first = new VeskDesign("twin");
    VeskDesign* second = nullptr;
    std::string text = captureMessages([&] { second = new VeskDesign("TWIN"); });
    EXPECT_NE(text.find("VESK: warning: Design named 'TWIN' already exists"), std::string::npos) << text;
    EXPECT_EQ(dir->find("Twin"), first);
    EXPECT_EQ(vesk_interface().findLoadedDesign("twin"), first);

    // Destroying the unregistered twin leaves the registered one.
    delete second;
    EXPECT_EQ(dir->find("twin"), first);

    // Renaming moves the registration.
    first->setName("renamed_twin");
    EXPECT_EQ(dir->find("twin"), nullptr);
    EXPECT_EQ(dir->find("renamed_twin"), first);
    delete first;
    EXPECT_EQ(dir->find("renamed_twin"), nullptr);
    EXPECT_EQ(dir->designs()->VeskPtrList::find(first), -1);
}

TEST_F(DirectoryTest, LoadReadsOnceAndRegistersTheDesign) {
    touch(scratch / "schemas/alpha.stp");
    VeskDesign* d = nullptr;
    std::string text = captureMessages([&] { d = vesk_interface().findDesign("alpha"); });
    ASSERT_NE(d, nullptr);
    const std::string path = scratch.path() + "/schemas/alpha.stp";
    EXPECT_NE(text.find("Reading: " + path + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("VESK: Reading"), std::string::npos) << text;  // printed without context
    EXPECT_STREQ(d->name(), "alpha");
    EXPECT_EQ(std::string(d->directory()), scratch.path() + "/schemas/");
    EXPECT_STREQ(d->extension(), "stp");
    EXPECT_EQ(d->state(), 3);  // activated
    EXPECT_EQ(dir->find("ALPHA"), d);
    EXPECT_EQ(vesk_interface().findDesign("alpha"), d);
    EXPECT_EQ(g_reads, 1);

    // Reading it again gives the design in memory after a warning.
    VeskDesignFileInfo info;
    ASSERT_NE(dir->locate("alpha", &info), nullptr);
    text = captureMessages([&] { EXPECT_EQ(dir->read(info), d); });
    EXPECT_NE(text.find("VESK: warning: Design alpha is already in memory"), std::string::npos) << text;
    EXPECT_EQ(g_reads, 1);
    delete d;
}

TEST_F(DirectoryTest, AnAliasNamesTheDesignRead) {
    touch(scratch / "beta.p21");
    VeskDesign* d = nullptr;
    captureMessages([&] { d = dir->load("beta", "beta_copy"); });
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->name(), "beta_copy");
    EXPECT_STREQ(d->extension(), "p21");
    EXPECT_EQ(dir->find("beta_copy"), d);
    EXPECT_EQ(dir->find("beta"), nullptr);
    EXPECT_EQ(dir->load("anything", "beta_copy"), d);  // the alias is the key
    delete d;
}

TEST_F(DirectoryTest, FailedReadsLeaveTheNameFree) {
    touch(scratch / "broken.stp", "fail");
    std::string text = captureMessages([&] { EXPECT_EQ(vesk_interface().findDesign("broken"), nullptr); });
    EXPECT_EQ(dir->find("broken"), nullptr);
    EXPECT_EQ(g_reads, 1);
    // Not found at all: null, no message, no read.
    text = captureMessages([&] { EXPECT_EQ(vesk_interface().findDesign("absent"), nullptr); });
    EXPECT_EQ(text, "");
    EXPECT_EQ(g_reads, 1);

    // Without a reader the read fails with an error.
    VeskServices none = vesk_services();
    none.readFile = nullptr;
    VeskScopedServices noReader(none);
    touch(scratch / "gamma.stp");
    text = captureMessages([&] { EXPECT_EQ(vesk_interface().findDesign("gamma"), nullptr); });
    EXPECT_NE(text.find("VESK: error: Design file '" + scratch.path() + "/gamma.stp' cannot be read: no reader is "
                        "installed."),
              std::string::npos)
        << text;
    EXPECT_EQ(dir->find("gamma"), nullptr);
}

// A file that needs itself, or a cycle of files, is refused with an error
// for the lookup that closes the cycle; the process goes on.
TEST_F(DirectoryTest, CyclesAreErrorsReturnedToTheCaller) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> files;  // name, content
        const char* load;
        const char* expected;  // message text
    };
    const Case cases[] = {
        {{{"selfish", "schema:selfish"}}, "selfish", "VESK: error: Design selfish has itself as it's own schema."},
        {{{"selfish2", "after:selfish2"}}, "selfish2", "VESK: error: Design selfish2 has itself as it's own schema."},
        {{{"ring_a", "schema:ring_b"}, {"ring_b", "schema:ring_a"}},
         "ring_a",
         "VESK: error: Design ring_a has itself as it's own schema."},
        {{{"again", "reread:again"}}, "again", "VESK: error: Design again is part of cyclic dependency"},
    };
    for (const Case& c : cases) {
        for (auto& [name, content] : c.files) touch(scratch / (std::string(name) + ".stp"), content);
        std::string text = captureMessages([&] { EXPECT_EQ(vesk_interface().findDesign(c.load), nullptr); });
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(g_exits, 0) << c.load;
        for (auto& [name, content] : c.files) EXPECT_EQ(dir->find(name), nullptr) << name;
    }

    // A file whose schema is another file is read with it.
    touch(scratch / "base.stp");
    touch(scratch / "user.stp", "schema:base");
    VeskDesign* user = nullptr;
    captureMessages([&] { user = vesk_interface().findDesign("user"); });
    ASSERT_NE(user, nullptr);
    VeskDesign* base = dir->find("base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(user->schema(), base);
    delete user;
    delete base;
}

}  // namespace
