// Meshes and their buffer-0 data, the engine's standard scene nodes, scene files, 3D lines.
#include "CCloudSceneNode.h"
#include "CTerrainTileSceneNode.h"
#include "CZoneSceneNode.h"
#include "qelglobals.h"
#include "qelfileguard.h"
#include "qelglue.h"

#include <cstdio>
#include <cstring>

using namespace irr;

namespace
{
	// The interface's mesh format numbers; the engine's writer ids are four-letter codes.
	const scene::EMESH_WRITER_TYPE writerTable[] = {scene::EMWT_IRR_MESH, scene::EMWT_COLLADA,
	                                                scene::EMWT_STL};

	// Mesh handles are IAnimatedMesh addresses. A function that returns a mesh must convert to
	// that type before making the handle, as QelCreateMesh does.
	scene::IAnimatedMesh* animated(QEL_HANDLE mesh)
	{
		return qel::object<scene::IAnimatedMesh>(mesh);
	}

	//! The static mesh of a frame, as every mesh function of the interface takes it.
	scene::IMesh* frameMesh(QEL_HANDLE mesh, int frame)
	{
		// 255 asks for full detail, and the two -1 values leave the frame loop at the engine's
		// default.
		return animated(mesh)->getMesh(frame, 255, -1, -1);
	}

	// The index and vertex functions below work on buffer 0 alone; further buffers of a mesh are
	// neither counted, read nor changed by them. The mesh must have at least one buffer.
	scene::IMeshBuffer* firstBuffer(QEL_HANDLE mesh, int frame)
	{
		return frameMesh(mesh, frame)->getMeshBuffer(0);
	}

	//! Bytes per vertex in the buffer for the types whose start is a QEL_VERT; 0 for others.
	u32 vertexStride(const scene::IMeshBuffer* buffer)
	{
		// The three types begin with the same position, normal, colour and first texture
		// coordinates, 36 bytes in all. The strides are 36, 44 and 60 bytes, the extra ones
		// holding second coordinates or tangents.
		switch (buffer->getVertexType())
		{
		case video::EVT_STANDARD:
		case video::EVT_2TCOORDS:
		case video::EVT_TANGENTS:
			return video::getVertexPitchFromType(buffer->getVertexType());
		default:
			return 0;
		}
	}

	//! The meshes QelCreateMesh made, each with the library's own reference, so that they outlive
	//! the cache; released with the device.
	core::array<scene::IAnimatedMesh*> createdMeshes;

	//! Node handles are always the ISceneNode address, whatever interface the engine returned.
	QEL_HANDLE nodeHandle(scene::ISceneNode* node)
	{
		return qel::handle(node);
	}
} // namespace

// Gives back the references QelCreateMesh kept. The list is emptied as well, so a second call
// drops nothing twice.
void dropCreatedMeshes()
{
	for (u32 i = 0; i < createdMeshes.size(); ++i)
		createdMeshes[i]->drop();
	createdMeshes.clear();
}

// Wind and grass: the wind generator lives here, the grass patch node in its own file.
#include "CGrassPatchSceneNode.h"
#include "IWindGenerator.h"

#include <cmath>

namespace irr
{
	namespace scene
	{
		// A repeatable pseudo-random value from -1 to 1: the same x gives the same result each
		// time, so the wind needs no stored table. For x = 0, t is 1376312589 and the result about
		// -0.28.
		f32 rndGenerator(s32 x)
		{
			// Signed arithmetic that wraps: done on unsigned words, read back as signed.
			const u32 ux = static_cast<u32>(x);
			const u32 n = (ux << 13) ^ ux;
			// The mask clears the top bit, leaving t between 0 and 2147483647; the next line maps
			// that range onto 1 down to -1.
			const u32 t = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
			return static_cast<f32>(1.0 - t / 1073741824.0);
		}

		// Goes from a at x = 0 to b at x = 1 along half a cosine wave. The curve is flat at both
		// ends, so neighbouring pieces join without a kink. For a = 2, b = 6 and x = 0.25, f is
		// about 0.146 and the result about 2.59.
		f32 cosInterpolater(f32 a, f32 b, f32 x)
		{
			const f32 f = static_cast<f32>((1.0 - std::cos(static_cast<f64>(x * core::PI))) * 0.5);
			return a * (1 - f) + b * f;
		}

		// Averages a value with its two neighbours to soften jumps. The weights add up to 1, so
		// the result stays within -1 to 1.
		f32 windSmoother(s32 x)
		{
			return rndGenerator(x) * 0.5f + rndGenerator(x - 1) * 0.25f +
			       rndGenerator(x + 1) * 0.25f;
		}

		f32 noiseInterpolate(f32 x)
		{
			// Splits x into a whole step and the rest: 2.25 blends the smoothed values of 2 and 3
			// a quarter of the way along.
			const s32 i = static_cast<s32>(x);
			const f32 frac = x - i;
			return cosInterpolater(windSmoother(i), windSmoother(i + 1), frac);
		}

		// Adds four layers of the same noise, each twice as fast and half as strong as the one
		// before. The amplitudes 1, 0.5, 0.25 and 0.125 bound the sum to -1.875 to 1.875.
		f32 noise(f32 x)
		{
			f32 sum = 0;
			f32 frequency = 1;
			f32 amplitude = 1;
			for (int octave = 0; octave < 4; ++octave)
			{
				sum = sum + amplitude * noiseInterpolate(x * frequency);
				frequency *= 2;
				amplitude *= 0.5f;
			}
			return sum;
		}

		//! Wind whose direction wanders with value noise and whose strength swells with a sine;
		//! the same pattern sweeps over the ground along a slowly turning direction.
		class CWindGenerator : public IWindGenerator
		{
		public:
			void setStrength(f32 strength) override { Strength = strength; }
			void setRegularity(f32 regularity) override { Regularity = regularity; }
			f32 getStrength() const override { return Strength; }
			f32 getRegularity() const override { return Regularity; }

			// Keeps no state between calls: the result depends only on position, time, strength
			// and regularity, so blades can be asked for in any order.
			core::vector2df getWind(const core::vector3df& position, u32 timeMs) override
			{
				const f64 t = timeMs;
				// One radian in two minutes, so the sweep direction comes full circle in about
				// twelve and a half minutes.
				const f64 angle = t / 120000.0;
				// Time in seconds, moved on by 7 ms for each unit of distance along the sweep
				// direction. At time 0 a point at X = 1000 has s = 7, the value the origin reaches
				// about seven seconds later; this makes gusts travel over the ground.
				const f32 s = static_cast<f32>(
				    (t + 7.0 * position.X * std::cos(angle) + 7.0 * position.Z * std::sin(angle)) /
				    1000.0);
				// Regularity stretches the noise over time: at 3, one step of the noise lasts
				// three seconds, and larger values make the direction wander more slowly.
				const f32 n = noise(s / Regularity);
				const f32 direction = n * (2 * core::PI);
				// The sine runs through a full cycle in about 6.3 seconds. Its negative half turns
				// the wind the opposite way, and the length of the result never exceeds the
				// strength.
				const f32 m = static_cast<f32>(Strength * std::sin(s));
				return core::vector2df(static_cast<f32>(m * std::cos(static_cast<f64>(direction))),
				                       static_cast<f32>(m * std::sin(static_cast<f64>(direction))));
			}

		private:
			f32 Strength = 0;
			// Must be set to something other than zero before getWind is called, which divides by
			// it; createWindGenerator sets both fields.
			f32 Regularity = 0;
		};

		// The caller receives the creation reference. QelAddGrass passes it on to keepUntilStop.
		IWindGenerator* createWindGenerator(f32 strength, f32 regularity)
		{
			IWindGenerator* wind = new CWindGenerator();
			wind->setStrength(strength);
			wind->setRegularity(regularity);
			return wind;
		}
	} // namespace scene
} // namespace irr

namespace
{
	// The cast is unchecked: the handle must come from QelAddGrass, as a node of another kind
	// would be read as a grass patch.
	scene::CGrassPatchSceneNode* grass(QEL_HANDLE handle)
	{
		return static_cast<scene::CGrassPatchSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}
} // namespace

extern "C" {
// ---- meshes -------------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetMesh(const char* file)
{
	if (!qel::fileLoadable(device, file, "QelGetMesh"))
		return 0;
	// The mesh cache owns the loaded mesh, and asking again for the same file gives the same mesh
	// back.
	return qel::handle(smgr->getMesh(file));
}

// Writes frame 0 only. Returns 0 for an unknown format or when there is no writer for it, 1 when
// the file cannot be created, 2 when writing fails and 3 on success.
QEL_API int QEL_CALL QelWriteMesh(QEL_HANDLE mesh, int format, const char* file)
{
	// The upper limit is the last index of writerTable and has to grow with it.
	if (format < 0 || format > 2)
		return 0;
	scene::IMeshWriter* writer = smgr->createMeshWriter(writerTable[format]);
	if (!writer)
		return 0;
	// The false means that an existing file is replaced, not appended to.
	io::IWriteFile* out = guienv->getFileSystem()->createAndWriteFile(file, false);
	if (!out)
	{
		writer->drop();
		return 1;
	}
	const bool written = writer->writeMesh(out, frameMesh(mesh, 0), 0);
	// Dropping the file closes it. Both objects are released before the result is returned,
	// whether or not the writing worked.
	out->drop();
	writer->drop();
	return written ? 3 : 2;
}

QEL_API void QEL_CALL QelClearUnusedMeshes(void)
{
	// Unused means that the cache holds the only reference; meshes shown by a node stay.
	smgr->getMeshCache()->clearUnusedMeshes();
}

QEL_API void QEL_CALL QelRemoveMesh(QEL_HANDLE mesh)
{
	// Takes the mesh out of the cache. Its handle stays usable only while a node or the library
	// still holds a reference.
	smgr->getMeshCache()->removeMesh(animated(mesh));
}

QEL_API QEL_HANDLE QEL_CALL QelAddHillPlaneMesh(const char* name, float tileWidth, float tileHeight,
                                                int tileCountX, int tileCountY, QEL_HANDLE material,
                                                float hillHeight, float hillCountX,
                                                float hillCountY, float textureRepeatX,
                                                float textureRepeatY)
{
	// Tile counts were signed before the engine made them unsigned: a negative count built
	// no tiles, it must not become four billion of them.
	const u32 countX = tileCountX > 0 ? static_cast<u32>(tileCountX) : 0;
	const u32 countY = tileCountY > 0 ? static_cast<u32>(tileCountY) : 0;
	// If the cache already has a mesh of this name, the engine returns that one and ignores the
	// other arguments.
	return qel::handle(smgr->addHillPlaneMesh(
	    name, core::dimension2d<f32>(tileWidth, tileHeight), core::dimension2d<u32>(countX, countY),
	    qel::object<video::SMaterial>(material), hillHeight,
	    core::dimension2d<f32>(hillCountX, hillCountY),
	    core::dimension2d<f32>(textureRepeatX, textureRepeatY)));
}

QEL_API int QEL_CALL QelGetMeshIndexCount(QEL_HANDLE mesh, int frame)
{
	return static_cast<int>(firstBuffer(mesh, frame)->getIndexCount());
}

// The caller's array must have room for as many entries as QelGetMeshIndexCount gives for the same
// mesh and frame.
QEL_API void QEL_CALL QelGetMeshIndices(QEL_HANDLE mesh, int frame, uint16_t* indices)
{
	scene::IMeshBuffer* buffer = firstBuffer(mesh, frame);
	std::memcpy(indices, buffer->getIndices(), buffer->getIndexCount() * sizeof(u16));
}

// Replaces the indices without changing their number: as many entries as the buffer already holds
// are read from the array. They are not compared with the vertex count, so the caller must keep
// them below it.
QEL_API void QEL_CALL QelSetMeshIndices(QEL_HANDLE mesh, int frame, const uint16_t* indices)
{
	scene::IMeshBuffer* buffer = firstBuffer(mesh, frame);
	std::memcpy(buffer->getIndices(), indices, buffer->getIndexCount() * sizeof(u16));
	// Buffers may live in hardware buffers now; without this the edit would not show.
	buffer->setDirty(scene::EBT_INDEX);
}

QEL_API int QEL_CALL QelGetMeshVertexCount(QEL_HANDLE mesh, int frame)
{
	return static_cast<int>(firstBuffer(mesh, frame)->getVertexCount());
}

// The array needs as many entries as QelGetMeshVertexCount returns. For a vertex type that
// vertexStride does not know, it is left untouched.
QEL_API void QEL_CALL QelGetMeshVertices(QEL_HANDLE mesh, int frame, QEL_VERT* vertices)
{
	scene::IMeshBuffer* buffer = firstBuffer(mesh, frame);
	const u32 stride = vertexStride(buffer);
	if (!stride)
		return;
	const u8* from = static_cast<const u8*>(buffer->getVertices());
	// The buffer is walked by its own stride, the array by QEL_VERT. With two sets of texture
	// coordinates, vertex 2 starts at byte 88, and only its first 36 bytes are copied.
	for (u32 i = 0; i < buffer->getVertexCount(); ++i)
		std::memcpy(&vertices[i], from + i * stride, sizeof(QEL_VERT));
}

// Overwrites the common front part of each vertex; second texture coordinates or tangents keep
// their old values. The vertex count cannot be changed here.
QEL_API void QEL_CALL QelSetMeshVertices(QEL_HANDLE mesh, int frame, const QEL_VERT* vertices)
{
	scene::IMeshBuffer* buffer = firstBuffer(mesh, frame);
	const u32 stride = vertexStride(buffer);
	if (stride)
	{
		u8* to = static_cast<u8*>(buffer->getVertices());
		for (u32 i = 0; i < buffer->getVertexCount(); ++i)
			std::memcpy(to + i * stride, &vertices[i], sizeof(QEL_VERT));
		// Buffers may live in hardware buffers now; without this the edit would not show.
		buffer->setDirty(scene::EBT_VERTEX);
	}
	buffer->recalculateBoundingBox();
}

// Builds a one-frame mesh with a single buffer and puts it in the mesh cache under the given name.
// Vertices and indices are copied, so the caller may free its arrays afterwards.
QEL_API QEL_HANDLE QEL_CALL QelCreateMesh(const char* name, int vertexCount,
                                          const QEL_VERT* vertices, int indexCount,
                                          const uint16_t* indices)
{
	// QelGetMeshVertices and QelSetMeshVertices depend on this too, as they copy vertices as raw
	// bytes.
	static_assert(sizeof(video::S3DVertex) == sizeof(QEL_VERT), "QEL_VERT is an S3DVertex");
	scene::SMeshBuffer* buffer = new scene::SMeshBuffer();
	scene::SMesh* mesh = new scene::SMesh();
	scene::SAnimatedMesh* animatedMesh = new scene::SAnimatedMesh();

	std::printf("Adding %d verts\n", vertexCount);
	std::fflush(stdout);
	// The array must get its size before the loop, which assigns to elements by index.
	buffer->Vertices.set_used(static_cast<u32>(vertexCount));
	for (int i = 0; i < vertexCount; ++i)
	{
		const QEL_VERT& v = vertices[i];
		buffer->Vertices[i] = video::S3DVertex(v.x, v.y, v.z, v.normal_x, v.normal_y, v.normal_z,
		                                       video::SColor(v.vcolor), v.texture_x, v.texture_y);
	}

	std::printf("Adding %d indicies\n", indexCount);
	std::fflush(stdout);
	buffer->Indices.set_used(static_cast<u32>(indexCount));
	// With no indices the pointer may be null, and memcpy must not be given one.
	if (indexCount > 0)
		std::memcpy(buffer->Indices.pointer(), indices, indexCount * sizeof(u16));

	buffer->recalculateBoundingBox();
	mesh->addMeshBuffer(buffer);
	// The mesh took its own reference when the buffer was added, so dropping this one leaves the
	// mesh as sole owner. The mesh is handed to the animated mesh in the same way below.
	buffer->drop();
	// Only once the buffer is in can the mesh's box enclose it; a box left at the origin
	// would get the node culled wherever the origin is off screen.
	mesh->recalculateBoundingBox();
	animatedMesh->addMesh(mesh);
	mesh->drop();
	smgr->getMeshCache()->addMesh(name, animatedMesh);
	// The animated mesh builds its box from the boxes of its frames, so this has to come after
	// addMesh and after the mesh's own box is right.
	animatedMesh->recalculateBoundingBox();
	// The creation reference stays with the library until QelStop: the mesh outlives
	// QelClearUnusedMeshes and QelRemoveMesh.
	createdMeshes.push_back(animatedMesh);
	// Converted first, so that the handle holds the IAnimatedMesh address that animated() expects.
	return qel::handle(static_cast<scene::IAnimatedMesh*>(animatedMesh));
}

// ---- standard scene nodes -----------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetRootSceneNode(void)
{
	return nodeHandle(smgr->getRootSceneNode());
}

QEL_API QEL_HANDLE QEL_CALL QelAddMeshToScene(QEL_HANDLE mesh)
{
	// A null parent means the scene's root, here and in the other creating calls that pass null;
	// -1 is the engine's usual id for a node without one.
	return nodeHandle(smgr->addAnimatedMeshSceneNode(animated(mesh), nullptr, -1));
}

QEL_API QEL_HANDLE QEL_CALL QelAddMeshToSceneAsOcttree(QEL_HANDLE mesh)
{
	// 256 is the smallest number of polygons for which the octree still splits a cell.
	return nodeHandle(smgr->addOctreeSceneNode(animated(mesh), nullptr, -1, 256));
}

QEL_API QEL_HANDLE QEL_CALL QelAddStaticMeshForNormalMappingToScene(QEL_HANDLE mesh)
{
	// This is a new mesh made from frame 0, with tangents added. Later changes to the original
	// mesh do not reach the node.
	scene::IMesh* tangents = smgr->getMeshManipulator()->createMeshWithTangents(frameMesh(mesh, 0));
	scene::ISceneNode* node = smgr->addMeshSceneNode(tangents, nullptr, -1);
	// The node holds its own reference, so after this drop the copy lives exactly as long as the
	// node needs it.
	if (tangents)
		tangents->drop();
	return nodeHandle(node);
}

QEL_API void QEL_CALL QelLoadScene(const char* file)
{
	// A refused file leaves the scene as it is. A loaded one is added to the existing nodes and
	// does not replace them.
	if (qel::fileLoadable(device, file, "QelLoadScene"))
		smgr->loadScene(file, nullptr);
}

QEL_API void QEL_CALL QelSaveScene(const char* file)
{
	smgr->saveScene(file, nullptr);
}

QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromId(int id)
{
	return nodeHandle(smgr->getSceneNodeFromId(id));
}

QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromName(const char* name)
{
	return nodeHandle(smgr->getSceneNodeFromName(name));
}

QEL_API QEL_HANDLE QEL_CALL QelAddBillBoardToScene(float width, float height, float x, float y,
                                                   float z)
{
	// White at both the top and bottom edge leaves the texture's colours as they are.
	const video::SColor white(255, 255, 255, 255);
	return nodeHandle(smgr->addBillboardSceneNode(nullptr, core::dimension2d<f32>(width, height),
	                                              core::vector3df(x, y, z), -1, white, white));
}

QEL_API QEL_HANDLE QEL_CALL QelAddSkyBoxToScene(QEL_HANDLE top, QEL_HANDLE bottom, QEL_HANDLE left,
                                                QEL_HANDLE right, QEL_HANDLE front, QEL_HANDLE back)
{
	return nodeHandle(smgr->addSkyBoxSceneNode(
	    qel::object<video::ITexture>(top), qel::object<video::ITexture>(bottom),
	    qel::object<video::ITexture>(left), qel::object<video::ITexture>(right),
	    qel::object<video::ITexture>(front), qel::object<video::ITexture>(back), nullptr, -1));
}

QEL_API QEL_HANDLE QEL_CALL QelAddTestSceneNode(void)
{
	// The engine's test node was its cube of size 10 before the cube replaced it.
	return nodeHandle(smgr->addCubeSceneNode(10.0f, nullptr, -1));
}

QEL_API QEL_HANDLE QEL_CALL QelAddCubeSceneNode(float size)
{
	return nodeHandle(smgr->addCubeSceneNode(size, nullptr, -1));
}

QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneNode(float radius, int polyCount)
{
	return nodeHandle(smgr->addSphereSceneNode(radius, polyCount, nullptr, -1));
}

QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneMesh(const char* name, float radius, int polyCount)
{
	// The one count serves for both directions of the sphere's grid, around and from pole to pole.
	const u32 count = static_cast<u32>(polyCount);
	return qel::handle(smgr->addSphereMesh(name, radius, count, count));
}

QEL_API QEL_HANDLE QEL_CALL QelAddWaterSurfaceSceneNode(QEL_HANDLE mesh, float waveHeight,
                                                        float waveSpeed, float waveLength,
                                                        QEL_HANDLE parent, int id, float px,
                                                        float py, float pz, float rx, float ry,
                                                        float rz, float sx, float sy, float sz)
{
	// The engine's water node takes a static mesh, hence frame 0 of the animated one.
	return nodeHandle(smgr->addWaterSurfaceSceneNode(
	    frameMesh(mesh, 0), waveHeight, waveSpeed, waveLength,
	    qel::object<scene::ISceneNode>(parent), id, core::vector3df(px, py, pz),
	    core::vector3df(rx, ry, rz), core::vector3df(sx, sy, sz)));
}

// ---- 3D line ------------------------------------------------------------------------

QEL_API void QEL_CALL QelDraw3DLine(float startX, float startY, float startZ, float endX,
                                    float endY, float endZ, int red, int green, int blue)
{
	// Draws at once and stores nothing, so the line must be drawn again for every frame. Lighting
	// is off so that the colour shows as given.
	video::SMaterial material;
	material.Lighting = false;
	driver->setMaterial(material);
	// The driver still has the transform of whatever was drawn last; the identity makes the end
	// points world coordinates.
	driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
	driver->draw3DLine(core::vector3df(startX, startY, startZ), core::vector3df(endX, endY, endZ),
	                   qel::color(0, red, green, blue));
}

// ---- clouds --------------------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelAddClouds(QEL_HANDLE texture, unsigned int lod, int maxDepth,
                                         int count)
{
	scene::CCloudSceneNode* clouds = new scene::CCloudSceneNode(
	    smgr->getRootSceneNode(), smgr, device->getTimer(), -1, core::vector3df(0, 0, 0),
	    core::vector3df(0, 0, 0), core::vector3df(1, 1, 1));
	clouds->setLOD(static_cast<f32>(lod));
	// Depth and count are narrowed to 16 bits, so values above 32767 do not fit.
	clouds->setMaxDepth(static_cast<s16>(maxDepth));
	clouds->makeRandomCloud(static_cast<s16>(count));
	for (u32 i = 0; i < clouds->getMaterialCount(); ++i)
		clouds->getMaterial(i).setTexture(0, qel::object<video::ITexture>(texture));
	clouds->getMaterial(0).Lighting = false;
	clouds->getMaterial(0).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
	// The creation reference is the library's, released by QelStop.
	keepUntilStop(clouds);
	return nodeHandle(clouds);
}

// ---- wind and grass ------------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelAddGrass(QEL_HANDLE terrain, int gridX, int gridZ, int patchSize,
                                        float grassScale, unsigned int maxDensity, int offsetX,
                                        int offsetY, QEL_HANDLE heightMap, QEL_HANDLE colorMap,
                                        QEL_HANDLE grassMap, QEL_HANDLE texture)
{
	// Starting strength and regularity, which QelSetGrassWind can change later. Each patch gets
	// its own generator, so changing one patch's wind leaves the others alone.
	scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
	scene::CGrassPatchSceneNode* node = new scene::CGrassPatchSceneNode(
	    static_cast<scene::ITerrainSceneNode*>(qel::object<scene::ISceneNode>(terrain)), smgr, -1,
	    core::vector3d<s32>(gridX, 0, gridZ), patchSize, grassScale, maxDensity,
	    core::position2d<s32>(offsetX, offsetY), "grass", qel::object<video::IImage>(heightMap),
	    qel::object<video::IImage>(colorMap), qel::object<video::IImage>(grassMap), wind);
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	node->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	node->setMaterialTexture(0, qel::object<video::ITexture>(texture));
	// The library keeps the creation references of the node and of the wind made for it;
	// the node goes first, as it reads its wind while it lives.
	keepUntilStop(node);
	keepUntilStop(wind);
	return nodeHandle(node);
}

QEL_API void QEL_CALL QelSetGrassDensity(QEL_HANDLE grassPatch, unsigned int density,
                                         float distance)
{
	grass(grassPatch)->setMaxDensity(density);
	grass(grassPatch)->setDrawDistance(distance);
}

QEL_API void QEL_CALL QelSetGrassWind(QEL_HANDLE grassPatch, float strength, float regularity)
{
	// The regularity must not be zero, as getWind divides by it. Both values take effect at the
	// next getWind call.
	scene::IWindGenerator* wind = grass(grassPatch)->getWindGenerator();
	wind->setStrength(strength);
	wind->setRegularity(regularity);
}

QEL_API unsigned int QEL_CALL QelGetGrassDrawCount(QEL_HANDLE grassPatch)
{
	return grass(grassPatch)->getDrawCount();
}

// ---- coloured sky dome ---------------------------------------------------------------------

extern "C++" {
#include "CSkyDomeColorSceneNode.h"
}

//! The dome to paint, or null after printing why it cannot be painted.
static scene::CSkyDomeColorSceneNode* skyDomeToPaint(QEL_HANDLE dome)
{
	// A handle of 0 stays null through the cast and is caught below. A node of another kind is not
	// noticed, so the handle must come from QelAddSkyDomeToScene.
	scene::CSkyDomeColorSceneNode* node =
	    static_cast<scene::CSkyDomeColorSceneNode*>(qel::object<scene::ISceneNode>(dome));
	if (!node)
	{
		std::printf("Skydome: No node\n");
		return nullptr;
	}
	// The checks build on each other: the vertex tests need the buffer, and the painting needs
	// both vertices and their data.
	scene::IMeshBuffer* buffer = node->getMeshBuffer();
	if (!buffer)
	{
		std::printf("Skydome: No mesh\n");
		return nullptr;
	}
	if (buffer->getVertexCount() == 0)
	{
		std::printf("Skydome: No verts\n");
		return nullptr;
	}
	if (!buffer->getVertices())
	{
		std::printf("Skydome: No vert data\n");
		return nullptr;
	}
	return node;
}

QEL_API QEL_HANDLE QEL_CALL QelAddSkyDomeToScene(QEL_HANDLE texture, unsigned int horizontalRes,
                                                 unsigned int verticalRes, double texturePercentage,
                                                 double spherePercentage, double radius)
{
	scene::CSkyDomeColorSceneNode* dome = new scene::CSkyDomeColorSceneNode(
	    qel::object<video::ITexture>(texture), horizontalRes, verticalRes, texturePercentage,
	    spherePercentage, radius, smgr->getRootSceneNode(), smgr, 666);
	// The root took its own reference when the constructor attached the dome, so the node survives
	// this drop. Unlike the nodes given to keepUntilStop, it can be destroyed as soon as it is
	// removed from the scene, and its handle ends with it.
	dome->drop();
	return nodeHandle(dome);
}

QEL_API void QEL_CALL QelSetSkyDomeColor(QEL_HANDLE dome, int horizonRed, int horizonGreen,
                                         int horizonBlue, int zenithRed, int zenithGreen,
                                         int zenithBlue)
{
	// If skyDomeToPaint refuses the dome, nothing is painted and its printed line is the only
	// sign; the band and point calls behave the same way.
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintGradient(qel::color(255, horizonRed, horizonGreen, horizonBlue),
		                    qel::color(255, zenithRed, zenithGreen, zenithBlue));
}

QEL_API void QEL_CALL QelSetSkyDomeColorBand(QEL_HANDLE dome, int red, int green, int blue, int row,
                                             float strength, int additive)
{
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintBand(qel::color(255, red, green, blue), row, strength, qel::flag(additive));
}

QEL_API void QEL_CALL QelSetSkyDomeColorPoint(QEL_HANDLE dome, int red, int green, int blue,
                                              float x, float y, float z, float radius,
                                              float strength, int additive)
{
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintPoint(qel::color(255, red, green, blue), core::vector3df(x, y, z), radius,
		                 strength, qel::flag(additive));
}

// ---- lens flare ----------------------------------------------------------------------------

extern "C++" {
#include "CLensFlareSceneNode.h"
}

QEL_API QEL_HANDLE QEL_CALL QelAddLensFlare(QEL_HANDLE texture)
{
	// The flare starts at this fixed place under the root; callers move it like any other node,
	// through its handle.
	scene::CLensFlareSceneNode* flare = new scene::CLensFlareSceneNode(
	    smgr->getRootSceneNode(), smgr, -1, core::vector3df(300, 100, 1000));
	flare->setMaterialTexture(0, qel::object<video::ITexture>(texture));
	// The library keeps its creation reference beside the scene graph's; it is released
	// with the device.
	keepUntilStop(flare);
	return nodeHandle(flare);
}

QEL_API void QEL_CALL QelSetFlareScale(QEL_HANDLE flare, float lightScale, float flareScale)
{
	// Unchecked cast: only handles from QelAddLensFlare may be passed.
	static_cast<scene::CLensFlareSceneNode*>(qel::object<scene::ISceneNode>(flare))
	    ->setScale(lightScale, flareScale);
}

// ---- zone manager --------------------------------------------------------------------------

//! Zone handles, like every node handle, are the ISceneNode address.
static scene::CZoneSceneNode* zoneNode(QEL_HANDLE zone)
{
	// The node's type is not checked, so the zone functions below accept only handles from
	// QelAddZoneManager.
	return static_cast<scene::CZoneSceneNode*>(qel::object<scene::ISceneNode>(zone));
}

QEL_API QEL_HANDLE QEL_CALL QelAddZoneManager(float nearDistance, float farDistance)
{
	scene::CZoneSceneNode* zone =
	    new scene::CZoneSceneNode(nearDistance, farDistance, smgr->getRootSceneNode(), smgr, -1);
	// The creation reference is the library's, released by QelStop.
	keepUntilStop(zone);
	return nodeHandle(zone);
}

QEL_API void QEL_CALL QelSetZoneManagerProperties(QEL_HANDLE zone, float nearDistance,
                                                  float farDistance, int growBox)
{
	zoneNode(zone)->SetDrawProperties(nearDistance, farDistance, qel::flag(growBox));
}

QEL_API void QEL_CALL QelSetZoneManagerBoundingBox(QEL_HANDLE zone, float x, float y, float z,
                                                   float width, float height, float depth)
{
	zoneNode(zone)->SetBoundingBox(x, y, z, width, height, depth);
}

QEL_API void QEL_CALL QelSetZoneManagerAttachTerrain(QEL_HANDLE zone, QEL_HANDLE tile,
                                                     const char* structureFile,
                                                     const char* textureFile1,
                                                     const char* textureFile2, int originX,
                                                     int originY, int step)
{
	// The tile handle is cast without a check as well and must belong to a terrain tile node. The
	// file names go straight to the zone, without the fileLoadable test that the loading calls
	// above make.
	zoneNode(zone)->attachTerrain(
	    static_cast<scene::CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(tile)),
	    structureFile, textureFile1, textureFile2, core::position2d<s32>(originX, originY), step);
}
}
