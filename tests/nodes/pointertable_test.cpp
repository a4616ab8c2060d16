// The flat table by address that the handle registry and the collision groups keep their
// entries in, held against std::unordered_map through a long mixed run.
#include "nodes/CPointerTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace
{
	using irr::scene::CPointerTable;

	const void* address(std::uint32_t n)
	{
		// Spaced like heap objects, so that keys share their low bits.
		return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(n + 1) * 48);
	}

	TEST(PointerTable, AgreesWithAMapThroughInsertsAndErasesThatWrapAndShift)
	{
		CPointerTable<int> table;
		std::unordered_map<const void*, int> model;
		std::uint32_t state = 7;
		auto next = [&state] { return state = state * 1664525u + 1013904223u; };
		// Few distinct keys against many operations: long probe runs, erases in their middle,
		// runs that wrap round the end of the slots, and growth.
		for (int step = 0; step < 200000; ++step)
		{
			const std::uint32_t n = (next() >> 8) % (step < 100000 ? 3000 : 300);
			const void* key = address(n);
			const bool present = model.count(key) != 0;
			if ((next() >> 8) % 3 == 0)
			{
				ASSERT_EQ(present, table.erase(key)) << step;
				model.erase(key);
			}
			else if (!present)
			{
				table.insert(key, step);
				model[key] = step;
			}
			ASSERT_EQ(model.size(), table.size()) << step;
			const void* probe = address((next() >> 8) % 3000);
			int* found = table.find(probe);
			const auto expected = model.find(probe);
			ASSERT_EQ(expected != model.end(), found != nullptr) << step;
			if (found)
			{
				ASSERT_EQ(expected->second, *found) << step;
			}
		}
		for (std::uint32_t n = 0; n < 3000; ++n)
		{
			int* found = table.find(address(n));
			const auto expected = model.find(address(n));
			ASSERT_EQ(expected != model.end(), found != nullptr) << n;
			if (found)
			{
				EXPECT_EQ(expected->second, *found) << n;
			}
		}
		size_t visited = 0;
		table.forEach([&](const void* key, int& value) {
			++visited;
			EXPECT_EQ(model.at(key), value);
		});
		EXPECT_EQ(model.size(), visited);
		table.clear();
		EXPECT_EQ(0u, table.size());
		EXPECT_EQ(nullptr, table.find(address(1)));
		EXPECT_FALSE(table.erase(address(1)));
	}
	TEST(PointerTable, KeysComingBackInATablesOwnOrderSpreadOverTheNextTable)
	{
		// Objects freed in one table's order (as the registry frees everything when the engine
		// stops) come back from the allocator in that order: the first of them all had the
		// highest hashes, and under the same hash they crowded one end of the next table.
		for (const std::uint32_t stride : {48u, 56u, 1552u})
		{
			SCOPED_TRACE(stride);
			CPointerTable<int> first;
			for (std::uint32_t n = 0; n < 20000; ++n)
				first.insert(reinterpret_cast<const void*>(std::uintptr_t(0x10000) + n * stride),
				             0);
			std::vector<const void*> order;
			first.forEach([&](const void* key, int&) { order.push_back(key); });
			first.clear();
			CPointerTable<int> next;
			for (size_t i = 0; i < 2000; ++i)
				next.insert(order[i], 0);
			EXPECT_LT(next.longestRun(), 64u);
		}
	}
} // namespace
