/*
 * Feeds accepted and refused addresses to Application::OpenURL with a recording opener in place,
 * then checks which ones came through and how many refusals were logged.
 */
#include "platform/Application.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Only plain web addresses and local pages reach the desktop's opener; nothing else is handed on.
TEST(OpenUrl, OnlyPlainHttpAddressesAndLocalPagesReachTheOpener)
{
    LogCapture log;
    std::vector<std::string> opened;
    // Records the address and reports success, so the test starts no browser.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::vector<std::string> fine{"https://blockmerge.example.com/privacy", "http://example.com/a?b=c&d=e",
                                        "file:///usr/share/blockmerge/data/privacy.html"};
    for (const std::string& url : fine) Application::OpenURL(url);
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https://x.com/a b", "https://x.com/$(rm -rf ~)",
          "https://x.com/\n--help", "-https://x.com", "", "https://x.com/\xd0\xb0", "file:///a b/privacy.html",
          "file://host/privacy.html", "file:///.html"})
        Application::OpenURL(url);
    // The opener holds a reference to the local list, so it must be removed before the test
    // returns.
    Application::SetUrlOpener({});
    EXPECT_EQ(opened, fine);
    // One log line for each of the eleven addresses in the second loop.
    EXPECT_EQ(log.Count("Open URL refused"), 11);
}
