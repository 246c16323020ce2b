// The commands of voctool, the data authors' tool for VOC files, callable
// from tests without starting a process.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velunia {

// Exit codes: 0 done, 1 the key (get, del) is absent, 2 bad arguments or a
// failed operation (the message names the status).
inline constexpr int kVoctoolOk = 0;
inline constexpr int kVoctoolAbsent = 1;
inline constexpr int kVoctoolError = 2;

// The most records `voctool create` makes: 2^22 records of 512 bytes are a
// 2 GiB file. Every record's byte offset (number x 512) then fits a signed
// 32-bit count, and the 32-bit Windows program, whose address space is 2 GiB
// in all, could not open a larger file anyway.
inline constexpr std::int64_t kVoctoolMaxRecords = std::int64_t{1} << 22;

// Runs one command; `args` are the arguments after the program name. Text
// goes out as UTF-8, converted from the files' Windows-1250.
int RunVoctool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace velunia
