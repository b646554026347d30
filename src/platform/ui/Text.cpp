/*
 * Splits marked-up text into runs by scanning once with a stack of sizes; PlainText joins those
 * runs.
 */
#include "platform/ui/Text.h"

#include <cstdlib>

std::vector<Text::Run> Text::Runs() const
{
    std::vector<Run> runs;
    // The bottom entry is the label's own size and is never popped, so a stray closing tag changes
    // nothing. With fontSize 28, "a<size=40>b</size>c" gives a at 28, b at 40 and c at 28.
    std::vector<int> sizes{fontSize};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, sizes.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text.compare(i, 6, "<size=") == 0) {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                int size = std::atoi(text.c_str() + i + 6);
                flush();
                sizes.push_back(size > 0 ? size : fontSize);
                i = close + 1;
                continue;
            }
        }
        if (richText && text.compare(i, 7, "</size>") == 0) {
            flush();
            if (sizes.size() > 1) sizes.pop_back();
            i += 7;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const
{
    std::string out;
    for (auto& r : Runs()) out += r.text;
    return out;
}
