// The wounds report: the shock and bleeding advice, each wound's finding and treatment lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/exchange_fixture.h"
#include "tests/support/screen_text.h"

namespace {

// The fixture supplies f, me, foe, con, host, add_wound, expect_rows, line and cursor_row;
// f.subject picks whose report is printed, 0 giving Aldo and 1 the Orc.
class WoundsReport : public ExchangeFixture {};

// With endurance 12, each healing level is multiplied by it: H5 gives 5 × 12 = 60%, and the
// Compress cells give H4 = 48% and H6 = 72%.
TEST_F(WoundsReport, TheExample) {
    f.subject = 0;
    me.endurance = 12;
    add_wound(me, "B M1 minor Bruise to the skull.");
    combat::wounds_report(f);
    expect_rows({" Aldo", "", " 1. minor Bruise to the skull. Swelling.",
                 " Improvement chance without treatment : H5=60%",
                 " Recommended treatment: Compress for Bonus of +30%",
                 " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...", ""});
}

// With no wounds, no shock and no bleeding, the report is only the name and a blank line.
TEST_F(WoundsReport, NoWounds) {
    f.subject = 1;
    combat::wounds_report(f);
    expect_rows({" Orc", ""});

    // The screen is cleared so the second report is compared from the top row.
    con.cls();
    // The shock chance follows the same rule, H5 at endurance 12 giving 60%; a bleeding count
    // above zero adds the tourniquet line.
    foe.in_shock = 1;
    foe.bleeding_wounds = 2;
    foe.endurance = 12;
    combat::wounds_report(f);
    expect_rows({" Orc", "", " Shock recovery H5/60% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", "",
                 " Tourniquet +50% MS/CS stops bleeding (repeat each minute)", ""});
}

// At endurance 20, H5 gives 100 and prints as "%100%". The code "K5A" has a letter after its
// digit, and the wound line then shows a second blank after "1.", as "MSG5A" in Findings also
// does.
TEST_F(WoundsReport, ShockBleedingAndAFourCharacterCode) {
    f.subject = 0;
    me.endurance = 20;
    me.in_shock = 1;
    me.bleeding_wounds = 1;
    add_wound(me, "E K5A killing cut to the neck.");
    combat::wounds_report(f);
    expect_rows({" Aldo", "", " Shock recovery H5/%100% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", "",
                 " Tourniquet +50% MS/CS stops bleeding (repeat each minute)", "",
                 " 1.  killing cut to the neck. 15 inch long, bleeding gash.",
                 " Improvement chance without treatment : H3=60% but permanent damage...",
                 " Recommended treatment: Surgery for Bonus of +10%",
                 " Surgery treatment: CF/H2=40%* MF/H3=60%* MS/H4=80%* CS/H5=%100%", " * = permanent damage...", ""});
}

// Each case holds one wound record, an endurance and the block expected under the name; the
// percentages follow level × endurance, e.g. H4 at endurance 10 gives 40% and H6 at 17 gives
// %102%.
TEST_F(WoundsReport, WoundBlocks) {
    struct Case {
        const char* record;
        float endurance;
        std::vector<std::string> rows;
    } cases[] = {
        {"P G4 grievous stab to the thorax.", 12,
         {" 1. grievous stab to the thorax. 6inch deep, bleeding",
          " Improvement chance without treatment : H3=36% but permanent damage...",
          " Recommended treatment: Surgery for Bonus of + 5%",
          " Surgery treatment: CF/H2=24%* MF/H3=36%* MS/H4=48%* CS/H5=60%", " * = permanent damage...", ""}},
        {"M S3 serious stab to the abdomen.", 12,
         {" 1. serious stab to the abdomen. 3 inch deep.", " Improvement chance without treatment : H4=48%",
          " Recommended treatment: Clean & Dress for Bonus of +15%",
          " Clean & Dress treatment: CF/H3=36% MF/H4=48% MS/H5=60% CS/H6=72%", ""}},
        {"B K5 killing bash to the skull.", 12,
         {" 1. killing bash to the skull. Compound Fracture, bleeding.",
          " Improvement chance without treatment : H3=36% but permanent damage...",
          " Recommended treatment: Surgery & Splint for Bonus of +10%",
          " Surgery & Splint treatment: CF/H2=24%* MF/H3=36%* MS/H4=48% CS/H5=60%", " * = permanent damage...", ""}},
        {"BFS2 serious fracture of the left hand.", 10,
         {" 1. serious fracture of the left hand. Simple Fracture.",
          " Improvement chance without treatment : H4=40% but permanent damage...",
          " Recommended treatment: Splint for Bonus of +20%",
          " Splint treatment: CF/H3=30%* MF/H4=40%* MS/H5=50% CS/H6=60%", " * = permanent damage...", ""}},
        {"EFM1 minor cut to the right hand.", 10,
         {" 1. minor cut to the right hand. 1 inch long gash.", " Improvement chance without treatment : H5=50%",
          " Recommended treatment: Clean & Dress for Bonus of +30%",
          " Clean & Dress treatment: CF/H4=40% MF/H5=50% MS/H6=60% CS/Heals on its own...", ""}},
        {"B M1 minor Bruise to the skull.", 17,
         {" 1. minor Bruise to the skull. Swelling.", " Improvement chance without treatment : H5=85%",
          " Recommended treatment: Compress for Bonus of +30%",
          " Compress treatment: CF/H4=68% MF/H5=85% MS/H6=%102% CS/Heals on its own...", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        con.cls();
        // The expected rows hold a single wound numbered 1, so the count and the log are reset
        // before each case, the log to one empty entry.
        me.wound_count = 0;
        me.wound_log.assign(1, "");
        me.endurance = c.endurance;
        add_wound(me, c.record);
        f.subject = 0;
        combat::wounds_report(f);
        // Every report begins with the subject's name and a blank line, so each case's rows are
        // appended after those two.
        std::vector<std::string> rows{" Aldo", ""};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        expect_rows(rows);
    }
}

// Only the wound's first line is compared; it lands on screen row 3, below the name and the blank
// row.
TEST_F(WoundsReport, Findings) {
    struct Case {
        const char *record, *first_line;
    } cases[] = {
        {"E S3 serious cut to the neck.", " 1. serious cut to the neck. 6 inch long gash."},
        {"ESG4 grievous cut to the left knee.", " 1. grievous cut to the left knee. 12 inch long, bleeding gash."},
        {"P M1 minor stab to the face.", " 1. minor stab to the face. 1 inch deep."},
        {"PSS2 serious stab to the left hip.", " 1. serious stab to the left hip. 2 inch deep."},
        {"P G3 grievous stab to the thorax.", " 1. grievous stab to the thorax. 4inch deep, bleeding"},
        {"M K5 killing stab to the thorax.", " 1. killing stab to the thorax. 7inch deep, bleeding"},
        {"MSG5A grievous stab to the left foot.", " 1.  grievous stab to the left foot. 7inch deep, bleeding"},
        {"BFG4 grievous crush of the left hand.", " 1. grievous crush of the left hand. Compound Fracture, bleeding."},
    };
    // Endurance is never set here, since the finding text on row 3 does not show any percentage.
    f.subject = 0;
    for (const Case& c : cases) {
        con.cls();
        me.wound_count = 0;
        me.wound_log.assign(1, "");
        add_wound(me, c.record);
        combat::wounds_report(f);
        EXPECT_EQ(line(3), c.first_line);
    }
}

TEST_F(WoundsReport, TwelveWoundsAreAllReported) {
    f.subject = 0;
    me.endurance = 12;
    // A minor wound's block takes 5 lines (wound, improvement, recommendation, treatment, blank),
    // so 2 header lines plus 12 × 5 gives 62; the 11th wound is a cut, so its block recommends
    // Clean & Dress.
    for (int i = 1; i <= 12; ++i) add_wound(me, i == 11 ? "E M1 minor cut to the face." : "B M1 minor Bruise to the skull.");
    combat::wounds_report(f);
    // 62 lines ended: the last one (a blank line) scrolled up to row 23.
    EXPECT_EQ(line(9), "10. minor Bruise to the skull. Swelling.");
    EXPECT_EQ(line(14), "11. minor cut to the face. 1 inch long gash.");
    EXPECT_EQ(line(17), " Clean & Dress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...");
    EXPECT_EQ(line(18), "");
    // Two-digit numbers take the place of the leading blank, so "10.", "11." and "12." start in
    // the first column.
    EXPECT_EQ(line(19), "12. minor Bruise to the skull. Swelling.");
    EXPECT_EQ(line(22), " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...");
    EXPECT_EQ(line(23), "");
    // After the final blank line the cursor stands on row 24, below the last text row, because the
    // screen scrolled.
    EXPECT_EQ(cursor_row(), 24);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
