#pragma once
// Reads one shipped configuration table: loads the resource, parses it with the game's XML
// reader and hands out its rows. Each field of a row is the text of the row's first child
// element of that name. A field a table needs that is missing or not a number spoils the row;
// the loaders then reject the whole table with one logged error naming the table, the row and
// the field, so a damaged table never reaches the game half read.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/xml/XMLNode.hpp"

namespace brv {

class TableRow {
public:
    TableRow(const XMLNode& node, std::string_view table, size_t number)
        : node_(node), table_(table), number_(number) {}

    // The text of the field, or nothing when the row has no such element.
    std::optional<std::string_view> find(std::string_view field) const;

    // Mandatory fields: a missing element or a text that is not a number spoils the row.
    std::string text(std::string_view field);
    int integer(std::string_view field);
    float decimal(std::string_view field);
    double decimal64(std::string_view field);
    // True only for the integer 1; any other number is false, a non-number spoils the row.
    bool flag(std::string_view field);

    // Optional fields: a missing element (or, for numbers, an empty text) gives the default; a
    // text that is there but not a number still spoils the row.
    std::string text(std::string_view field, std::string_view fallback) const;
    int integer(std::string_view field, int fallback);
    bool flag(std::string_view field, bool fallback);

    // Marks the row as spoilt with a reason of the caller's (a bad value inside a field).
    void fail(std::string_view field, std::string_view why);
    // Whether every field read so far was sound; the first fault is logged once.
    bool ok() const { return ok_; }

private:
    std::optional<int> readInt(std::string_view field, std::string_view text);
    template <class F>
    F readDecimal(std::string_view field, std::optional<F> (*parse)(std::string_view));

    const XMLNode& node_;
    std::string_view table_;
    size_t number_;
    bool ok_ = true;
};

class TableReader {
public:
    // The table of a shipped resource with its rows at rowPath ("Leagues>0>league"). Nothing,
    // with a logged error, when the resource is missing or is not a readable table. A table
    // without any row is read as empty.
    static std::optional<TableReader> open(const std::string& resource, std::string_view rowPath);
    // The same from a text already in memory (downloaded files, tests).
    static std::optional<TableReader> parse(std::string_view xml, const std::string& name,
                                            std::string_view rowPath);

    size_t rowCount() const;
    TableRow row(size_t index) const;
    const std::string& name() const { return name_; }
    const XMLNode& root() const { return root_; }

private:
    TableReader(XMLNode root, std::string name, const XMLNodeList* rows)
        : root_(std::move(root)), name_(std::move(name)), rows_(rows) {}

    XMLNode root_;
    std::string name_;
    const XMLNodeList* rows_;  // inside root_, which no one changes; null for no rows
};

// Logged when a loader refuses a table it could read but whose rows were not sound.
void logRejectedTable(const std::string& name);

// Every row of a shipped table made into a record by read(TableRow&), in table order; empty
// when the table is missing, damaged or has an unsound row (each logged).
template <class Read>
auto readTable(const std::string& resource, std::string_view rowPath, Read read) {
    using Record = decltype(read(std::declval<TableRow&>()));
    std::vector<Record> records;
    std::optional<TableReader> table = TableReader::open(resource, rowPath);
    if (!table) return records;
    for (size_t i = 0; i < table->rowCount(); ++i) {
        TableRow row = table->row(i);
        records.push_back(read(row));
        if (!row.ok()) {
            logRejectedTable(table->name());
            return decltype(records){};
        }
    }
    return records;
}

}  // namespace brv
