// The music scores' reader and the loop fold the music generator relies on.
#include "tools/sound/loop_fold.h"
#include "tools/sound/score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const tIncludeReader kNoIncludes = [](const std::string&, std::string&) { return false; };

std::string Header()
{
    return "tempo 120\nmeter 4\nkey d dorian\nvoice a program 0\nvoice b program 0\n";
}

} // namespace

TEST(Score, MacrosMoveAlongTheScaleAndSectionsRepeat)
{
    const std::string text = Header() + "define arp d4e f4 a4q\n"
                                        "section one\n"
                                        "a: $arp $arp^-1 | d4+a4h _h |\n"
                                        "b: rw | v100 >c5w |\n"
                                        "section two like one\n"
                                        "b: rw | rw |\n"
                                        "play one two*2\n";
    sScore score;
    std::string error;
    ASSERT_TRUE(ParseScore(text, "t", kNoIncludes, score, error)) << error;
    EXPECT_DOUBLE_EQ(score.lengthBeats, 24);
    ASSERT_FALSE(score.events.empty());
    std::vector<int> keys;
    for (const sScoreEvent& e : score.events)
        if (e.beat < 4)
            keys.push_back(e.key);
    // D minor, then the same figure one step down: C major.
    EXPECT_EQ(keys, (std::vector<int>{62, 65, 69, 60, 64, 67}));
    int held = 0, accented = 0;
    for (const sScoreEvent& e : score.events)
    {
        if ((e.key == 62 || e.key == 69) && e.length == 4)
            ++held; // the chord's hold made it ring a whole bar
        if (e.key == 72)
            accented = e.value;
    }
    EXPECT_EQ(held, 6); // two keys, in each of the three sections
    EXPECT_EQ(accented, 114);
}

TEST(Score, ASwellMovesTheExpressionWhileTheNotesGoOn)
{
    const std::string text = Header() + "section s\na: x40>80h2 d4w |\nplay s\n";
    sScore score;
    std::string error;
    ASSERT_TRUE(ParseScore(text, "t", kNoIncludes, score, error)) << error;
    std::vector<int> levels;
    for (const sScoreEvent& e : score.events)
        if (e.kind == eScoreEventKind::Expression)
            levels.push_back(e.value);
        else
            EXPECT_DOUBLE_EQ(e.beat, 0); // the note starts with the swell
    ASSERT_EQ(levels.size(), 17u);       // every sixteenth of four beats, both ends
    EXPECT_EQ(levels.front(), 40);
    EXPECT_EQ(levels[8], 60);
    EXPECT_EQ(levels.back(), 80);
}

TEST(Score, FaultsNameTheirLine)
{
    const struct
    {
        std::string body;
        std::string line;
    } cases[] = {
        {"section s\na: d4w d4q |\nplay s\n", "line 7"},     // a bar too full
        {"section s\na: $nothing |\nplay s\n", "line 7"},    // unknown macro
        {"section s\na: d4w |\nb: d4h\nplay s\n", "line 9"}, // voices of unequal length
        {"section s\na: h4w |\nplay s\n", "line 7"},         // not a note
        {"section s\na: d4w |\nplay s t\n", "line 8"},       // unknown section
        {"section s\na: d4h\nplay s\n", "line 8"},           // ends inside a bar
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.body);
        sScore score;
        std::string error;
        EXPECT_FALSE(ParseScore(Header() + c.body, "t", kNoIncludes, score, error));
        EXPECT_NE(error.find(c.line), std::string::npos) << error;
    }
}

TEST(LoopFold, WhatRingsPastTheEndIsHeardAtTheStart)
{
    tMonoSignal s{1, 2, 3, 4, 10, 20};
    FoldTail(s, 4);
    EXPECT_EQ(s, (tMonoSignal{11, 22, 3, 4}));
    tMonoSignal longTail{1, 1, 1, 1, 1, 1, 1};
    FoldTail(longTail, 3);
    EXPECT_EQ(longTail, (tMonoSignal{3, 2, 2}));
}
