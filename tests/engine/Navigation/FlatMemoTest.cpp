#include "engine/Navigation/FlatMemo.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace rue::engine {
namespace {

// Every key lands on the same slot: lookups must probe past the others.
struct CollidingHash {
    std::size_t operator()(int) const { return 7; }
};
struct IdentityHash {
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key); }
};

TEST(FlatMemoTest, RemembersEachKeysOwnAnswerEvenWhenAllCollide) {
    FlatMemo<int, int, CollidingHash, 8> memo;
    EXPECT_EQ(memo.Find(1), nullptr);
    for (int key = 0; key < 8; ++key) {
        memo.Put(key, key * 10);
    }
    for (int key = 0; key < 8; ++key) {
        SCOPED_TRACE(key);
        ASSERT_NE(memo.Find(key), nullptr);
        EXPECT_EQ(*memo.Find(key), key * 10);
    }
    EXPECT_EQ(memo.Find(8), nullptr);
    memo.Put(3, 99);  // a key already held keeps its first answer
    EXPECT_EQ(*memo.Find(3), 30);
    EXPECT_EQ(memo.Size(), 8u);
}

TEST(FlatMemoTest, StartsAgainEmptyOnceFullAndOnClear) {
    FlatMemo<int, int, IdentityHash, 4> memo;
    for (int key = 0; key < 4; ++key) {
        memo.Put(key, key);
    }
    memo.Put(4, 40);  // past the limit: the old answers go
    EXPECT_EQ(memo.Size(), 1u);
    EXPECT_EQ(memo.Find(0), nullptr);
    ASSERT_NE(memo.Find(4), nullptr);
    EXPECT_EQ(*memo.Find(4), 40);
    memo.Clear();
    EXPECT_EQ(memo.Size(), 0u);
    EXPECT_EQ(memo.Find(4), nullptr);
}

TEST(FlatMemoTest, KeepsEveryAnswerAsItsTableGrows) {
    // Past many doublings of its table, with keys that share slots.
    FlatMemo<int, int, IdentityHash, 4096> memo;
    for (int key = 0; key < 4096; ++key) {
        memo.Put(key * 1024, key);
    }
    EXPECT_EQ(memo.Size(), 4096u);
    for (int key = 0; key < 4096; ++key) {
        const int* found = memo.Find(key * 1024);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, key);
    }
    EXPECT_EQ(memo.Find(1), nullptr);
    memo.Put(1, 1);  // one past the limit: it starts again
    EXPECT_EQ(memo.Size(), 1u);
    EXPECT_EQ(memo.Find(0), nullptr);
}

}  // namespace
}  // namespace rue::engine
