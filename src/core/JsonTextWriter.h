#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds compact JSON text in one string, member by member, without a tree.
// Strings are escaped so that the text is plain ASCII: every character above 127 becomes \uXXXX (a
// surrogate pair above U+FFFF), and bytes that are not UTF-8 become \ufffd.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    // Shortest text that reads back to the same double; always with a '.' or an exponent ("300.0").
    // Only finite values: the caller decides what stands for NaN and infinity.
    void Double(double value);
    void String(std::string_view value);

private:
    void BeforeValue();
    void AppendEscaped(std::string_view value);

    std::string& out_;
    // For each open container, whether it already holds a value (and the next one needs a comma).
    std::vector<bool> holdsValue_;
    bool afterKey_ = false;
};
