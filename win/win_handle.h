// Owners for Win32 handles: one small template, one alias per kind.
//
// Copy is deleted, move is allowed; the closer runs once when the owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace velunia {

template <typename T, auto Close, T Invalid> class UniqueAny {
  public:
    UniqueAny() = default;
    explicit UniqueAny(T value) : value_(value) {}
    ~UniqueAny() { reset(); }
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;
    UniqueAny(UniqueAny&& other) noexcept : value_(std::exchange(other.value_, Invalid)) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        if (this != &other) reset(std::exchange(other.value_, Invalid));
        return *this;
    }

    T get() const { return value_; }
    bool valid() const { return value_ != Invalid; }
    explicit operator bool() const { return valid(); }
    T release() { return std::exchange(value_, Invalid); }
    void reset(T value = Invalid) {
        T old = std::exchange(value_, value);
        if (old != Invalid) Close(old);
    }

  private:
    T value_ = Invalid;
};

namespace detail {
inline void CloseHandleFn(HANDLE h) { ::CloseHandle(h); }
inline void DeleteObjectFn(HGDIOBJ h) { ::DeleteObject(h); }
inline void DestroyIconFn(HICON h) { ::DestroyIcon(h); }
} // namespace detail

// Kernel handles whose "none" is NULL (processes, threads, mutexes, mappings).
using UniqueHandle = UniqueAny<HANDLE, detail::CloseHandleFn, nullptr>;
// File handles, whose "none" is INVALID_HANDLE_VALUE. (Not constexpr as a
// template argument on every compiler, hence a small class.)
class UniqueFile {
  public:
    UniqueFile() = default;
    explicit UniqueFile(HANDLE h) : h_(h) {}
    ~UniqueFile() { reset(); }
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;
    UniqueFile(UniqueFile&& o) noexcept : h_(std::exchange(o.h_, INVALID_HANDLE_VALUE)) {}
    UniqueFile& operator=(UniqueFile&& o) noexcept {
        if (this != &o) reset(std::exchange(o.h_, INVALID_HANDLE_VALUE));
        return *this;
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    explicit operator bool() const { return valid(); }
    void reset(HANDLE h = INVALID_HANDLE_VALUE) {
        HANDLE old = std::exchange(h_, h);
        if (old != INVALID_HANDLE_VALUE && old != nullptr) ::CloseHandle(old);
    }

  private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

using UniqueGdiObject = UniqueAny<HGDIOBJ, detail::DeleteObjectFn, nullptr>;
using UniqueIcon = UniqueAny<HICON, detail::DestroyIconFn, nullptr>;

// A window DC taken with GetDC and given back with ReleaseDC.
class ScopedGetDC {
  public:
    explicit ScopedGetDC(HWND hwnd) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {}
    ~ScopedGetDC() {
        if (dc_) ::ReleaseDC(hwnd_, dc_);
    }
    ScopedGetDC(const ScopedGetDC&) = delete;
    ScopedGetDC& operator=(const ScopedGetDC&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND hwnd_;
    HDC dc_;
};

// SelectObject that puts the old object back.
class ScopedSelect {
  public:
    ScopedSelect(HDC dc, HGDIOBJ obj) : dc_(dc), old_(::SelectObject(dc, obj)) {}
    ~ScopedSelect() { ::SelectObject(dc_, old_); }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace velunia
