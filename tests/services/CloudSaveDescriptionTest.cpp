/*
 * Pins both directions of the text kept beside a cloud save: Write joins a time and a device name,
 * and Read splits them again, giving two empty strings when the time or the form does not fit.
 */
#include "services/CloudSaveDescription.h"

#include <gtest/gtest.h>

#include <string>

TEST(CloudSaveDescriptionText, NamesTheTimeAndTheComputerThatWroteTheCopy)
{
    EXPECT_EQ(CloudSaveDescription::Write("2030-01-01 09:00:00", "laptop"),
              "Last save : 2030-01-01 09:00:00 on laptop");
    // An empty device name drops the " on " as well. That matters for the way back, because Read
    // refuses a text that ends right after " on ".
    EXPECT_EQ(CloudSaveDescription::Write("2030-01-01 09:00:00", ""), "Last save : 2030-01-01 09:00:00");

    struct Case {
        std::string description, savedAt, device;
    };
    const std::string longName(100, 'n');
    // Each row is a text and what Read gets from it. Only the first line counts, and a name is
    // kept to at most 64 bytes, so the 100-byte name loses its last 36.
    const Case cases[] = {
        {"Last save : 2030-01-01 09:00:00 on laptop", "2030-01-01 09:00:00", "laptop"},
        {"Last save : 2030-01-01 09:00:00 on my old laptop", "2030-01-01 09:00:00", "my old laptop"},
        {"Last save : 2030-01-01 09:00:00", "2030-01-01 09:00:00", ""}, // written before computers were named
        {"Last save : 2030-01-01 09:00:00 on laptop\nsecond line", "2030-01-01 09:00:00", "laptop"},
        {"Last save : 2030-01-01 09:00:00 on " + longName, "2030-01-01 09:00:00", longName.substr(0, 64)},
        // A name is never cut inside a character: 63 bytes, then a two-byte letter.
        {"Last save : 2030-01-01 09:00:00 on " + std::string(63, 'n') + "\xD0\xAF", "2030-01-01 09:00:00",
         std::string(63, 'n')},
        {"Last save : 2030-01-01 09:00:00 on ", "", ""},
        {"Last save : 2030-01-01 09:00:00x", "", ""},
        {"Last save : yesterday", "", ""},
        {"Last save : 2030-02-30 09:00:00 on laptop", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const CloudSaveDescription read = CloudSaveDescription::Read(c.description);
        EXPECT_EQ(read.savedAt, c.savedAt) << c.description;
        EXPECT_EQ(read.device, c.device) << c.description;
    }
}
