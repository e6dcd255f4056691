// Any bytes as ME.dat: the reading must end, and touch nothing outside the record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "combat/character_file.h"
#include "console/headless.h"
#include "console/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    con::HeadlessHost host;
    con::Console console(host);
    auto fight = std::make_unique<combat::Fight>(console);
    for (int i = 0; i < 100; ++i) host.add_key("Y");
    host.add_key("N");

    con::TextFile file;
    file.open_bytes(std::string(reinterpret_cast<const char*>(data), size));
    try {
        combat::read_character(*fight, file);
    } catch (const con::RunEnded&) {
        return 0;  // No to the 101st message
    }

    // After a whole reading the count never points beyond the record (NaN cannot come from a file).
    if (!(fight->who[0].armor_count <= combat::armor_slots)) __builtin_trap();
    return 0;
}
