#include "app/road_ports.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velunia {
namespace {

namespace fs = std::filesystem;

// The folder queue keeps a message as a file until a send delivers it.
TEST(FolderQuestionQueue, KeepsUntilDelivered) {
    const fs::path dir =
        fs::temp_directory_path() / ("velunia_road_ports_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    FolderQuestionQueue queue(dir);
    ASSERT_TRUE(queue.Keep("mesaj pt. VELUNIA VIRTUALA\r\nce mai faci"));

    std::vector<std::string> sent;
    auto refuse = [&](std::string_view m) {
        sent.emplace_back(m);
        return 10061;
    };
    auto take = [&](std::string_view m) {
        sent.emplace_back(m);
        return 0;
    };
    EXPECT_TRUE(queue.SendOldest(refuse));
    EXPECT_EQ(queue.last(), QueueStatus::kSendFailed);
    EXPECT_TRUE(queue.SendOldest(take));
    EXPECT_EQ(queue.last(), QueueStatus::kOk);
    EXPECT_FALSE(queue.SendOldest(take));
    EXPECT_EQ(sent, (std::vector<std::string>(2, "mesaj pt. VELUNIA VIRTUALA\r\nce mai faci")));
    fs::remove_all(dir);
}

TEST(FolderQuestionQueue, MissingFolderCannotKeep) {
    FolderQuestionQueue queue(fs::temp_directory_path() / "velunia_no_such_folder" / "below");
    EXPECT_FALSE(queue.Keep("x"));
    EXPECT_EQ(queue.last(), QueueStatus::kWriteFailed);
}

// With no link, nothing is delivered and a client number of 0 keeps nothing:
// the terminal's ports.
TEST(TerminalPorts, NothingDeliveredNothingKept) {
    NoServerLink server;
    EXPECT_NE(server.Send("x"), 0);
    EXPECT_EQ(FixedClientNumber(0).ClientNumber(), 0);
}

} // namespace
} // namespace velunia
