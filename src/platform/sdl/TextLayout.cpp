/*
 * Turns sized text runs into positioned lines. AtSize does one complete layout for a given size:
 * Tokenize splits the runs into words, spaces and newlines, Wrap breaks them into lines, and the
 * rest joins tokens into segments, sets them on a baseline and aligns the lines. Build calls it
 * once, or repeatedly when best fit has to search for a size. Measurements come from the
 * ITextMetrics passed in, in screen pixels.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {
enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::string text;
    int pixelSize;
};

std::vector<Token> Tokenize(const std::vector<Text::Run>& runs, float factor)
{
    std::vector<Token> tokens;
    for (const Text::Run& run : runs) {
        int px = std::max(1, static_cast<int>(std::lround(run.size * factor)));
        // Works byte by byte; the bytes of a multi-byte UTF-8 character never equal a space or
        // line break, so they stay together in one word token.
        for (char c : run.text) {
            TokenKind kind = c == '\n'                 ? TokenKind::Newline
                             : (c == ' ' || c == '\t') ? TokenKind::Space
                                                       : TokenKind::Word;
            // Dropped so that a CR LF pair makes a single line break.
            if (c == '\r') continue;
            // Newlines are never joined, so two in a row leave an empty line between them. A
            // change of pixel size also starts a new token.
            bool extend = kind != TokenKind::Newline && !tokens.empty() && tokens.back().kind == kind &&
                          tokens.back().pixelSize == px;
            if (extend) {
                tokens.back().text += c == '\t' ? ' ' : c;
            } else {
                tokens.push_back({kind, kind == TokenKind::Newline ? "" : std::string(1, c == '\t' ? ' ' : c), px});
            }
        }
    }
    return tokens;
}

struct RawLine {
    std::vector<Token> tokens;
    int emptySize; // size of an empty line's box
};

void TrimTrailingSpaces(RawLine& line)
{
    while (!line.tokens.empty() && line.tokens.back().kind == TokenKind::Space) line.tokens.pop_back();
}

// Breaks greedily, and only before a word. A word wider than the box is not split; it stands on
// its line and runs over.
std::vector<RawLine> Wrap(const std::vector<Token>& tokens, int baseSize, int boxWidth, bool bold, ITextMetrics& m)
{
    // Starting with one line means that empty text still gets a line of the base size.
    std::vector<RawLine> lines{{{}, baseSize}};
    int width = 0;
    bool hasWord = false;
    for (size_t i = 0; i < tokens.size();) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Newline) {
            TrimTrailingSpaces(lines.back());
            // The newline's own size sets the height if nothing follows on this line.
            lines.push_back({{}, t.pixelSize});
            width = 0;
            hasWord = false;
            ++i;
            continue;
        }
        // A word whose size changes inside it ("12<size=20>K</size>") is still one word.
        size_t end = i + 1;
        while (t.kind == TokenKind::Word && end < tokens.size() && tokens[end].kind == TokenKind::Word) ++end;
        int w = 0;
        for (size_t k = i; k < end; ++k) w += m.Width(tokens[k].text, tokens[k].pixelSize, bold);
        // In a box of 100, a word of 60, a space of 10 and a word of 40 make 110, so the second
        // word moves down. hasWord prevents a break before a line's first word, which would only
        // leave a blank line.
        if (t.kind == TokenKind::Word && hasWord && width + w > boxWidth) {
            // The spaces before the word stay behind and are trimmed.
            TrimTrailingSpaces(lines.back());
            lines.push_back({{}, t.pixelSize});
            width = 0;
        }
        lines.back().tokens.insert(lines.back().tokens.end(), tokens.begin() + static_cast<long>(i),
                                   tokens.begin() + static_cast<long>(end));
        width += w;
        hasWord = hasWord || t.kind == TokenKind::Word;
        i = end;
    }
    TrimTrailingSpaces(lines.back());
    return lines;
}
} // namespace

TextLayout TextLayout::AtSize(const TextLayoutInput& in, ITextMetrics& m, int size)
{
    // Shrinks all runs by the same ratio: with fontSize 28, size 14 and scale 2 the factor is 1,
    // so a run of 28 becomes 28 pixels, which is 14 * 2.
    float factor = in.fontSize > 0 ? static_cast<float>(size) / in.fontSize * in.scale : in.scale;
    int basePx = std::max(1, static_cast<int>(std::lround(size * in.scale)));
    TextLayout out;
    out.fontSize = size;
    for (RawLine& raw : Wrap(Tokenize(in.runs, factor), basePx, in.boxWidth, in.bold, m)) {
        Line line;
        line.top = out.height;
        int ascent = 0;
        // Non-zero only for a line without tokens, including one that held nothing but spaces
        // before trimming.
        int emptySize = raw.tokens.empty() ? raw.emptySize : 0;
        for (const Token& t : raw.tokens) {
            if (line.segments.empty() || line.segments.back().pixelSize != t.pixelSize)
                line.segments.push_back({"", t.pixelSize, 0, 0});
            line.segments.back().text += t.text;
        }
        // The largest ascent must be known before any segment can be placed, hence two passes.
        // With ascents 20 and 12 the smaller segment starts 8 pixels lower.
        for (const Segment& s : line.segments) {
            ascent = std::max(ascent, m.Ascent(s.pixelSize, in.bold));
            line.height = std::max(line.height, m.LineSkip(s.pixelSize, in.bold));
        }
        if (emptySize) line.height = m.LineSkip(emptySize, in.bold);
        for (Segment& s : line.segments) {
            s.x = line.width;
            s.y = line.top + ascent - m.Ascent(s.pixelSize, in.bold); // share one baseline
            line.width += m.Width(s.text, s.pixelSize, in.bold);
        }
        out.height += line.height;
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    for (Line& line : out.lines) {
        // Aligns against the widest line, not the box, so this waits until out.width is final: a
        // line of 60 in a block of 100 moves 20 when centred.
        int shift = static_cast<int>(std::lround((out.width - line.width) * in.horizontal));
        for (Segment& s : line.segments) s.x += shift;
    }
    out.fits = out.width <= in.boxWidth && out.height <= in.boxHeight;
    return out;
}

TextLayout TextLayout::Build(const TextLayoutInput& in, ITextMetrics& m)
{
    TextLayout full = AtSize(in, m, in.fontSize);
    if (!in.bestFit || full.fits || in.minFontSize >= in.fontSize) return full;
    TextLayout smallest = AtSize(in, m, std::max(1, in.minFontSize));
    // Even the minimum size overflows; the caller gets that layout with fits still false.
    if (!smallest.fits) return smallest;
    // The largest size that fits, between one that fits (lo) and one that does not (hi).
    int lo = smallest.fontSize, hi = in.fontSize;
    TextLayout best = std::move(smallest);
    // best is the layout for size lo throughout. If 20 is the largest fitting size between 10 and
    // 28, the trials are 19 (fits), 23, 21 (both too big) and 20 (fits). This relies on sizes
    // above a failing one failing too.
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        TextLayout trial = AtSize(in, m, mid);
        if (trial.fits) {
            lo = mid;
            best = std::move(trial);
        } else {
            hi = mid;
        }
    }
    return best;
}
