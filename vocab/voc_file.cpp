/*
 * Keeps the process-wide table of open VOC files and its statistics counters, and implements
 * opening, closing and creating VOC files. FileOpen takes the first free slot, opens the file and
 * reads record 1 as the header. It keeps the file only if the header's N is at least 1, and the
 * handle it returns is slot + 1. ReadRecord, ViewRecord and WriteRecord refuse record numbers
 * below 1, address record r at byte (r - 1) * 512 and count each record they move. VocCreate
 * zero-fills the requested records, then writes the header over record 1, and removes the file if
 * any write fails.
 */
#include "vocab/voc_file.h"

#include <array>
#include <memory>
#include <vector>

#include "base/path.h"
#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_io.h"

namespace velunia {

namespace voc_detail {

namespace {

// The process's open VOC files; handle h is slot h - 1. The store is used from
// one thread (the GUI thread), so the table takes no lock. The table is never
// destroyed: objects that hold handles and are destroyed at exit after it
// (a process-wide loader, say) must still find it when they close them.
std::array<std::unique_ptr<OpenVoc>, kVocMaxOpenFiles>& OpenFiles() {
    static auto* files = new std::array<std::unique_ptr<OpenVoc>, kVocMaxOpenFiles>();
    return *files;
}

VocStatistics& Stats() {
    static VocStatistics stats;
    return stats;
}

// Record 1 starts at byte 0, and record 3 starts at 2 * 512 = 1024; the value is widened to 64
// bits before the multiply, so large record numbers cannot overflow int32.
std::uint64_t Offset(std::int32_t record) {
    return static_cast<std::uint64_t>(record - 1) * kVocRecordSize;
}

} // namespace

OpenVoc* FindOpen(VocHandle handle) {
    // Handles outside 1..kVocMaxOpenFiles, 0 among them, give null; an in-range handle whose slot
    // is empty also gives null.
    if (handle < 1 || handle > kVocMaxOpenFiles) return nullptr;
    return OpenFiles()[static_cast<std::size_t>(handle - 1)].get();
}

RecordIo ReadRecord(const OpenVoc& file, std::int32_t record, Record& out) {
    // A record number below 1 would give a negative offset, so it is refused before any I/O or
    // counting.
    if (record < 1) return RecordIo::kError;
    ++Stats().records_read;
    return file.file.ReadAt(Offset(record), out.data(), out.size());
}

const std::uint8_t* ViewRecord(const OpenVoc& file, std::int32_t record, Record& copy) {
    if (record < 1) return nullptr;
    // When Mapped gives null, the record is read into copy instead.
    const std::uint8_t* mapped = file.file.Mapped(Offset(record), kVocRecordSize);
    if (mapped != nullptr) {
        // Ask for all of the record's cache lines at once; the walk that
        // follows reads them one after the other.
        for (int line = 0; line < kVocRecordSize; line += 64)
            __builtin_prefetch(mapped + line);
        ++Stats().records_read;
        return mapped;
    }
    // The pointer then points into the caller's copy and is valid only as long as it is; a failed
    // read gives null.
    return ReadRecord(file, record, copy) == RecordIo::kOk ? copy.data() : nullptr;
}

RecordIo WriteRecord(const OpenVoc& file, std::int32_t record, const Record& in) {
    // Same guard as ReadRecord: no write and no count for record numbers below 1.
    if (record < 1) return RecordIo::kError;
    ++Stats().records_written;
    return file.file.WriteAt(Offset(record), in.data(), in.size());
}

void CountReadCall() { ++Stats().read_calls; }
void CountWriteCall() { ++Stats().write_calls; }

} // namespace voc_detail

namespace {

// A path or name field: up to its first zero byte, without trailing blanks.
std::string_view FieldText(std::string_view field) {
    // Cutting at the first zero byte comes before the trim, so a field like "dir\\\0junk" becomes
    // "dir\\".
    std::size_t zero = field.find('\0');
    if (zero != std::string_view::npos) field = field.substr(0, zero);
    return TrimField(field);
}

std::string Cut(std::string text) {
    // Messages longer than 80 bytes are cut, which can split a long path in the middle.
    if (text.size() > kVocMessageWidth) text.resize(kVocMessageWidth);
    return text;
}

VocOpened OpenFailure(VocFileStatus status, std::string message) {
    VocOpened r;
    r.status = status;
    r.message = Cut(std::move(message));
    return r;
}

} // namespace

VocOpened FileOpen(std::string_view path_field) {
    const std::string path(FieldText(path_field));
    // A field of only blanks trims to empty and is refused like an empty one.
    if (path.empty()) {
        return OpenFailure(VocFileStatus::kEmptyPath,
                           "Apelul functiei  FileOpen()  cu numele fisierului vid.");
    }
    auto& files = voc_detail::OpenFiles();
    std::size_t slot = 0;
    // Linear scan for the first empty slot, so the lowest free handle is given out and handles
    // freed by FileClose are reused.
    while (slot < files.size() && files[slot] != nullptr)
        ++slot;
    if (slot == files.size())
        return OpenFailure(VocFileStatus::kNoHandle, "Eroare obtinere <lun>.");

    // The OpenVoc enters the table only after the header checks pass; on any earlier return the
    // unique_ptr frees it and the slot stays empty.
    auto open = std::make_unique<voc_detail::OpenVoc>();
    if (open->file.Open(path, RecordFile::Mode::kOpenExisting) != RecordFile::OpenError::kNone) {
        return OpenFailure(VocFileStatus::kOpenFailed,
                           "Fisierul  " + path + "  nu a putut fi deschis.");
    }
    VocHeader header;
    // A file shorter than one record fails here as kReadFailed.
    if (voc_detail::ReadRecord(*open, 1, header.bytes()) != RecordIo::kOk) {
        return OpenFailure(VocFileStatus::kReadFailed,
                           "Eroare citire header pentru fisierul  " + path);
    }
    if (header.n() < 1) {
        return OpenFailure(VocFileStatus::kBadHeader,
                           "Eroare citire header pentru fisierul  " + path);
    }
    files[slot] = std::move(open);
    VocOpened r;
    r.status = VocFileStatus::kOk;
    // Slot 0 gives handle 1, which keeps 0 free to mean no handle.
    r.handle = static_cast<VocHandle>(slot + 1);
    r.n = header.n();
    return r;
}

bool FileClose(VocHandle handle) {
    if (voc_detail::FindOpen(handle) == nullptr) return false;
    // reset frees the OpenVoc and empties the slot for the next FileOpen.
    voc_detail::OpenFiles()[static_cast<std::size_t>(handle - 1)].reset();
    return true;
}

std::string VocFilePath(std::string_view directory, std::string_view name) {
    std::string_view dir = FieldText(directory);
    // The cut happens after trimming, so a 300-byte directory joins as 256 bytes, one separator
    // and the name.
    if (dir.size() > 256) dir = dir.substr(0, 256);
    return JoinPath(dir, FieldText(name));
}

VocFileStatus VocCreate(std::string_view name, std::string_view directory, std::int32_t records) {
    // A count below 1 is refused before any file is touched.
    if (records < 1) return VocFileStatus::kBadArgument;
    const std::string path = VocFilePath(directory, name);
    // An empty name is refused before anything is created.
    if (FieldText(name).empty()) return VocFileStatus::kEmptyPath;

    RecordFile file;
    // With kCreateNew, an existing file is an error (kAlreadyExists) and is not overwritten.
    switch (file.Open(path, RecordFile::Mode::kCreateNew)) {
    case RecordFile::OpenError::kNone:
        break;
    case RecordFile::OpenError::kExists:
        return VocFileStatus::kAlreadyExists;
    default:
        return VocFileStatus::kOpenFailed;
    }

    // Zero records in blocks of 64 so that large files are written quickly.
    constexpr std::int32_t kBlockRecords = 64;
    const std::vector<char> zeros(static_cast<std::size_t>(kBlockRecords) * kVocRecordSize, 0);
    bool ok = true;
    for (std::int32_t done = 0; ok && done < records; done += kBlockRecords) {
        // The last block may be partial; for example, 150 records are written as 64, 64 and 22
        // records at byte offsets 0, 32768 and 65536.
        const std::int32_t count = records - done < kBlockRecords ? records - done : kBlockRecords;
        ok = file.WriteAt(static_cast<std::uint64_t>(done) * kVocRecordSize, zeros.data(),
                          static_cast<std::size_t>(count) * kVocRecordSize) == RecordIo::kOk;
    }
    if (ok) {
        // The header overwrites record 1 after the zeroing, with N the largest prime not above
        // records, so 10 records give N = 7.
        const VocHeader header = VocHeader::Make(LargestPrimeAtMost(records));
        ok = file.WriteAt(0, header.bytes().data(), header.bytes().size()) == RecordIo::kOk;
    }
    // The file is closed on success and on failure alike, and before the removal below.
    file.Close();
    if (!ok) {
        // Removing the partly written file means a later VocCreate of the same name is not refused
        // with kAlreadyExists.
        RemoveRecordFile(path);
        return VocFileStatus::kWriteFailed;
    }
    return VocFileStatus::kOk;
}

// Returns a copy, so callers can subtract an earlier snapshot, as the tests do.
VocStatistics GetVocStatistics() { return voc_detail::Stats(); }

} // namespace velunia
