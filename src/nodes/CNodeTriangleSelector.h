#ifndef QEL_C_NODE_TRIANGLE_SELECTOR_H_INCLUDED
#define QEL_C_NODE_TRIANGLE_SELECTOR_H_INCLUDED

#include <ITriangleSelector.h>

namespace irr
{
	namespace scene
	{
		//! A collision group the library builds for one node: it forwards to the engine's
		//! selector of that node, which keeps the node unowned. When the node leaves the scene
		//! the library releases the engine's selector, and the group answers with no triangles
		//! wherever it is still held (a combination, a collision response, a node).
		class CNodeTriangleSelector : public ITriangleSelector
		{
		public:
			//! \param selector The engine's selector, grabbed.
			//! \param node The node it reads.
			CNodeTriangleSelector(ITriangleSelector* selector, ISceneNode* node);
			~CNodeTriangleSelector() override;

			//! Groups come from slabs of their own: a caller's group outlives its node, and
			//! tens of thousands of small live objects between the engine's freed nodes would
			//! make the allocator merge its free lists again on nearly every free.
			static void* operator new(size_t size);
			static void operator delete(void* cell, size_t size);

			//! Lets go of the engine's selector before its node ends.
			void release();

			//! \return The node the engine's selector reads, null once released.
			ISceneNode* getNode() const { return Node; }

			//! Releases every group built on the node (reached through the node, so removing a
			//! node costs its own groups, not all of them).
			static void releaseFor(const ISceneNode* node);

			//! Releases every group still reading a node (the whole scene goes).
			static void releaseAll();

			s32 getTriangleCount() const override;
			void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
			                  const core::matrix4* transform = 0) const override;
			void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
			                  const core::aabbox3d<f32>& box,
			                  const core::matrix4* transform = 0) const override;
			void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
			                  const core::line3d<f32>& line,
			                  const core::matrix4* transform = 0) const override;
			ISceneNode* getSceneNodeForTriangle(u32 triangleIndex) const override;
			u32 getSelectorCount() const override;
			ITriangleSelector* getSelector(u32 index) override;
			const ITriangleSelector* getSelector(u32 index) const override;

		private:
			//! Lets go of the engine's selector and forgets the node, leaving the list alone.
			void letGo();

			ITriangleSelector* Selector;
			ISceneNode* Node;
			// The other live groups on the same node: a list through the groups themselves,
			// its first one kept in a table by node.
			CNodeTriangleSelector* Previous = nullptr;
			CNodeTriangleSelector* Next = nullptr;
		};
	} // namespace scene
} // namespace irr

#endif
