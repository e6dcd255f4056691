/*
 * Holds the built-in opponent table as one compile-time text of comma-separated items with
 * double-quoted texts, and hands it out through enemy_table_items without copying or parsing it.
 * Rows sit back to back in combatant-number order, 1 to 97, and end with the "XXX" row, which has
 * the same shape as an animal row. No item marks where a row ends, so a reader has to count items,
 * using the armor count near the end of each row to learn how many five-item armor entries follow.
 * That count, not the body type, decides the number of entries: rows 46 to 48 have body type "H"
 * but carry a single "All" entry.
 */
#include "combat/tables/builtin_data.h"

namespace combat {

// The opponent rows in the order of their combatant numbers (the comment before each row),
// then the end row. Each row: name with group code, body type, weight; attack weapon and its
// five numbers; defense weapon and its five numbers; endurance, dexterity, agility, dodge,
// initiative, encumbrance, wounds; the armor count and the armor entries (location, B, E, P, F).
std::string_view enemy_table_items() {
    // Each piece is a raw string with the -( )- delimiter, so the double quotes inside stay
    // literal, and the compiler joins adjacent pieces into one text; the row-number comments
    // between pieces are not part of that text. Every piece except the last ends in a comma, so
    // the rows run on with no separator of their own. Worked count for row 1: name, body type and
    // weight give 3 items, each weapon with its numbers gives 6 and 6, then 7 numbers and the
    // count 16, for 23 items in all. The 16 armor entries of 5 items add 80, making 103. A bear
    // row has 23 + 1 × 5 = 28 items.
    static constexpr std::string_view items =
        // 1
        R"-("NC Ombrel Tavisk","H",185,"Broadsword 13",98,86,3,8,4,"Roundshield 14",70,92,2,0,0,14,14,13,68,82,4,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Groin",8,9,6,6,"Hip",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 2
        R"-("NC Vessa Drunmoor Halvik","H",140,"Falchion 11",92,78,3,8,3,"Buckler 12",66,84,1,0,0,12,16,15,80,88,2,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,5,4,)-"
        R"-("Upper Arm",5,6,5,4,"Elbow",2,4,3,3,"Forearm",2,4,3,3,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,6,5,4,"Abdomen",5,6,5,4,"Groin",5,6,5,4,"Hip",5,6,5,4,)-"
        R"-("Thigh",5,6,5,4,"Knee",2,4,3,3,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 3
        R"-("NC Isbet Quarn","H",130,"Dagger 14",96,72,1,5,5,"Dagger 14",96,72,1,5,5,11,17,16,86,90,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 4
        R"-("GA Barbarian Hunter","H",170,"Spear 10",84,74,4,0,7,"Leather Shield 11",58,76,1,0,0,14,13,14,72,76,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Groin",3,2,1,6,"Hip",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 5
        R"-("NC Drughu Chieftain","H",225,"Battleaxe 15",108,92,6,9,0,"Battleaxe 15",108,92,6,9,0,17,13,12,62,84,4,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",9,12,6,9,)-"
        R"-("Upper Arm",9,12,6,9,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",9,12,6,9,"Abdomen",9,12,6,9,"Groin",9,12,6,9,"Hip",9,12,6,9,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 6
        R"-("NC Feudal Knight (HF)","H",210,"Bastard Sword 12",112,100,4,9,6,"Knight Shield 13",86,108,3,0,0,15,13,12,58,88,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 7
        R"-("NC Khuzdul (MF)","H",165,"Mang 11",104,90,5,10,0,"Round Shield 17",80,102,2,0,0,17,14,11,60,84,6,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",4,5,4,3,"Neck",7,11,7,5,"Shoulder",11,16,11,8,)-"
        R"-("Upper Arm",11,16,11,8,"Elbow",6,13,9,4,"Forearm",6,13,9,4,"Hand",4,12,8,4,)-"
        R"-("Thorax",11,16,11,8,"Abdomen",11,16,11,8,"Groin",11,16,11,8,"Hip",11,16,11,8,)-"
        R"-("Thigh",11,16,11,8,"Knee",6,13,9,4,"Calf",6,13,9,4,"Foot",6,9,7,6,)-"
        // 8
        R"-("NC Laranian Knight (HF)","H",205,"Broadsword 15",110,98,3,8,4,"Kite Shield 14",84,106,3,0,0,15,14,12,60,90,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 9
        R"-("GC Lia-Kavair","H",150,"Shortsword",78,62,2,6,5,"Dagger",70,55,1,5,5,12,15,15,76,72,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 10
        R"-("GC Man at Arms","H",216,"Spear 11",105,95,4,0,7,"Round Shield 13",85,100,2,0,0,13,14,13,66,86,5,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",6,4,3,5,)-"
        R"-("Upper Arm",6,4,3,5,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",6,4,3,5,"Abdomen",6,4,3,5,"Groin",6,4,3,5,"Hip",6,4,3,5,)-"
        R"-("Thigh",1,1,1,1,"Knee",1,1,1,1,"Calf",3,5,4,4,"Foot",3,5,4,4,)-"
        // 11
        R"-("NC Torvin Adescu","H",195,"Morningstar 11",102,84,7,0,4,"Roundshield 15",78,98,2,0,0,15,13,13,64,80,5,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Groin",7,11,7,5,"Hip",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 12
        R"-("GC Feudal Squire","H",175,"Broadsword 12",88,76,3,8,4,"Knightshield 14",68,84,3,0,0,13,13,13,64,74,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Groin",7,11,7,5,"Hip",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 13
        R"-("GC Thug","H",150,"Club 09",65,55,4,0,0,"Club 09",65,55,4,0,0,13,12,11,66,55,0,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",2,4,3,3,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",4,8,6,6,"Groin",4,8,6,6,)-"
        R"-("Thigh",2,4,3,3,"Knee",2,4,3,3,"Calf",4,8,6,6,"Foot",4,8,6,6,)-"
        // 14
        R"-("NC Viking (MF)","H",200,"Battle Axe 15",100,86,6,9,0,"RoundShield 13",76,94,2,0,0,16,13,13,64,82,5,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Groin",8,9,6,6,"Hip",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 15
        R"-("NC Brannoch","H",220,"Bastardsword 18",125,112,4,9,6,"Bastardsword 18",125,112,4,9,6,18,16,15,84,96,5,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",9,12,6,9,)-"
        R"-("Upper Arm",9,12,6,9,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",9,12,6,9,"Abdomen",9,12,6,9,"Groin",9,12,6,9,"Hip",9,12,6,9,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 16
        R"-("GA Barbarian, Adaenum","H",175,"Spear 12",82,72,4,0,7,"Leather Shield 12",58,74,1,0,0,14,13,14,70,74,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 17
        R"-("GA Barbarian, Anoa","H",165,"Stone Club  9",72,58,5,0,0,"Stone Club  9",72,58,5,0,0,14,12,13,66,66,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 18
        R"-("GA Barbarian, Bujoc","H",160,"Taburi 10",76,60,3,0,5,"Taburi 10",76,60,3,0,5,13,14,14,72,70,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 19
        R"-("GA Barbarian, Chelni","H",170,"Spear 11",86,76,4,0,7,"Spear 11",86,76,4,0,7,14,14,15,74,78,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 20
        R"-("GA Barbarian, Chymak","H",180,"Spiked Club 08",74,60,5,0,3,"Leather Shield 11",54,68,1,0,0,15,12,12,62,68,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 21
        R"-("GA Barbarian, Equani","H",170,"Spear 13",88,78,4,0,7,"Roundshield",62,80,2,0,0,14,14,14,70,80,3,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 22
        R"-("GA Barbarian, Gozyda","H",165,"Javelin 10",78,66,3,0,6,"Roundshield 13",60,76,2,0,0,13,14,14,72,72,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 23
        R"-("GA Barbarian, Hodiri","H",195,"Battleaxe 12",90,76,6,9,0,"Roundshield 14",66,84,2,0,0,16,12,12,62,78,4,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 24
        R"-("GA Barbarian, Kabloqui","H",160,"Spear  9",70,62,4,0,7,"Spear  9",70,62,4,0,7,13,13,13,68,64,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 25
        R"-("GA Barbarian, Kamaki","H",155,"Sickle 09",72,54,1,5,3,"Leather Shield 11",52,66,1,0,0,13,14,14,72,66,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 26
        R"-("GA Barbarian, Kath","H",170,"Spear 10",80,70,4,0,7,"Roundshield 15",60,78,2,0,0,14,13,13,68,72,3,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 27
        R"-("GA Barbarian, Kubora","H",160,"Staff 11",74,70,5,0,0,"Staff 11",74,70,5,0,0,13,13,14,70,66,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 28
        R"-("GA Barbarian, Pagaelin","H",185,"Hammer Axe 15",92,74,7,8,0,"Leather Shield 12",62,78,1,0,0,15,12,13,66,80,3,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 29
        R"-("GA Barbarian, Solori","H",165,"Spear 12",82,74,4,0,7,"Spear 12",82,74,4,0,7,14,13,14,70,72,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 30
        R"-("GA Barbarian, Taelda","H",170,"Trident 11",80,68,3,0,6,"Roundshield",58,74,2,0,0,14,14,13,68,70,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 31
        R"-("GA Barbarian, Tulwyn","H",175,"Shortsword",84,68,2,6,5,"Roundshield",60,78,2,0,0,14,14,14,72,76,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 32
        R"-("GA Barbarian, Tulwyn-Turenkemri","H",180,"Long Knife 18",90,70,2,6,5,"Dagger 10",76,62,1,5,5,15,15,14,74,82,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,4,9,)-"
        R"-("Upper Arm",5,6,4,9,"Elbow",3,2,1,6,"Forearm",3,2,1,6,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,6,4,9,"Abdomen",5,6,4,9,"Hip",5,6,4,9,"Groin",5,6,4,9,)-"
        R"-("Thigh",5,6,4,9,"Knee",3,2,1,6,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 33
        R"-("GA Barbarian, Urdu","H",170,"Club 09",68,56,4,0,0,"Club 09",68,56,4,0,0,15,11,12,60,60,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 34
        R"-("GA Barbarian, Ymodi","H",160,"Staff 12",76,72,5,0,0,"Staff 12",76,72,5,0,0,13,13,14,70,68,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",3,2,1,6,)-"
        R"-("Upper Arm",3,2,1,6,"Elbow",0,0,0,0,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",3,2,1,6,"Abdomen",3,2,1,6,"Hip",3,2,1,6,"Groin",3,2,1,6,)-"
        R"-("Thigh",3,2,1,6,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 35
        R"-("GA Gargu-Khanu","H",190,"Battleaxe 15",86,70,6,9,0,"Battleaxe 15",86,70,6,9,0,17,11,11,56,74,3,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",2,4,3,3,)-"
        // 36
        R"-("GA Gargu-Arak","H",150,"Spear 11",78,66,4,0,7,"Shield 13",56,70,2,0,0,15,12,13,64,70,2,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",2,4,3,3,)-"
        // 37
        R"-("GA Gargu-Hyeka","H",100,"Spear 09",66,56,4,0,7,"Spear 09",66,56,4,0,7,12,12,14,66,60,1,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",2,4,3,3,)-"
        // 38
        R"-("GA Gargu-Kyani","H",70,"Dagger  9",58,40,1,5,5,"Dagger  9",58,40,1,5,5,10,13,15,70,54,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",0,0,0,0,)-"
        R"-("Upper Arm",0,0,0,0,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",0,0,0,0,"Abdomen",0,0,0,0,"Groin",2,4,3,3,"Hip",2,4,3,3,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 39
        R"-("AN Bear, black","4L",350,"Claw",76,0,0,6,0,"Claw",76,0,0,6,0,26,10,11,50,66,0,0,1,)-"
        R"-("All",4,4,2,6,)-"
        // 40
        R"-("AN Bear, brown","4L",650,"Claw",84,0,0,8,0,"Claw",84,0,0,8,0,31,10,10,46,72,0,0,1,)-"
        R"-("All",5,5,3,7,)-"
        // 41
        R"-("AN Bear, Snow","4L",1100,"Claw",90,0,0,9,0,"Claw",90,0,0,9,0,35,9,9,42,76,0,0,1,)-"
        R"-("All",6,6,3,9,)-"
        // 42
        R"-("AN Mastiff","4L",100,"Bite",70,0,0,0,5,"Bite",70,0,0,0,5,10,14,14,70,65,0,0,1,)-"
        R"-("All",4,3,1,3,)-"
        // 43
        R"-("AN Wolfhound","4L",120,"Bite",72,0,0,0,5,"Bite",72,0,0,0,5,11,14,15,72,66,0,0,1,)-"
        R"-("All",4,3,1,3,)-"
        // 44
        R"-("AN Wolf","4L",110,"Bite",76,0,0,0,6,"Bite",76,0,0,0,6,12,15,16,76,70,0,0,1,)-"
        R"-("All",4,3,1,4,)-"
        // 45
        R"-("AN Snowwolf","4L",140,"Bite",80,0,0,0,6,"Bite",80,0,0,0,6,13,15,16,74,72,0,0,1,)-"
        R"-("All",4,4,2,6,)-"
        // 46
        R"-("IV Ivashu, Aklash","H",320,"Claw",86,0,0,8,0,"Claw",86,0,0,8,0,22,13,13,64,78,0,0,1,)-"
        R"-("All",7,8,4,5,)-"
        // 47
        R"-("IV Ivashu, Hru","H",2400,"Trample",96,0,12,0,0,"Trample",96,0,12,0,0,37,8,6,30,50,0,0,1,)-"
        R"-("All",14,19,12,12,)-"
        // 48
        R"-("IV Ivashu, Nolah","H",180,"She-Kri",100,84,2,7,5,"She-Kri",100,84,2,7,5,16,16,16,80,86,1,0,1,)-"
        R"-("All",3,4,2,3,)-"
        // 49
        R"-("IV Ivashu, Vlasta","4L",900,"Trample",82,0,9,0,0,"Trample",82,0,9,0,0,28,9,12,48,68,0,0,1,)-"
        R"-("All",6,6,4,5,)-"
        // 50
        R"-("AN Dejekra","4L",260,"Bite",82,0,0,0,7,"Bite",82,0,0,0,7,18,13,15,72,78,0,0,1,)-"
        R"-("All",5,5,2,4,)-"
        // 51
        R"-("AN Cheetah","4L",120,"Claw",78,0,0,4,0,"Claw",78,0,0,4,0,11,16,19,96,88,0,0,1,)-"
        R"-("All",2,2,1,2,)-"
        // 52
        R"-("AN Cougar","4L",150,"Claw",80,0,0,5,0,"Claw",80,0,0,5,0,13,16,18,88,82,0,0,1,)-"
        R"-("All",3,3,1,3,)-"
        // 53
        R"-("AN Dracofelas","4L",1400,"Bite",98,0,0,0,9,"Bite",98,0,0,0,9,33,13,14,64,90,0,0,1,)-"
        R"-("All",9,11,7,10,)-"
        // 54
        R"-("AN Lion","4L",420,"Claw",88,0,0,7,0,"Claw",88,0,0,7,0,22,15,16,78,84,0,0,1,)-"
        R"-("All",4,4,2,4,)-"
        // 55
        R"-("AN Tiger","4L",550,"Claw",92,0,0,8,0,"Claw",92,0,0,8,0,25,15,16,76,86,0,0,1,)-"
        R"-("All",4,5,2,4,)-"
        // 56
        R"-("NC Corlen of Amdrey","H",200,"Broadsword",115,102,3,8,4,"Kite Shield 14",88,112,3,0,0,16,15,14,66,92,7,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 57
        R"-("NC Haldrit of Vasmere","H",215,"Warhammer",112,96,8,0,6,"Tower Shield 14",86,110,3,0,0,17,13,12,56,86,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 58
        R"-("NC Pellam of Thune","H",195,"Poleaxe 15",118,104,7,11,8,"Poleaxe 15",118,104,7,11,8,16,14,13,62,94,7,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 59
        R"-("NC Dremic of Olvane","H",205,"Bastard Sword 12",114,100,4,9,6,"Kite Shield 14",86,108,3,0,0,16,14,13,62,90,7,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 60
        R"-("GC Feudal, landed Knight","H",237.6,"Broadsword 15",106,94,3,8,4,"Knight Shield 13",82,104,3,0,0,15,13,12,56,86,9,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Groin",13,22,16,8,"Hip",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 61
        R"-("GC Feudal, Knight Bachelor","H",215,"Broadsword 13",100,88,3,8,4,"Knightshield 14",78,98,3,0,0,15,13,12,58,82,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Hip",13,22,16,8,"Groin",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 62
        R"-("GC Feudal, Yeoman Scout","H",170,"Shortsword",80,64,2,6,5,"Buckler 12",60,74,1,0,0,13,15,15,76,76,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,3,2,4,)-"
        R"-("Upper Arm",5,3,2,4,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,3,2,4,"Abdomen",5,3,2,4,"Hip",5,3,2,4,"Groin",5,3,2,4,)-"
        R"-("Thigh",5,3,2,4,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 63
        R"-("GC Feudal, Yeoman Spearman","H",180,"Spear 11",86,76,4,0,7,"Roundshield 13",62,80,2,0,0,14,13,13,64,72,4,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,3,2,4,)-"
        R"-("Upper Arm",5,3,2,4,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,3,2,4,"Abdomen",5,3,2,4,"Hip",5,3,2,4,"Groin",5,3,2,4,)-"
        R"-("Thigh",5,3,2,4,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 64
        R"-("GC Viking Huscarl, Sword","H",210,"Broadsword 12",104,92,3,8,4,"Round Shield 13",80,100,2,0,0,16,14,13,62,86,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Hip",7,11,7,5,"Groin",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 65
        R"-("GC Viking Huscarl, Battleaxe","H",215,"Battleaxe 15",108,90,6,9,0,"Battleaxe 15",108,90,6,9,0,16,13,13,62,88,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Hip",7,11,7,5,"Groin",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 66
        R"-("GC Viking Clansman, Regular","H",190,"Spear 12",84,74,4,0,7,"Round Shield 13",62,80,2,0,0,15,13,13,64,72,3,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Hip",8,9,6,6,"Groin",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 67
        R"-("GC Viking Clansman, Reserve","H",180,"Spear 10",72,62,4,0,7,"Roundshield",52,68,2,0,0,14,12,12,60,62,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,3,2,4,)-"
        R"-("Upper Arm",5,3,2,4,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,3,2,4,"Abdomen",5,3,2,4,"Hip",5,3,2,4,"Groin",5,3,2,4,)-"
        R"-("Thigh",5,3,2,4,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 68
        R"-("GC Fighting Order, Scout","H",175,"Falchion 11",88,74,3,8,3,"Buckler 12",62,80,1,0,0,14,15,15,76,80,3,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,5,4,)-"
        R"-("Upper Arm",5,6,5,4,"Elbow",2,4,3,3,"Forearm",2,4,3,3,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,6,5,4,"Abdomen",5,6,5,4,"Hip",5,6,5,4,"Groin",5,6,5,4,)-"
        R"-("Thigh",5,6,5,4,"Knee",2,4,3,3,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 69
        R"-("GC Fighting Order, Infantry, Elite","H",205,"Bastard Sword 12",110,98,4,9,6,"Bastard Sword 12",110,98,4,9,6,16,14,13,62,88,7,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",9,12,6,9,)-"
        R"-("Upper Arm",9,12,6,9,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",9,12,6,9,"Abdomen",9,12,6,9,"Hip",9,12,6,9,"Groin",9,12,6,9,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 70
        R"-("GC Fighting Order, Infantry, Regular","H",195,"Mace 12",92,78,7,0,0,"Kite Shield 14",70,88,3,0,0,15,13,13,60,78,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Hip",7,11,7,5,"Groin",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 71
        R"-("GC Fighting Order, Knight Commander","H",225,"Broadsword 15",120,108,3,8,4,"Knightshield 14",92,116,3,0,0,17,15,13,60,98,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",6,11,9,3,"Neck",7,11,7,5,"Shoulder",13,22,16,8,)-"
        R"-("Upper Arm",13,22,16,8,"Elbow",8,19,14,4,"Forearm",8,19,14,4,"Hand",8,15,12,6,)-"
        R"-("Thorax",13,22,16,8,"Abdomen",13,22,16,8,"Hip",13,22,16,8,"Groin",13,22,16,8,)-"
        R"-("Thigh",13,22,16,8,"Knee",8,19,14,4,"Calf",8,19,14,4,"Foot",4,12,8,4,)-"
        // 72
        R"-("GC Gladiator, Elite","H",200,"Spear Sword 11",115,100,3,7,7,"Tower Shield 14",88,110,3,0,0,17,16,16,82,96,4,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",0,0,0,0,"Forearm",2,4,3,3,"Hand",0,0,0,0,)-"
        R"-("Thorax",0,0,0,0,"Abdomen",0,0,0,0,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",2,4,3,3,"Foot",0,0,0,0,)-"
        // 73
        R"-("GC Gladiator, Elite, unarmored","H",195,"Trident 12",112,98,3,0,6,"Trident 12",112,98,3,0,6,17,16,17,92,96,0,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",0,0,0,0,)-"
        R"-("Upper Arm",0,0,0,0,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",0,0,0,0,"Abdomen",0,0,0,0,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 74
        R"-("GC Gladiator, unarmored","H",185,"Short Sword",92,74,2,6,5,"Shield 13",70,86,2,0,0,15,15,15,84,84,0,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",0,0,0,0,)-"
        R"-("Upper Arm",0,0,0,0,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",0,0,0,0,"Abdomen",0,0,0,0,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 75
        R"-("GC Brigand, Leader","H",190,"Broadsword",94,82,3,8,4,"Roundshield 15",70,88,2,0,0,15,14,14,70,84,4,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Hip",8,9,6,6,"Groin",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 76
        R"-("GC Brigand, common","H",175,"Spear 10",76,66,4,0,7,"Spear 10",76,66,4,0,7,13,13,13,66,66,2,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 77
        R"-("GC Brigand, poor","H",165,"Club 09",62,50,4,0,0,"Club 09",62,50,4,0,0,12,12,12,62,56,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",1,1,1,1,)-"
        R"-("Upper Arm",1,1,1,1,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",1,1,1,1,"Abdomen",1,1,1,1,"Hip",1,1,1,1,"Groin",1,1,1,1,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 78
        R"-("GC Lia-Kavair, Thug","H",175,"Club 09",70,58,4,0,0,"Club 09",70,58,4,0,0,14,12,12,64,60,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 79
        R"-("GC Lia-Kavair, Thief","H",140,"Dagger 11",80,58,1,5,5,"Dagger 11",80,58,1,5,5,11,17,17,88,82,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 80
        R"-("GC Lia-Kavair, Beggar","H",120,"Dagger",40,36,1,5,5,"Dagger",40,36,1,5,5,9,09,10,50,40,00,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",1,1,1,1,)-"
        R"-("Upper Arm",1,1,1,1,"Elbow",0,0,0,0,"Forearm",0,0,0,0,"Hand",0,0,0,0,)-"
        R"-("Thorax",1,1,1,1,"Abdomen",1,1,1,1,"Hip",1,1,1,1,"Groin",1,1,1,1,)-"
        R"-("Thigh",0,0,0,0,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 81
        R"-("GC Lia-Kavair, Assassin","H",145,"Longknife 15",106,80,2,6,5,"Dagger 14",96,84,1,5,5,13,18,18,96,100,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 82
        R"-("GC Priest, Agrik","H",190,"Morningstar 11",96,80,7,0,4,"Round Shield 17",72,92,2,0,0,15,13,13,64,80,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Hip",7,11,7,5,"Groin",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 83
        R"-("GC Priest, Larani","H",185,"Mace 12",94,80,7,0,0,"Kite Shield 14",72,94,3,0,0,15,13,13,62,80,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Hip",7,11,7,5,"Groin",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 84
        R"-("GC Monk","H",160,"Staff 11",84,80,5,0,0,"Staff 11",84,80,5,0,0,13,14,15,78,74,0,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",1,1,1,1,)-"
        R"-("Upper Arm",1,1,1,1,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",1,1,1,1,"Abdomen",1,1,1,1,"Hip",1,1,1,1,"Groin",1,1,1,1,)-"
        R"-("Thigh",1,1,1,1,"Knee",0,0,0,0,"Calf",0,0,0,0,"Foot",0,0,0,0,)-"
        // 85
        R"-("GC Priest, Naveh","H",150,"Dagger 10",98,70,1,5,5,"Dagger 10",98,70,1,5,5,12,17,17,90,92,1,0,16,)-"
        R"-("Skull",0,0,0,0,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",2,4,3,3,)-"
        R"-("Upper Arm",2,4,3,3,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",2,4,3,3,"Abdomen",2,4,3,3,"Hip",2,4,3,3,"Groin",2,4,3,3,)-"
        R"-("Thigh",2,4,3,3,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 86
        R"-("GC Sindarin Knight","H",170,"Spear Sword 11",118,106,3,7,7,"Spear Sword 11",118,106,3,7,7,15,18,17,88,102,4,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",2,8,5,1,"Shoulder",5,10,5,6,)-"
        R"-("Upper Arm",5,10,5,6,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,10,5,6,"Abdomen",5,10,5,6,"Hip",5,10,5,6,"Groin",5,10,5,6,)-"
        R"-("Thigh",5,10,5,6,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 87
        R"-("GC Sindarin Guardian","H",160,"Spear 13",108,98,4,0,7,"Spear 13",108,98,4,0,7,14,17,17,86,96,3,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",2,8,5,1,"Shoulder",5,10,5,6,)-"
        R"-("Upper Arm",5,10,5,6,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,10,5,6,"Abdomen",5,10,5,6,"Hip",5,10,5,6,"Groin",5,10,5,6,)-"
        R"-("Thigh",5,10,5,6,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 88
        R"-("GC Imperial Legionnaire, Scout","H",170,"Shortsword",82,66,2,6,5,"Leather Shield 12",58,76,1,0,0,13,14,15,74,76,2,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,5,4,)-"
        R"-("Upper Arm",5,6,5,4,"Elbow",2,4,3,3,"Forearm",2,4,3,3,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,6,5,4,"Abdomen",5,6,5,4,"Hip",5,6,5,4,"Groin",5,6,5,4,)-"
        R"-("Thigh",5,6,5,4,"Knee",2,4,3,3,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 89
        R"-("GC Imperial Legionnaire, Red Guard","H",205,"Short Sword",104,88,2,6,5,"Tower Shield 14",82,104,3,0,0,16,14,13,60,86,7,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",9,12,6,9,)-"
        R"-("Upper Arm",9,12,6,9,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",9,12,6,9,"Abdomen",9,12,6,9,"Hip",9,12,6,9,"Groin",9,12,6,9,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 90
        R"-("GC Imperial Legionnaire, Spearman","H",190,"Heavy Spear 11",92,82,5,0,9,"Heavy Spear 11",92,82,5,0,9,15,13,13,60,76,6,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Hip",8,9,6,6,"Groin",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 91
        R"-("GC Imperial Legionnaire, Reserve","H",180,"Javelin 10",76,64,3,0,6,"Shield 13",56,72,2,0,0,14,12,12,60,64,4,0,16,)-"
        R"-("Skull",4,5,4,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,6,5,4,)-"
        R"-("Upper Arm",5,6,5,4,"Elbow",2,4,3,3,"Forearm",2,4,3,3,"Hand",2,4,3,3,)-"
        R"-("Thorax",5,6,5,4,"Abdomen",5,6,5,4,"Hip",5,6,5,4,"Groin",5,6,5,4,)-"
        R"-("Thigh",5,6,5,4,"Knee",2,4,3,3,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 92
        R"-("GC Imperial Militia","H",170,"Spear 09",64,56,4,0,7,"Spear 09",64,56,4,0,7,13,12,12,58,56,2,0,16,)-"
        R"-("Skull",2,4,3,3,"Face",0,0,0,0,"Neck",0,0,0,0,"Shoulder",5,3,2,4,)-"
        R"-("Upper Arm",5,3,2,4,"Elbow",1,1,1,1,"Forearm",1,1,1,1,"Hand",0,0,0,0,)-"
        R"-("Thorax",5,3,2,4,"Abdomen",5,3,2,4,"Hip",5,3,2,4,"Groin",5,3,2,4,)-"
        R"-("Thigh",5,3,2,4,"Knee",1,1,1,1,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // 93
        R"-("GC Khuzdul, Elite High Guard","H",180,"Mankar 11",116,100,8,0,6,"Mankar 11",116,100,8,0,6,19,15,12,58,92,8,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",4,5,4,3,"Neck",7,11,7,5,"Shoulder",11,16,11,8,)-"
        R"-("Upper Arm",11,16,11,8,"Elbow",6,13,9,4,"Forearm",6,13,9,4,"Hand",4,12,8,4,)-"
        R"-("Thorax",11,16,11,8,"Abdomen",11,16,11,8,"Groin",11,16,11,8,"Hip",11,16,11,8,)-"
        R"-("Thigh",11,16,11,8,"Knee",6,13,9,4,"Calf",6,13,9,4,"Foot",6,9,7,6,)-"
        // 94
        R"-("GC Khuzdul, High Guard","H",175,"Mang 11",106,92,5,10,0,"Round Shield 17",82,104,2,0,0,18,14,11,56,86,7,0,16,)-"
        R"-("Skull",13,21,13,7,"Face",4,5,4,3,"Neck",7,11,7,5,"Shoulder",11,16,11,8,)-"
        R"-("Upper Arm",11,16,11,8,"Elbow",6,13,9,4,"Forearm",6,13,9,4,"Hand",4,12,8,4,)-"
        R"-("Thorax",11,16,11,8,"Abdomen",11,16,11,8,"Groin",11,16,11,8,"Hip",11,16,11,8,)-"
        R"-("Thigh",11,16,11,8,"Knee",6,13,9,4,"Calf",6,13,9,4,"Foot",6,9,7,6,)-"
        // 95
        R"-("GC Khuzdul, Low Guard Elite","H",170,"Hammer Axe 15",100,84,7,8,0,"Roundshield 14",76,96,2,0,0,18,14,11,56,82,6,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Groin",7,11,7,5,"Hip",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 96
        R"-("GC Khuzdul, Low Guard","H",165,"Battleaxe 12",90,76,6,9,0,"Roundshield 13",68,86,2,0,0,17,13,11,54,74,5,0,16,)-"
        R"-("Skull",11,13,8,6,"Face",0,0,0,0,"Neck",7,11,7,5,"Shoulder",7,11,7,5,)-"
        R"-("Upper Arm",7,11,7,5,"Elbow",2,8,5,1,"Forearm",2,8,5,1,"Hand",2,4,3,3,)-"
        R"-("Thorax",7,11,7,5,"Abdomen",7,11,7,5,"Groin",7,11,7,5,"Hip",7,11,7,5,)-"
        R"-("Thigh",7,11,7,5,"Knee",2,8,5,1,"Calf",2,8,5,1,"Foot",2,4,3,3,)-"
        // 97
        R"-("GC Khuzdul, Low Guard Spear","H",165,"Spear 12",88,78,4,0,7,"Roundshield 13",66,84,2,0,0,17,13,11,54,72,5,0,16,)-"
        R"-("Skull",6,10,6,2,"Face",0,0,0,0,"Neck",3,6,4,2,"Shoulder",8,9,6,6,)-"
        R"-("Upper Arm",8,9,6,6,"Elbow",3,6,4,2,"Forearm",3,6,4,2,"Hand",2,4,3,3,)-"
        R"-("Thorax",8,9,6,6,"Abdomen",8,9,6,6,"Groin",8,9,6,6,"Hip",8,9,6,6,)-"
        R"-("Thigh",8,9,6,6,"Knee",3,6,4,2,"Calf",2,4,3,3,"Foot",2,4,3,3,)-"
        // end row
        R"-("XXX","4L",500,"Bite",85,0,0,0,8,"Claw",68,0,0,6,0,18,18,18,90,80,0,0,1,"All",4,3,1,3)-";
    // The view points into static storage that lasts for the whole program, so callers may keep it
    // after the call, and every call returns the same characters. Its size ends at the end row's
    // final 3, with no trailing comma. Some quoted names hold commas, as in row 16 ("GA Barbarian,
    // Adaenum"), and row 60's weight is 237.6. A reader of this text must therefore split only on
    // commas outside quotes and must accept numbers that are not whole.
    return items;
}

}  // namespace combat
