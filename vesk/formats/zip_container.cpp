// Zip containers through minizip.
//
// Both directions use the stdio file-function table with the open entry
// replaced by one that hands back the caller's FILE (the table's opaque
// value) and the close entry by one that does nothing, so closing the
// archive leaves the FILE to its owner. Writes also pass the library's
// fault points, so the fault-injection loop reaches zip saves too.
//
// A read: choose the member, check its declared size against the bound,
// read the design from it, then read the rest of the member (bounded by
// the declared size) so that unzCloseCurrentFile can check the CRC, and
// compare the bytes seen with the declared size. Any problem drops the
// design: a partial or corrupt design is never handed out as a good one.
#include "vesk/formats/zip_container.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstring>
#include <ctime>
#include <string>

#include "vesk/design.h"
#include "vesk/formats/format_registry.h"
#include "vesk/messages.h"
#include "vesk/strings.h"

uint64_t vesk_zip_max_member = uint64_t{4} << 30;

namespace {

voidpf ZCALLBACK openCallersFile(voidpf opaque, const char*, int) { return opaque; }
int ZCALLBACK keepCallersFile(voidpf, voidpf) { return 0; }

uLong ZCALLBACK writeChecked(voidpf, voidpf stream, const void* buf, uLong size) {
    if (vesk_io_fault_point()) return 0;
    return static_cast<uLong>(std::fwrite(buf, 1, size, static_cast<FILE*>(stream)));
}

zlib_filefunc_def fileFunctions(FILE* f) {
    zlib_filefunc_def table;
    fill_fopen_filefunc(&table);
    table.zopen_file = openCallersFile;
    table.zclose_file = keepCallersFile;
    table.zwrite_file = writeChecked;
    table.opaque = f;
    return table;
}

void zipError(const char* format, const char* context, const char* more = nullptr) {
    vesk_error(vesk_io_messages(), format, context, more);
}

// Reads what the reader left of the member, never more than `limit` bytes
// in all; false on a read error.
bool drain(VeskInputZipMember& member, uint64_t limit) {
    while (member.total() <= limit && member.fill() > 0) {
    }
    return !member.readError();
}

}  // namespace

// ---- Streams ----------------------------------------------------------------------------

uint64_t VeskInputZipMember::fill() {
    position = end = start;
    if (!archive_ || error_ != 0) return 0;
    const int n = unzReadCurrentFile(static_cast<unzFile>(archive_), buffer + start, static_cast<unsigned>(capacity));
    if (n < 0) {
        error_ = n;
        return 0;
    }
    end = start + static_cast<uint64_t>(n);
    total_ += static_cast<uint64_t>(n);
    return static_cast<uint64_t>(n);
}

int32_t VeskOutputZipMember::flush() {
    if (length > 0 && archive_ && error() == 0) {
        if (zipWriteInFileInZip(static_cast<zipFile>(archive_), buffer, static_cast<unsigned>(length)) != ZIP_OK) {
            vesk_error(vesk_io_messages(), "Error writing to zip");
            setError();
        }
    }
    length = 0;
    return error();
}

// ---- Reading -------------------------------------------------------------------------------

VeskDesign* vesk_zip_read(VeskInputStream* stream) {
    if (!stream) return nullptr;
    const char* context = stream->name() ? stream->name() : "stream";
    FILE* f = stream->file();
    if (!f) {
        zipError("%s: Can only read zip from FILE stream", context);
        return nullptr;
    }
    std::rewind(f);
    zlib_filefunc_def table = fileFunctions(f);
    unzFile archive = unzOpen2(nullptr, &table);
    if (!archive) {
        zipError("%s: Could not scan zip file", context);
        return nullptr;
    }
    bool found = false;
    for (const char* name : {"ISO-10303-21.txt", "ISO-10303-28.xml", "iso_10303_28.xml"})
        if (unzLocateFile(archive, name, 2) == UNZ_OK) {
            found = true;
            break;
        }
    if (!found && unzGoToFirstFile(archive) != UNZ_OK) {
        zipError("%s: Could not find a zip member", context);
        unzClose(archive);
        return nullptr;
    }
    unz_file_info64 info{};
    char memberName[256] = "";
    if (unzGetCurrentFileInfo64(archive, &info, memberName, sizeof memberName, nullptr, 0, nullptr, 0) != UNZ_OK) {
        zipError("%s: Could not find a zip member", context);
        unzClose(archive);
        return nullptr;
    }
    if (info.uncompressed_size > vesk_zip_max_member) {
        const std::string size = std::to_string(info.uncompressed_size);
        vesk_error(vesk_io_messages(), "%s: zip member %s declares %s bytes, more than the %llu accepted; not read",
                   context, memberName, size.c_str(), static_cast<unsigned long long>(vesk_zip_max_member));
        unzClose(archive);
        return nullptr;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        zipError("%s: Could open zip member", context);
        unzClose(archive);
        return nullptr;
    }
    VeskInputZipMember member(archive, stream->name());
    VeskDesign* design = vesk_read_stream(&member);
    const char* problem = nullptr;
    if (!drain(member, info.uncompressed_size)) {
        problem = "cannot be read (corrupt data)";
    } else if (member.total() != info.uncompressed_size) {
        problem = member.total() < info.uncompressed_size ? "is shorter than its declared size"
                                                          : "is longer than its declared size";
    }
    const int closed = unzCloseCurrentFile(archive);
    if (!problem && closed == UNZ_CRCERROR) problem = "fails its CRC check";
    else if (!problem && closed != UNZ_OK) problem = "cannot be closed";
    unzClose(archive);
    if (problem) {
        vesk_error(vesk_io_messages(), "%s: zip member %s %s", context, memberName, problem);
        delete design;
        return nullptr;
    }
    if (design && design->format()) {
        const std::string zipped = std::string(design->format()) + "-zip";
        if (VeskFormat* row = vesk_format_find(zipped.c_str())) design->setFormat(row->name);
    }
    return design;
}

// ---- Writing ---------------------------------------------------------------------------------

int vesk_zip_write(VeskDesign* design, VeskOutputStream* stream, const char* member, const char* format) {
    if (!design || !stream) return 0;
    const char* context = stream->name() ? stream->name() : "stream";
    FILE* f = stream->file();
    if (!f) {
        zipError("%s: Can only write zip to FILE stream", context);
        return 1;
    }
    if (!member || !*member) {
        zipError("%s: Missing zip member name", context);
        return 1;
    }
    if (!format || !*format) {
        zipError("%s: Missing file format to zip compress", context);
        return 1;
    }
    zlib_filefunc_def table = fileFunctions(f);
    zipFile archive = zipOpen2(nullptr, APPEND_STATUS_CREATE, nullptr, &table);
    if (!archive) {
        zipError("%s: Could not open zip file", context);
        return 1;
    }
    zip_fileinfo info{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) {
        info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
        info.tmz_date.tm_year = static_cast<uInt>(local.tm_year);
    }
    if (zipOpenNewFileInZip(archive, member, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK) {
        zipError("%s: Could not add %s to zip file", context, member);
        zipClose(archive, nullptr);
        return 1;
    }
    VeskFormat* row = vesk_format_find(format);
    if (!row || !row->writer) {
        vesk_error(vesk_io_messages(), "No writer for %s format in zipped file\n", format);
        zipClose(archive, nullptr);
        return 1;
    }
    int result;
    {
        VeskOutputZipMember out(archive, stream->name());
        result = row->writer(design, &out);
        if (out.flush() != 0 && result == 0) result = 1;
    }
    // Closing the member writes its sizes and CRC, closing the archive its
    // central directory: a failure of either is a failed write.
    const int memberClosed = zipCloseFileInZip(archive);
    const int closed = zipClose(archive, nullptr);
    if (memberClosed != ZIP_OK || closed != ZIP_OK) {
        zipError("%s: Problems closing zip file", context);
        return 1;
    }
    return result;
}

int vesk_zip_write_step(VeskDesign* design, VeskOutputStream* stream) {
    return vesk_zip_write(design, stream, "ISO-10303-21.txt", "step");
}
