// Zip containers: a design written as the one deflated member of a new zip
// archive, and read from one member of an archive (by name, ignoring case,
// "ISO-10303-21.txt", "ISO-10303-28.xml" or "iso_10303_28.xml", else the
// first member), through minizip over the caller's open FILE, which the
// archive functions never close. Also the zip-member forms of the streams.
//
// Reading is guarded: a member whose declared size passes
// vesk_zip_max_member, whose data runs shorter or longer than declared, a
// CRC mismatch (the member is read to its end and closed with
// unzCloseCurrentFile, which checks it) or a read error drops the design
// read, with a message naming the problem.
//
// Not here: the registry rows (format_registry.cpp, p28_formats.cpp), the
// formats inside the members.
#pragma once

#include "vesk/formats/streams.h"

class VeskDesign;

// The largest member (uncompressed bytes) a read accepts: 4 GiB, beyond
// which the archives this code writes cannot go either.
extern uint64_t vesk_zip_max_member;

// The reader of "step-zip", "zip" and "p28": the design read from the
// chosen member by the reader of the format detected in it; null (with a
// message) on failure. The stream must be backed by a FILE.
VeskDesign* vesk_zip_read(VeskInputStream* stream);
// Writes the design with the writer of `format` as the single member
// `member` of a new archive on the stream's FILE. 0 on success, 1 on any
// failure (reported), including a failed write or close of the archive.
// Null design or stream: 0, nothing written.
int vesk_zip_write(VeskDesign* design, VeskOutputStream* stream, const char* member, const char* format);
// vesk_zip_write with "ISO-10303-21.txt" and "step".
int vesk_zip_write_step(VeskDesign* design, VeskOutputStream* stream);

// Reads the current member of an open archive (unzFile, not owned).
// fill() reports nothing; a read error sets readError().
class VeskInputZipMember : public VeskInputStream {
public:
    // Members are read in blocks as large as a file's: inflating is cheap
    // per call, the readers' refills are not.
    static constexpr uint64_t kMemberBlockSize = 64 * 1024;

    VeskInputZipMember(void* archive, const char* name)
        : VeskInputStream(name, kMemberBlockSize), archive_(archive) {
        capacity = kMemberBlockSize;
    }
    uint64_t fill() override;
    bool readError() const { return error_ != 0; }
    int error() const { return error_; }
    // Bytes delivered so far.
    uint64_t total() const { return total_; }

private:
    void* archive_;
    int error_ = 0;
    uint64_t total_ = 0;
};

// Writes into the current member of an archive being written (zipFile,
// not owned). A failed write reports "Error writing to zip" and sets the
// error flag.
class VeskOutputZipMember : public VeskOutputStream {
public:
    static constexpr uint64_t kMemberBlockSize = 64 * 1024;

    VeskOutputZipMember(void* archive, const char* name)
        : VeskOutputStream(name, kMemberBlockSize), archive_(archive) {
        capacity = kMemberBlockSize;
    }
    int32_t flush() override;

private:
    void* archive_;
};
