/*
 * Turns the player record into JSON text and back, using each record's static Visit, which hands
 * its members and their keys to a visitor. For saving, the visitor is Writer, which picks the JSON
 * form from the member's type at compile time and recurses into lists and nested records. For
 * loading, Visit fills a FieldTable, and Reader then follows the order of the text and looks each
 * key up there. ReadContext tracks the current place, so that nulls and mismatches reach the
 * report with their path. Syntax errors end the walk as exceptions, which UserJson::Read turns
 * into a fresh record.
 */
#include "core/UserJson.h"

#include "core/EnumExtensions.h"
#include "core/JsonTextReader.h"
#include "core/JsonTextWriter.h"
#include "core/SmartValue.h"
#include "core/records/User.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The record text is read and written straight from and into the members, without a JSON tree in
// between: a save happens after every player action and has to stay cheap for a late-game record.

namespace {

// Accepts a member of any type and does nothing; the Record concept needs it only to ask whether
// T::Visit compiles.
struct FieldProbe {
    template <class T> void operator()(const char*, T&) {}
};
// A record lists its saved members through a static Visit(self, visitor).
template <class T>
concept Record = requires(T& record, FieldProbe& probe)
{
    T::Visit(record, probe);
};

template <class T> constexpr bool kIsSmartValue = false;
template <class T> constexpr bool kIsSmartValue<SmartValue<T>> = true;
template <class T> constexpr bool kIsVector = false;
template <class T, class A> constexpr bool kIsVector<std::vector<T, A>> = true;

// Is both visitor and value writer: Visit calls operator() for each member, that calls Write, and
// Write calls Visit again for a nested record.
class Writer {
public:
    explicit Writer(JsonTextWriter& out) : out_(out) {}

    template <class T> void operator()(const char* key, const T& member)
    {
        out_.Key(key);
        Write(member);
    }

    template <class T> void Write(const T& value)
    {
        // Has to come before the integral branch, because bool is an integral type too: true would
        // be written as 1, which Reader refuses for a bool member.
        if constexpr (std::is_same_v<T, bool>) {
            out_.Bool(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out_.String(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            // A float is written as its exact double, so it reads back to the same float.
            if (std::isnan(value))
                out_.Null();
            else if (std::isinf(value))
                out_.Double(value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest());
            else
                out_.Double(static_cast<double>(value));
        } else if constexpr (std::is_integral_v<T>) {
            out_.Integer(static_cast<int64_t>(value));
        } else if constexpr (std::is_enum_v<T>) {
            out_.Integer(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else if constexpr (kIsSmartValue<T>) {
            out_.BeginObject();
            (*this)("_value", value._value);
            out_.EndObject();
        } else if constexpr (kIsVector<T>) {
            out_.BeginArray();
            // List entries have no key, so they go to Write directly and not through operator().
            for (const auto& element : value) Write(element);
            out_.EndArray();
        } else {
            static_assert(Record<T>, "a saved member must be a value, a list or a record");
            out_.BeginObject();
            // Here Self is deduced as a const record, so one Visit serves both writing and
            // reading.
            T::Visit(value, *this);
            out_.EndObject();
        }
    }

private:
    JsonTextWriter& out_;
};

// Where the reader is, for the report; the text of a path is only built when something is reported.
class ReadContext {
public:
    explicit ReadContext(JsonReadReport& report) : report_(report) {}

    // Each Push needs its Pop once the value is read, or every later path would carry the extra
    // segment. Only the pointer is kept, so the key must outlive the segment; the literals passed
    // by Visit do.
    void Push(const char* key) { path_.push_back({key, 0}); }
    void Push(size_t index) { path_.push_back({nullptr, index}); }
    void Pop() { path_.pop_back(); }

    void ReportNull() { report_.nullMembers.push_back(PathText()); }
    void ReportMismatch() { report_.mismatchedMembers.push_back(PathText()); }

private:
    struct Segment {
        const char* key; // null for a list entry
        size_t index;
    };
    // Joins the segments, with a dot before a key unless it comes first: "unlockedAchivements", 2,
    // "_id" gives "unlockedAchivements[2]._id".
    std::string PathText() const
    {
        std::string text;
        for (const Segment& segment : path_) {
            if (segment.key) {
                if (!text.empty()) text += '.';
                text += segment.key;
            } else {
                text += '[' + std::to_string(segment.index) + ']';
            }
        }
        return text;
    }

    JsonReadReport& report_;
    std::vector<Segment> path_;
};

// Declared early because the read functions in FieldTable take a Reader, while Reader itself uses
// FieldTable.
class Reader;

// The members of one record, gathered through its Visit so that members can be found by key in
// whatever order the text has them.
class FieldTable {
public:
    using ReadFunction = void (*)(Reader&, void*);
    // The member's type is erased to void*, and `read` casts it back. Both are set together from
    // the same T, so they must stay paired; the record must not move while its table is in use.
    struct Field {
        const char* key;
        void* member;
        ReadFunction read;
    };

    template <class T> void operator()(const char* key, T& member);

    // Members usually come in saved order, so the search starts after the last one found.
    const Field* Find(std::string_view key)
    {
        // Goes once round the table: with 4 members and next_ at 2 the order is 2, 3, 0, 1. The
        // modulo also brings next_ back when it has run one past the end. Since the whole circle
        // is searched, a key repeated in the text is found again and its later value is read over
        // the earlier one.
        for (size_t tried = 0; tried < count_; ++tried) {
            const size_t i = (next_ + tried) % count_;
            if (key == fields_[i].key) {
                next_ = i + 1;
                return &fields_[i];
            }
        }
        return nullptr;
    }

private:
    std::array<Field, 32> fields_; // only the first count_ are ever read
    size_t count_ = 0;
    size_t next_ = 0;
};

// ReadMember does the reporting, while the Assign overloads only convert and return false on a
// mismatch. Nested objects come back to ReadMember through the function pointers in FieldTable.
class Reader {
public:
    Reader(JsonTextReader& text, ReadContext& context) : text_(text), context_(context) {}

    // One value into `member`: a null is reported and leaves the member as it is; so does a value the
    // member cannot hold, which is skipped.
    template <class T> void ReadMember(T& member)
    {
        if (text_.PeekKind() == JsonTextReader::Kind::Null) {
            text_.ReadNull();
            context_.ReportNull();
        } else if (!Assign(member)) {
            context_.ReportMismatch();
        }
    }

    // The result can be ignored because UserJson::Read has already checked that the text starts an
    // object.
    template <Record T> void ReadRoot(T& record) { Assign(record); }

private:
    using Kind = JsonTextReader::Kind;

    // Every Assign consumes exactly one value; false when the member could not take it.
    bool Mismatch()
    {
        // The unwanted value must still be consumed, or the next read would start in the middle of
        // the member.
        text_.SkipValue();
        return false;
    }

    bool ReadInteger(int64_t minimum, int64_t maximum, int64_t& out)
    {
        if (text_.PeekKind() != Kind::Number) return Mismatch();
        const JsonTextReader::Number number = text_.ReadNumber();
        // Returns a plain false and not Mismatch(), since ReadNumber has already consumed the
        // value and another skip would swallow what follows.
        if (!number.isInteger || number.integer < minimum || number.integer > maximum) return false;
        out = number.integer;
        return true;
    }

    bool Assign(bool& out)
    {
        if (text_.PeekKind() != Kind::Bool) return Mismatch();
        out = text_.ReadBool();
        return true;
    }
    bool Assign(int& out)
    {
        int64_t number = 0;
        // The range is checked while the number is still 64 bits wide, so 2147483648 is refused
        // instead of wrapping to a negative int.
        if (!ReadInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) return false;
        out = static_cast<int>(number);
        return true;
    }
    bool Assign(double& out)
    {
        if (text_.PeekKind() != Kind::Number) return Mismatch();
        const JsonTextReader::Number number = text_.ReadNumber();
        if (number.outOfRange) return false;
        out = number.real;
        return true;
    }
    bool Assign(float& out)
    {
        double number = 0;
        if (!Assign(number)) return false;
        // A finite double can still be too large for a float: 1e39 is refused here, before the
        // cast.
        if (std::fabs(number) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(number);
        return true;
    }
    bool Assign(std::string& out)
    {
        if (text_.PeekKind() != Kind::String) return Mismatch();
        text_.ReadString(out);
        return true;
    }
    template <class E>
    requires std::is_enum_v<E>
    bool Assign(E& out)
    {
        using Underlying = std::underlying_type_t<E>;
        int64_t number = 0;
        // Limits the number to the underlying type before the cast. With an unsigned one-byte
        // type, 256 would otherwise wrap to 0 and might pass as a defined value.
        if (!ReadInteger(std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max(), number))
            return false;
        const E value = static_cast<E>(static_cast<Underlying>(number));
        if (!EnumExtensions::IsDefined(value)) return false;
        out = value;
        return true;
    }
    template <class T> bool Assign(SmartValue<T>& out)
    {
        if (text_.PeekKind() != Kind::Object) return Mismatch();
        FieldTable fields;
        // Binds to _value directly and not through SetValue, so loading calls no listener. An
        // object without "_value" leaves the value as it was and still counts as read.
        fields("_value", out._value);
        ReadMembers(fields);
        return true;
    }
    template <class T> bool Assign(std::vector<T>& out)
    {
        if (text_.PeekKind() != Kind::Array) return Mismatch();
        // Cleared only once the text is known to hold an array, so a value of another kind leaves
        // the existing list alone.
        out.clear();
        text_.BeginArray();
        bool first = true;
        // The index counts entries of the text, not of the list. Reading [5,null,"x",7] into a
        // list of int gives 5 and 7 and reports [1] as null and [2] as a mismatch.
        for (size_t index = 0; text_.NextElement(first); ++index) {
            context_.Push(index);
            // Each entry starts from its type's defaults, so members absent from the text never
            // carry over from the entry before.
            T element{};
            if (text_.PeekKind() == Kind::Null) {
                text_.ReadNull();
                context_.ReportNull();
            } else if (Assign(element)) {
                out.push_back(std::move(element));
            } else {
                context_.ReportMismatch();
            }
            context_.Pop();
        }
        return true;
    }
    template <Record T> bool Assign(T& out)
    {
        if (text_.PeekKind() != Kind::Object) return Mismatch();
        FieldTable fields;
        // A derived record's Visit passes the same visitor to its base, so inherited members land
        // in this one table too.
        T::Visit(out, fields);
        ReadMembers(fields);
        return true;
    }

    void ReadMembers(FieldTable& fields)
    {
        text_.BeginObject();
        bool first = true;
        std::string_view key;
        while (text_.NextMember(first, key, keyScratch_)) {
            // The key is used only for this lookup. Reading the member may recurse and reuse
            // keyScratch_, which is why the path below takes field->key instead.
            const FieldTable::Field* field = fields.Find(key);
            if (field == nullptr) {
                text_.SkipValue(); // a member this version does not know
                continue;
            }
            context_.Push(field->key);
            field->read(*this, field->member);
            context_.Pop();
        }
    }

    JsonTextReader& text_;
    ReadContext& context_;
    std::string keyScratch_;
};

// Defined after Reader because the lambda calls ReadMember. It captures nothing, so it converts to
// a plain function pointer with T fixed inside it. A 33rd member throws while the table is being
// filled, before that object is read.
template <class T> void FieldTable::operator()(const char* key, T& member)
{
    if (count_ == fields_.size()) throw std::logic_error("a record has more members than the reader allows");
    fields_[count_++] = {key, &member, [](Reader& reader, void* m) { reader.ReadMember(*static_cast<T*>(m)); }};
}

const char* KindName(JsonTextReader::Kind kind)
{
    switch (kind) {
    case JsonTextReader::Kind::Null: return "null";
    case JsonTextReader::Kind::Bool: return "boolean";
    case JsonTextReader::Kind::Number: return "number";
    case JsonTextReader::Kind::String: return "string";
    case JsonTextReader::Kind::Array: return "array";
    case JsonTextReader::Kind::Object: return "object";
    }
    return "value";
}

} // namespace

std::string UserJson::Write(const User& user)
{
    std::string text;
    // Room for 16 KiB up front spares the string repeated regrowth while the members are appended.
    text.reserve(16 * 1024);
    JsonTextWriter out(text);
    Writer(out).Write(user);
    return text;
}

User UserJson::Read(std::string_view text, JsonReadReport& report)
{
    // Drops whatever an earlier read left in a report that the caller uses again.
    report = JsonReadReport{};
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    try {
        JsonTextReader json(text);
        const JsonTextReader::Kind kind = json.PeekKind();
        if (kind != JsonTextReader::Kind::Object) {
            // The rest is read before the verdict, so a syntax error in it takes precedence and
            // gives NotJson instead of NotAnObject.
            json.SkipValue();
            json.ExpectEnd();
            report.status = JsonReadReport::Status::NotAnObject;
            report.error = std::string("the text holds a JSON ") + KindName(kind) + ", not an object";
            return User{};
        }
        User user;
        ReadContext context(report);
        Reader(json, context).ReadRoot(user);
        // Anything but the end after the object is a syntax error, and the record just read is
        // then discarded.
        json.ExpectEnd();
        return user;
    } catch (const JsonSyntaxError& error) {
        // Members reported before the error belong to a record that is thrown away, so the lists
        // are emptied along with it.
        report = JsonReadReport{};
        report.status = JsonReadReport::Status::NotJson;
        report.error = error.what();
        return User{};
    }
}

User UserJson::Read(std::string_view text)
{
    JsonReadReport report;
    return Read(text, report);
}
