/*
 * Drives Application::OpenURL with a recording opener and checks which addresses get through and
 * how many refusals are logged.
 */
#include "platform/Application.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Only plain web addresses reach the desktop's opener; nothing else is handed on.
TEST(OpenUrl, OnlyPlainHttpAddressesReachTheOpener)
{
    LogCapture log;
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://blockmerge.example.com/privacy", "http://example.com/a?b=c&d=e"})
        Application::OpenURL(url);
    // Eight addresses, hence the count of 8 below; one of them is empty, which is refused and
    // logged like the others.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https://x.com/a b", "https://x.com/$(rm -rf ~)",
          "https://x.com/\n--help", "-https://x.com", "", "https://x.com/\xd0\xb0"})
        Application::OpenURL(url);
    // The opener holds a reference to `opened`, so it is removed before that vector goes out of
    // scope.
    Application::SetUrlOpener({});
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://blockmerge.example.com/privacy", "http://example.com/a?b=c&d=e"}));
    EXPECT_EQ(log.Count("Open URL refused"), 8);
}
