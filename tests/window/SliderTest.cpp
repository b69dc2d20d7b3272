// The opacity slider driven by real drags of its knob: where the knob goes and the
// opacity each step sends to the board window.

#include "BoardFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SliderTest : public BoardTest {
protected:
    CustomSulider& slider() { return *board.CustomSulider1; }
    QPoint knobCenter() { return centerOf(*slider().SliderHeadCV); }
    std::vector<double> alphasSent() {
        std::vector<double> alphas;
        for (const Message& m : messagesTo(board.Handle())) {
            EXPECT_EQ(m.selector, "setAlphaValue:");
            alphas.push_back(m.args.at(0));
        }
        return alphas;
    }
};

// The press point stays under the pointer: the knob sits at 80 plus the pointer's
// movement since the press, held between the track's ends 0 and 80.
TEST_F(SliderTest, TheKnobFollowsThePointerBetweenTheEndsAndEveryStepSendsTheOpacity) {
    struct Step {
        int dx; // from the press point
        std::int64_t knob;
    } steps[] = {{-40, 40}, {-41, 39}, {-200, 0}, {-190, 0}, {-80, 0},
                 {-70, 10}, {0, 80},   {100, 80}, {-1, 79}};
    const QPoint pressed = knobCenter() + QPoint(3, 0);
    press(pressed);
    std::vector<double> expected;
    for (const Step& s : steps) {
        move(pressed + QPoint(s.dx, 0));
        EXPECT_EQ(slider().SliderHeadCV->Left(), s.knob) << s.dx;
        EXPECT_EQ(slider().Value, s.knob) << s.dx;
        expected.push_back(static_cast<double>(s.knob + 20) / 100.0);
    }
    release(pressed + QPoint(-1, 0));
    const std::vector<double> sent = alphasSent();
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_DOUBLE_EQ(sent[i], expected[i]) << i;
    }
    EXPECT_DOUBLE_EQ(sent[2], 0.2);
    EXPECT_DOUBLE_EQ(sent[7], 1.0);
}

TEST_F(SliderTest, VerticalMovementMovesNothingButStillSendsTheOpacity) {
    const QPoint pressed = knobCenter();
    press(pressed);
    move(pressed + QPoint(0, -30));
    move(pressed + QPoint(0, 25));
    release(pressed + QPoint(0, 25));
    EXPECT_EQ(slider().SliderHeadCV->Left(), 80);
    EXPECT_EQ(slider().SliderHeadCV->Top(), 0);
    EXPECT_EQ(slider().Value, 80);
    EXPECT_EQ(alphasSent(), (std::vector<double>{1.0, 1.0}));
}

TEST_F(SliderTest, APressOnTheTrackOrAClickOnTheKnobChangesNothing) {
    // The track lets its press go, so moving on and releasing elsewhere does nothing.
    const QPoint track = centerOf(*slider().SliderLineCV) - QPoint(30, 0);
    press(track);
    move(track + QPoint(-20, 0));
    release(track + QPoint(-20, 0));
    click(knobCenter());
    EXPECT_EQ(slider().SliderHeadCV->Left(), 80);
    EXPECT_EQ(slider().Value, 100);
    EXPECT_TRUE(alphasSent().empty());
    EXPECT_EQ(slider().Label1->Text(), "   0    2    4    8    10");
}

} // namespace
