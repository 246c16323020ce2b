#include "tests/wine/screen_capture_win.h"

#include "win/win_handle.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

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
    HDC mem = ::CreateCompatibleDC(screen.get());
    if (!mem) return false;
    UniqueGdiObject bitmap(::CreateCompatibleBitmap(screen.get(), w, h));
    bool ok = false;
    if (bitmap) {
        {
            ScopedSelect select(mem, bitmap.get());
            ::BitBlt(mem, 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
        }
        BITMAPINFOHEADER bi{};
        bi.biSize = sizeof(bi);
        bi.biWidth = w;
        bi.biHeight = h;
        bi.biPlanes = 1;
        bi.biBitCount = 24;
        bi.biCompression = BI_RGB;
        DWORD stride = ((w * 3 + 3) / 4) * 4;
        std::vector<char> pixels(stride * h);
        if (::GetDIBits(mem, static_cast<HBITMAP>(bitmap.get()), 0, h, pixels.data(),
                        reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS) == h) {
            BITMAPFILEHEADER bf{};
            bf.bfType = 0x4D42;
            bf.bfOffBits = sizeof(bf) + sizeof(bi);
            bf.bfSize = bf.bfOffBits + static_cast<DWORD>(pixels.size());
            if (FILE* f = std::fopen(bmpPath.c_str(), "wb")) {
                ok = std::fwrite(&bf, sizeof(bf), 1, f) == 1 &&
                     std::fwrite(&bi, sizeof(bi), 1, f) == 1 &&
                     std::fwrite(pixels.data(), 1, pixels.size(), f) == pixels.size();
                ok = std::fclose(f) == 0 && ok;
            }
        }
    }
    ::DeleteDC(mem);
    return ok;
}

} // namespace velunia::test
