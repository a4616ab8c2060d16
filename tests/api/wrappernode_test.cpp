// Operations on any node: hierarchy, child walk, id and name, materials, placement, joints,
// shadows, visibility and removal.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <functional>
#include <vector>

using namespace irr;

namespace
{
	// Exercises the Qel calls that work on any scene node and compares the results with the
	// engine's own view of that node. Nearly all tests use the null device: they build small trees
	// or a mesh node with three materials, make one call and read the engine object behind the
	// handle. For materials the pattern is to copy them all, change the copy by hand or leave it,
	// and compare it with the node after the call. Only the shadow test needs an OpenGL window,
	// with a stencil buffer.
	scene::ISceneNode* node(QEL_HANDLE handle)
	{
		return qel::object<scene::ISceneNode>(handle);
	}

	class Node : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Node, ChildWalkVisitsEveryChildOnce)
	{
		scene::ISceneNode* parent = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* kids[3] = {qel::engine.smgr->addEmptySceneNode(parent),
		                              qel::engine.smgr->addEmptySceneNode(parent),
		                              qel::engine.smgr->addEmptySceneNode(parent)};
		const QEL_HANDLE p = qel::handle(parent);
		// A junk value, to show that QelGetNodeFirstChild sets the cursor and does not read it.
		int position = 12345;

		EXPECT_EQ(qel::handle(kids[0]), QelGetNodeFirstChild(p, &position));
		EXPECT_EQ(0, QelIsNodeLastChild(p, &position));
		// The next call returns the child at the position before moving on: the first again.
		for (scene::ISceneNode* kid : kids)
		{
			// Still 0 before the third child is returned: despite its name the call reports that
			// the walk has run out, not that the cursor is on the last child.
			EXPECT_EQ(0, QelIsNodeLastChild(p, &position));
			EXPECT_EQ(qel::handle(kid), QelGetNodeNextChild(p, &position));
		}
		// Returning the third child set the cursor to 0, which stands for the end of the walk.
		EXPECT_EQ(1, QelIsNodeLastChild(p, &position));
		EXPECT_EQ(0, position);
		// At the end a further call gives 0 and leaves the cursor at 0, so it doesn't start over.
		EXPECT_EQ(0u, QelGetNodeNextChild(p, &position));
		EXPECT_EQ(0, position);

		// The caller's loop, as the interface intends it.
		std::vector<QEL_HANDLE> seen;
		// The if guards a parent without children. Inside, the loop asks for the end before each
		// fetch, so three children give exactly three entries.
		if (QelGetNodeFirstChild(p, &position))
			while (!QelIsNodeLastChild(p, &position))
				seen.push_back(QelGetNodeNextChild(p, &position));
		EXPECT_EQ((std::vector<QEL_HANDLE>{qel::handle(kids[0]), qel::handle(kids[1]),
		                                   qel::handle(kids[2])}),
		          seen);
	}

	TEST_F(Node, ChildWalkOnALeafAndAStalePosition)
	{
		scene::ISceneNode* leaf = qel::engine.smgr->addEmptySceneNode();
		int position = 7;
		EXPECT_EQ(0u, QelGetNodeFirstChild(qel::handle(leaf), &position));
		// Without children the cursor goes straight to the end value, whatever it held before.
		EXPECT_EQ(0, position);
		EXPECT_EQ(1, QelIsNodeLastChild(qel::handle(leaf), &position));

		// A position taken before the children changed ends the walk instead of reading freed
		// memory.
		scene::ISceneNode* parent = qel::engine.smgr->addEmptySceneNode();
		qel::engine.smgr->addEmptySceneNode(parent);
		scene::ISceneNode* second = qel::engine.smgr->addEmptySceneNode(parent);
		QelGetNodeFirstChild(qel::handle(parent), &position);
		// This returns the first child and leaves the cursor on the second, which is then removed.
		// The cursor now points past the only child left.
		QelGetNodeNextChild(qel::handle(parent), &position);
		second->remove();
		EXPECT_EQ(0u, QelGetNodeNextChild(qel::handle(parent), &position));
		EXPECT_EQ(1, QelIsNodeLastChild(qel::handle(parent), &position));
		// The cursor is a plain 32-bit int also where pointers are 64 bits wide.
		static_assert(sizeof(position) == 4, "the cursor is 32-bit");
	}

	TEST_F(Node, ParentsAndReparenting)
	{
		const QEL_HANDLE root = QelGetRootSceneNode();
		// The root has no parent, which shows as handle 0.
		EXPECT_EQ(0u, QelGetNodeParent(root));
		const QEL_HANDLE cube = QelAddCubeSceneNode(1);
		EXPECT_EQ(root, QelGetNodeParent(cube));

		const QEL_HANDLE a = qel::handle(qel::engine.smgr->addEmptySceneNode());
		const QEL_HANDLE b = qel::handle(qel::engine.smgr->addEmptySceneNode());
		QelSetNodeParent(cube, a);
		EXPECT_EQ(a, QelGetNodeParent(cube));
		EXPECT_EQ(1u, node(a)->getChildren().size());
		// The same move through the other call, with the child first again. The child leaves its
		// old parent, so it is never listed under both.
		QelAddChildToParent(cube, b);
		EXPECT_EQ(b, QelGetNodeParent(cube));
		EXPECT_EQ(0u, node(a)->getChildren().size());
		EXPECT_EQ(1u, node(b)->getChildren().size());
	}

	TEST_F(Node, IdNameAndDebugData)
	{
		const QEL_HANDLE cube = QelAddCubeSceneNode(1);
		// -1 is the id of a node that was given none.
		EXPECT_EQ(-1, QelGetNodeID(cube));
		QelSetNodeID(cube, 99);
		EXPECT_EQ(99, QelGetNodeID(cube));

		QelSetNodeName(cube, "crate");
		EXPECT_STREQ("crate", QelGetNodeName(cube));
		// The node's own string, not a copy.
		EXPECT_EQ(node(cube)->getName(), QelGetNodeName(cube));

		const struct
		{
			// The states keep their bits on the way to the engine. EDS_FULL is compared with all
			// 32 bits set.
			int state;
			u32 engine;
		} states[] = {{EDS_OFF, 0},
		              {EDS_BBOX | EDS_NORMALS, scene::EDS_BBOX | scene::EDS_NORMALS},
		              {EDS_MESH_WIRE_OVERLAY | EDS_BBOX_BUFFERS,
		               scene::EDS_MESH_WIRE_OVERLAY | scene::EDS_BBOX_BUFFERS},
		              {EDS_FULL, 0xffffffffu}};
		for (const auto& s : states)
		{
			QelDebugDataVisible(cube, s.state);
			EXPECT_EQ(s.engine, node(cube)->isDebugDataVisible()) << s.state;
		}
	}

	TEST_F(Node, PlacementAndTheStaleAbsolutePosition)
	{
		const QEL_HANDLE parent = QelAddCubeSceneNode(1);
		const QEL_HANDLE child = QelAddCubeSceneNode(1);
		QelSetNodeParent(child, parent);
		QelSetNodePosition(parent, 100, 0, 0);
		QelSetNodePosition(child, 1, 2, 3);
		// Rotation and scale act around the child's own origin, so they don't change the absolute
		// position expected below.
		QelSetNodeRotation(child, 10, 20, 30);
		QelSetNodeScale(child, 2, 3, 4);

		float x = 0, y = 0, z = 0;
		QelGetNodePosition(child, &x, &y, &z);
		EXPECT_EQ(core::vector3df(1, 2, 3), core::vector3df(x, y, z));
		QelGetNodeRotation(child, &x, &y, &z);
		EXPECT_EQ(core::vector3df(10, 20, 30), core::vector3df(x, y, z));
		EXPECT_EQ(core::vector3df(2, 3, 4), node(child)->getScale());

		// Absolute positions are worked out when the scene is animated, so until then the call
		// gives the old value, the origin.
		QelGetNodeAbsolutePosition(child, &x, &y, &z);
		EXPECT_EQ(core::vector3df(0, 0, 0), core::vector3df(x, y, z));
		// Animating from the root updates the parent before its child: 100 + 1 = 101 in x. No
		// drawing is needed.
		qel::engine.smgr->getRootSceneNode()->OnAnimate(0);
		QelGetNodeAbsolutePosition(child, &x, &y, &z);
		EXPECT_TRUE(core::vector3df(101, 2, 3).equals({x, y, z}));
	}

	TEST_F(Node, VisibilityReadsTheLowByteAndRemovalDetaches)
	{
		const QEL_HANDLE cube = QelAddCubeSceneNode(1);
		for (int value : {0, 1, 256, 257})
		{
			QelSetNodeVisibility(cube, value);
			// 256 has low byte 0 and hides the node; 257 has low byte 1 and shows it.
			EXPECT_EQ((value & 0xff) != 0, node(cube)->isVisible()) << value;
		}

		scene::ISceneNode* root = qel::engine.smgr->getRootSceneNode();
		const QEL_HANDLE other = QelAddSphereSceneNode(1, 8);
		// Without this reference the removal could free the node, and its parent could not be
		// asked for afterwards.
		node(other)->grab();
		const size_t before = root->getChildren().size();
		QelRemoveNode(other);
		EXPECT_EQ(before - 1, root->getChildren().size());
		EXPECT_EQ(nullptr, node(other)->getParent());
		node(other)->drop();

		// The cube is still in the scene and the billboard joins it, so there is something to
		// clear.
		QelAddBillBoardToScene(1, 1, 0, 0, 0);
		QelRemoveAllNodes();
		EXPECT_TRUE(root->getChildren().empty());
	}

	// ---- materials ----------------------------------------------------------------------

	//! A mesh node with three materials, so that "every material" is visible.
	scene::IMeshSceneNode* threeMaterialNode()
	{
		scene::SMesh* mesh = new scene::SMesh();
		for (int i = 0; i < 3; ++i)
		{
			// One buffer per material: the node takes its material count from the mesh's buffers.
			scene::SMeshBuffer* buffer = new scene::SMeshBuffer();
			buffer->Vertices.push_back(video::S3DVertex());
			mesh->addMeshBuffer(buffer);
			// The mesh holds its own reference to the buffer, so the one from new is given back.
			buffer->drop();
		}
		mesh->recalculateBoundingBox();
		scene::IMeshSceneNode* n = qel::engine.smgr->addMeshSceneNode(mesh);
		// The node keeps the mesh alive from here on; the mesh goes when the node does.
		mesh->drop();
		return n;
	}

	std::vector<video::SMaterial> materials(scene::ISceneNode* n)
	{
		// Copies by value, so the result is a snapshot that later changes to the node don't touch.
		std::vector<video::SMaterial> out;
		for (u32 i = 0; i < n->getMaterialCount(); ++i)
			out.push_back(n->getMaterial(i));
		return out;
	}

	TEST_F(Node, MaterialHandlesAddressTheNodesMaterials)
	{
		scene::IMeshSceneNode* n = threeMaterialNode();
		const QEL_HANDLE h = qel::handle(n);
		ASSERT_EQ(3, QelGetMaterialCount(h));
		// A material handle stands for the material inside the node, not for a copy, so it has to
		// match the address of that very element.
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(qel::handle(&n->getMaterial(i)), QelGetMaterial(h, i)) << i;
	}

	TEST_F(Node, EachFlagWritesItsFieldOnEveryMaterialAndNothingElse)
	{
		using Set = std::function<void(video::SMaterial&, bool)>;
		// Turns a change to one texture layer into a change to all layers of a material, for the
		// filter flags. f is captured by value because the parameter is gone by the time the
		// returned function runs.
		auto layers = [](std::function<void(video::SMaterialLayer&, bool)> f) -> Set {
			return [f](video::SMaterial& m, bool on) {
				for (u32 i = 0; i < video::MATERIAL_MAX_TEXTURES; ++i)
					f(m.TextureLayer[i], on);
			};
		};
		const struct
		{
			int flag;
			// Makes by hand the one change that the flag should make. Comparing whole materials
			// afterwards also catches a flag that writes a second field.
			Set expect;
		} cases[] = {
		    {QEL_EMF_WIREFRAME, [](video::SMaterial& m, bool on) { m.Wireframe = on; }},
		    {QEL_EMF_GOURAUD_SHADING, [](video::SMaterial& m, bool on) { m.GouraudShading = on; }},
		    {QEL_EMF_LIGHTING, [](video::SMaterial& m, bool on) { m.Lighting = on; }},
		    {QEL_EMF_ZBUFFER,
		     [](video::SMaterial& m, bool on) {
			     // ZBuffer holds a comparison function and not a bool, so on and off map to two of
			     // its values.
			     m.ZBuffer = on ? video::ECFN_LESSEQUAL : video::ECFN_NEVER;
		     }},
		    {QEL_EMF_ZWRITE_ENABLE, [](video::SMaterial& m, bool on) { m.ZWriteEnable = on; }},
		    {QEL_EMF_BACK_FACE_CULLING,
		     [](video::SMaterial& m, bool on) { m.BackfaceCulling = on; }},
		    {QEL_EMF_BILINEAR_FILTER,
		     layers([](video::SMaterialLayer& l, bool on) { l.BilinearFilter = on; })},
		    {QEL_EMF_TRILINEAR_FILTER,
		     layers([](video::SMaterialLayer& l, bool on) { l.TrilinearFilter = on; })},
		    {QEL_EMF_ANISOTROPIC_FILTER, layers([](video::SMaterialLayer& l, bool on) {
			     // The anisotropic filter is a number as well: on means 0xFF, not 1.
			     l.AnisotropicFilter = on ? 0xFF : 0;
		     })},
		    {QEL_EMF_FOG_ENABLE, [](video::SMaterial& m, bool on) { m.FogEnable = on; }},
		    {QEL_EMF_NORMALIZE_NORMALS,
		     [](video::SMaterial& m, bool on) { m.NormalizeNormals = on; }},
		};
		// The values 1 and 257 mean on, 0 and 256 mean off. Trying both states makes sure that one
		// of them differs from the material's default, so a flag that does nothing can't pass.
		for (const auto& c : cases)
			for (int value : {1, 0, 257, 256})
			{
				SCOPED_TRACE(testing::Message() << "flag " << c.flag << " value " << value);
				// A new node for each value starts from the default materials again.
				scene::IMeshSceneNode* n = threeMaterialNode();
				std::vector<video::SMaterial> expected = materials(n);
				for (video::SMaterial& m : expected)
					c.expect(m, (value & 0xff) != 0);
				QelSetNodeMaterialFlag(qel::handle(n), c.flag, value);
				const std::vector<video::SMaterial> got = materials(n);
				// Stops the test on different sizes, since the loop below uses one index for both
				// lists.
				ASSERT_EQ(expected.size(), got.size());
				for (size_t i = 0; i < got.size(); ++i)
					EXPECT_TRUE(expected[i] == got[i]) << "material " << i;
				// Takes the node out of the scene before the next round adds another; n must not
				// be used after this.
				n->remove();
			}
	}

	TEST_F(Node, LightingOffReachesEveryMaterialAndFlagsBeyondTheTableDoNothing)
	{
		scene::IMeshSceneNode* n = threeMaterialNode();
		QelSetNodeMaterialFlag(qel::handle(n), QEL_EMF_LIGHTING, 0);
		for (u32 i = 0; i < n->getMaterialCount(); ++i)
			EXPECT_FALSE(n->getMaterial(i).Lighting) << i;

		// 11 translates to a number that names no field; 12 and beyond are outside the table.
		for (int flag : {11, 12, 13, 100, -1, -2147483647 - 1})
			for (int value : {0, 1})
			{
				// The snapshot is taken before each call. Both values are tried, because a flag
				// that wrongly hit a field already holding that value would otherwise go unseen.
				const std::vector<video::SMaterial> before = materials(n);
				QelSetNodeMaterialFlag(qel::handle(n), flag, value);
				const std::vector<video::SMaterial> after = materials(n);
				for (size_t i = 0; i < after.size(); ++i)
					EXPECT_TRUE(before[i] == after[i]) << "flag " << flag << " material " << i;
			}
	}

	TEST_F(Node, ZBufferKeepsItsOnOffMeaning)
	{
		// Any true low byte turns the depth test on with the engine's usual comparison;
		// a raw 2 or 5 would select "equal" or "greater or equal" instead.
		const struct
		{
			// 256 is the case that tells a low byte test from a plain nonzero test: it has to
			// switch the depth test off.
			int value;
			u8 zbuffer;
		} cases[] = {{0, video::ECFN_NEVER},       {1, video::ECFN_LESSEQUAL},
		             {2, video::ECFN_LESSEQUAL},   {5, video::ECFN_LESSEQUAL},
		             {255, video::ECFN_LESSEQUAL}, {256, video::ECFN_NEVER}};
		scene::IMeshSceneNode* n = threeMaterialNode();
		for (const auto& c : cases)
		{
			QelSetNodeMaterialFlag(qel::handle(n), QEL_EMF_ZBUFFER, c.value);
			for (u32 i = 0; i < n->getMaterialCount(); ++i)
			{
				EXPECT_EQ(c.zbuffer, n->getMaterial(i).ZBuffer) << c.value;
				// The engine's own flag query has to agree with the stored comparison.
				EXPECT_EQ(c.zbuffer != video::ECFN_NEVER,
				          n->getMaterial(i).getFlag(video::EMF_ZBUFFER));
			}
		}
	}

	TEST_F(Node, TextureLayersOutsideZeroToThreeChangeNothing)
	{
		scene::IMeshSceneNode* n = threeMaterialNode();
		video::ITexture* first =
		    qel::engine.driver->getTexture(qeltest::engineMedia("wall.jpg").c_str());
		video::ITexture* second =
		    qel::engine.driver->getTexture(qeltest::engineMedia("stones.jpg").c_str());
		// Without the two pictures the later checks would compare null with null, so stop here.
		ASSERT_NE(nullptr, first);
		ASSERT_NE(nullptr, second);
		QelSetNodeMaterialTexture(qel::handle(n), qel::handle(first), 0);
		QelSetNodeMaterialTexture(qel::handle(n), qel::handle(second), 1);
		for (u32 i = 0; i < n->getMaterialCount(); ++i)
		{
			EXPECT_EQ(first, n->getMaterial(i).getTexture(0)) << i;
			EXPECT_EQ(second, n->getMaterial(i).getTexture(1)) << i;
		}
		// 3 is the highest layer accepted.
		QelSetNodeMaterialTexture(qel::handle(n), qel::handle(second), 3);
		EXPECT_EQ(second, n->getMaterial(2).getTexture(3));

		const std::vector<video::SMaterial> before = materials(n);
		// Texture 0 would clear a layer. Layers 0, 1 and 3 are filled, so an index wrapped into
		// range would show: 4 would wrap to layer 0 and -1 to layer 3.
		for (int layer : {4, -1, 1000})
			QelSetNodeMaterialTexture(qel::handle(n), 0, layer);
		const std::vector<video::SMaterial> after = materials(n);
		for (size_t i = 0; i < after.size(); ++i)
			EXPECT_TRUE(before[i] == after[i]) << i;
	}

	TEST_F(Node, MaterialTypeIsStoredUnchanged)
	{
		scene::IMeshSceneNode* n = threeMaterialNode();
		// The type goes through as a plain number, and each one must arrive in all three
		// materials.
		for (int type : {int(QEL_EMT_NORMAL_MAP_SOLID), int(QEL_EMT_ONE_TEXTURE_BLEND), 25, 0})
		{
			QelSetNodeMaterialType(qel::handle(n), type);
			for (u32 i = 0; i < n->getMaterialCount(); ++i)
				EXPECT_EQ(type, static_cast<int>(n->getMaterial(i).MaterialType)) << type;
		}
		// Storing the number as it is works only while both sets of constants agree, so two of
		// them are pinned here.
		EXPECT_EQ(int(video::EMT_NORMAL_MAP_SOLID), int(QEL_EMT_NORMAL_MAP_SOLID));
		EXPECT_EQ(int(video::EMT_ONETEXTURE_BLEND), int(QEL_EMT_ONE_TEXTURE_BLEND));
	}

	// ---- joints and shadows -------------------------------------------------------------

	TEST_F(Node, EveryJointLookupFindsTheSkinnedMeshsJoint)
	{
		const QEL_HANDLE mesh = QelGetMesh(qeltest::engineMedia("ninja.b3d").c_str());
		ASSERT_NE(0u, mesh);
		// Only a skinned mesh has joints to ask for; the cast gives null for any other kind.
		auto* skinned = dynamic_cast<scene::ISkinnedMesh*>(qel::object<scene::IAnimatedMesh>(mesh));
		ASSERT_NE(nullptr, skinned);
		ASSERT_GT(skinned->getJointCount(), 1u);
		// Taken from the mesh itself, so the test needs no joint name written into it. Index 1
		// exists because of the count check above.
		const char* joint = skinned->getJointName(1);
		const QEL_HANDLE ninja = QelAddMeshToScene(mesh);

		const QEL_HANDLE found = QelGetJointNode(ninja, joint);
		ASSERT_NE(0u, found);
		EXPECT_STREQ(joint, node(found)->getName());
		// The three lookups must give the very same node, not one each.
		EXPECT_EQ(found, QelGetMS3DJointNode(ninja, joint));
		EXPECT_EQ(found, QelGetDirectXJointNode(ninja, joint));
		// The functions share one signature, so they can be listed and called through a pointer.
		// An unknown name gives 0.
		for (auto lookup : {QelGetJointNode, QelGetMS3DJointNode, QelGetDirectXJointNode})
			EXPECT_EQ(0u, lookup(ninja, "no such joint"));

		// A mesh without joints has none to give.
		const QEL_HANDLE md2 =
		    QelAddMeshToScene(QelGetMesh(qeltest::engineMedia("sydney.md2").c_str()));
		// The name is a real joint of the other model, so the 0 comes from this mesh having no
		// joints.
		for (auto lookup : {QelGetJointNode, QelGetMS3DJointNode, QelGetDirectXJointNode})
			EXPECT_EQ(0u, lookup(md2, joint));
	}

	//! The data of the engine's shadow volume node in the order its 1.8 source declares them:
	//! it has no way to read back what it was made with. The mesh and the method it holds
	//! confirm the layout before the far distance is trusted.
	class ShadowVolumeLayout : public scene::IShadowVolumeSceneNode
	{
	public:
		core::aabbox3d<f32> Box;
		core::array<core::array<core::vector3df>> ShadowVolumes;
		core::array<core::aabbox3d<f32>> ShadowBBox;
		core::array<core::vector3df> Vertices;
		core::array<u16> Indices;
		core::array<u16> Adjacency;
		core::array<u16> Edges;
		core::array<bool> FaceData;
		const scene::IMesh* ShadowMesh;
		u32 IndexCount;
		u32 VertexCount;
		u32 ShadowVolumesUsed;
		// The far distance that the shadow test is after. Where it is found depends on the type
		// and order of the members above, so none of them may be moved or left out.
		f32 Infinity;
		bool UseZFailMethod;
	};

	class StencilNode : public qeltest::OpenGLDeviceTest
	{
	protected:
		// Set in the constructor because gtest runs it before SetUp.
		StencilNode() { Stencil = true; }
	};

	TEST_F(StencilNode, ShadowVolumeHangsUnderTheAnimatedNode)
	{
		const QEL_HANDLE sydney =
		    QelAddMeshToScene(QelGetMesh(qeltest::engineMedia("sydney.md2").c_str()));
		const QEL_HANDLE shadow = QelAddNodeShadow(sydney);
		ASSERT_NE(0u, shadow);
		EXPECT_EQ(scene::ESNT_SHADOW_VOLUME, node(shadow)->getType());
		// The shadow node is a child of the node that casts it.
		EXPECT_EQ(sydney, QelGetNodeParent(shadow));
		EXPECT_EQ(-1, QelGetNodeID(shadow));

		// Made from the node's own mesh with z-fail, extruded 10000 units (the engine's
		// default is 1000 now).
		const auto* layout = static_cast<const ShadowVolumeLayout*>(
		    static_cast<scene::IShadowVolumeSceneNode*>(node(shadow)));
		auto* animated = static_cast<scene::IAnimatedMeshSceneNode*>(node(sydney));
		// The mesh pointer sits before the far distance and the z-fail flag right after it. Both
		// are ASSERTs, so the number between them is compared only when both sides match.
		ASSERT_EQ(static_cast<const scene::IMesh*>(animated->getMesh()), layout->ShadowMesh);
		ASSERT_TRUE(layout->UseZFailMethod);
		EXPECT_EQ(10000.0f, layout->Infinity);
	}
} // namespace
