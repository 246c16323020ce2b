/*
 * Implements voctool's commands over a VOC file. RunVoctool picks a command by its first argument,
 * and that command checks its positional arguments and any "--name value" options. It then opens
 * the file through OpenFile and calls the store: VocCreate, VocWrite, VocRead, VocDelete, VocScan,
 * VocLoadWordList or IndexLookup. Keys and values cross the command line as hex, and words and
 * file messages are converted between UTF-8 and Windows-1250. Each command returns kVoctoolOk,
 * kVoctoolAbsent for a missing key, or kVoctoolError after writing a "voctool: " line to err;
 * argument problems add the usage text.
 */
#include "vocab/tool/voctool_commands.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "base/file_io.h"
#include "base/tool_input.h"
#include "text/case_fold.h"
#include "text/codepage.h"
#include "text/fixed_field.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_index.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_store.h"

namespace velunia {

namespace {

// Printed to out by the help command, and to err by Usage after the problem line.
constexpr const char* kUsage =
    "usage:\n"
    "  voctool create FILE R\n"
    "  voctool info FILE\n"
    "  voctool put FILE --hash M --key-hex HEX --value-hex HEX\n"
    "  voctool get FILE --hash M --key-hex HEX\n"
    "  voctool del FILE --hash M --key-hex HEX\n"
    "  voctool dump FILE\n"
    "  voctool words FILE LIST\n"
    "  voctool lookup FILE LIST WORD [--prefix N]\n"
    "HEX: bytes as hex digits, no separators; the value is the data after the key.\n";

// Room for this many record ids in one lookup. When more match, IndexLookup reports kOverflow, and
// Lookup prints the count it got and then fails.
constexpr std::int32_t kLookupCapacity = 200000;

// Returns kVoctoolError so a command can end with return Usage(...). Fail below does the same
// without the usage text.
int Usage(std::ostream& err, const std::string& problem) {
    err << "voctool: " << problem << "\n" << kUsage;
    return kVoctoolError;
}

int Fail(std::ostream& err, const std::string& what) {
    err << "voctool: " << what << "\n";
    return kVoctoolError;
}

// Parses the whole text as a decimal int32. Empty text, trailing characters such as "5x", or a
// value outside int32 give nullopt rather than a partial number.
std::optional<std::int32_t> Number(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Turns pairs of hex digits of either case into bytes, first digit high: "0a" gives byte 10 and
// "AB" gives 171. An odd length or any other character gives nullopt. Empty input gives an empty
// string, which callers must reject themselves.
std::optional<std::string> FromHex(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += static_cast<char>(hi << 4 | lo);
    }
    return bytes;
}

// Lower-case hex, two digits per byte, high nibble first, so byte 171 becomes "ab" and
// ToHex(*FromHex(h)) is h in lower case.
std::string ToHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The key as text: printable bytes as they are, others as '.', in UTF-8.
std::string Printable(std::string_view bytes) {
    std::string text(bytes);
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Tab and newline fall in this range too, so a key's bytes cannot split the tab-separated
        // lines of dump.
        if (u < 0x20 || u == 0x7F) c = '.';
    }
    return Cp1250ToUtf8(text);
}

// Options "--name value" after the positional arguments.
struct Options {
    // Option name to its value; ParseOptions keeps each name at most once.
    std::map<std::string, std::string> values;
    // Empty when parsing succeeded, otherwise the first problem found.
    std::string problem;
};

// Reads name/value pairs from args[from] on and stops at the first unknown name, a name with
// nothing after it, or a repeated name. Values are taken as they stand, so an empty string is a
// valid value, and a value starting with "--" is not read as the next name.
Options ParseOptions(const std::vector<std::string>& args, std::size_t from,
                     std::initializer_list<const char*> allowed) {
    Options o;
    for (std::size_t i = from; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool known = false;
        for (const char* a : allowed)
            known = known || name == a;
        if (!known) {
            o.problem = "unknown argument '" + name + "'";
            return o;
        }
        if (i + 1 >= args.size()) {
            o.problem = name + " needs a value";
            return o;
        }
        if (o.values.count(name) != 0) {
            o.problem = name + " given twice";
            return o;
        }
        o.values[name] = args[i + 1];
    }
    return o;
}

// Owns an opened file's handle through ScopedVocFile and keeps the N that FileOpen reported, since
// every store call takes both.
class OpenFile {
  public:
    // On failure, writes the file's own message (converted to UTF-8) and the status name to err,
    // and the object keeps no handle.
    bool Open(const std::string& path, std::ostream& err) {
        VocOpened o = FileOpen(path);
        if (o.status != VocFileStatus::kOk) {
            err << "voctool: " << Cp1250ToUtf8(o.message) << " (" << VocFileStatusName(o.status)
                << ")\n";
            return false;
        }
        file_.Reset(o.handle);
        n_ = o.n;
        return true;
    }
    VocHandle handle() const { return file_.get(); }
    std::int32_t n() const { return n_; }

  private:
    ScopedVocFile file_;
    std::int32_t n_ = 0;
};

// Needs exactly FILE and R, with R from 1 to kVoctoolMaxRecords. An existing FILE is refused with
// kAlreadyExists before anything is written.
int Create(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) return Usage(err, "create takes FILE and R");
    std::string problem;
    const auto r = ParseNumberArg("R", args[2], 1, kVoctoolMaxRecords, problem);
    if (!r) return Usage(err, problem);
    const std::string& path = args[1];
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return Fail(err, "cannot create " + path + ": " +
                             VocFileStatusName(VocFileStatus::kAlreadyExists));
    // Made under a temporary name and renamed when whole: a create that is
    // stopped or fails never leaves a file without its header under FILE.
    const std::string temporary = TemporaryPathFor(path);
    // Clears a temporary file left by an earlier create that was stopped, so VocCreate starts from
    // nothing.
    std::filesystem::remove(temporary, ec);
    const VocFileStatus s = VocCreate(temporary, "", static_cast<std::int32_t>(*r));
    if (s != VocFileStatus::kOk) {
        std::filesystem::remove(temporary, ec);
        return Fail(err, "cannot create " + path + ": " + VocFileStatusName(s));
    }
    if (!MoveFileOver(temporary, path)) {
        std::filesystem::remove(temporary, ec);
        return Fail(err, "cannot create " + path + ": the finished file could not be renamed");
    }
    // Prints the largest prime not above R, the N that info then reports: R 10 gives N=7 and R 500
    // gives N=499 in the tests.
    out << "N=" << LargestPrimeAtMost(static_cast<std::int32_t>(*r)) << "\n";
    return kVoctoolOk;
}

// Prints N, then the index mark as 0 or 1, then one line for each list id from 1 to kVocMaxListId
// that is saved or has parts. A new file gives only the first two lines.
int Info(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return Usage(err, "info takes FILE");
    OpenFile f;
    if (!f.Open(args[1], err)) return kVoctoolError;
    VocHeader header;
    if (ReadVocHeader(f.handle(), header) != VocStatus::kOk)
        return Fail(err, "cannot read the header");
    out << "N=" << header.n() << "\n";
    out << "index-mark=" << (header.index_marked() ? 1 : 0) << "\n";
    for (int id = 1; id <= kVocMaxListId; ++id) {
        if (header.list_saved(id) || header.list_parts(id) != 0) {
            out << "list " << id << " saved=" << (header.list_saved(id) ? 1 : 0)
                << " parts=" << header.list_parts(id) << "\n";
        }
    }
    return kVoctoolOk;
}

// put, get, del: FILE --hash M --key-hex HEX [--value-hex HEX]
int Keyed(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string& command = args[0];
    const bool put = command == "put";
    if (args.size() < 2) return Usage(err, command + " takes FILE and options");
    const Options o = put ? ParseOptions(args, 2, {"--hash", "--key-hex", "--value-hex"})
                          : ParseOptions(args, 2, {"--hash", "--key-hex"});
    if (!o.problem.empty()) return Usage(err, o.problem);
    if (o.values.count("--hash") == 0 || o.values.count("--key-hex") == 0 ||
        (put && o.values.count("--value-hex") == 0)) {
        return Usage(err, command + (put ? " needs --hash, --key-hex and --value-hex"
                                         : " needs --hash and --key-hex"));
    }
    const auto method = Number(o.values.at("--hash"));
    if (!method || !IsVocHashMethod(*method)) {
        return Usage(err, "unknown hash method '" + o.values.at("--hash") +
                              "' (1, 2, 3, 4, 5, 6 or 100)");
    }
    const auto key = FromHex(o.values.at("--key-hex"));
    if (!key || key->empty() || key->size() > static_cast<std::size_t>(kVocMaxKey)) {
        return Usage(err, "--key-hex must be 1 to 31 bytes of hex digits");
    }
    // Starts as an empty value so that get and del pass the next check; only put can turn it into
    // nullopt.
    std::optional<std::string> data = std::string();
    if (put) data = FromHex(o.values.at("--value-hex"));
    if (!data) return Usage(err, "--value-hex must be hex digits");
    // The key is stored in front of the value, so their sum is limited. A 1-byte key with 65534
    // hex digits of value is 32768 bytes and is refused, and the message gives the limit and the
    // sum.
    if (key->size() + data->size() > static_cast<std::size_t>(kVocMaxValue)) {
        return Usage(err, "the key and the value together take at most " +
                              std::to_string(kVocMaxValue) + " bytes (here " +
                              std::to_string(key->size() + data->size()) + ")");
    }

    OpenFile f;
    if (!f.Open(args[1], err)) return kVoctoolError;
    // k tells the store where the key ends inside key + value.
    const int k = static_cast<int>(key->size());
    if (put) {
        const VocWriteResult w = VocWrite(*key + *data, k, f.n(), f.handle(), *method);
        if (w.status != VocStatus::kOk)
            return Fail(err, std::string("put failed: ") + VocStatusName(w.status));
        return kVoctoolOk;
    }
    if (command == "get") {
        // VocRead gets the key in the buffer and leaves the key followed by the stored value
        // there. Only the part after the key is printed, and it can be longer than what was put:
        // the test gets one zero byte more.
        std::string buffer = *key;
        const VocReadResult r = VocRead(buffer, k, f.n(), f.handle(), *method);
        // A read that ends in kFull is reported like kNotFound: nothing goes to out, and the exit
        // code is kVoctoolAbsent.
        if (r.status == VocStatus::kNotFound || r.status == VocStatus::kFull) {
            err << "voctool: key not found\n";
            return kVoctoolAbsent;
        }
        if (r.status != VocStatus::kOk)
            return Fail(err, std::string("get failed: ") + VocStatusName(r.status));
        out << ToHex(std::string_view(buffer).substr(key->size())) << "\n";
        return kVoctoolOk;
    }
    const VocDeleteResult d = VocDelete(*key, k, f.n(), f.handle(), *method);
    // del treats kFull the same way as get does.
    if (d.status == VocStatus::kNotFound || d.status == VocStatus::kFull) {
        err << "voctool: key not found\n";
        return kVoctoolAbsent;
    }
    if (d.status != VocStatus::kOk)
        return Fail(err, std::string("del failed: ") + VocStatusName(d.status));
    return kVoctoolOk;
}

// Lists every entry the scan reports, with its record, slot and k. Each key arrives in a 32-byte
// field, and only its first k bytes are printed, as hex and as text.
int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return Usage(err, "dump takes FILE");
    OpenFile f;
    if (!f.Open(args[1], err)) return kVoctoolError;
    out << "record\tslot\tk\tkey-hex\tkey-text\n";
    const VocStatus s = VocScan(f.handle(), kVocScanToEnd,
                                [&](std::string_view key32, int k, std::int32_t record, int slot) {
                                    const std::string_view key =
                                        key32.substr(0, static_cast<std::size_t>(k));
                                    out << record << "\t" << slot << "\t" << k << "\t" << ToHex(key)
                                        << "\t" << Printable(key) << "\n";
                                    return VocScanAction::kContinue;
                                });
    if (s != VocStatus::kOk) return Fail(err, std::string("dump failed: ") + VocStatusName(s));
    return kVoctoolOk;
}

// Shared by words and lookup: parses LIST, opens FILE into f and loads that list's words into
// index. The range check only keeps the value inside int16 so the cast is exact, and other ids are
// left to VocLoadWordList. index uses f's handle, so the caller keeps f alive as long as index.
bool LoadIndex(const std::string& path, const std::string& list_text, OpenFile& f, VocIndex& index,
               std::ostream& err) {
    const auto list = Number(list_text);
    if (!list || *list < -32768 || *list > 32767) {
        Usage(err, "LIST must be a list id (1..32)");
        return false;
    }
    if (!f.Open(path, err)) return false;
    index.file = f.handle();
    index.n = f.n();
    index.list_id = static_cast<std::int16_t>(*list);
    const WordListStatus s = VocLoadWordList(index);
    if (s != WordListStatus::kOk) {
        // The message names the status, and running out of memory gets its own text.
        Fail(err, std::string(s == WordListStatus::kNoMemory
                                  ? "Memorie insuficienta pentru incarcare VOC."
                                  : "Eroare incarcare VOC.") +
                      " (" + WordListStatusName(s) + ")");
        return false;
    }
    return true;
}

// Prints the loaded words in order, positions 1 through count inclusive, each trimmed of its field
// padding and converted to UTF-8.
int Words(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) return Usage(err, "words takes FILE and LIST");
    OpenFile f;
    VocIndex index;
    if (!LoadIndex(args[1], args[2], f, index, err)) return kVoctoolError;
    for (std::int32_t p = 1; p <= index.count; ++p)
        out << Cp1250ToUtf8(TrimField(index.WordAt(p))) << "\n";
    return kVoctoolOk;
}

// WORD is converted to Windows-1250, upper-cased with UpperAscii and padded to kVocWordWidth.
// --prefix may be from -kVocWordWidth to kVocWordWidth and defaults to the full width. In the
// tests, "ca" with --prefix 2 finds records 3 and 8.
int Lookup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 4) return Usage(err, "lookup takes FILE, LIST and WORD");
    const Options o = ParseOptions(args, 4, {"--prefix"});
    if (!o.problem.empty()) return Usage(err, o.problem);
    int prefix = kVocWordWidth;
    if (o.values.count("--prefix") != 0) {
        std::string problem;
        const auto p = ParseNumberArg("--prefix", o.values.at("--prefix"), -kVocWordWidth,
                                      kVocWordWidth, problem);
        if (!p) return Usage(err, problem);
        prefix = static_cast<int>(*p);
    }
    OpenFile f;
    VocIndex index;
    if (!LoadIndex(args[1], args[2], f, index, err)) return kVoctoolError;
    std::string word = Utf8ToCp1250(args[3]);
    UpperAscii(word);
    // Filled by IndexLookup, which sets count to the number of ids it placed.
    std::vector<std::int32_t> ids(kLookupCapacity);
    std::int32_t count = 0;
    const IndexLookupStatus s =
        IndexLookup(index, PadField(word, kVocWordWidth), prefix, ids, count);
    // Printed before the status is checked, so an overflow still writes the ids found before the
    // error. A word with no match prints nothing and succeeds.
    for (std::int32_t i = 0; i < count; ++i)
        out << ids[static_cast<std::size_t>(i)] << "\n";
    if (s == IndexLookupStatus::kOverflow) {
        return Fail(err, "lookup: more than " + std::to_string(kLookupCapacity) +
                             " records (kOverflow)");
    }
    if (s != IndexLookupStatus::kOk) {
        return Fail(
            err, std::string("lookup: the list has no words or a posting block cannot be read (") +
                     IndexLookupStatusName(s) + ")");
    }
    return kVoctoolOk;
}

} // namespace

// Dispatches on args[0], and each command checks the rest itself. Help goes to out with
// kVoctoolOk; no command or an unknown one is a usage error on err.
int RunVoctool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Usage(err, "no command");
    const std::string& c = args[0];
    if (c == "create") return Create(args, out, err);
    if (c == "info") return Info(args, out, err);
    if (c == "put" || c == "get" || c == "del") return Keyed(args, out, err);
    if (c == "dump") return Dump(args, out, err);
    if (c == "words") return Words(args, out, err);
    if (c == "lookup") return Lookup(args, out, err);
    if (c == "--help" || c == "-h" || c == "help") {
        out << kUsage;
        return kVoctoolOk;
    }
    return Usage(err, "unknown command '" + c + "'");
}

} // namespace velunia
