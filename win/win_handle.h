// Owners for Win32 handles: one small template, one alias per kind, and the
// scoped pairs of device-context calls.
//
// Copy is deleted, move is allowed; the closer runs once when the owner goes.
//
//   UniqueHandle       CreateProcess, CreateMutex, OpenProcess ... / CloseHandle
//   UniqueFile         CreateFile, CreateToolhelp32Snapshot / CloseHandle
//   UniqueFind         FindFirstFile / FindClose
//   UniqueGdiObject    CreateFont, CreateCompatibleBitmap ... / DeleteObject
//   UniqueIcon         CreateIcon... / DestroyIcon (not for LoadIcon's shared icons)
//   UniqueMemoryDC     CreateCompatibleDC / DeleteDC
//   ScopedGetDC        GetDC / ReleaseDC
//   ScopedPaint        BeginPaint / EndPaint
//   ScopedSelect       SelectObject / SelectObject of the old object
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
inline void FindCloseFn(HANDLE h) { ::FindClose(h); }
inline void DeleteObjectFn(HGDIOBJ h) { ::DeleteObject(h); }
inline void DestroyIconFn(HICON h) { ::DestroyIcon(h); }
inline void DeleteDCFn(HDC h) { ::DeleteDC(h); }
} // namespace detail

// Kernel handles whose "none" is NULL (processes, threads, mutexes, mappings).
using UniqueHandle = UniqueAny<HANDLE, detail::CloseHandleFn, nullptr>;

// Handles whose "none" is INVALID_HANDLE_VALUE, which is not a constant
// expression and so cannot be UniqueAny's argument; NULL counts as none too.
template <auto Close> class UniqueInvalidHandle {
  public:
    UniqueInvalidHandle() = default;
    explicit UniqueInvalidHandle(HANDLE h) : h_(h) {}
    ~UniqueInvalidHandle() { reset(); }
    UniqueInvalidHandle(const UniqueInvalidHandle&) = delete;
    UniqueInvalidHandle& operator=(const UniqueInvalidHandle&) = delete;
    UniqueInvalidHandle(UniqueInvalidHandle&& o) noexcept
        : h_(std::exchange(o.h_, INVALID_HANDLE_VALUE)) {}
    UniqueInvalidHandle& operator=(UniqueInvalidHandle&& o) noexcept {
        if (this != &o) reset(std::exchange(o.h_, INVALID_HANDLE_VALUE));
        return *this;
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
    explicit operator bool() const { return valid(); }
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
    void reset(HANDLE h = INVALID_HANDLE_VALUE) {
        HANDLE old = std::exchange(h_, h);
        if (old != INVALID_HANDLE_VALUE && old != nullptr) Close(old);
    }

  private:
    HANDLE h_ = INVALID_HANDLE_VALUE;
};

using UniqueFile = UniqueInvalidHandle<detail::CloseHandleFn>;
using UniqueFind = UniqueInvalidHandle<detail::FindCloseFn>;

using UniqueGdiObject = UniqueAny<HGDIOBJ, detail::DeleteObjectFn, nullptr>;
using UniqueIcon = UniqueAny<HICON, detail::DestroyIconFn, nullptr>;
// A memory DC of our own (CreateCompatibleDC); deleted, never released.
using UniqueMemoryDC = UniqueAny<HDC, detail::DeleteDCFn, nullptr>;

// A window's DC taken with GetDC and given back with ReleaseDC (null window:
// the screen's).
class ScopedGetDC {
  public:
    explicit ScopedGetDC(HWND hwnd) : hwnd_(hwnd), dc_(::GetDC(hwnd)) {}
    ~ScopedGetDC() {
        if (dc_) ::ReleaseDC(hwnd_, dc_);
    }
    ScopedGetDC(const ScopedGetDC&) = delete;
    ScopedGetDC& operator=(const ScopedGetDC&) = delete;
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND hwnd_;
    HDC dc_;
};

// WM_PAINT's BeginPaint, ended with EndPaint however the painter returns.
class ScopedPaint {
  public:
    explicit ScopedPaint(HWND hwnd) : hwnd_(hwnd), dc_(::BeginPaint(hwnd, &paint_)) {}
    ~ScopedPaint() {
        if (dc_) ::EndPaint(hwnd_, &paint_);
    }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;
    HDC dc() const { return dc_; }
    const PAINTSTRUCT& paint() const { return paint_; }

  private:
    HWND hwnd_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// SelectObject that puts the old object back; nothing to put back when the
// selection failed.
class ScopedSelect {
  public:
    ScopedSelect(HDC dc, HGDIOBJ obj) : dc_(dc), old_(::SelectObject(dc, obj)) {}
    ~ScopedSelect() {
        if (ok()) ::SelectObject(dc_, old_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    bool ok() const { return old_ != nullptr && old_ != HGDI_ERROR; }

  private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace velunia
