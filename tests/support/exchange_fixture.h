#pragma once
// One exchange's fight: Aldo, the character, attacks an Orc in half-turn 1; the section tests of
// the exchange and of what follows it start from here.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

class ExchangeFixture : public ::testing::Test, public FightFixture {
protected:
    combat::Combatant& me = f.who[0];
    combat::Combatant& foe = f.who[1];

    void SetUp() override {
        con.cls();
        f.enemy = 1;
        f.attacker = 0;
        f.defender = 1;
        f.subject = 1;
        f.half_turn = 1;
        me.combatant_name = "Aldo";
        me.body_type = "H";
        me.body_weight = 150;
        me.attack_weapon_name = "Longsword";
        me.attack_weapon_quality = 5;
        me.defense_weapon_name = "Shield";
        me.defense_weapon_quality = 4;
        me.endurance = 12;
        me.agility = 19;
        me.dexterity = 20;
        foe.combatant_name = "Orc";
        foe.body_type = "H";
        foe.body_weight = 150;
        foe.attack_weapon_name = "Club";
        foe.attack_weapon_quality = 3;
        foe.defense_weapon_name = "Buckler";
        foe.defense_weapon_quality = 3;
        foe.endurance = 30;
        foe.agility = 19;
        foe.dexterity = 18;
    }

    std::string line(int r) const { return trimmed(row(r)); }
    void seed(std::uint32_t s) { con.random().set_seed(s); }
    std::uint32_t seed_now() { return con.random().seed(); }

    // Rows 1.. hold these lines (trailing blanks aside), and the cursor stands at the start of the next.
    void expect_rows(const std::vector<std::string>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(line(static_cast<int>(i) + 1), trimmed(rows[i])) << "row " << i + 1;
        EXPECT_EQ(cursor_row(), static_cast<int>(rows.size()) + 1);
        EXPECT_EQ(cursor_col(), 1);
    }

    static void armor_all(combat::Combatant& c, float protection) {
        c.armor_count = 1;
        c.armor[1] = {"All", protection, protection, protection, 0};
    }

    static void add_wound(combat::Combatant& c, const std::string& record) {
        c.wound_count += 1;
        c.wound_log.resize(static_cast<std::size_t>(c.wound_count) + 1);
        c.wound_log[c.wound_count] = record;
    }
};
