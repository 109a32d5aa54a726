// Builds one factory database file from the reviewable files of data/:
//
//   hk_makedb OUTPUT [--sql FILE]... [--cities CSV CODE CITY WINTER SUMMER GRAINS]... [--layout HEADER NAME]
//
// --sql runs the statements of a file. --cities makes one city table per state or province code
// found in column CODE ("TX" gives TXCITY), rows in the file's order; GRAINS "-" means the data
// has none. Values the data lacks stay empty text. --layout writes the tables the file holds,
// each with its definition and its columns, as a C++ header the program compares a file with
// (NAME names its arrays: NAMETables, NAMEColumns). The file is written under a scratch name and
// renamed at the end, so a failed run never leaves a half-made database behind.

#include "CsvFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

class Db {
public:
    explicit Db(const std::string &path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot create " + path);
    }
    ~Db() { sqlite3_close(m_db); }
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    void exec(const std::string &sql)
    {
        char *message = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error(text);
        }
    }

    void insert(const std::string &sql, const std::vector<std::string> &texts, long long key)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_bind_int64(stmt, 1, key);
        for (std::size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i + 2), texts[i].c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }

    // Each row of a query, every value as text ("" for Null).
    std::vector<std::vector<std::string>> rows(const std::string &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        std::vector<std::vector<std::string>> result;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? text : "");
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return result;
    }

private:
    sqlite3 *m_db = nullptr;
};

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isCode(const std::string &code)
{
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// The city tables' layout: a hidden key, then the four columns the city grid shows.
void addCities(Db &db, const std::vector<std::string> &args)
{
    const hkdata::CsvFile csv = hkdata::CsvFile::read(args[0]);
    const std::size_t code = csv.column(args[1]);
    std::vector<std::size_t> columns = {csv.column(args[2]), csv.column(args[3]), csv.column(args[4])};
    const bool hasGrains = args[5] != "-";
    const std::size_t grains = hasGrains ? csv.column(args[5]) : 0;

    std::map<std::string, long long> nextKey;
    for (const auto &row : csv.rows) {
        if (!isCode(row[code]))
            throw std::runtime_error("not a state or province code: " + row[code]);
        const std::string table = "\"" + row[code] + "CITY\"";
        if (nextKey.find(row[code]) == nextKey.end()) {
            db.exec("CREATE TABLE " + table +
                    " (\"ID\" INTEGER PRIMARY KEY, \"City\" TEXT(50), \"Winter F.\" TEXT(10),"
                    " \"Summer F.\" TEXT(10), \"Grains\" TEXT(10))");
            nextKey[row[code]] = 1;
        }
        std::vector<std::string> values;
        for (std::size_t column : columns)
            values.push_back(row[column]);
        values.push_back(hasGrains ? row[grains] : std::string());
        db.insert("INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?)", values, nextKey[row[code]]++);
    }
}

std::string cString(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else
            quoted += c;
    }
    return quoted + "\"";
}

// The tables of the file in the order they were made, each with its definition and its columns
// (name and declared type), as arrays of the layout types of platform/program/FactoryLayout.h.
void writeLayout(Db &db, const std::filesystem::path &header, const std::string &name)
{
    std::ostringstream tables, columns;
    int column = 0;
    for (const auto &table : db.rows("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")) {
        const int first = column;
        std::string quotedName;
        for (const char c : table[0])
            quotedName += c == '\'' ? std::string("''") : std::string(1, c);
        for (const auto &field : db.rows("SELECT name, type FROM pragma_table_info('" + quotedName + "') ORDER BY cid")) {
            columns << "    {" << cString(field[0]) << ", " << cString(field[1]) << "},\n";
            ++column;
        }
        tables << "    {" << cString(table[0]) << ", " << cString(table[1]) << ", " << first << ", " << column - first
               << "},\n";
    }
    const std::filesystem::path scratch = header.string() + ".part";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << "#pragma once\n// Made by hk_makedb from the factory file: its tables, their definitions and columns.\n"
            << "#include \"platform/program/FactoryLayout.h\"\n\nnamespace hk::factory {\n\n"
            << "inline constexpr ColumnLayout " << name << "Columns[] = {\n" << columns.str() << "};\n\n"
            << "inline constexpr TableLayout " << name << "Tables[] = {\n" << tables.str() << "};\n\n"
            << "} // namespace hk::factory\n";
        if (!out)
            throw std::runtime_error("cannot write " + header.string());
    }
    std::filesystem::rename(scratch, header);
}

int run(int argc, char **argv)
{
    if (argc < 2)
        throw std::runtime_error("usage: hk_makedb OUTPUT [--sql FILE]... [--cities CSV CODE CITY WINTER SUMMER GRAINS]... "
                                 "[--layout HEADER NAME]");
    const std::filesystem::path output = argv[1];
    const std::filesystem::path scratch = output.string() + ".part";
    std::filesystem::remove(scratch);
    std::pair<std::string, std::string> layout; // the header and the name of its arrays
    {
        Db db(scratch.string());
        db.exec("PRAGMA journal_mode=DELETE");
        db.exec("BEGIN");
        for (int i = 2; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--sql" && i + 1 < argc) {
                db.exec(readFile(argv[++i]));
            } else if (option == "--cities" && i + 6 < argc) {
                addCities(db, std::vector<std::string>(argv + i + 1, argv + i + 7));
                i += 6;
            } else if (option == "--layout" && i + 2 < argc) {
                layout = {argv[i + 1], argv[i + 2]};
                i += 2;
            } else {
                throw std::runtime_error("unknown or incomplete option " + option);
            }
        }
        db.exec("COMMIT");
        if (!layout.first.empty())
            writeLayout(db, layout.first, layout.second);
    }
    std::filesystem::rename(scratch, output);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "hk_makedb: %s\n", error.what());
        return 1;
    }
}
