#ifndef QEL_C_POINTER_TABLE_H_INCLUDED
#define QEL_C_POINTER_TABLE_H_INCLUDED

#include <irrTypes.h>

#include <cstdint>
#include <vector>

namespace irr
{
	namespace scene
	{
		//! A hash table from object addresses to small values, its slots in one array (open
		//! addressing, linear probing). A lookup reads one slot, where a node-based map reads a
		//! bucket and a node; and no entry is an allocation of its own, so that tens of thousands
		//! of entries coming and going leave the allocator nothing to sort out.
		template <typename V> class CPointerTable
		{
		public:
			//! \param key The address; never null (null marks a free slot).
			//! \return The value stored for the key, or null.
			V* find(const void* key)
			{
				const size_t i = slotOf(key);
				return i == None ? nullptr : &Slots[i].Value;
			}

			//! Stores a value for a key that has none. \param key The address, never null.
			//! \param value The value. \return The value stored, valid until the next insert.
			V& insert(const void* key, const V& value)
			{
				if ((Count + 1) * 2 > Slots.size())
					grow();
				size_t i = home(key);
				while (Slots[i].Key)
					i = (i + 1) & mask();
				Slots[i].Key = key;
				Slots[i].Value = value;
				++Count;
				return Slots[i].Value;
			}

			//! Removes the key's entry, if any. \param key The address.
			//! \return Whether there was one.
			bool erase(const void* key)
			{
				size_t gap = slotOf(key);
				if (gap == None)
					return false;
				// Backward shift: each later entry of the run that may move closer to its home
				// moves into the gap, so that no lookup ever has to step over a removed slot.
				for (size_t i = (gap + 1) & mask(); Slots[i].Key; i = (i + 1) & mask())
				{
					const size_t h = home(Slots[i].Key);
					if (((i - h) & mask()) >= ((i - gap) & mask()))
					{
						Slots[gap] = Slots[i];
						gap = i;
					}
				}
				Slots[gap] = SSlot();
				--Count;
				return true;
			}

			//! \return The number of entries.
			size_t size() const { return Count; }

			//! \return The longest run of occupied slots: the most a lookup may read.
			size_t longestRun() const
			{
				size_t longest = 0, run = 0;
				// Twice round, for the run that wraps past the end.
				for (size_t i = 0; i < 2 * Slots.size(); ++i)
				{
					run = Slots[i & mask()].Key ? run + 1 : 0;
					longest = run > longest ? run : longest;
				}
				return longest < Slots.size() ? longest : Slots.size();
			}

			//! Calls f(key, value) for each entry; f must not change the table.
			template <typename F> void forEach(F f)
			{
				for (SSlot& slot : Slots)
					if (slot.Key)
						f(slot.Key, slot.Value);
			}

			//! Removes every entry and gives the slots back.
			void clear()
			{
				std::vector<SSlot>().swap(Slots);
				Count = 0;
			}

		private:
			struct SSlot
			{
				const void* Key = nullptr;
				V Value{};
			};

			static constexpr size_t None = ~size_t(0);

			size_t mask() const { return Slots.size() - 1; }

			//! \return The key's slot, or None.
			size_t slotOf(const void* key) const
			{
				if (Slots.empty())
					return None;
				for (size_t i = home(key);; i = (i + 1) & mask())
				{
					if (Slots[i].Key == key)
						return i;
					if (!Slots[i].Key)
						return None;
				}
			}

			//! The address and the table's seed mixed through every bit (the finaliser of
			//! splitmix64), then the top bits. Objects of one kind are often allocated at one
			//! stride, which a plain multiplicative hash can map onto neighbouring slots; and
			//! objects freed in the table's order come back for new keys in that order, which
			//! under an unchanged hash would all fall into one end of the table. So every
			//! rehash takes a new seed.
			size_t home(const void* key) const
			{
				std::uint64_t a = static_cast<std::uint64_t>(reinterpret_cast<uintptr_t>(key));
				a ^= Seed;
				a = (a ^ (a >> 30)) * 0xbf58476d1ce4e5b9ull;
				a = (a ^ (a >> 27)) * 0x94d049bb133111ebull;
				a ^= a >> 31;
				return static_cast<size_t>(a >> (64 - Bits));
			}

			//! Seeds differ from rehash to rehash and from table to table, the same in every
			//! run of a program.
			static std::uint64_t nextSeed()
			{
				static std::uint64_t seeds = 0;
				return (++seeds) * 0x9E3779B97F4A7C15ull;
			}

			void grow()
			{
				std::vector<SSlot> old;
				old.swap(Slots);
				Bits = old.empty() ? 4 : Bits + 1;
				Seed = nextSeed();
				Slots.assign(size_t(1) << Bits, SSlot());
				Count = 0;
				for (const SSlot& slot : old)
					if (slot.Key)
						insert(slot.Key, slot.Value);
			}

			std::vector<SSlot> Slots;
			size_t Count = 0;
			u32 Bits = 0;
			std::uint64_t Seed = 0;
		};
	} // namespace scene
} // namespace irr

#endif
