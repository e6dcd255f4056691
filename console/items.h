#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace con {

class Console;

// Built-in data: one sequence of text and number items with one reading position. Copies of a
// reader share its items and keep positions of their own.
class DataReader {
public:
    explicit DataReader(std::string_view source = {});  // items separated by commas, texts quoted
    void load(std::string_view source);
    std::string read_text(Console& con);
    float read_number(Console& con);
    void restore() { position_ = 0; }
    void restore_to(std::size_t item) { position_ = item; }
    std::size_t position() const { return position_; }
    std::size_t size() const { return items_->texts.size(); }

private:
    struct Items {
        std::vector<std::string> texts;
        std::vector<float> values;  // each item's numeric value, worked out once
    };
    bool next(Console& con, std::size_t& item);
    std::shared_ptr<const Items> items_;
    std::size_t position_ = 0;
};

}  // namespace con
