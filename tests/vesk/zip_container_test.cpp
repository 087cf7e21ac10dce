// Zip containers: the archive written (one deflated member, its name),
// member choice on reading, and a table of broken archives, each refused
// with its message and without a design: bad CRC, sizes that lie, a
// member beyond the size bound, corrupt data, truncation, no member.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "io_fixture.h"
#include "message_capture.h"
#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/formats/p21_writer.h"
#include "vesk/formats/p28_formats.h"
#include "vesk/formats/zip_container.h"

namespace {

// Reads four little-endian bytes: the bytes 78 56 34 12 give 0x12345678, since the loop shifts in
// the highest byte first.
uint32_t get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
    return v;
}
void put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i, v >>= 8) s[at + static_cast<size_t>(i)] = static_cast<char>(v & 0xFF);
}
// Reads two little-endian bytes, the low byte first.
uint16_t get16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// Offsets of the member's fields in its local header and its central
// directory record.
struct Fields {
    size_t local, central;
};
Fields fieldsOf(const std::string& zip) {
    // Assumes the single member's local header is at offset 0 and finds its central directory
    // record by its signature; the result is npos when there is none.
    return {0, zip.find(std::string("PK\x01\x02", 4))};
}
// CRC, compressed size, uncompressed size: local at 14, 18, 22; central at 16, 20, 24.
void patchBoth(std::string& zip, size_t localOffset, const std::function<uint32_t(uint32_t)>& change) {
    const Fields f = fieldsOf(zip);
    put32(zip, f.local + localOffset, change(get32(zip, f.local + localOffset)));
    // Each field sits 2 bytes further into the central record than into the local header (14
    // becomes 16, and so on), so one offset serves both records.
    put32(zip, f.central + localOffset + 2, change(get32(zip, f.central + localOffset + 2)));
}

class ZipTest : public P21ReaderTest {
protected:
    // The source design holds two instances and is read once per test; the p28 formats are
    // registered so the "p28" zip can be written and read.
    void SetUp() override {
        P21ReaderTest::SetUp();
        vesk_register_p28_formats();
        read_p21_text(source_, p21_file("#10=T_IO_POINT('p',(1.,2.5,-3.E2));\n#11=T_IO_SUB('s',$,4);\n"));
        ASSERT_NE(source_.design, nullptr);
    }
    // Puts back the 4 GiB member bound (uint64_t{4} << 30), since one case in the broken-archive
    // table lowers it.
    void TearDown() override { vesk_zip_max_member = uint64_t{4} << 30; }

    // The archive bytes the format's writer gives.
    std::string archive(const char* format) {
        const std::string path = dir_ / "a.zip";
        // Saving must succeed and produce no message containing "error".
        EXPECT_EQ(captureMessages([&] { EXPECT_EQ(vesk_save_design(source_.design, path.c_str(), format), 0); })
                      .find("error"),
                  std::string::npos);
        return readFile(path);
    }
    // The design read from the bytes (null when refused) and the messages.
    VeskDesign* readBytes(const std::string& bytes, std::string* messages) {
        const std::string path = dir_ / "in.zip";
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        VeskDesign* d = nullptr;
        *messages = captureMessages([&] { d = vesk_read_file(path.c_str()); });
        return d;
    }
    // An archive of the given members (name, content), deflated, written by minizip.
    std::string members(std::initializer_list<std::pair<const char*, std::string>> list) {
        const std::string path = dir_ / "m.zip";
        // Level -1 asks zlib for its default compression; an empty list yields an archive with no
        // members.
        zipFile z = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : list) {
            zip_fileinfo info{};
            EXPECT_EQ(zipOpenNewFileInZip(z, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, -1), ZIP_OK);
            zipWriteInFileInZip(z, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(z);
        }
        zipClose(z, nullptr);
        return readFile(path);
    }

    P21ReadResult source_;
    ScratchDir dir_;
};

TEST_F(ZipTest, OneDeflatedMemberNamedByTheFormat) {
    struct Case {
        const char* format;
        const char* member;
        const char* recorded;
    } cases[] = {{"step-zip", "ISO-10303-21.txt", "step-zip"},
                 {"zip", "ISO-10303-21.txt", "step-zip"},
                 {"p28", "ISO-10303-28.xml", "p28"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string zip = archive(c.format);
        ASSERT_GT(zip.size(), 30u);
        EXPECT_EQ(zip.substr(0, 4), std::string("PK\x03\x04", 4));
        // Offset 8 of the local header is the compression method, where 8 means deflate; the
        // member name starts at 30, and its length is stored at 26.
        EXPECT_EQ(get16(zip, 8), 8);  // deflate
        const uint16_t nameLength = get16(zip, 26);
        EXPECT_EQ(zip.substr(30, nameLength), c.member);
        // A second local header signature anywhere past the first would mean more than one member.
        EXPECT_EQ(zip.find(std::string("PK\x03\x04", 4), 4), std::string::npos);  // one member
        std::string messages;
        VeskDesign* back = readBytes(zip, &messages);
        ASSERT_NE(back, nullptr) << messages;
        EXPECT_EQ(messages, "");
        EXPECT_STREQ(back->format(), c.recorded);
        // With the header kept, the read-back design should write the same text as the source,
        // once the time stamps that differ between writes are masked.
        vesk_keep_header = true;
        EXPECT_EQ(mask_time_stamp(p21_text(back)), mask_time_stamp(p21_text(source_.design)));
        vesk_keep_header = false;
        delete back;
    }
}

// A known member name is expected to match without regard to case, even after another member; when
// no name is known, the first member is read. Only a non-null design is checked.
TEST_F(ZipTest, MemberChoice) {
    const std::string p21 = p21_text(source_.design);
    struct Case {
        const char* what;
        std::string zip;
    } cases[] = {
        {"known name in other case, after another member", members({{"readme.txt", "not a design"}, {"iso-10303-21.TXT", p21}})},
        {"no known name: the first member", members({{"model.stp", p21}, {"other.txt", "x"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string messages;
        VeskDesign* back = readBytes(c.zip, &messages);
        EXPECT_NE(back, nullptr) << messages;
        delete back;
    }
}

// Broken archives: refused with their message, no design.
TEST_F(ZipTest, BrokenArchivesAreRefused) {
    const std::string good = archive("step-zip");
    const Fields f = fieldsOf(good);
    ASSERT_NE(f.central, std::string::npos);
    // The uncompressed size from the local header, at offset 22, reused in the expected bound
    // message.
    const uint32_t size = get32(good, 22);
    struct Case {
        const char* what;
        std::string zip;
        std::string message;
        uint64_t bound = uint64_t{4} << 30;
    };
    std::vector<Case> cases;
    {
        std::string z = good;
        patchBoth(z, 14, [](uint32_t crc) { return crc ^ 0x5A5A5A5Au; });
        cases.push_back({"wrong CRC", z, "zip member ISO-10303-21.txt fails its CRC check"});
    }
    {
        std::string z = good;
        // The uncompressed size grows by 1000 in both records, so the inflated data runs out
        // before reaching the declared length.
        patchBoth(z, 22, [](uint32_t n) { return n + 1000; });
        cases.push_back({"declared size too large", z, "is shorter than its declared size"});
    }
    {
        std::string z = good;
        // With the size 10 bytes smaller, the reader is expected to stop early and reach a CRC
        // failure rather than a length error.
        patchBoth(z, 22, [](uint32_t n) { return n - 10; });
        cases.push_back({"declared size too small", z, "fails its CRC check"});
    }
    cases.push_back({"beyond the size bound", good,
                     ("zip member ISO-10303-21.txt declares " + std::to_string(size) + " bytes, more than the 100 accepted"),
                     100});
    {
        std::string z = good;
        // The name "ISO-10303-21.txt" is 16 bytes, so the member data begins no earlier than 30 +
        // 16 = 46; the inverted bytes 60 to 89 lie past that point and stop before the central
        // directory.
        for (size_t i = 60; i < 90 && i < f.central; ++i) z[i] = static_cast<char>(z[i] ^ 0xFF);
        cases.push_back({"corrupt data", z, "zip member ISO-10303-21.txt"});
    }
    // Cutting the archive in half drops its tail, where the central directory sits, so scanning is
    // expected to fail.
    cases.push_back({"truncated", good.substr(0, good.size() / 2), "Could not scan zip file"});
    cases.push_back({"no member", members({}), "Could not "});
    cases.push_back({"a zip inside", members({{"ISO-10303-21.txt", good}}), "Can only read zip from FILE stream"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own bound; every case except "beyond the size bound" keeps the 4 GiB
        // default.
        vesk_zip_max_member = c.bound;
        std::string messages;
        VeskDesign* d = readBytes(c.zip, &messages);
        EXPECT_EQ(d, nullptr);
        EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        delete d;
    }
}

}  // namespace
