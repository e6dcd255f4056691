#pragma once
// A fight on the headless host: scripted keys, the grid as text, sections run until the script
// ends; and fighters made by hand for it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/fight.h"
#include "combat/sections.h"
#include "combat/tables/builtin_data.h"
#include "console/console.h"
#include "console/headless.h"

struct FightFixture {
    con::HeadlessHost host;
    con::Console con{host};
    std::unique_ptr<combat::Fight> fight = std::make_unique<combat::Fight>(con);
    combat::Fight& f = *fight;

    // Row r (1 to 25) of the screen, 80 characters.
    std::string row(int r) const { return con.screen().row_text(r); }
    // Columns from..from+n-1 of row r.
    std::string cells(int r, int from, int n) const { return row(r).substr(from - 1, n); }
    int cursor_row() const { return con.screen().row(); }
    int cursor_col() const { return con.screen().col(); }

    void keys(std::initializer_list<const char*> ks) {
        for (const char* k : ks) host.add_key(k);
    }
    void type(const std::string& text) { host.type(text); }

    // Runs a section (or the whole program); the end of the script ends it. True when it
    // returned by itself.
    bool run(const std::function<void()>& section) {
        try {
            section();
            return true;
        } catch (const con::RunEnded&) {
            return false;
        }
    }

    // The built-in data read as the start-up leaves it, then the opponent table with a group.
    void load_table(const std::string& group_code = "") {
        con.data().load(combat::builtin_data());
        combat::build_missile_table(f);
        con.data().restore();
        f.group_code = group_code;
        combat::load_enemy_table(f);
    }

    // The screens (and cursor places) seen each time the logic reached a snapshot() mark of
    // the key script, that is when it asked for the key that follows the mark.
    std::vector<std::vector<std::string>> shots;
    std::vector<std::pair<int, int>> shot_cursor;
    void snapshot() {
        host.on_show = [this] {
            shots.push_back(con::screen_rows(con));
            shot_cursor.emplace_back(cursor_row(), cursor_col());
        };
        host.add_show();
    }
};

// The fixture of a test suite.
struct FightTest : ::testing::Test, FightFixture {};

// A fighter made by hand: nothing but the name, a humanoid body and what a test sets.
combat::Combatant& fresh(combat::Fight& f, int i, const std::string& name);

// A record of `count` armor entries named "L1" and on, entry i with Blunt i, unless `blunt`
// says otherwise.
using Blunts = std::vector<std::pair<int, float>>;
combat::Combatant& armored(combat::Combatant& c, float count, const Blunts& blunt = {});
