/*
 * Reads a comma-separated file into text fields: read splits each nonblank line with splitLine,
 * keeps the first as heading and checks every later row's width against it, and column turns a
 * heading name into an index into those rows.
 */
#include "CsvFile.h"

#include <fstream>
#include <stdexcept>

namespace hkdata {

namespace {
std::vector<std::string> splitLine(const std::string &line)
{
    // Starting with one empty field means an empty line yields one field and "a,,b" yields three;
    // a doubled quote inside quotes adds one quote, and a carriage return is dropped only outside
    // quotes.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}
} // namespace

CsvFile CsvFile::read(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    CsvFile file;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        // The count includes skipped blank lines, so an error names the line as it stands in the
        // file.
        ++number;
        if (line.empty() || line == "\r")
            continue;
        auto fields = splitLine(line);
        if (file.heading.empty()) {
            file.heading = std::move(fields);
            continue;
        }
        if (fields.size() != file.heading.size())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": wrong number of fields");
        file.rows.push_back(std::move(fields));
    }
    return file;
}

std::size_t CsvFile::column(const std::string &name) const
{
    for (std::size_t i = 0; i < heading.size(); ++i) {
        if (heading[i] == name)
            return i;
    }
    throw std::runtime_error("no column " + name);
}

} // namespace hkdata
