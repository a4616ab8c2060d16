// Spherical terrain: six cube faces bent onto a sphere, their textures and surface positions.
#include "qelbind/CTerrainSphereNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "files/qelfileguard.h"

using namespace irr;

extern "C" {
// Makes a terrain from up to six height maps, one for each cube face; a null name leaves its face
// without a file. The reserved numbers are accepted and ignored, but keep their places in the
// argument list.
QEL_API QEL_HANDLE QEL_CALL QelAddSphericalTerrain(
    const char* face0, const char* face1, const char* face2, const char* face3, const char* face4,
    const char* face5, float posX, float posY, float posZ, float rotX, float rotY, float rotZ,
    float scaleX, float scaleY, float scaleZ, int reserved1, int reserved2, int reserved3,
    int reserved4, int reserved5, int reserved6, int maxLOD, int patchSize)
{
	(void)reserved1, (void)reserved2, (void)reserved3, (void)reserved4, (void)reserved5,
	    (void)reserved6;
	return qel::guard(__func__, [&] {
		io::IFileSystem* fs = qel::engine.device->getFileSystem();
		// The index in this array is the face number, and files below keeps the same order.
		const char* names[6] = {face0, face1, face2, face3, face4, face5};
		for (const char* name : names)
			if (name)
				qel::file(name, "face map");
		// Names and patch size are dealt with before the first file is opened, so a refusal up to
		// here leaves no open file behind.
		const scene::E_TERRAIN_PATCH_SIZE patches = qel::patchSize(patchSize);
		io::IReadFile* files[6];
		// A slot is null when no name was given and also when the engine could not open the file,
		// so the loops over files have to expect null.
		for (int i = 0; i < 6; ++i)
			files[i] = names[i] ? fs->createAndOpenFile(names[i]) : nullptr;
		scene::CTerrainSphereNode* node = new scene::CTerrainSphereNode(
		    nullptr, qel::engine.smgr, fs, 0, maxLOD, patches, core::vector3df(posX, posY, posZ),
		    core::vector3df(rotX, rotY, rotZ), core::vector3df(scaleX, scaleY, scaleZ));
		qel::ownedByScene(node);
		// The files must stay open until this returns; the node receives the whole array, null
		// slots included.
		node->loadHeightMap(files, video::SColor(255, 255, 255, 255), 0);
		// createAndOpenFile gave this function a reference to each file, which it has to drop
		// itself.
		for (io::IReadFile* file : files)
			if (file)
				file->drop();
		return qel::handle(node);
	});
}

QEL_API void QEL_CALL QelSetSphericalTerrainTexture(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                    QEL_HANDLE face1, QEL_HANDLE face2,
                                                    QEL_HANDLE face3, QEL_HANDLE face4,
                                                    QEL_HANDLE face5, int layer)
{
	qel::guard(__func__, [&] {
		const qel::ENeed optional = qel::OPTIONAL; // a face without a texture stays untextured
		// The terrain handle is resolved without OPTIONAL, unlike the six textures. The cast turns
		// a layer of -1 into 4294967295.
		qel::node<scene::CTerrainSphereNode>(terrain)->setTextures(
		    qel::texture(face0, optional), qel::texture(face1, optional),
		    qel::texture(face2, optional), qel::texture(face3, optional),
		    qel::texture(face4, optional), qel::texture(face5, optional),
		    static_cast<u32>(layer)); // a negative layer reads as one past the last
	});
}

QEL_API void QEL_CALL QelLoadSphericalTerrainVertexColor(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                         QEL_HANDLE face1, QEL_HANDLE face2,
                                                         QEL_HANDLE face3, QEL_HANDLE face4,
                                                         QEL_HANDLE face5)
{
	qel::guard(__func__, [&] {
		const qel::ENeed optional = qel::OPTIONAL; // a face without an image keeps its colours
		// The order is the face order of QelAddSphericalTerrain. The array lives only for this
		// call, and a handle of 0 gives a null entry.
		video::IImage* images[6] = {qel::image(face0, optional), qel::image(face1, optional),
		                            qel::image(face2, optional), qel::image(face3, optional),
		                            qel::image(face4, optional), qel::image(face5, optional)};
		qel::node<scene::CTerrainSphereNode>(terrain)->loadVertexColor(images);
	});
}

QEL_API void QEL_CALL QelScaleSphericalTexture(QEL_HANDLE terrain, float scale1, float scale2)
{
	qel::guard(__func__, [&] {
		qel::node<scene::CTerrainSphereNode>(terrain)->scaleTexture(scale1, scale2);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePosition(QEL_HANDLE terrain, int face, float x,
                                                            float z, float* outX, float* outY,
                                                            float* outZ)
{
	qel::guard(__func__, [&] {
		// Starts at zero, so the caller gets defined numbers even if the node leaves the point
		// alone.
		core::vector3df p(0, 0, 0);
		qel::node<scene::CTerrainSphereNode>(terrain)->getSurfacePosition(face, x, z, p);
		// The caller's pointers are written only after the node has answered, so a refused terrain
		// handle leaves them unchanged.
		qel::store(outX, p.X), qel::store(outY, p.Y), qel::store(outZ, p.Z);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePositionAndAngle(QEL_HANDLE terrain, int face,
                                                                    float x, float z, float* outX,
                                                                    float* outY, float* outZ,
                                                                    float* angleX, float* angleY,
                                                                    float* angleZ)
{
	qel::guard(__func__, [&] {
		core::vector3df p(0, 0, 0), angles(0, 0, 0);
		// Takes the same face, x and z as the function above and fills both vectors in one call,
		// so position and angles belong to the same spot.
		qel::node<scene::CTerrainSphereNode>(terrain)->getSurfacePositionAndAngle(face, x, z, p,
		                                                                          angles);
		qel::store(outX, p.X), qel::store(outY, p.Y), qel::store(outZ, p.Z);
		qel::store(angleX, angles.X), qel::store(angleY, angles.Y), qel::store(angleZ, angles.Z);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainLogicalSurfacePosition(QEL_HANDLE terrain, float x,
                                                                   float y, float z, int* face,
                                                                   float* u, float* v)
{
	qel::guard(__func__, [&] {
		// Goes the opposite way to the surface position calls: a point in space comes in, and a
		// face with its u and v goes out. The locals have the engine's types, since the node fills
		// them by reference, and are stored to the caller afterwards.
		s32 f = 0;
		f32 fu = 0, fv = 0;
		qel::node<scene::CTerrainSphereNode>(terrain)->getLogicalSurfacePosition(
		    core::vector3df(x, y, z), f, fu, fv);
		qel::store(face, f), qel::store(u, fu), qel::store(v, fv);
	});
}
}
