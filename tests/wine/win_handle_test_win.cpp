// The Win32 handle owners against the real API: what they give back and when.
#include "win/win_handle.h"

#include <gtest/gtest.h>

#include <utility>

namespace velunia {
namespace {

// Checks that ScopedSelect puts back the bitmap it replaced and that UniqueMemoryDC deletes its DC
// once.
TEST(HandleOwners, SelectionIsUndoneAndMemoryDCIsDeleted) {
    ScopedGetDC screen(nullptr);
    ASSERT_TRUE(screen);
    UniqueMemoryDC dc(::CreateCompatibleDC(screen.get()));
    ASSERT_TRUE(dc);
    UniqueGdiObject bitmap(::CreateCompatibleBitmap(screen.get(), 4, 4));
    ASSERT_TRUE(bitmap);
    // Read before any selection, so each later check can show that the DC's own bitmap came back.
    const HGDIOBJ original = ::GetCurrentObject(dc.get(), OBJ_BITMAP);
    {
        ScopedSelect select(dc.get(), bitmap.get());
        EXPECT_TRUE(select.ok());
        EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BITMAP), bitmap.get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BITMAP), original);
    {
        ScopedSelect nothing(dc.get(), nullptr); // refused: nothing to put back
        EXPECT_FALSE(nothing.ok());
    }
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BITMAP), original);

    const HDC raw = dc.get();
    UniqueMemoryDC moved(std::move(dc));
    // The moved-from owner reads as empty, so it no longer holds the DC that `moved` will delete.
    EXPECT_FALSE(dc);
    EXPECT_EQ(moved.get(), raw);
    moved.reset();
    // GetObjectType gives 0 for a handle that no longer names a GDI object.
    EXPECT_EQ(::GetObjectType(raw), 0u); // deleted once, by the owner
}

TEST(HandleOwners, InvalidHandleValueMeansNone) {
    WIN32_FIND_DATAA found{};
    // A failed FindFirstFileA gives INVALID_HANDLE_VALUE, not null; the owner must read that as
    // holding nothing.
    UniqueFind none(::FindFirstFileA("C:\\no-such-folder-velunia\\*", &found));
    EXPECT_FALSE(none);
    UniqueFind windows(::FindFirstFileA("C:\\windows\\*", &found));
    EXPECT_TRUE(windows);
    UniqueFind taken(std::move(windows));
    EXPECT_FALSE(windows);
    EXPECT_TRUE(taken);
    // The search keeps working through the new owner, so the find handle passed across by the
    // move.
    EXPECT_TRUE(::FindNextFileA(taken.get(), &found));

    UniqueFile file(::CreateFileA("C:\\no-such-file-velunia.txt", GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_FALSE(file);
    // The owner reads as false, yet get() hands back the raw INVALID_HANDLE_VALUE unchanged.
    EXPECT_EQ(file.get(), INVALID_HANDLE_VALUE);
}

} // namespace
} // namespace velunia
