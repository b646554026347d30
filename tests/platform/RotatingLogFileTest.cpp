#include "platform/RotatingLogFile.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(RotatingLogFile, EngineLogLinesGoToTheFileWhichRotatesBySizeKeepingAFew)
{
    TempFolder folder;
    const auto path = folder / "blockmerge.log";
    LogCapture capture; // a sink does not keep lines from the file
    {
        RotatingLogFile file(path, 40, 2);
        RotatingLogFile* previous = EngineLog::SetFile(&file);
        EngineLog::Warning("first line here"); // "[warning] first line here" is 26 bytes with its newline
        EngineLog::Error("second");            // 15 more: over 40, so the first file is set aside
        EngineLog::Info("third");
        EngineLog::Info("fourth line is long"); // over 40 again
        EngineLog::Info("fifth line is long");  // and again: the oldest copy is dropped
        EngineLog::SetFile(previous);
    }
    EXPECT_EQ(capture.Lines().size(), 5u);
    EXPECT_EQ(FileText(path), "[info] fifth line is long\n");
    EXPECT_EQ(FileText(folder / "blockmerge.log.1"), "[info] fourth line is long\n");
    EXPECT_EQ(FileText(folder / "blockmerge.log.2"), "[error] second\n[info] third\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "blockmerge.log.3"));

    RotatingLogFile again(path, 40, 2);
    EXPECT_TRUE(again.IsOpen());
    again.Write("sixth");
    EXPECT_EQ(FileText(path), "[info] fifth line is long\nsixth\n") << "a later run appends";
}
