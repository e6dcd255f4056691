// The injury of a hit (its block, row and side) and the wound record.
#include <gtest/gtest.h>

#include "tests/support/exchange_fixture.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"

namespace {

// Both classes are empty and only give the two suites their own names over the same fixture.
class Injury : public ExchangeFixture {};
class RecordWound : public ExchangeFixture {};

// ---------------------------------------------------------------- injury

TEST_F(Injury, RowsOfTheEdgeCaseLists) {
    // Each case pairs a location, an aspect and a damage value with the expected hit text and
    // injury code. In the code, the first character is a blank for single locations and F or S for
    // paired ones. The rows sit on both sides of each damage step: for a Blunt skull, 4 gives M1,
    // 5 gives S2, 12.5 gives S3, 13 gives K4 and 17 gives K5. The lower-case "skull" misses the
    // Skull row and falls to the foot block.
    struct Case {
        const char* location;
        const char* aspect;
        float damage;
        int side_roll;  // 0 for a single location
        const char *text, *code;
    } cases[] = {
        {"Skull", "Blunt", 4, 0, "minor Bruise to the skull.", " M1"},
        {"Skull", "Blunt", 5, 0, "serious fracture of the skull.", " S2"},
        {"Skull", "Blunt", 12.5f, 0, "serious fracture of the skull.", " S3"},
        {"Skull", "Blunt", 13, 0, "killing bash to the skull.", " K4"},
        {"Skull", "Blunt", 17, 0, "killing bash to the skull.", " K5"},
        {"Thorax", "Edge", 1, 0, "minor cut to the thorax.", " M1"},
        {"Face", "Point", 16.9f, 0, "grievous stab to the face.", " G4"},
        {"Face", "Point", 17, 0, "killing stab to the face.", " K5"},
        {"Neck", "Edge", 17, 0, "killing cut to the neck.", " K5A"},
        {"Neck", "Blunt", 25, 0, "killing bash to the neck.", " K5"},
        {"Groin", "Blunt", 20, 0, "grievous crush of the groin.", " G5A"},
        {"Abdomen", "Point", 10, 0, "serious stab to the abdomen.", " S3"},
        {"Foreleg", "Edge", 20, 51, "grievous cut to the left foreleg.", "FG4A"},
        {"Hindleg", "Blunt", 17, 50, "killing bash to the right hindleg.", "SG4A"},
        {"Forearm", "Blunt", 17, 51, "killing bash of the left forarm.", "FG4"},
        {"Shoulder", "Blunt", 4, 50, "minor Bruise to the right shoulder.", "FM1"},
        {"Shoulder", "Blunt", 5, 50, "serious fracture of the right shoulder.", "FS2"},
        {"Shoulder", "Edge", 9, 50, "serious cut to the right shoulder.", "FS3"},
        {"Shoulder", "Edge", 12, 50, "serious cut to the right shoulder.", "FS3"},
        {"Shoulder", "Edge", 13, 50, "grievous cut to the right shoulder.", "FG4"},
        {"Shoulder", "Edge", 17, 51, "killing cut to the left shoulder.", "FK4"},
        {"Upper Arm", "Blunt", 1, 50, "minor Bruise to the right upper arm.", "FM1"},
        {"Upper Arm", "Blunt", 8, 50, "minor Bruise to the right upper arm.", "FM1"},
        {"Upper Arm", "Blunt", 16, 51, "grievous crush of the left upper arm.", "FS3"},
        {"Upper Arm", "Blunt", 17, 51, "killing bash to the left upper arm.", "FG4"},
        {"Elbow", "Point", 20, 50, "grievous stab to the right elbow.", "FG5A"},
        {"Elbow", "Edge", 20, 50, "grievous cut to the right elbow.", "FG4A"},
        {"Hand", "Point", 8.5f, 51, "serious stab to the left hand.", "FS2"},
        {"Hip", "Blunt", 4, 50, "minor Bruise to the right hip.", "SM1"},
        {"Hip", "Blunt", 5, 50, "serious fracture of the right hip.", "SS2"},
        {"Hip", "Blunt", 16, 50, "grievous crush of the right hip.", "SG4"},
        {"Hip", "Blunt", 17, 50, "killing bash to the right hip.", "SK4"},
        {"Calf", "Point", 8, 50, "minor stab to the right calf.", "SM1"},
        {"Calf", "Blunt", 9, 50, "serious fracture of the right calf.", "SS2"},
        {"Hindleg", "Edge", 8.9f, 50, "minor cut to the right hindleg.", "SM1"},
        {"Calf", "Blunt", 13, 51, "grievous crush of the left calf.", "SS3"},
        {"Calf", "Blunt", 17, 51, "killing bash to the left calf.", "SG4A"},
        {"Thigh", "Blunt", 17, 50, "killing bash to the right thigh.", " K5A"},
        {"Foot", "Point", 20, 51, "grievous stab to the left foot.", "SG5A"},
        {"Foot", "Point", 20, 50, "grievous stab to the right foot.", "SG5A"},
        // The tail and any other name take the foot block.
        {"Tail", "Point", 20, 51, "grievous stab to the left foot.", "SG5A"},
        {"Tail", "Blunt", 4, 50, "minor Bruise to the right foot.", "SM1"},
        {"", "Edge", 9, 50, "serious cut to the right foot.", "SS3"},
        {"skull", "Blunt", 4, 51, "minor Bruise to the left foot.", "SM1"},
    };
    // Victim 1 is the foe whose body weight is set below, so the injury is described for that
    // combatant.
    f.victim = 1;
    f.aspect_letter = "B";
    foe.body_weight = 1000;  // amputation rolls never succeed
    for (const Case& c : cases) {
        con.cls();
        f.hit_location = c.location;
        f.aspect = c.aspect;
        f.damage = c.damage;
        // Cleared so that a single location's text carries no side word left from the case before.
        f.side_word = "";
        // For a paired block, the seed is chosen so that the one d100 draw gives side_roll: 50
        // gives right and 51 gives left. A single location makes no side draw, so any fixed seed
        // serves.
        seed(c.side_roll ? seed_for({d100(c.side_roll)}) : 3);
        combat::describe_injury(f);
        EXPECT_EQ(f.hit_text, c.text) << c.location << " " << c.aspect << " " << c.damage;
        EXPECT_EQ(f.injury_code, c.code) << c.location << " " << c.aspect << " " << c.damage;
    }
}

TEST_F(Injury, ChooseSideDrawsOnceForAPairedBlockOnly) {
    f.victim = 1;
    f.aspect_letter = "B";
    f.aspect = "Blunt";
    f.damage = 4;
    struct Case {
        const char* location;
        int draws;
    } cases[] = {{"Skull", 0}, {"Thorax", 0}, {"Groin", 0}, {"Shoulder", 1}, {"Hindleg", 1}, {"Foot", 1}, {"Tail", 1}};
    for (const Case& c : cases) {
        f.hit_location = c.location;
        f.side_word = " left";
        // The generator state after the call, compared with the state 1000 stepped `draws` times,
        // counts how many numbers describe_injury drew. Single locations draw none, and every
        // paired block, the Tail included, draws one.
        seed(1000);
        combat::describe_injury(f);
        EXPECT_EQ(seed_now(), stepped(1000, c.draws)) << c.location;
        if (c.draws == 0) {
            EXPECT_EQ(f.side_word, " left") << "a single location keeps the side word";
        }
    }
    // The boundary of the side draw: rolls 1 to 50 give " right" and 51 to 100 give " left".
    for (int roll : {1, 50, 51, 100}) {
        seed(seed_for({d100(roll)}));
        combat::choose_side(f);
        EXPECT_EQ(f.side_word, roll <= 50 ? " right" : " left") << roll;
    }
}

// ---------------------------------------------------------------- wound record

TEST_F(RecordWound, RecordTextBleedingAndAmputation) {
    f.victim = 1;
    f.subject = 0;
    foe.body_weight = 1000;
    f.aspect_letter = "E";
    f.injury_code = " K5A";
    f.hit_text = "killing cut to the neck.";
    // The record is the aspect letter, the code, a blank and the text. Traced: 1 + 4 + 1 + 24 = 30
    // characters.
    combat::record_wound(f);
    EXPECT_EQ(foe.wound_count, 1);
    EXPECT_EQ(foe.wound_log.at(1), "E K5A killing cut to the neck.");
    EXPECT_EQ(foe.wound_log.at(1).size(), 30u);
    // The level is the digit of the code, here the 5 of " K5A".
    EXPECT_EQ(f.injury_level, 5);
    EXPECT_EQ(foe.bleeding_wounds, 1);
    EXPECT_EQ(f.subject, 1);  // the amputation roll is the victim's
    // A code ending in A triggers the amputation roll, and the roll prints its line on row 1.
    EXPECT_EQ(line(1).substr(0, 45), " Amputation Roll with 5D vs. Weight/10:%100 =");
    EXPECT_EQ(foe.wound_total, 0);  // the shock roll adds the level, not the record

    // In these rows, the three B cases with levels 1 to 3 add no bleeding wound, and the level-4
    // cases with P, M and E add one.
    struct Case {
        const char *letter, *code, *record;
        float bleeding;
    } cases[] = {
        {"B", " M1", "B M1 x", 0}, {"B", "FS3", "BFS3 x", 0}, {"P", " G4", "P G4 x", 1},
        {"M", "SK4", "MSK4 x", 1}, {"E", "SG4A", "ESG4A x", 1}, {"B", "FS2", "BFS2 x", 0},
    };
    for (const Case& c : cases) {
        // Reset before each row so that the check sees only what that single record_wound call
        // added.
        foe.bleeding_wounds = 0;
        f.aspect_letter = c.letter;
        f.injury_code = c.code;
        f.hit_text = "x";
        combat::record_wound(f);
        // The letter and code are joined with no gap, so "B" + " M1" + " " + "x" gives "B M1 x",
        // while "B" + "FS3" gives "BFS3 x". The log is indexed from 1 by wound_count.
        EXPECT_EQ(foe.wound_log.at(static_cast<std::size_t>(foe.wound_count)), c.record);
        EXPECT_EQ(foe.bleeding_wounds, c.bleeding) << c.code;
    }
    // One wound from the first call plus six from the loop makes 7.
    EXPECT_EQ(foe.wound_count, 7);
}

TEST_F(RecordWound, TheEleventhAndTwelfthWoundsAreKept) {
    f.victim = 1;
    f.aspect_letter = "B";
    f.injury_code = " M1";
    f.hit_text = "minor Bruise to the skull.";
    // Twelve calls with identical input. Entries 11 and 12 must both be stored, and the host must
    // report no error.
    for (int i = 0; i < 12; ++i) combat::record_wound(f);
    EXPECT_EQ(foe.wound_count, 12);
    EXPECT_EQ(foe.wound_log.at(11), "B M1 minor Bruise to the skull.");
    EXPECT_EQ(foe.wound_log.at(12), "B M1 minor Bruise to the skull.");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(RecordWound, ATwelfthWoundThroughAStrike) {
    // Eleven wounds are already logged, so the strike below must write entry 12.
    for (int i = 0; i < 11; ++i) add_wound(foe, "B M1 minor Bruise to the skull.");
    me.strike_aspect = "E";
    me.strike_impact = 20;
    f.exchange_result = "A*1";
    f.striker = 0, f.victim = 1, f.damage_dice = 1;
    // The seed fixes the draws that resolve_strike makes, so the location and result come out the
    // same on every run.
    seed(seed_for({any6, d100(1, 5)}));
    combat::resolve_strike(f);
    EXPECT_EQ(foe.wound_count, 12);
    // An edge strike with impact 20 logs a K5 skull wound as the twelfth entry, in the same
    // letter-code-text form as record_wound.
    EXPECT_EQ(foe.wound_log.at(12), "E K5 killing cut to the skull.");
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
