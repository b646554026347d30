/*
 * Turns catalogue text into checked values. A loader parses the text once, then asks for fields by
 * key, passing an entry label that serves only for error messages. The typed readers go through
 * Field, which insists on an object and a present key, and then test the type and range
 * themselves. Bad data ends in Fail, so a caller never gets a default in place of a wrong value.
 */
#include "core/CatalogueReader.h"

#include "core/Catalogue.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

std::string ReadCatalogueFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CatalogueError(path + ": cannot open the catalogue file");
    std::ostringstream text;
    // An empty file yields an empty string here and is refused later by Parse as invalid JSON.
    text << in.rdbuf();
    return text.str();
}

CatalogueReader::Json CatalogueReader::Parse(const std::string& text) const
{
    try {
        Json root = Json::parse(text);
        // Fail throws a CatalogueError, which is not a Json::exception, so the catch below does
        // not wrap it a second time.
        if (!root.is_object()) Fail("top level", "must be a JSON object");
        return root;
    } catch (const Json::exception& e) { // a parse error, or a number beyond a double's range
        throw CatalogueError(source_ + ": not valid JSON: " + e.what());
    }
}

void CatalogueReader::Fail(const std::string& entry, const std::string& problem) const
{
    // Gives messages such as: data/levels.json: progressByLevels[2]: "mobCells" is missing.
    throw CatalogueError(source_ + ": " + entry + ": " + problem);
}

const CatalogueReader::Json& CatalogueReader::Field(const Json& object, const char* key, const std::string& entry) const
{
    if (!object.is_object()) Fail(entry, "must be a JSON object");
    auto it = object.find(key);
    if (it == object.end()) Fail(entry, std::string("\"") + key + "\" is missing");
    // The reference points into `object`, so the parsed root must outlive what Field and Array
    // return.
    return *it;
}

const CatalogueReader::Json& CatalogueReader::Array(const Json& object, const char* key, const std::string& entry) const
{
    const Json& value = Field(object, key, entry);
    if (!value.is_array()) Fail(entry, std::string("\"") + key + "\" must be a list");
    return value;
}

double CatalogueReader::Number(const Json& object, const char* key, const std::string& entry) const
{
    const Json& value = Field(object, key, entry);
    if (!value.is_number()) Fail(entry, std::string("\"") + key + "\" must be a number");
    double number = value.get<double>();
    if (!std::isfinite(number)) Fail(entry, std::string("\"") + key + "\" must be finite");
    return number;
}

double CatalogueReader::NonNegative(const Json& object, const char* key, const std::string& entry) const
{
    double number = Number(object, key, entry);
    if (number < 0) Fail(entry, std::string("\"") + key + "\" must not be negative");
    return number;
}

int CatalogueReader::Int(const Json& object, const char* key, const std::string& entry) const
{
    const Json& value = Field(object, key, entry);
    bool whole = false;
    // nlohmann also reports unsigned numbers as integers, so this test has to come first:
    // 18446744073709551615 read as a long long would turn into -1 and pass the range check below.
    if (value.is_number_unsigned())
        whole = value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    else if (value.is_number_integer())
        whole = value.get<long long>() >= std::numeric_limits<int>::min() &&
                value.get<long long>() <= std::numeric_limits<int>::max();
    // A number written with a fraction part, even 3.0, is stored as floating point and is refused
    // here.
    if (!whole) Fail(entry, std::string("\"") + key + "\" must be a whole 32-bit number");
    return value.get<int>();
}

bool CatalogueReader::Bool(const Json& object, const char* key, const std::string& entry) const
{
    const Json& value = Field(object, key, entry);
    if (!value.is_boolean()) Fail(entry, std::string("\"") + key + "\" must be true or false");
    return value.get<bool>();
}

std::string CatalogueReader::Text(const Json& object, const char* key, const std::string& entry) const
{
    const Json& value = Field(object, key, entry);
    if (!value.is_string()) Fail(entry, std::string("\"") + key + "\" must be a text");
    return value.get<std::string>();
}

std::string CatalogueReader::ReadFile(const std::string& path)
{
    return ReadCatalogueFile(path);
}
