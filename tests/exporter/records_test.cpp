// Host records and framework stand-ins: bounded field access, the field map,
// the string array's index check, the dialog's parts, the host calls.
#include <math.h>
#include <string.h>

#include "platform/mfc.h"
#include "tests/exporter/recording_model.h"

namespace testing_exporter {
namespace {

// A 16-byte record holds a double at offset 8 exactly (8 + 8 = 16), but at offset 9 it would end
// at byte 17. Refused writes return false, and reads that fall outside the record return zero
// instead of stray bytes.
TEST(RecordsTest, FieldsOutsideTheRecordReadZeroAndRefuseWrites) {
    qv::ByteRecord<16> r;
    EXPECT_TRUE(r.put(qv::Field<double>{8}, 2.5));
    EXPECT_EQ(r.get(qv::Field<double>{8}), 2.5);
    EXPECT_FALSE(r.put(qv::Field<double>{9}, 1.0));   // one byte past the end
    // In size_t, SIZE_MAX - 1 plus the 4 bytes of an int32_t wraps to 2, which is below 16. A
    // bound check written as offset + width <= size would therefore pass, so the record has to
    // refuse this write some other way.
    EXPECT_FALSE(r.put(qv::Field<int32_t>{SIZE_MAX - 1}, 1));  // offset arithmetic must not wrap
    EXPECT_EQ(r.get(qv::Field<double>{9}), 0.0);
    EXPECT_EQ(r.get(qv::Field<int32_t>{SIZE_MAX - 1}), 0);
    EXPECT_EQ(r.get(qv::Field<double>{8}), 2.5);  // untouched by the refused writes
}

// All 12 bytes are 'a', so no terminator exists anywhere. A read stops at the field's size or at
// the record's end, whichever comes first.
TEST(RecordsTest, TextsStopAtTheirFieldAndTheRecord) {
    qv::ByteRecord<12> r;
    memset(r.bytes, 'a', sizeof r.bytes);
    EXPECT_EQ(r.text(qv::TextField{2, 4}), "aaaa");        // no terminator: cut at the field
    // A field at offset 8 has only bytes 8 to 11 inside the 12-byte record, so its stated size of
    // 100 gives way to the record's end.
    EXPECT_EQ(r.text(qv::TextField{8, 100}), "aaaa");      // field past the record: cut at the record
    // An offset equal to the record size leaves no bytes to read.
    EXPECT_EQ(r.text(qv::TextField{12, 4}), "");
    // Byte 4 is the third byte of the field that starts at 2, so the read ends after two
    // characters.
    r.bytes[4] = 0;
    EXPECT_EQ(r.text(qv::TextField{2, 4}), "aa");
    // Writing cuts to the field less its terminator and clears the rest.
    EXPECT_FALSE(r.put_text(qv::TextField{0, 4}, "abcdef"));
    // The put_text above returned false because it had to cut, yet it still stored the first three
    // characters plus the terminator.
    EXPECT_EQ(r.text(qv::TextField{0, 4}), "abc");
    EXPECT_TRUE(r.put_text(qv::TextField{0, 4}, "x"));
    // The comparison uses an explicit length of four so the zeroed tail is checked; a C-string
    // comparison would stop at the first zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r.bytes), 4), std::string("x\0\0\0", 4));
    // A 4-byte field at offset 10 would need bytes 10 to 13, which run past the 12-byte record, so
    // put_text returns false.
    EXPECT_FALSE(r.put_text(qv::TextField{10, 4}, "x"));
}

// Every named field lies inside its record and texts do not overlap the
// next field the exporter reads.
TEST(RecordsTest, FieldMapFitsTheRecords) {
    // Each case pairs a field's offset and width with the limit it must stay within. That limit is
    // the record size, or for a text field the offset of the field read after it.
    struct Case {
        const char* name;
        size_t offset, width, record;
    };
    const Case cases[] = {
        {"op wcs origin", qv::op::wcs_origin.offset, sizeof(qv::Vec3), operation::kSize},
        {"op break through", qv::op::break_through.offset, 8, operation::kSize},
        {"op comment", qv::op::comment.offset, qv::op::comment.size, qv::op::clearance.offset},
        {"group name", qv::group::name.offset, qv::group::name.size, qv::group::parent.offset},
        {"group machine", qv::group::machine.offset, 4, _op_group::kSize},
        {"nci origin", qv::nci::wcs_origin.offset, sizeof(qv::Vec3), nci_bin::kSize},
        {"tool identifier", qv::tool::identifier.offset, qv::tool::identifier.size, qv::tool::slot.offset},
        {"tool spindle direction", qv::tool::spindle_direction.offset, 2, tp_tool::kSize},
        {"op information lathe", qv::opinfo::lathe.offset, 1, op_information::kSize},
    };
    // The case name is streamed into the failure message so a failing field can be identified.
    for (const Case& c : cases) EXPECT_LE(c.offset + c.width, c.record) << c.name;
    // This pins the tool record at 1688 bytes, so the table above is checked against that layout.
    EXPECT_EQ(tp_tool::kSize, 1688u);
}

TEST(MfcTest, StringArrayIndexCheckThrows) {
    CStringArray a;
    a.Add("root");
    EXPECT_STREQ(a.GetAt(0), "root");
    // An index one past the end throws CInvalidArgException. A negative index is only required to
    // throw something caught as CException.
    EXPECT_THROW(a.GetAt(1), CInvalidArgException);
    EXPECT_THROW(a.GetAt(-1), CException);
}

class DialogTest : public SessionTest {};

TEST_F(DialogTest, PathPartsAndCancel) {
    struct Case {
        const char* path;
        const char* file;
        const char* folder;
    };
    // A bare file name has an empty folder, and a file at the root keeps "/" as its folder rather
    // than an empty string.
    const Case cases[] = {
        {"/tmp/a/part1.stpnc", "part1.stpnc", "/tmp/a"},
        {"part1.stpnc", "part1.stpnc", ""},
        {"/part1.stpnc", "part1.stpnc", "/"},
    };
    for (const Case& c : cases) {
        qv::session().user.save_path = c.path;
        // The reported path comes from save_path, not from the default name "export.stpnc" given
        // here.
        CFileDialog d(0, ".stpnc", "export.stpnc", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, "f", nullptr, 0, 1);
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_STREQ(d.GetPathName(), c.path);
        EXPECT_STREQ(d.GetFileName(), c.file);
        EXPECT_STREQ(d.GetFolderPath(), c.folder);
    }
    qv::session().user.save_path.reset();
    CFileDialog d(0, ".stpnc", "export.stpnc");
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    // The cancel line quotes the default file name and the extension the dialog was built with.
    EXPECT_EQ(lines.back(), "qvhost: dialog save \"export.stpnc\" (.stpnc) -> cancel");
}

// Each yes/no box takes the next queued answer, so false gives IDNO. Once the queue is empty the
// answer is yes. An MB_OK box returns IDOK, MB_ICONSTOP is logged as "error", and a newline is
// escaped as \n so each box stays on one log line.
TEST_F(DialogTest, BoxesAreOneLineAndTakeAnswersInOrder) {
    qv::session().user.answers = {false};
    EXPECT_EQ(AfxMessageBox("Q1", MB_YESNO | MB_ICONINFORMATION), IDNO);
    EXPECT_EQ(AfxMessageBox("Q2", MB_YESNO | MB_ICONINFORMATION), IDYES);  // the default once answers run out
    EXPECT_EQ(MessageBoxA(nullptr, "two\nlines", "WARNING", MB_OK | MB_ICONSTOP), IDOK);
    // Boxes shown with a caption log it in quotes; AfxMessageBox lines carry no caption.
    EXPECT_EQ(lines, (std::vector<std::string>{"qvhost: box (information, yes/no): Q1 -> no",
                                               "qvhost: box (information, yes/no): Q2 -> yes",
                                               "qvhost: box \"WARNING\" (error): two\\nlines"}));
}

class HostApiTest : public SessionTest {};

// Operations 1, 2 and 3 are backed by records whose operation ids are 1, 1 and 3. A mode-2 call
// places the reader at an operation's first record (position 2 for operation 3), and a mode-0 call
// reads the next record.
TEST_F(HostApiTest, RecordReaderFollowsTheStream) {
    auto& s = qv::session();
    for (int id : {1, 2, 3}) {
        operation op;
        op.put(qv::op::id, id);
        s.operations.Add(op);
    }
    for (int id : {1, 1, 3}) {
        nci_bin r;
        r.put(qv::nci::op_id, id);
        s.records.push_back(r);
    }
    nci_bin rec;
    int32_t pos = 0;
    // ok starts at 9, so the checks show that nci_manager wrote both 1 and 0 rather than leaving
    // the old value.
    char ok = 9;
    nci_manager(3, 2, &rec, &pos, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(pos, 2);
    nci_manager(2, 2, &rec, &pos, &ok);  // no records: placed at the end
    EXPECT_EQ(ok, 1);
    // After placement at the end there is nothing left to read, so the mode-0 read fails.
    nci_manager(2, 0, &rec, &pos, &ok);
    EXPECT_EQ(ok, 0);
    nci_manager(4, 2, &rec, &pos, &ok);  // no such operation
    EXPECT_EQ(ok, 0);
    nci_manager(1, 2, &rec, &pos, &ok);
    // Placed at operation 1, the reads follow the stream past that operation's two records into
    // operation 3's record, then fail at the end.
    for (int expected : {1, 1, 3}) {
        nci_manager(1, 0, &rec, &pos, &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(rec.get(qv::nci::op_id), expected);
    }
    nci_manager(1, 0, &rec, &pos, &ok);
    EXPECT_EQ(ok, 0);
}

// A 200-character description copied into an 80-byte buffer keeps 79 characters and a terminator.
// The buffer is prefilled with 'z', so strlen returning 79 proves the terminator was written. An
// id with no description yields an empty string.
TEST_F(HostApiTest, DescriptionIsCutToTheBuffer) {
    auto& s = qv::session();
    operation op;
    op.put(qv::op::id, 5);
    s.descriptions[5] = std::string(200, 'd');
    char buffer[80];
    memset(buffer, 'z', sizeof buffer);
    op_make_description(&op, 0, buffer, sizeof buffer);
    EXPECT_EQ(strlen(buffer), 79u);
    op.put(qv::op::id, 6);
    op_make_description(&op, 0, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace testing_exporter
