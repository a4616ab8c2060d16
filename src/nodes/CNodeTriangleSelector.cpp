#include "nodes/CNodeTriangleSelector.h"

#include <unordered_set>

namespace irr
{
	namespace scene
	{
		namespace
		{
			std::unordered_set<CNodeTriangleSelector*>& groups()
			{
				static std::unordered_set<CNodeTriangleSelector*> live;
				return live;
			}
		} // namespace

		CNodeTriangleSelector::CNodeTriangleSelector(ITriangleSelector* selector, ISceneNode* node)
		    : Selector(selector), Node(node)
		{
			if (Selector)
				Selector->grab();
			groups().insert(this);
		}

		CNodeTriangleSelector::~CNodeTriangleSelector()
		{
			groups().erase(this);
			release();
		}

		void CNodeTriangleSelector::release()
		{
			if (Selector)
				Selector->drop();
			Selector = nullptr;
			Node = nullptr;
		}

		void CNodeTriangleSelector::forEach(void (*visit)(CNodeTriangleSelector*, void*),
		                                    void* data)
		{
			// A copy: a visit may end a group.
			const std::unordered_set<CNodeTriangleSelector*> live = groups();
			for (CNodeTriangleSelector* group : live)
				visit(group, data);
		}

		s32 CNodeTriangleSelector::getTriangleCount() const
		{
			return Selector ? Selector->getTriangleCount() : 0;
		}

		void CNodeTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize,
		                                         s32& outTriangleCount,
		                                         const core::matrix4* transform) const
		{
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
