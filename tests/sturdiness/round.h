// These tests run a short fixed round. With --gtest_random_seed=N they run a long one, which is another for each N.
#pragma once

#include <gtest/gtest.h>

inline int RoundNumber() { return GTEST_FLAG_GET(random_seed); }

inline bool IsLongRound() { return RoundNumber() != 0; }
