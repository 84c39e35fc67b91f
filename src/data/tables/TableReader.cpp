/*
 * Reads table rows from an XML resource and converts their fields to typed values. open() fetches
 * the text and parse() finds the row list, from which row() makes one TableRow at a time. A getter
 * that meets a bad field marks the row through fail() and still returns a zero, an empty text or
 * the fallback, so the values count only while the row is ok.
 */
#include "data/tables/TableReader.hpp"

#include "base/log/Log.hpp"
#include "base/xml/XMLParser.hpp"
#include "data/tables/NumberText.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {
std::string fieldPath(std::string_view field) { return std::string(field) + ">0>_text"; }
}  // namespace

std::optional<std::string_view> TableRow::find(std::string_view field) const {
    return node_.GetValue(fieldPath(field));
}

void TableRow::fail(std::string_view field, std::string_view why) {
    // Only the first failure of a row is logged; the row then stays failed.
    if (!ok_) return;
    ok_ = false;
    log::error("{}: row {} field <{}> {}", table_, number_, field, why);
}

std::string TableRow::text(std::string_view field) {
    std::optional<std::string_view> value = find(field);
    if (!value) {
        fail(field, "is missing");
        return {};
    }
    return std::string(*value);
}

std::string TableRow::text(std::string_view field, std::string_view fallback) const {
    return std::string(find(field).value_or(fallback));
}

std::optional<int> TableRow::readInt(std::string_view field, std::string_view text) {
    std::optional<int> value = NumberText::parseInt(text);
    if (!value) fail(field, "is not a whole number: \"" + std::string(text) + "\"");
    return value;
}

int TableRow::integer(std::string_view field) {
    std::optional<std::string_view> value = find(field);
    if (!value) {
        fail(field, "is missing");
        return 0;
    }
    return readInt(field, *value).value_or(0);
}

int TableRow::integer(std::string_view field, int fallback) {
    std::optional<std::string_view> value = find(field);
    // A blank field counts as missing here, but other text that is no whole number fails the row
    // even though the fallback is returned.
    if (!value || value->find_first_not_of(" \t\r\n") == std::string_view::npos) return fallback;
    return readInt(field, *value).value_or(fallback);
}

template <class F>
F TableRow::readDecimal(std::string_view field, std::optional<F> (*parse)(std::string_view)) {
    std::optional<std::string_view> value = find(field);
    if (!value) {
        fail(field, "is missing");
        return F{};
    }
    std::optional<F> number = parse(*value);
    if (!number) fail(field, "is not a finite number: \"" + std::string(*value) + "\"");
    return number.value_or(F{});
}

float TableRow::decimal(std::string_view field) {
    return readDecimal<float>(field, NumberText::parseFloat);
}

double TableRow::decimal64(std::string_view field) {
    return readDecimal<double>(field, NumberText::parseDouble);
}

// Only 1 is true: 0 or 2 gives false, and the word "true" fails the row.
bool TableRow::flag(std::string_view field) { return integer(field) == 1; }

bool TableRow::flag(std::string_view field, bool fallback) {
    if (!find(field)) return fallback;
    // The fallback covers a missing field only; a blank one becomes 0 and so false.
    return integer(field, 0) == 1;
}

std::optional<TableReader> TableReader::open(const std::string& resource,
                                             std::string_view rowPath) {
    std::optional<std::string> text = Resources::current().text(resource);
    if (!text) return std::nullopt;
    return parse(*text, resource, rowPath);
}

std::optional<TableReader> TableReader::parse(std::string_view xml, const std::string& name,
                                              std::string_view rowPath) {
    std::optional<XMLNode> root = XMLParser().Parse(xml);
    if (!root) {
        log::error("{}: not a readable table", name);
        return std::nullopt;
    }
    // The list lives inside the node's storage, which moving the node does not relocate.
    const XMLNodeList* rows = root->GetNodeList(rowPath);
    // A null list still gives a reader, with rowCount() 0.
    return TableReader(std::move(*root), name, rows);
}

size_t TableReader::rowCount() const { return rows_ ? rows_->size() : 0; }

TableRow TableReader::row(size_t index) const {
    // Rows are numbered from 1, so index 0 is row 1. The index must be below rowCount(), which
    // also rules out a call while rows_ is null.
    return TableRow(rows_->at(index), name_, index + 1);
}

void logRejectedTable(const std::string& name) {
    log::error("{}: table rejected, the game goes on without it", name);
}

}  // namespace brv
