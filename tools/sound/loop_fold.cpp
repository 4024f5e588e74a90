#include "tools/sound/loop_fold.h"

void FoldTail(tMonoSignal& signal, size_t loopLength)
{
    // A tail longer than the loop wraps around more than once.
    for (size_t i = loopLength; i < signal.size(); ++i)
        signal[i % loopLength] += signal[i];
    signal.resize(loopLength);
}

void FoldTail(sStereoSignal& signal, size_t loopLength)
{
    FoldTail(signal.left, loopLength);
    FoldTail(signal.right, loopLength);
}
