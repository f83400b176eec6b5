/*
 * Exercises a min-heap of TUzel pointers ordered by f, whose nodes belong to the tests. Insert
 * records a node's 1-based place in pozice, Shrink takes that place to lower the key, and
 * ExtractMin returns the smallest node with pozice set to −1. Broken preconditions end the
 * process, whereas inserting into a full heap only leaves a message.
 */
#include "ScriptedUserInterface.h"
#include "uHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// Each node is allocated on its own, so its address stays the same when the vector grows or is
// returned. The caller must keep the vector while the heap is in use.
std::vector<std::unique_ptr<TUzel>> Uzly(const std::vector<double>& klice) {
    std::vector<std::unique_ptr<TUzel>> uzly;
    for (double f : klice) {
        uzly.push_back(std::make_unique<TUzel>());
        uzly.back()->f = f;
    }
    return uzly;
}

class HeapTest : public ::testing::Test {
protected:
    // The heap is large; one per test is enough.
    std::unique_ptr<THeap> heap = std::make_unique<THeap>();
    TScriptedUserInterface ui;
};

TEST_F(HeapTest, VybiraVzestupneAPrazdnyHlasiChybu) {
    auto uzly = Uzly({5, 3, 8, 1});
    for (auto& u : uzly) {
        heap->Insert(u.get());
    }
    std::vector<double> poradi;
    while (heap->pocet > 0) {
        TUzel* u = heap->ExtractMin();
        EXPECT_EQ(u->pozice, -1);
        poradi.push_back(u->f);
    }
    EXPECT_EQ(poradi, (std::vector<double>{1, 3, 5, 8}));
    EXPECT_TRUE(ui.zpravy.empty());
    // The death check runs in a child process, so the test's own heap is not affected.
    EXPECT_DEATH(heap->ExtractMin(), "Porušený předpoklad: pocet > 0");
}

TEST_F(HeapTest, ShrinkPresuneUzelKeKoreni) {
    auto uzly = Uzly({4, 7});
    heap->Insert(uzly[0].get());
    heap->Insert(uzly[1].get());
    ASSERT_EQ(uzly[1]->pozice, 2);
    // Shrink writes the new key itself: 7 becomes 2, which is below the root's 4, so the two nodes
    // trade places and both pozice values follow.
    heap->Shrink(uzly[1]->pozice, 2);
    EXPECT_EQ(uzly[1]->pozice, 1);
    EXPECT_EQ(uzly[0]->pozice, 2);
    EXPECT_EQ(uzly[1]->f, 2);
    EXPECT_EQ(heap->ExtractMin(), uzly[1].get());
}

// The new key must be strictly lower: 3 to 3 fails just as 4.5 to 7.25 does.
TEST_F(HeapTest, ShrinkNaStejnouHodnotuJePorusenimPredpokladu) {
    auto uzly = Uzly({3, 4.5});
    heap->Insert(uzly[0].get());
    heap->Insert(uzly[1].get());
    EXPECT_DEATH(heap->Shrink(1, 3), "Porušený předpoklad: u->f > novaHodnota");
    EXPECT_DEATH(heap->Shrink(2, 7.25), "Porušený předpoklad: u->f > novaHodnota");
}

TEST_F(HeapTest, ShrinkMimoHaldyJePorusenimPredpokladu) {
    auto uzly = Uzly({3});
    heap->Insert(uzly[0].get());
    // With one node only index 1 is valid. The value −1 is also what pozice holds after
    // extraction.
    for (const int index : {-1, 0, 2}) {
        EXPECT_DEATH(heap->Shrink(index, 0), "Porušený předpoklad: index >= 1 && index <= pocet")
            << index;
    }
}

// Equal keys do not leave in insertion order. The third node comes before the second, as happens
// when the last node fills the emptied root and is not swapped with an equal child.
TEST_F(HeapTest, ShodneKliceVychaziVPoradiACB) {
    auto uzly = Uzly({1, 1, 1});
    for (auto& u : uzly) {
        heap->Insert(u.get());
    }
    EXPECT_EQ(heap->ExtractMin(), uzly[0].get());
    EXPECT_EQ(heap->ExtractMin(), uzly[2].get());
    EXPECT_EQ(heap->ExtractMin(), uzly[1].get());
}

TEST_F(HeapTest, PlnaHaldaOdmitneVlozeni) {
    // Sized once and never grown, so the pointers given to the heap stay valid.
    std::vector<TUzel> uzly(THeap::kapacita + 1);
    for (int i = 0; i < THeap::kapacita; ++i) {
        heap->Insert(&uzly[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(ui.zpravy.empty());
    TUzel& navic = uzly.back();
    heap->Insert(&navic);
    EXPECT_EQ(ui.zpravy, std::vector<std::string>{"chyba - Heap.Insert - Heap zaplnen"});
    EXPECT_EQ(heap->pocet, THeap::kapacita);
    EXPECT_EQ(navic.pozice, -1);
}

// Random inserts and decrease-keys keep the invariants and extract in sorted order.
TEST_F(HeapTest, NahodnePosloupnostiDrziInvariant) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> klic(0, 100);
    std::vector<TUzel> uzly(2000);
    for (auto& u : uzly) {
        u.f = klic(gen);
        heap->Insert(&u);
    }
    for (int i = 0; i < 500; ++i) {
        TUzel& u = uzly[static_cast<std::size_t>(gen() % uzly.size())];
        // Lowering by 1 always meets the strict precondition, even when the same node is drawn
        // repeatedly.
        heap->Shrink(u.pozice, u.f - 1);
    }
    EXPECT_TRUE(ui.zpravy.empty());
    std::vector<int> pozice;
    for (const auto& u : uzly) {
        pozice.push_back(u.pozice);
    }
    std::sort(pozice.begin(), pozice.end());
    // Sorted places must read 1 to 2000, which proves that no two nodes claim the same place and
    // none is skipped.
    for (std::size_t i = 0; i < pozice.size(); ++i) {
        ASSERT_EQ(pozice[i], static_cast<int>(i) + 1);
    }
    // Keys start at 0 or more and drop by at most 500 in total, so this start value lies below
    // them all.
    double predchozi = -1e9;
    while (heap->pocet > 0) {
        TUzel* u = heap->ExtractMin();
        EXPECT_GE(u->f, predchozi);
        predchozi = u->f;
    }
}

} // namespace
