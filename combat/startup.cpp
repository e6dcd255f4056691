// The start of the run, in its fixed order, and the house-rule questions.
#include "combat/sections.h"
#include "combat/tables/builtin_data.h"
#include "combat/text.h"

namespace combat {

void run_program(Fight& f) {
    startup(f);
    ask_house_rules(f);
    load_character(f);
    match_missile_row(f);
    choose_group(f);  // shows the opponent menu's heading and reads the table
    choose_enemy(f);
    start_fight(f);
}

void startup(Fight& f) {
    f.con.set_palette(1, 255, 255, 255);
    f.con.set_colors(0, 1);
    f.font_file = "DroidSansMono.ttf";
    f.font_style = "MONOSPACE, BOLD, ITALIC";
    f.font_handle = f.con.load_font(f.font_file, 22, f.font_style);
    f.con.use_font(f.font_handle);
    f.con.random().seed_from_time(f.con.time_of_day());
    f.armor_owner = 0;
    // The records and tables are fixed arrays of the fight's state: nothing to set up here.
    static const con::DataReader builtin(builtin_data());  // parsed once per process
    f.con.data() = builtin;
    build_missile_table(f);
    f.con.data().restore();
    f.con.cls();
}

void ask_house_rules(Fight& f) {
    auto& con = f.con;
    con.print(" H O U S E R U L E S");
    con.line_end();
    con.line_end();
    f.rules.rule_dodge_counterstrike = upper_case(con.input_text(" Possible to dodge Counterstrike Y/N "));
    con.line_end();
    f.rules.rule_own_rolls = upper_case(con.input_text(" Make your own Die rolls Y/N "));
    con.line_end();
    f.rules.rule_shock_serious_only = upper_case(con.input_text(" Shock test only with serious or worse wounds Y/N "));
    con.line_end();
    f.rules.rule_dta_as_d0 = upper_case(con.input_text(" D*0 instead of DTA results Y/N "));
}

}  // namespace combat
