#include "core/SharedState.h"
#include "core/StoreSlots.h"

#include <gtest/gtest.h>

namespace mv47 {
namespace {

TEST(SharedState, StartsEmpty) {
    const SharedState state;
    EXPECT_EQ(state.Params.Values(), ParamValues{});
    EXPECT_EQ(state.ParamIdList, TextTable{});
    EXPECT_EQ(state.LinkTask, 0);
    EXPECT_EQ(state.RxCount, 0);
    for (const quint8 byte : state.RxBuffer)
        ASSERT_EQ(byte, 0);
}

// A frame longer than the buffer keeps its first bytes as they came; the rest is dropped and
// the frame is marked cut, until the next frame starts.
TEST(GatherByte, FullBufferDropsFurtherBytesAndMarksTheFrameCut) {
    SharedState state;
    for (int i = 0; i < RxBufferSize; ++i)
        state.GatherByte(quint8(i));
    EXPECT_FALSE(state.RxCut);
    state.GatherByte(0xAB); // the 1002nd byte
    EXPECT_EQ(state.RxCount, 1001);
    EXPECT_EQ(state.RxBuffer[999], quint8(999));
    EXPECT_EQ(state.RxBuffer[1000], quint8(1000));
    EXPECT_EQ(state.ReceivedFrame().size(), RxBufferSize);
    EXPECT_TRUE(state.RxCut);

    state.RxCount = 0; // after a parse
    state.GatherByte(1);
    EXPECT_FALSE(state.RxCut);
}

// The console takes up to 30001 data bytes behind the longest header.
TEST(GatherByte, TheConsoleGathersTheLargestUserDataFrame) {
    SharedState state;
    state.LinkTask = TaskCode::ConsoleReceive;
    QByteArray frame;
    for (int i = 0; i < ConsoleRxBufferSize + 1; ++i) {
        frame.append(char(i % 253));
        state.GatherByte(quint8(i % 253));
    }
    EXPECT_EQ(state.ReceivedFrame(), frame.left(ConsoleRxBufferSize));
    EXPECT_TRUE(state.RxCut);
}

TEST(GatherByte, NewFrameOverwritesFromTheStartAndKeepsOlderBytes) {
    SharedState state;
    for (const quint8 byte : {1, 2, 3, 4})
        state.GatherByte(byte);
    state.RxCount = 0; // after a parse
    state.GatherByte(9);
    EXPECT_EQ(state.ReceivedFrame(), QByteArray(1, char(9)));
    EXPECT_EQ(state.RxBuffer[1], 2);
    EXPECT_EQ(state.RxBuffer[3], 4);
}

} // namespace
} // namespace mv47
