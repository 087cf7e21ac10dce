// Buffered streams and their plain-file forms.
//
// Invariants of an input stream: 0 <= position <= end <= start + capacity;
// buffer[0, start) is spare room for bytes given back, so unget() after a
// fill has at least one byte to go to. Bytes are read only from
// [position, end); a fill overwrites [start, start + capacity).
//
// An output stream keeps length <= capacity; the error flag only ever goes
// from 0 to 1. A flush that fails still empties the buffer, so a writer that
// ignores results cannot loop on a full buffer.
#include "vesk/formats/streams.h"

#include <fcntl.h>

#include <cstring>

namespace {

// Bytes a file stream hands to the system between two writeback requests.
constexpr uint64_t kWritebackBytes = 8 << 20;

}  // namespace

VeskInputStream::VeskInputStream(const char* name, uint64_t blockSize) : name_(name) {
    buffer = new uint8_t[blockSize + 1];
}

VeskInputStream::~VeskInputStream() {
    delete[] buffer;
}

uint64_t VeskInputStream::fill() {
    position = end = start;
    return 0;
}

int VeskInputStream::getAfterFill() {
    if (fill() == 0) return -1;
    return buffer[position++];
}

uint64_t VeskInputFile::fill() {
    position = end = start;
    if (file_ == nullptr || std::feof(file_)) return 0;
    size_t n = std::fread(buffer + start, 1, capacity, file_);
    end = start + n;
    return n;
}

VeskOutputStream::VeskOutputStream(const char* name, uint64_t blockSize) : name_(name) {
    buffer = new char[blockSize];
}

VeskOutputStream::~VeskOutputStream() {
    delete[] buffer;
}

int64_t VeskOutputStream::puts(const char* s) {
    if (s == nullptr) return 0;
    int64_t n = 0;
    for (; s[n] != '\0'; ++n)
        if (put(static_cast<unsigned char>(s[n])) < 0) return -1;
    return n;
}

int64_t VeskOutputStream::writeBlocks(const char* p, uint64_t n) {
    uint64_t done = 0;
    while (done < n) {
        if (length >= capacity && flush() != 0) return -1;
        uint64_t room = capacity - length;
        uint64_t chunk = n - done < room ? n - done : room;
        std::memcpy(buffer + length, p + done, chunk);
        length += chunk;
        done += chunk;
    }
    return static_cast<int64_t>(n);
}

namespace {

uint64_t g_faultCountdown = 0;  // 0: disarmed
uint64_t g_faultHits = 0;

}  // namespace

void vesk_io_fault_at(uint64_t n) {
    g_faultCountdown = n;
    g_faultHits = 0;
}

uint64_t vesk_io_fault_hits() { return g_faultHits; }

bool vesk_io_fault_point() {
    if (g_faultCountdown == 0 || --g_faultCountdown != 0) return false;
    ++g_faultHits;
    return true;
}

int32_t VeskOutputFile::flush() {
    if (length > 0 && file_ != nullptr) {
        if (vesk_io_fault_point()) {
            setError();
            length = 0;
            return error();
        }
        size_t written = std::fwrite(buffer, 1, length, file_);
        // fflush too: a failure the C library holds in its own buffer would
        // otherwise surface only at fclose, after the writer reported success.
        if (written < length || std::fflush(file_) != 0) setError();
#ifdef SYNC_FILE_RANGE_WRITE
        // Start the disk writes of what the system holds now; waiting for
        // them stays with whoever syncs. A hint only: its failure is none of
        // the stream's.
        unsynced_ += written;
        if (unsynced_ >= kWritebackBytes && error() == 0) {
            (void)sync_file_range(fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);  // the whole file
            unsynced_ = 0;
        }
#endif
    }
    length = 0;
    return error();
}

FILE* VeskOutputFile::file() {
    flush();
    return file_;
}
