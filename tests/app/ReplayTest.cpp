#include "app/App.h"
#include "app/ExitCode.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
const std::filesystem::path kDocs = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs";

// After the tutorial: the crafting room's level and a mined wallet for two x2-coins potions.
constexpr const char* kCraftingScript = R"(click RoomMenuButton
wait 0.5
click RoomButton:Crafting
wait 1
targets
drag ResourceCraftButton:Bonemeal InsertCraftSpot:0
drag ResourceCraftButton:DrySlime InsertCraftSpot:1
click MultiplayerButton:5
text ActiveCraftMultiplayerText
click EndCraftSpot
wait 0.5
click PotionsButton:Crafting
wait 0.5
click PotionButton:EarningDouble
wait 1
text BoostTime:EarningDouble
dump
wait 30
dump
)";

std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every key and value of the store, then every file of the data folder but the log (which names the
// temporary folder), in name order.
std::string FolderContents(const std::filesystem::path& data)
{
    std::ostringstream all;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW)
            all << reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)) << "="
                << reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)) << "\n";
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        if (name.rfind("prefs.sqlite3", 0) == 0 || name.rfind("blockmerge.log", 0) == 0) continue;
        all << std::filesystem::relative(file, data).string() << ":\n" << ReadWhole(file) << "\n";
    }
    return all.str();
}

std::string Play(const std::filesystem::path& data, const std::filesystem::path& script)
{
    std::ostringstream out, err;
    const int status = RunApp({"--headless", "--data-dir", data.string(), "--script", script.string(), "--seed", "3",
                               "--lang", "en", "--clock", "2030-06-01 08:00:00"},
                              out, err);
    EXPECT_EQ(status, ExitCode::kOk) << script << "\n" << err.str();
    return out.str();
}

// The tutorial (merges and a dungeon fight on the way), then a crafted potion and its boost, from a
// fresh folder: everything the runs printed and everything they left in the folder.
std::string PlaySession()
{
    TempFolder dir;
    const auto data = dir / "data";
    std::string printed = Play(data, kDocs / "first_session.txt");
    {
        SqlitePreferenceStore prefs(data);
        User user = UserJson::Read(prefs.GetString("USER").value_or(""));
        user.userProgress.Level.userLevel = 5;
        user.miningCurrency.Bonemeal._value = 9;
        user.miningCurrency.DrySlime._value = 5;
        prefs.SetString("USER", UserJson::Write(user));
    }
    const auto crafting = dir / "crafting.txt";
    std::ofstream(crafting) << kCraftingScript;
    printed += Play(data, crafting);
    return printed + FolderContents(data);
}

// Threads that keep every core of the machine busy for as long as they live.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            threads_.emplace_back([this] {
                volatile double x = 1;
                while (!stop_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
            });
    }
    ~BusyCores()
    {
        stop_ = true;
        for (auto& thread : threads_) thread.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};
} // namespace

// One record, seed, clock and script give one result: the same output and the same folder, played
// again and once more while every core is busy.
TEST(Replay, ASessionPlaysTheSameOnAnIdleAndOnABusyMachine)
{
    const std::string first = PlaySession();
    // The session really reached the crafted potion's boost and its end.
    EXPECT_NE(first.find("\"earningMultiplayer\":2.0"), std::string::npos) << first;
    EXPECT_NE(first.find("\"InsertCraftSpot:0\""), std::string::npos) << first;

    const std::string again = PlaySession();
    EXPECT_EQ(again, first);

    std::string busy;
    {
        BusyCores cores;
        busy = PlaySession();
    }
    EXPECT_EQ(busy, first);
}
