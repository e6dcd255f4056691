/*
 * Splits a comma-separated source into items, storing each item's text and its numeric value in
 * one shared Items, so copies of a reader share them. next hands out the current position and
 * advances it; past the last item it raises error 4, and the read gives "" or 0 when the answer is
 * Yes.
 */
#include "console/items.h"

#include "console/console.h"
#include "console/errors.h"
#include "console/number_scan.h"

namespace con {

DataReader::DataReader(std::string_view source) { load(source); }

// Items are separated by commas; a text in double quotes may hold commas. Line breaks and
// blanks around the items are not part of them.
void DataReader::load(std::string_view source) {
    auto items = std::make_shared<Items>();
    position_ = 0;
    std::size_t i = 0;
    while (i < source.size()) {
        while (i < source.size() && (source[i] == ' ' || source[i] == '\n' || source[i] == '\r' || source[i] == '\t'))
            ++i;
        std::string item;
        // A quoted item is the text up to the next quote, or to the end when there is none;
        // anything after the closing quote up to the comma is dropped, e.g. "a,b" x,3 gives a,b
        // and 3.
        if (i < source.size() && source[i] == '"') {
            std::size_t close = source.find('"', i + 1);
            if (close == std::string_view::npos) close = source.size();
            item = std::string(source.substr(i + 1, close - i - 1));
            i = close + 1;
            while (i < source.size() && source[i] != ',') ++i;
        } else {
            std::size_t comma = source.find(',', i);
            if (comma == std::string_view::npos) comma = source.size();
            item = std::string(source.substr(i, comma - i));
            while (!item.empty() && (item.back() == ' ' || item.back() == '\n' || item.back() == '\r')) item.pop_back();
            i = comma;
        }
        // A text with no leading number has the value 0.
        items->values.push_back(leading_number(item));
        items->texts.push_back(std::move(item));
        // A comma at the very end adds no item, e.g. "1,2," gives two items, while "1,,2" gives an
        // empty item with value 0.
        if (i < source.size()) ++i;  // the comma
    }
    // A new Items object replaces the old one; copies made before still read the old items.
    items_ = std::move(items);
}

bool DataReader::next(Console& con, std::size_t& item) {
    // The position does not move, so every later read raises the error again.
    if (position_ >= items_->texts.size()) {
        con.raise_error(err::out_of_data, "data");
        return false;
    }
    item = position_++;
    return true;
}

std::string DataReader::read_text(Console& con) {
    std::size_t item;
    return next(con, item) ? items_->texts[item] : std::string();
}

float DataReader::read_number(Console& con) {
    std::size_t item;
    return next(con, item) ? items_->values[item] : 0.0f;
}

}  // namespace con
