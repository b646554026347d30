/*
 * Turns finished simulation runs into a report on the game's pace: a Markdown table for one run, a
 * table of targets met or missed, and a bar chart as a PNG. ChapterSeconds is the common base,
 * converting the absolute opening times into time per chapter for Checks, Table and WritePlot.
 * Targets prints what Checks returns. Runs are looked up by profile, and a check whose run is
 * absent is left out instead of being marked as failed.
 */
#include "app/simulation/BalanceReport.h"

#include "core/EnumExtensions.h"
#include "core/registry/FamilyRegistry.h"
#include "platform/assets/PngWriter.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlFontSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {
std::string Family(MobType family)
{
    return std::string(EnumExtensions::GetName(family));
}

// "14 min", "3.2 h", "6.1 d".
std::string Duration(double seconds)
{
    // Hours run up to two full days: 5400 s gives "1.5 h", 129600 s gives "36.0 h", and 172800 s
    // is the first to switch to days, "2.0 d".
    char text[32];
    if (seconds < 3600)
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.1f d", seconds / 86400);
    return text;
}

std::string Number(double value)
{
    char text[32];
    // Large and tiny values go to scientific form, so 123456 prints as "1.23e+05". Zero is
    // excepted, or it would count as tiny.
    if (value != 0 && (std::fabs(value) >= 1e5 || std::fabs(value) < 0.01))
        std::snprintf(text, sizeof text, "%.2e", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Returns the first run of the profile, or null. The pointer leads into the caller's vector and
// lasts as long as that vector is unchanged.
const BalanceReport::Run* Find(const std::vector<BalanceReport::Run>& runs, GameSimulation::Profile profile)
{
    for (const auto& run : runs)
        if (run.profile == profile) return &run;
    return nullptr;
}
} // namespace

std::vector<double> BalanceReport::ChapterSeconds(const GameSimulation::Result& result)
{
    std::vector<double> seconds;
    double before = 0;
    for (const auto& chapter : result.chapters) {
        // Openings at 600 and 1500 s with the last boss beaten at 4000 s give 600, 900 and 2500.
        // There is one entry for each listed chapter, plus one more when the boss fell.
        seconds.push_back(chapter.openedAt - before);
        before = chapter.openedAt;
    }
    if (result.lastBossAt >= 0 && !result.chapters.empty()) seconds.push_back(result.lastBossAt - before);
    return seconds;
}

std::vector<BalanceReport::Check> BalanceReport::Checks(const std::vector<Run>& runs)
{
    std::vector<Check> checks;
    const Run* active = Find(runs, GameSimulation::Profile::Active);
    if (active && !active->result.chapters.empty()) {
        const double first = active->result.chapters.front().openedAt;
        checks.push_back({"first chapter opens in 10-16 min of active play",
                          first >= kFirstChapterMin && first <= kFirstChapterMax, Duration(first)});
    }
    for (const auto& run : runs) {
        const auto seconds = ChapterSeconds(run.result);
        double worst = 0;
        std::string where = "-";
        // Starts at 1 because the first entry has nothing before it to be compared with.
        for (size_t i = 1; i < seconds.size(); ++i)
            if (seconds[i] / seconds[i - 1] > worst) {
                // Entry 0 is the time before the first listed opening, so entry i was spent in the
                // chapter listed at i - 1. With 600, 900 and 2500 the ratios are 1.50 and 2.78,
                // and the worst is put down to the second listed chapter.
                worst = seconds[i] / seconds[i - 1];
                where = i - 1 < run.result.chapters.size() ? Family(run.result.chapters[i - 1].family) : "-";
            }
        char measured[96];
        std::snprintf(measured, sizeof measured, "worst x%.2f (%s chapter)", worst, where.c_str());
        // A regular player's chapter ends in whichever session comes next, so its times are steps of the
        // day's timetable; the pace between chapters is judged on play without pauses.
        if (seconds.size() > 1 && run.profile == GameSimulation::Profile::Active)
            checks.push_back({std::string("no chapter takes over 2x the one before (") +
                                  GameSimulation::ProfileName(run.profile) + ")",
                              worst <= kMaxGrowth, measured});
        // Starting at -1 lets a first chapter at level 0 pass. The comparison is strict, so two
        // chapters opened at the same level fail the check, and once rising is false it stays
        // false.
        int level = -1;
        bool rising = true;
        for (const auto& chapter : run.result.chapters) {
            rising = rising && chapter.level > level;
            level = chapter.level;
        }
        if (!run.result.chapters.empty())
            checks.push_back(
                {std::string("the level rises at every chapter (") + GameSimulation::ProfileName(run.profile) + ")",
                 rising, "level " + std::to_string(run.result.level) + " at the end"});
    }
    // Adds at most one check for a profile: none when it was not run, a failed one when the run
    // finished without beating the boss, and otherwise the day compared with both limits, which
    // are inclusive. A boss beaten at 3888000 s is "day 45.0".
    const auto lastBoss = [&](GameSimulation::Profile profile, double least, double most, const std::string& what) {
        const Run* run = Find(runs, profile);
        if (!run) return;
        if (run->result.lastBossAt < 0) {
            // A run stopped at a chapter on purpose says nothing of the last boss.
            if (!run->result.finished)
                checks.push_back({what, false, "not beaten in " + Duration(run->result.seconds)});
            return;
        }
        const double days = run->result.lastBossAt / 86400;
        checks.push_back({what, days >= least && days <= most, "day " + Number(days)});
    };
    lastBoss(GameSimulation::Profile::Regular, kRegularMinDays, kRegularMaxDays,
             "the regular player beats the last boss in 30-60 days");
    // A least of 0 leaves this target without a lower limit.
    lastBoss(GameSimulation::Profile::Casual, 0, kCasualMaxDays,
             "the casual player beats the last boss in at most 150 days");
    const Run* adverts = Find(runs, GameSimulation::Profile::Adverts);
    // Both runs need a boss time above zero, which also keeps the division valid. The times
    // compared are hours of play, not calendar time: 70 h against 100 h reads "x0.70 (2.9 d
    // against 4.2 d)" and meets the target.
    if (active && adverts && active->result.lastBossPlayed > 0 && adverts->result.lastBossPlayed > 0) {
        const double share = adverts->result.lastBossPlayed / active->result.lastBossPlayed;
        char measured[64];
        std::snprintf(measured, sizeof measured, "x%.2f (%s against %s)", share,
                      Duration(adverts->result.lastBossPlayed).c_str(),
                      Duration(active->result.lastBossPlayed).c_str());
        checks.push_back(
            {"the advert player takes at least 0.6x the active player's time", share >= kAdvertsLeastShare, measured});
    }
    const Run* regular = Find(runs, GameSimulation::Profile::Regular);
    if (regular) {
        // The first usable chapter replaces both start values. If high is still 0 after the loop,
        // there was nothing to measure and no check is added.
        double low = 1e300, high = 0;
        for (const auto& chapter : regular->result.chapters) {
            if (chapter.income <= 0) continue;
            // Seconds of income that fill the cap, turned into hours: a cap of 36000 at 2 coins a
            // second is 18000 s, or 5.0 h.
            const double hours = chapter.offlineCap / chapter.income / 3600;
            low = std::min(low, hours);
            high = std::max(high, hours);
        }
        if (high > 0) {
            char measured[64];
            std::snprintf(measured, sizeof measured, "%.1f to %.1f h", low, high);
            // Testing the two extremes is enough, since the other chapters lie between them.
            checks.push_back({"the offline cap covers 2-8 h of income at every chapter (regular)",
                              low >= kOfflineCapMinHours && high <= kOfflineCapMaxHours, measured});
        }
    }
    return checks;
}

std::string BalanceReport::Table(const Run& run)
{
    std::string text = std::string("### ") + GameSimulation::ProfileName(run.profile) + " player\n\n";
    text += "| chapter opens | after | chapter took | played | level | income/s | offline cap | cap covers | "
            "offline share |\n|---|---|---|---|---|---|---|---|---|\n";
    const auto seconds = ChapterSeconds(run.result);
    // ChapterSeconds gives at least one entry for each chapter, so seconds[i] is in range. It is
    // the time that ended with this row's opening, not the time spent in the chapter the row
    // names.
    for (size_t i = 0; i < run.result.chapters.size(); ++i) {
        const auto& c = run.result.chapters[i];
        // The dashes stay when there is no income or no coins to divide by.
        char cover[32] = "-", share[32] = "-";
        if (c.income > 0) std::snprintf(cover, sizeof cover, "%.1f h", c.offlineCap / c.income / 3600);
        if (c.earnedCoins > 0) std::snprintf(share, sizeof share, "%.0f%%", 100 * c.offlineCoins / c.earnedCoins);
        text += "| " + Family(c.family) + " | " + Duration(c.openedAt) + " | " + Duration(seconds[i]) + " | " +
                Duration(c.playedAt) + " | " + std::to_string(c.level) + " | " + Number(c.income) + " | " +
                Number(c.offlineCap) + " | " + cover + " | " + share + " |\n";
    }
    if (run.result.lastBossAt >= 0) {
        // With no chapters listed, the time is counted from the start of the run.
        const double took =
            run.result.lastBossAt - (run.result.chapters.empty() ? 0 : run.result.chapters.back().openedAt);
        // The four empty cells fill the row up to the header's nine columns.
        text += "| **last boss beaten** | " + Duration(run.result.lastBossAt) + " | " + Duration(took) + " | " +
                Duration(run.result.lastBossPlayed) + " | " + std::to_string(run.result.level) + " | | | | |\n";
    }
    if (!run.result.finished)
        text += "\nStopped after " + Duration(run.result.seconds) + " (" + Duration(run.result.played) +
                " of play), level " + std::to_string(run.result.level) + ".\n";
    return text;
}

std::string BalanceReport::Targets(const std::vector<Run>& runs)
{
    std::string text = "| target | met | measured |\n|---|---|---|\n";
    for (const auto& check : Checks(runs))
        text += "| " + check.what + " | " + (check.met ? "yes" : "**no**") + " | " + check.measured + " |\n";
    return text;
}

bool BalanceReport::WritePlot(const std::vector<Run>& runs, const std::string& path)
{
    constexpr int kWidth = 960, kHeight = 540, kLeft = 90, kRight = 30, kTop = 60, kBottom = 70;
    const Rgba kPaper{250, 247, 240, 255}, kInk{40, 40, 48, 255}, kGrid{214, 208, 196, 255};
    const Rgba kColours[] = {{214, 106, 58, 255}, {70, 128, 196, 255}, {96, 168, 88, 255}, {168, 96, 176, 255}};
    RgbaImage image(kWidth, kHeight, kPaper);
    std::unique_ptr<SdlFontSet> fonts;
    try {
        fonts = std::make_unique<SdlFontSet>(FontLocator::Find(FontLocator::DefaultDirectories(), true));
    } catch (const std::exception&) {
        // Without a font the plot still shows its bars.
    }
    auto label = [&](const std::string& text, int x, int y, int size, bool centred) {
        // fonts is null when loading failed, which turns each label call into a no-op.
        if (!fonts) return;
        RgbaImage glyphs = fonts->Render(text, size, false, 0, kInk);
        image.Draw(glyphs, centred ? x - glyphs.Width() / 2 : x, y);
    };
    // Log scale from 1 minute to 200 days; the grid at every tenfold.
    const double lowest = std::log10(60.0), highest = std::log10(200 * 86400.0);
    const int plotHeight = kHeight - kTop - kBottom;
    auto y = [&](double seconds) {
        // Times under a minute are raised to 60 s, which keeps zero out of the logarithm and puts
        // them on the base line. For 600 s, f is about 0.183, which is 75 of the 410 pixels, so y
        // is 60 + 410 - 75 = 395.
        const double f = (std::log10(std::max(seconds, 60.0)) - lowest) / (highest - lowest);
        return kTop + plotHeight - static_cast<int>(std::lround(f * plotHeight));
    };
    const std::pair<double, const char*> ticks[] = {{60, "1 min"},   {600, "10 min"},      {3600, "1 h"},
                                                    {36000, "10 h"}, {360000, "4.2 days"}, {3600000, "42 days"}};
    for (const auto& [seconds, text] : ticks) {
        image.FillRect(kLeft, y(seconds), kWidth - kLeft - kRight, 1, kGrid);
        label(text, 8, y(seconds) - 8, 13, false);
    }
    label("Time each chapter takes (log scale)", kWidth / 2, 14, 18, true);
    const int families = static_cast<int>(FamilyRegistry::Count()); // the last one up to the last boss
    // Whole pixels: any remainder of the division stays empty at the right edge.
    const int column = (kWidth - kLeft - kRight) / families;
    for (int f = 0; f < families; ++f)
        label(Family(FamilyRegistry::At(f).value), kLeft + column * f + column / 2, kHeight - kBottom + 8, 13, true);
    for (size_t r = 0; r < runs.size(); ++r) {
        const auto seconds = ChapterSeconds(runs[r].result);
        // Dividing by one more than the number of runs leaves a bar's width free between groups.
        // With 3 runs and a column of 120 pixels, bars are 30 wide and start 15, 45 and 75 pixels
        // into the column.
        const int barWidth = column / static_cast<int>(runs.size() + 1);
        // Entry i belongs to column i; entries beyond the last family have no column and are not
        // drawn.
        for (size_t i = 0; i < seconds.size() && static_cast<int>(i) < families; ++i) {
            const int x = kLeft + column * static_cast<int>(i) + column / 2 -
                          barWidth * static_cast<int>(runs.size()) / 2 + static_cast<int>(r) * barWidth;
            const int top = y(seconds[i]);
            // Two pixels less than the step keep neighbouring bars apart. The remainder makes
            // colours repeat from the fifth run on.
            image.FillRect(x, top, barWidth - 2, kTop + plotHeight - top, kColours[r % std::size(kColours)]);
        }
        const int keyX = kLeft + 20 + static_cast<int>(r) * 190;
        image.FillRect(keyX, kHeight - 28, 16, 16, kColours[r % std::size(kColours)]);
        label(std::string(GameSimulation::ProfileName(runs[r].profile)) + " player", keyX + 22, kHeight - 30, 14,
              false);
    }
    // Drawn after the grid because the "1 min" line has the same y and would otherwise cover the
    // axis.
    image.FillRect(kLeft, kTop + plotHeight, kWidth - kLeft - kRight, 1, kInk);
    return PngWriter::WriteFile(path, image);
}
