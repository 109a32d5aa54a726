#pragma once
// A comma-separated file with a heading line; fields may be quoted with "".

#include <string>
#include <vector>

namespace hkdata {

struct CsvFile {
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;

    // Throws std::runtime_error when the file cannot be read or a row has the wrong width.
    static CsvFile read(const std::string &path);
    // The index of a heading; throws std::runtime_error when there is none.
    std::size_t column(const std::string &name) const;
};

} // namespace hkdata
