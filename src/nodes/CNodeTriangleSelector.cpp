/*
 * Forwards triangle queries to a wrapped selector until the group is released, after which it
 * answers with nothing. Live groups on one node form a doubly linked list through the groups
 * themselves, and a table maps the node to the list's first group. Construction links a group in;
 * release unlinks one, while releaseFor and releaseAll take whole lists apart. Memory comes from a
 * pool of equal cells. Neither the table nor the pool is locked here, so callers must not create,
 * release or delete groups on several threads at once.
 */
#include "nodes/CNodeTriangleSelector.h"

#include "nodes/CPointerTable.h"

#include <memory>
#include <new>
#include <vector>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! The first live group still reading each node, by that node. Never destroyed: a
			//! group may end during the process's exit, after the statics that ended before it.
			CPointerTable<CNodeTriangleSelector*>& firstGroups()
			{
				static auto* first = new CPointerTable<CNodeTriangleSelector*>;
				return *first;
			}

			//! Cells of one size, handed out from slabs and kept for reuse; the slabs stay
			//! until the process ends.
			class CCellPool
			{
			public:
				// A free cell stores the link to the next free one in its own first bytes, so it
				// must be at least a pointer wide.
				explicit CCellPool(size_t size) : Size(size < sizeof(void*) ? sizeof(void*) : size)
				{
				}

				void* take()
				{
					if (!Free)
						refill();
					void* cell = Free;
					Free = *static_cast<void**>(cell);
					return cell;
				}

				// The object in the cell must already be destroyed, as its first bytes are
				// overwritten. Giving a cell back twice would make the list hand it out twice.
				void give(void* cell)
				{
					*static_cast<void**>(cell) = Free;
					Free = cell;
				}

			private:
				void refill()
				{
					const size_t cells = 1024;
					Slabs.emplace_back(new unsigned char[Size * cells]);
					unsigned char* slab = Slabs.back().get();
					// Runs from cell 1023 down to 0, so that take hands out cell 0 first and then
					// rising addresses.
					for (size_t i = cells; i-- > 0;)
						give(slab + i * Size);
				}

				const size_t Size;
				void* Free = nullptr;
				std::vector<std::unique_ptr<unsigned char[]>> Slabs;
			};

			//! Never destroyed, for the same reason as firstGroups().
			CCellPool& cells()
			{
				static auto* pool = new CCellPool(sizeof(CNodeTriangleSelector));
				return *pool;
			}
		} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define QEL_GROUPS_POOLED 0 // each group its own allocation, for the sanitizer to watch
#else
#define QEL_GROUPS_POOLED 1
#endif

		void* CNodeTriangleSelector::operator new(size_t size)
		{
			// A derived class of another size doesn't fit the cells and goes to the global heap.
			// The virtual destructor passes operator delete the size of the real type, so both
			// make the same choice.
			if (QEL_GROUPS_POOLED && size == sizeof(CNodeTriangleSelector))
				return cells().take();
			return ::operator new(size);
		}

		void CNodeTriangleSelector::operator delete(void* cell, size_t size)
		{
			if (QEL_GROUPS_POOLED && size == sizeof(CNodeTriangleSelector))
				cells().give(cell);
			else
				::operator delete(cell);
		}
#undef QEL_GROUPS_POOLED

		CNodeTriangleSelector::CNodeTriangleSelector(ITriangleSelector* selector, ISceneNode* node)
		    : Selector(selector), Node(node)
		{
			if (Selector)
				Selector->grab();
			if (!Node)
				return;
			// A new group goes in front: after A and then B, the table holds B, B.Next is A and
			// A.Previous is B. A group without a node is in no list, so releaseFor and releaseAll
			// don't reach it.
			if (CNodeTriangleSelector** first = firstGroups().find(Node))
			{
				Next = *first;
				Next->Previous = this;
				*first = this;
			}
			else
				firstGroups().insert(Node, this);
		}

		CNodeTriangleSelector::~CNodeTriangleSelector()
		{
			release();
		}

		void CNodeTriangleSelector::release()
		{
			// Node is null after a release, so a second call, such as the destructor's, leaves the
			// table alone. In a list C, B, A, releasing C puts B in the table, releasing B joins C
			// to A, and a group on its own takes its table entry with it.
			if (Node)
			{
				if (Previous)
					Previous->Next = Next;
				else if (Next)
					*firstGroups().find(Node) = Next;
				else
					firstGroups().erase(Node);
				if (Next)
					Next->Previous = Previous;
				Previous = Next = nullptr;
			}
			// Must come after the unlinking, which needs Node as the table key.
			letGo();
		}

		// The group must already be out of its list: once Node is null, release would no longer
		// unlink it.
		void CNodeTriangleSelector::letGo()
		{
			if (Selector)
				Selector->drop();
			Selector = nullptr;
			Node = nullptr;
		}

		void CNodeTriangleSelector::releaseFor(const ISceneNode* node)
		{
			CNodeTriangleSelector** first = firstGroups().find(node);
			if (!first)
				return;
			CNodeTriangleSelector* group = *first;
			// The whole list goes, so the entry is erased once and the links are just cleared. The
			// groups themselves stay alive for whoever holds them.
			firstGroups().erase(node);
			while (group)
			{
				CNodeTriangleSelector* next = group->Next;
				group->Previous = group->Next = nullptr;
				group->letGo();
				group = next;
			}
		}

		void CNodeTriangleSelector::releaseAll()
		{
			// The nodes are copied out first because releaseFor erases table entries, which must
			// not happen during the walk over the table.
			std::vector<const ISceneNode*> nodes;
			nodes.reserve(firstGroups().size());
			firstGroups().forEach([&](const void* node, CNodeTriangleSelector*) {
				nodes.push_back(static_cast<const ISceneNode*>(node));
			});
			for (const ISceneNode* node : nodes)
				releaseFor(node);
		}

		s32 CNodeTriangleSelector::getTriangleCount() const
		{
			return Selector ? Selector->getTriangleCount() : 0;
		}

		void CNodeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
		                                         s32& outTriangleCount,
		                                         const core::matrix4* transform) const
		{
			// Set before the check, so a released group reports 0 and leaves the caller's array
			// untouched.
			outTriangleCount = 0;
			if (Selector)
				Selector->getTriangles(triangles, arraySize, outTriangleCount, transform);
		}

		void CNodeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
		                                         s32& outTriangleCount,
		                                         const core::aabbox3d<f32>& box,
		                                         const core::matrix4* transform) const
		{
			outTriangleCount = 0;
			if (Selector)
				Selector->getTriangles(triangles, arraySize, outTriangleCount, box, transform);
		}

		void CNodeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
		                                         s32& outTriangleCount,
		                                         const core::line3d<f32>& line,
		                                         const core::matrix4* transform) const
		{
			outTriangleCount = 0;
			if (Selector)
				Selector->getTriangles(triangles, arraySize, outTriangleCount, line, transform);
		}

		ISceneNode* CNodeTriangleSelector::getSceneNodeForTriangle(u32 triangleIndex) const
		{
			return Selector ? Selector->getSceneNodeForTriangle(triangleIndex) : nullptr;
		}

		u32 CNodeTriangleSelector::getSelectorCount() const
		{
			return 1;
		}

		// Hands out the group, not the wrapped selector: a caller holding the inner one would
		// bypass the release and could still read a node that has ended.
		ITriangleSelector* CNodeTriangleSelector::getSelector(u32 index)
		{
			return index == 0 ? this : nullptr;
		}

		const ITriangleSelector* CNodeTriangleSelector::getSelector(u32 index) const
		{
			return index == 0 ? this : nullptr;
		}
	} // namespace scene
} // namespace irr
