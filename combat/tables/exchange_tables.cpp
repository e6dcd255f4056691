#include "combat/tables/exchange_tables.h"

namespace combat {

// Rows: attacker CS, MS, MF, CF. Columns: defender CF, MF, MS, CS.
const ExchangeSubTable melee_exchange_table[4] = {
    {"Block", {
        /* CS */ {"A*3", "A*2",   "A*1",   "Block"},
        /* MS */ {"A*2", "A*1",   "Block", "DTA"},
        /* MF */ {"DF",  "Block", "DTA",   "DTA"},
        /* CF */ {"BF",  "AF",    "DTA",   "DTA"},
    }},
    {"Counterstrike", {
        /* CS */ {"A*4", "A*3",   "A*1",   "B*2"},
        /* MS */ {"A*3", "A*2",   "B*1",   "D*1"},
        /* MF */ {"DF",  "Block", "D*1",   "D*2"},
        /* CF */ {"BF",  "AF",    "D*2",   "D*3"},
    }},
    {"Dodge", {
        /* CS */ {"A*3", "A*2",   "A*1",   " * "},
        /* MS */ {"A*2", "A*1",   " * ",   " * "},
        /* MF */ {"DS",  " * ",   " * ",   "DTA"},
        /* CF */ {"BS",  "AS",    "DTA",   "DTA"},
    }},
    // Ignore, and any other defense word: the defender's roll does not count.
    {"", {
        /* CS */ {"A*4", "A*4",   "A*4",   "A*4"},
        /* MS */ {"A*3", "A*3",   "A*3",   "A*3"},
        /* MF */ {"A*1", "A*1",   "A*1",   "A*1"},
        /* CF */ {"DTA", "DTA",   "DTA",   "DTA"},
    }},
};

// A missile is never struck back at: no counterstrike, fumble or stumble here.
const ExchangeSubTable missile_exchange_table[3] = {
    {"Block", {
        /* CS */ {"M*3",  "M*2",  "M*1",   "Block"},
        /* MS */ {"M*2",  "M*1",  "Block", "Block"},
        /* MF */ {" * ",  " * ",  " * ",   " * "},
        /* CF */ {"Wild", "Wild", "Wild",  "Wild"},
    }},
    {"Dodge", {
        /* CS */ {"M*3",  "M*2",  "M*1",   " * "},
        /* MS */ {"M*2",  "M*1",  " * ",   " * "},
        /* MF */ {" * ",  " * ",  " * ",   " * "},
        /* CF */ {"Wild", "Wild", "Wild",  "Wild"},
    }},
    // Ignore, Counterstrike and any other word: the attacker's level alone decides.
    {"", {
        /* CS */ {"M*3",  "M*3",  "M*3",   "M*3"},
        /* MS */ {"M*2",  "M*2",  "M*2",   "M*2"},
        /* MF */ {" * ",  " * ",  " * ",   " * "},
        /* CF */ {"Wild", "Wild", "Wild",  "Wild"},
    }},
};

}  // namespace combat
