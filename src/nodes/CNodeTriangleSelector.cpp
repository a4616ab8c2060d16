#include "nodes/CNodeTriangleSelector.h"

#include <unordered_map>
#include <vector>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! The live groups still reading a node, by that node.
			std::unordered_multimap<const ISceneNode*, CNodeTriangleSelector*>& groups()
			{
				static std::unordered_multimap<const ISceneNode*, CNodeTriangleSelector*> live;
				return live;
			}
		} // namespace

		CNodeTriangleSelector::CNodeTriangleSelector(ITriangleSelector* selector, ISceneNode* node)
		    : Selector(selector), Node(node)
		{
			if (Selector)
				Selector->grab();
			if (Node)
				groups().emplace(Node, this);
		}

		CNodeTriangleSelector::~CNodeTriangleSelector()
		{
			release();
		}

		void CNodeTriangleSelector::release()
		{
			if (Node)
			{
				auto range = groups().equal_range(Node);
				for (auto it = range.first; it != range.second; ++it)
					if (it->second == this)
					{
						groups().erase(it);
						break;
					}
			}
			if (Selector)
				Selector->drop();
			Selector = nullptr;
			Node = nullptr;
		}

		void CNodeTriangleSelector::releaseFor(const ISceneNode* node)
		{
			// Each release takes its own entry out.
			for (auto it = groups().find(node); it != groups().end(); it = groups().find(node))
				it->second->release();
		}

		void CNodeTriangleSelector::releaseAll()
		{
			std::vector<CNodeTriangleSelector*> all;
			all.reserve(groups().size());
			for (const auto& entry : groups())
				all.push_back(entry.second);
			for (CNodeTriangleSelector* group : all)
				group->release();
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
