// The content index: entries found by hash and match, also after removals inside a run of
// colliding entries and across the table's end, and through growth.

#include <gtest/gtest.h>

#include <array>

#include "tilecore/content_index.h"
#include "tilecore/tile_node.h"

namespace {

using tilecore::ContentIndex;
using tilecore::TileNode;

TEST(ContentIndex, FindsWhatIsLeftAfterRemovals) {
  std::array<TileNode, 200> nodes{};
  // Runs of equal home slots, some at the last slots of the table so that probes wrap.
  const auto hashOf = [](std::size_t i) -> std::uint64_t {
    return i < 100 ? (i % 5) * 64 + 60 : i * 0x9E3779B97F4A7C15ull;
  };
  for (int round = 0; round < 3; ++round) {
    ContentIndex index;
    if (round == 1) index.Reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) index.Insert(hashOf(i), &nodes[i]);
    for (std::size_t i = 0; i < nodes.size(); i += 3) index.Erase(hashOf(i), &nodes[i]);
    if (round == 2) index.Clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const TileNode* found =
          index.Find(hashOf(i), [&](const TileNode* node) { return node == &nodes[i]; });
      const bool kept = round != 2 && i % 3 != 0;
      EXPECT_EQ(found, kept ? &nodes[i] : nullptr) << round << " " << i;
    }
  }
}

}  // namespace
