// Buffered input and output streams through which every format reader and
// writer reaches its file: the base classes with their 4096-byte blocks and
// the plain-file forms. Zip-member forms derive from the same bases and only
// replace `fill` / `flush` (and `file`); they do not live here, nor does the
// format registry or the save road.
//
// Input: a reader takes bytes with get() (or straight from buffer[position,
// end) in hot loops) and gives back at most two bytes with unget(); index 0
// of the buffer stays free so that giving back works even right after a fill.
// Output: put()/write() fill the buffer, flush() hands it to the target. A
// failed write sets the sticky error flag, which flush() returns and which
// the writers return as their result. Streams never own their FILE.
#pragma once

#include <cstdio>
#include <cstring>

#include "vesk/base.h"
#include "vesk/refstring.h"

class VeskInputStream {
public:
    static constexpr uint64_t kBlockSize = 4096;

    // The name (may be null) is the source's name for error contexts; the
    // buffer holds `blockSize` bytes (plus one), kBlockSize unless a form
    // reads larger blocks.
    explicit VeskInputStream(const char* name = nullptr, uint64_t blockSize = kBlockSize);
    VeskInputStream(const VeskInputStream&) = delete;
    VeskInputStream& operator=(const VeskInputStream&) = delete;
    virtual ~VeskInputStream();

    // Reads the next block to buffer[start..], sets position = start and
    // end = start + count, and returns count; 0 at the end of the source
    // (position = end = start). The base class has no source: always 0.
    virtual uint64_t fill();
    // The C file read from, or null (base class and zip-member form).
    virtual FILE* file() { return nullptr; }

    // The next byte as 0-255, refilling at the end of the buffer; -1 at the
    // end of the source.
    int get() {
        if (position < end) return buffer[position++];
        return getAfterFill();
    }
    // Gives back the byte just taken (c is stored at the new position, so a
    // different byte may be given back). Never more than the bytes taken
    // since the last fill plus one. Returns false, storing nothing, when
    // there is no room (a caller error).
    bool unget(int c) {
        if (VESK_NEVER(position == 0 || c < 0)) return false;
        buffer[--position] = static_cast<uint8_t>(c);
        return true;
    }
    const char* name() const { return name_.text(); }
    void setName(const char* name) { name_.assign(name); }

    uint8_t* buffer;            // blockSize + 1 bytes, owned
    uint64_t capacity = kBlockSize;  // bytes one fill reads, <= blockSize
    uint64_t start = 1;         // where each fill puts its bytes
    uint64_t position = 1;      // next byte to read
    uint64_t end = 1;           // one past the last valid byte

private:
    int getAfterFill();

    VeskRefString name_;
};

// Reads from a C file opened by the caller; the caller also closes it.
class VeskInputFile : public VeskInputStream {
public:
    // Files are read in blocks of this size: a system call per 4 KiB costs
    // about as much as scanning the bytes.
    static constexpr uint64_t kFileBlockSize = 64 * 1024;

    explicit VeskInputFile(FILE* file, const char* name = nullptr)
        : VeskInputStream(name, kFileBlockSize), file_(file) {
        capacity = kFileBlockSize;
    }
    // 0 when there is no file or it is at its end; otherwise up to one block
    // read with fread.
    uint64_t fill() override;
    FILE* file() override { return file_; }

private:
    FILE* file_;
};

class VeskOutputStream {
public:
    static constexpr uint64_t kBlockSize = 4096;

    // The buffer holds `blockSize` bytes, kBlockSize unless a form writes
    // larger blocks.
    explicit VeskOutputStream(const char* name = nullptr, uint64_t blockSize = kBlockSize);
    VeskOutputStream(const VeskOutputStream&) = delete;
    VeskOutputStream& operator=(const VeskOutputStream&) = delete;
    // Frees the buffer; does not flush (a stream dropped on an error path
    // must not write a partial block).
    virtual ~VeskOutputStream();

    // Hands the buffered bytes to the target, empties the buffer and
    // returns the error flag. The base class has no target: it drops the
    // bytes (so put() never overruns a full buffer) and returns the flag.
    virtual int32_t flush() {
        length = 0;
        return error_;
    }
    // The C file written to, or null (base class and zip-member form). The
    // file form flushes first, so direct writes land after the buffered ones.
    virtual FILE* file() { return nullptr; }

    // Stores one byte; flushes first when the buffer is full and returns -1
    // (storing nothing) when that flush reports an error; otherwise 1.
    int put(int c) {
        if (length >= capacity && flush() != 0) return -1;
        buffer[length++] = static_cast<char>(c);
        return 1;
    }
    // The bytes of s one by one: their number, 0 for null, -1 as soon as a
    // put fails.
    int64_t puts(const char* s);
    // n bytes of p in block copies: n, or -1 as soon as a flush fails.
    int64_t write(const char* p, uint64_t n) {
        // The common case, all of it fitting, without a call.
        if (n <= capacity - length) {
            std::memcpy(buffer + length, p, n);
            length += n;
            return static_cast<int64_t>(n);
        }
        return writeBlocks(p, n);
    }
    // 0 until a write to the target failed, then 1 for good.
    int32_t error() const { return error_; }
    const char* name() const { return name_.text(); }
    void setName(const char* name) { name_.assign(name); }

    char* buffer;                    // blockSize bytes, owned
    uint64_t capacity = kBlockSize;  // <= blockSize
    uint64_t length = 0;             // bytes in the buffer

protected:
    // For the forms' flush: marks the stream failed for the rest of its life.
    void setError() { error_ = 1; }

private:
    int64_t writeBlocks(const char* p, uint64_t n);

    int32_t error_ = 0;
    VeskRefString name_;
};

// Writes to a C file opened by the caller; the caller also closes it.
// Each flush of a non-empty buffer is a fault point (below).
class VeskOutputFile : public VeskOutputStream {
public:
    // Files are written in blocks of this size (each flush is a write and a
    // system-level flush).
    static constexpr uint64_t kFileBlockSize = 64 * 1024;

    explicit VeskOutputFile(FILE* file, const char* name = nullptr)
        : VeskOutputStream(name, kFileBlockSize), file_(file) {
        capacity = kFileBlockSize;
    }
    // Writes a non-empty buffer with fwrite and fflush when there is a file;
    // a short write or a failed fflush sets the error flag. Empties the
    // buffer; returns the flag. Every few megabytes it also asks the system
    // to start writing them to the disk, so that a final fsync (the save
    // road's) waits for little more than the last of them.
    int32_t flush() override;
    FILE* file() override;

private:
    FILE* file_;
    uint64_t unsynced_ = 0;  // bytes handed to the system since the last writeback request
};

// Fault injection for the failure paths of writes, one process-wide
// countdown (SQLite style: fail the Nth write for N = 1, 2, ... until a run
// injects nothing). Fault points are the file form's flushes of data and
// the steps of a save that can fail (final flush, sync, close, rename).
//
// Arms the countdown: the nth fault point met from now fails (1: the next
// one); 0 disarms. Only the nth fails; later points pass. Resets the count
// of hits.
void vesk_io_fault_at(uint64_t n);
// Fault points that failed since the last vesk_io_fault_at (0 or 1).
uint64_t vesk_io_fault_hits();
// A fault point: true when this one is to fail. Costs one test when disarmed.
bool vesk_io_fault_point();
