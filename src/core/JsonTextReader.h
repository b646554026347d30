#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A pull reader over JSON text (RFC 8259, UTF-8), for reading records straight into their members without
// building a tree. Text that is not JSON throws JsonSyntaxError naming the offset. Nothing recurses, so
// nesting of any depth is safe.
class JsonTextReader {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    struct Number {
        bool isInteger = false; // written without fraction or exponent, and fits 64 bits
        int64_t integer = 0;
        double real = 0;
        bool outOfRange = false; // beyond the range of a double (1e400); `real` is then meaningless
    };

    explicit JsonTextReader(std::string_view text) : text_(text) {}

    // The kind of the value that comes next.
    Kind PeekKind();

    void ReadNull();
    bool ReadBool();
    Number ReadNumber();
    void ReadString(std::string& out);
    // Any value, as deep as it goes.
    void SkipValue();

    // Objects: BeginObject(), then NextMember(...) before each member's value until it returns false.
    // `first` starts true for each object. The key is a view into the text, or into `scratch` when it had
    // escapes.
    void BeginObject();
    bool NextMember(bool& first, std::string_view& key, std::string& scratch);
    // Arrays: BeginArray(), then NextElement(first) before each element until it returns false.
    void BeginArray();
    bool NextElement(bool& first);

    // Only whitespace may follow the root value.
    void ExpectEnd();

    size_t Offset() const { return pos_; }

private:
    [[noreturn]] void Fail(const char* what) const;
    void SkipWhitespace();
    void Expect(char c, const char* what);
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Current() const { return text_[pos_]; }
    void ReadLiteral(std::string_view word);
    // Appends the decoded string that starts at the opening quote.
    void DecodeString(std::string& out);
    uint32_t ReadHex4();

    std::string_view text_;
    size_t pos_ = 0;
};
