/*
 * Captures the screen area under a window into a memory bitmap and writes it as a 24-bit BMP file.
 * ArtifactsFolder gives the folder such files go to, taken from VELUNIA_ARTIFACTS_DIR or "." when
 * that is unset.
 */
#include "tests/wine/screen_capture_win.h"

#include "base/file_io.h"
#include "win/win_handle.h"

#include <cstdlib>
#include <cstring>

namespace velunia::test {

std::string ArtifactsFolder() {
    const char* dir = std::getenv("VELUNIA_ARTIFACTS_DIR");
    std::string s = dir ? dir : ".";
    if (!s.empty() && s.back() != '\\') s += '\\';
    return s;
}

bool SaveWindowShot(HWND window, const std::string& bmpPath) {
    RECT r{};
    if (!::GetWindowRect(window, &r)) return false;
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return false;
    ScopedGetDC screen(nullptr);
    UniqueMemoryDC mem(::CreateCompatibleDC(screen.get()));
    UniqueGdiObject bitmap(::CreateCompatibleBitmap(screen.get(), w, h));
    if (!mem || !bitmap) return false;
    {
        // The bitmap stays selected only inside this block, because GetDIBits below needs it
        // deselected. The copy is taken from the screen, so anything covering the window lands in
        // the shot too.
        ScopedSelect select(mem.get(), bitmap.get());
        if (!select.ok()) return false;
        ::BitBlt(mem.get(), 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
    }
    BITMAPINFOHEADER bi{};
    bi.biSize = sizeof(bi);
    bi.biWidth = w;
    bi.biHeight = h;
    bi.biPlanes = 1;
    bi.biBitCount = 24;
    bi.biCompression = BI_RGB;
    // Rows are padded to 4 bytes: a 101-pixel row takes 303 bytes and is stored as 304.
    const DWORD stride = ((w * 3 + 3) / 4) * 4;
    BITMAPFILEHEADER bf{};
    bf.bfType = 0x4D42;
    bf.bfOffBits = sizeof(bf) + sizeof(bi);
    bf.bfSize = bf.bfOffBits + stride * h;
    // The whole file in memory: the two headers, then the rows bottom up.
    std::string file(bf.bfSize, '\0');
    std::memcpy(file.data(), &bf, sizeof(bf));
    std::memcpy(file.data() + sizeof(bf), &bi, sizeof(bi));
    // GetDIBits writes the pixel rows in place after the two headers and must return all h scan
    // lines.
    if (::GetDIBits(mem.get(), static_cast<HBITMAP>(bitmap.get()), 0, h, file.data() + bf.bfOffBits,
                    reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS) != h)
        return false;
    return WriteFileReplacing(bmpPath, file) == FileStatus::kOk;
}

} // namespace velunia::test
