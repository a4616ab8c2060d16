#include "qelbind/CTerrainSphereNode.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace irr
{
	namespace scene
	{
		namespace
		{
			const s32 FaceCount = 6;

			//! How each face lies on the cube, written once for every mapping of the node.
			//! Sample (a, b) of a face becomes the sphere point whose coordinate on axis A
			//! grows with a, on axis B with b, and whose coordinate on axis Up is Sign × the
			//! radius part. Its image pixel takes a (Swap: b) for x and b (Swap: a) for y,
			//! mirrored from the far edge where FlipX or FlipY is set. Mirrored faces (an odd
			//! permutation of the axes with the sign) turn their triangles the other way round,
			//! so that every face shows its outside.
			struct SCubeFace
			{
				u8 A, B, Up;
				s8 Sign;
				bool Swap, FlipX, FlipY, Mirrored;
			};

			const SCubeFace CubeFaces[6] = {
			    {0, 2, 1, 1, false, true, false, false},  // +Y
			    {0, 1, 2, 1, false, true, true, true},    // +Z
			    {0, 1, 2, -1, false, false, true, false}, // -Z
			    {1, 2, 0, 1, true, false, true, true},    // +X
			    {1, 2, 0, -1, true, true, true, false},   // -X
			    {0, 2, 1, -1, false, false, false, true}, // -Y
			};

			inline bool mirroredFace(s32 face)
			{
				return CubeFaces[face].Mirrored;
			}

			//! The image position of sample (a, b) of a face, m the last sample (or, for
			//! texture coordinates, the last coordinate).
			template <typename T> inline void facePixel(s32 face, T a, T b, T m, T& px, T& py)
			{
				const SCubeFace& f = CubeFaces[face];
				const T x = f.Swap ? b : a, y = f.Swap ? a : b;
				px = f.FlipX ? m - x : x;
				py = f.FlipY ? m - y : y;
			}

			//! The sample position (a, b) of image position (px, py): facePixel undone.
			template <typename T> inline void faceSample(s32 face, T px, T py, T m, T& a, T& b)
			{
				const SCubeFace& f = CubeFaces[face];
				const T x = f.FlipX ? m - px : px, y = f.FlipY ? m - py : py;
				a = f.Swap ? y : x;
				b = f.Swap ? x : y;
			}

			//! Texture coordinates of sample (a, b) for a layer of k = scale / (Size - 1).
			inline core::vector2df faceTexture(s32 face, s32 a, s32 b, f32 k)
			{
				core::vector2df uv;
				facePixel(face, a * k, b * k, k - 1, uv.X, uv.Y);
				return uv;
			}

			inline f32& axis(core::vector3df& v, u8 i)
			{
				return i == 0 ? v.X : i == 1 ? v.Y : v.Z;
			}

			inline f32 axis(const core::vector3df& v, u8 i)
			{
				return i == 0 ? v.X : i == 1 ? v.Y : v.Z;
			}

			inline f32 luminance(const video::SColor& p)
			{
				return 0.3f * p.getRed() + 0.59f * p.getGreen() + 0.11f * p.getBlue();
			}

			//! Whole cell and fraction of a map coordinate; the far edge answers the last cell,
			//! a coordinate that is not a number no cell (-1).
			inline void cell(f32 a, s32 size, f32& whole, f32& fraction)
			{
				if (a < size - 1)
				{
					whole = floorf(a);
					fraction = a - whole;
				}
				else if (a >= size - 1)
				{
					whole = static_cast<f32>(size - 2);
					fraction = 1;
				}
				else
				{
					whole = -1;
					fraction = 0;
				}
			}
		} // namespace

		CTerrainSphereNode::CTerrainSphereNode(ISceneNode* parent, ISceneManager* mgr,
		                                       io::IFileSystem* fs, s32 id, s32 maxLOD,
		                                       E_TERRAIN_PATCH_SIZE patchSize,
		                                       const core::vector3df& position,
		                                       const core::vector3df& rotation,
		                                       const core::vector3df& scale)
		    : ITerrainSphereNode(mgr ? mgr->getRootSceneNode() : parent, mgr, id),
		      CTerrainPatchGrid(fs, maxLOD, patchSize, position, rotation, scale)
		{
#ifdef _DEBUG
			setDebugName("CTerrainSphereNode");
#endif
			for (s32 i = 0; i < FaceCount; ++i)
			{
				DrawIndexCounts[i] = 0;
				// Samples move only with the planet; the index lists change with the levels.
				DrawBuffers[i].setHardwareMappingHint(EHM_STATIC, EBT_VERTEX);
				DrawBuffers[i].setHardwareMappingHint(EHM_DYNAMIC, EBT_INDEX);
			}
			setAutomaticCulling(EAC_OFF);
		}

		CTerrainSphereNode::~CTerrainSphereNode()
		{
			// The drawn buffers are members: the driver's links to them must go with them.
			if (SceneManager && SceneManager->getVideoDriver())
				for (CMeshBuffer<video::S3DVertex2TCoords>& buffer : DrawBuffers)
					SceneManager->getVideoDriver()->removeHardwareBuffer(&buffer);
		}

		CMeshBuffer<video::S3DVertex2TCoords>* CTerrainSphereNode::fullBuffer(s32 face) const
		{
			if (face < 0 || static_cast<u32>(face) >= Mesh.getMeshBufferCount())
				return 0;
			return static_cast<CMeshBuffer<video::S3DVertex2TCoords>*>(Mesh.getMeshBuffer(face));
		}

		// ---- the cube on the sphere --------------------------------------------------------

		void CTerrainSphereNode::distort(core::vector3df& p, f32 size, s32 face, bool, bool)
		{
			const f32 x = 2 * p.X / size - 1;
			const f32 z = 2 * p.Z / size - 1;
			const f32 x2 = x * x, z2 = z * z;
			const f32 fx = x * sqrtf(0.5f - z2 / 2 + z2 / 3);
			const f32 fy = sqrtf(1 - x2 / 2 - z2 / 2 + x2 * z2 / 3);
			const f32 fz = z * sqrtf(0.5f - x2 / 2 + x2 / 3);
			const f32 k = size * (1 + p.Y / (40 * size));
			const SCubeFace& f = CubeFaces[face >= 0 && face < FaceCount ? face : FaceCount - 1];
			axis(p, f.A) = k * fx;
			axis(p, f.B) = k * fz;
			axis(p, f.Up) = f.Sign * k * fy;
		}

		SPatchInfo* CTerrainSphereNode::cubePatch(s32 face, s32 side, s32 n)
		{
			// The neighbouring face across each side (0 first row, 1 last row, 2 first column,
			// 3 last column) and where its row and column lie: 'f' first, 'l' last, 'n' at n.
			struct Link
			{
				s8 face;
				char row, column;
			};
			static const Link links[6][4] = {
			    {{4, 'l', 'n'}, {3, 'l', 'n'}, {2, 'n', 'l'}, {1, 'n', 'l'}},
			    {{4, 'n', 'l'}, {3, 'n', 'l'}, {5, 'n', 'l'}, {0, 'n', 'l'}},
			    {{4, 'n', 'f'}, {3, 'n', 'f'}, {5, 'n', 'f'}, {0, 'n', 'f'}},
			    {{5, 'l', 'n'}, {0, 'l', 'n'}, {2, 'l', 'n'}, {1, 'l', 'n'}},
			    {{5, 'f', 'n'}, {0, 'f', 'n'}, {2, 'f', 'n'}, {1, 'f', 'n'}},
			    {{4, 'f', 'n'}, {3, 'f', 'n'}, {2, 'n', 'f'}, {1, 'n', 'f'}},
			};
			const s32 p = Terrain.PatchCount;
			if (p <= 0)
				return 0;
			// Any other face or side answers the first patch of face 0.
			if (face < 0 || face >= FaceCount || side < 0 || side > 3 || n < 0 || n >= p)
				return &Terrain.Patches[0];
			const Link& link = links[face][side];
			auto at = [&](char where) { return where == 'f' ? 0 : where == 'l' ? p - 1 : n; };
			return &Terrain.Patches[(link.face * p + at(link.row)) * p + at(link.column)];
		}

		// ---- loading --------------------------------------------------------------------

		bool CTerrainSphereNode::loadHeightMap(io::IReadFile* files[6], video::SColor vertexColor,
		                                       s32 smoothFactor)
		{
			if (!files)
				return false;
			video::IVideoDriver* videoDriver = SceneManager->getVideoDriver();
			video::IImage* images[FaceCount] = {0, 0, 0, 0, 0, 0};
			bool complete = true;
			for (s32 i = 0; i < FaceCount; ++i)
			{
				images[i] = files[i] ? videoDriver->createImageFromFile(files[i]) : 0;
				complete = complete && images[i];
			}
			// A missing face would leave a hole in the planet: nothing is built then.
			bool loaded = false;
			// Every face is sampled on the first face's grid, so all must have its size.
			for (s32 i = 1; complete && i < FaceCount; ++i)
				complete = images[i]->getDimension() == images[0]->getDimension();
			if (complete)
			{
				const s32 size = static_cast<s32>(images[0]->getDimension().Width);
				const s32 m = size - 1;
				loaded = buildFaces(
				    size,
				    [&](s32 face, s32 a, s32 b) {
					    s32 px, py;
					    facePixel(face, a, b, m, px, py);
					    return luminance(images[face]->getPixel(px, py));
				    },
				    vertexColor, smoothFactor);
				if (loaded)
					Heightmap = files[0]->getFileName();
			}
			for (s32 i = 0; i < FaceCount; ++i)
				if (images[i])
					images[i]->drop();
			return loaded;
		}

		bool CTerrainSphereNode::loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
		                                          video::SColor vertexColor, s32 smoothFactor)
		{
			if (!file)
				return false;
			// Narrower than a byte would divide by zero, wider than a float would write past it.
			const s32 bytes = bitsPerPixel / 8;
			if (bytes < 1 || bytes > 4)
				return false;
			// The file holds the six faces one after another.
			const s32 size = static_cast<s32>(floor(
			    sqrt(static_cast<f64>(file->getSize()) / static_cast<f64>(bytes * FaceCount))));
			if (!drawableSize(size))
				return false;
			core::array<f32> heights;
			heights.set_used(size * size * FaceCount);
			// Each sample fills the low bytes of the height; the rest keep the previous sample's.
			f32 height = 0;
			for (u32 i = 0; i < heights.size(); ++i)
			{
				if (file->read(&height, bytes) != bytes)
					return false;
				heights[i] = height;
			}
			return buildFaces(
			    size, [&](s32 face, s32 a, s32 b) { return heights[(face * size + a) * size + b]; },
			    vertexColor, smoothFactor);
		}

		template <typename HeightFn>
		bool CTerrainSphereNode::buildFaces(s32 size, HeightFn height, video::SColor vertexColor,
		                                    s32 smoothFactor)
		{
			if (!drawableSize(size))
				return false;
			Terrain.Size = size;
			Terrain.MaxLOD = clampMaxLOD(Terrain.MaxLOD, Terrain.PatchSize);

			const s32 m = size - 1;
			const f32 t = 1.0f / m;
			CMeshBuffer<video::S3DVertex2TCoords>* faces[FaceCount];
			for (s32 face = 0; face < FaceCount; ++face)
			{
				CMeshBuffer<video::S3DVertex2TCoords>* mb =
				    new CMeshBuffer<video::S3DVertex2TCoords>();
				mb->Vertices.reallocate(size * size);
				for (s32 a = 0; a < size; ++a)
					for (s32 b = 0; b < size; ++b)
					{
						s32 px, py;
						facePixel(face, a, b, m, px, py);
						const core::vector2df uv(px * t, py * t);
						mb->Vertices.push_back(video::S3DVertex2TCoords(
						    core::vector3df(static_cast<f32>(a), height(face, a, b),
						                    static_cast<f32>(b)),
						    core::vector3df(0, 1, 0), vertexColor, uv, uv));
					}
				// Smoothing runs on the heights before the sphere mapping: on mapped points
				// their y would mix sphere coordinates on every face but the poles.
				if (smoothFactor > 0)
					smoothHeights(mb->Vertices.pointer(), size, smoothFactor);
				for (u32 i = 0; i < mb->Vertices.size(); ++i)
					distort(mb->Vertices[i].Pos, static_cast<f32>(m), face);
				calculateNormals(mb, face);
				mb->recalculateBoundingBox();
				faces[face] = mb;
			}

			// A reload replaces the faces and keeps the materials (textures) they had.
			if (Mesh.getMeshBufferCount())
			{
				for (u32 i = 0; i < Mesh.getMeshBufferCount(); ++i)
				{
					if (i < static_cast<u32>(FaceCount))
						faces[i]->Material = Mesh.getMeshBuffer(i)->getMaterial();
					Mesh.getMeshBuffer(i)->drop();
				}
				Mesh.MeshBuffers.clear();
			}
			for (s32 face = 0; face < FaceCount; ++face)
			{
				Mesh.addMeshBuffer(faces[face]);
				DrawBuffers[face].Vertices = faces[face]->Vertices;
				for (u32 i = 0; i < DrawBuffers[face].Vertices.size(); ++i)
					DrawBuffers[face].Vertices[i].Pos =
					    DrawBuffers[face].Vertices[i].Pos * Terrain.Scale + Terrain.Position;
				DrawBuffers[face].setDirty(EBT_VERTEX);
				faces[face]->drop();
			}
			Mesh.recalculateBoundingBox();

			calculateDistanceThresholds();
			createPatches();
			calculatePatchData();
			Terrain.RotationPivot = Terrain.Center;
			setRotation(Terrain.Rotation);

			const s32 pc = Terrain.PatchCount, pq = Terrain.PatchQuads;
			// Room for every patch at its finest, so that refills never allocate.
			for (s32 face = 0; face < FaceCount; ++face)
			{
				DrawBuffers[face].Indices.set_used(0);
				DrawBuffers[face].Indices.reallocate(pc * pc * pq * pq * 6);
				DrawIndexCounts[face] = 0;
				DrawBuffers[face].setDirty(EBT_INDEX);
			}
			IndicesDirty = true;
			return true;
		}

		void CTerrainSphereNode::calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb,
		                                          s32 face, const core::vector3df& centre)
		{
			calculateGridNormals(mb->Vertices.pointer(), Terrain.Size, mirroredFace(face), true,
			                     centre);
		}

		void CTerrainSphereNode::setTextures(video::ITexture* face0, video::ITexture* face1,
		                                     video::ITexture* face2, video::ITexture* face3,
		                                     video::ITexture* face4, video::ITexture* face5,
		                                     u32 layer)
		{
			if (layer >= video::MATERIAL_MAX_TEXTURES)
				return;
			video::ITexture* textures[FaceCount] = {face0, face1, face2, face3, face4, face5};
			for (s32 face = 0; face < FaceCount; ++face)
				if (CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer(face))
					mb->Material.setTexture(layer, textures[face]);
		}

		void CTerrainSphereNode::loadVertexColor(video::IImage* images[6])
		{
			if (!images || !fullBuffer(0))
				return;
			const s32 size = Terrain.Size, m = size - 1;
			for (s32 face = 0; face < FaceCount; ++face)
			{
				if (!images[face])
					continue;
				for (s32 a = 0; a < size; ++a)
					for (s32 b = 0; b < size; ++b)
					{
						s32 px, py;
						facePixel(face, a, b, m, px, py);
						DrawBuffers[face].Vertices[a * size + b].Color =
						    images[face]->getPixel(px, py);
					}
				DrawBuffers[face].setDirty(EBT_VERTEX);
			}
		}

		// ---- placement --------------------------------------------------------------------

		core::vector3df CTerrainSphereNode::drawnCentre() const
		{
			core::matrix4 rotation;
			rotation.setRotationDegrees(Terrain.Rotation);
			core::vector3df centre;
			placeSample(centre, core::vector3df(0, 0, 0), Terrain, rotation);
			return centre;
		}

		void CTerrainSphereNode::applyTransformation()
		{
			if (!fullBuffer(0))
				return;
			core::matrix4 rotation;
			rotation.setRotationDegrees(Terrain.Rotation);
			// Border normals point away from the planet's centre wherever it was placed.
			const core::vector3df centre = drawnCentre();
			for (s32 face = 0; face < FaceCount; ++face)
			{
				const CMeshBuffer<video::S3DVertex2TCoords>* full = fullBuffer(face);
				CMeshBuffer<video::S3DVertex2TCoords>& drawn = DrawBuffers[face];
				for (u32 i = 0; i < full->Vertices.size(); ++i)
					placeSample(drawn.Vertices[i].Pos, full->Vertices[i].Pos, Terrain, rotation);
				calculateNormals(&drawn, face, centre);
				drawn.setDirty(EBT_VERTEX);
			}
			PlacementPivot = Terrain.RotationPivot;
			calculateDistanceThresholds();
			calculatePatchData();
		}

		// ---- patches and levels of detail -------------------------------------------------

		void CTerrainSphereNode::createPatches()
		{
			// A face of Size samples has Size / PatchQuads patches: when Size is a multiple,
			// the last one reaches a sample past the grid and draws the last sample instead.
			CTerrainPatchGrid::createPatches(
			    Terrain.PatchQuads > 0 ? Terrain.Size / Terrain.PatchQuads : 0, FaceCount);
		}

		void CTerrainSphereNode::calculatePatchData()
		{
			resetBox(Terrain.Box);
			const s32 count = Terrain.PatchCount, quads = Terrain.PatchQuads;
			const s32 perFace = count * count;
			// Every patch starts again at the finest level.
			levelsChanged();
			if (count > 0 && fullBuffer(0))
				for (s32 face = 0; face < FaceCount; ++face)
				{
					const video::S3DVertex2TCoords* vertices =
					    DrawBuffers[face].Vertices.const_pointer();
					SPatchInfo* patches = &Terrain.Patches[face * perFace];
					// The far border belongs to the next patch, or lies past the last one.
					for (s32 r = 0; r < count; ++r)
						for (s32 c = 0; c < count; ++c)
						{
							SPatchInfo& patch = patches[r * count + c];
							boundPatch(patch, vertices, Terrain.Size, r * quads, c * quads, quads);
							Terrain.Box.addInternalBox(patch.Box);
						}
					linkInnerNeighbours(patches, count);
					for (s32 n = 0; n < count; ++n)
					{
						patches[n].Top = cubePatch(face, 0, n);
						patches[(count - 1) * count + n].Bottom = cubePatch(face, 1, n);
						patches[n * count].Left = cubePatch(face, 2, n);
						patches[n * count + count - 1].Right = cubePatch(face, 3, n);
					}
				}
			Terrain.Center = Terrain.Box.getCenter();
			if (PivotIsCenter)
				Terrain.RotationPivot = Terrain.Center;
			for (s32 face = 0; face < FaceCount; ++face)
				DrawBuffers[face].BoundingBox = Terrain.Box;
		}

		void CTerrainSphereNode::preRenderLODCalculations()
		{
			SceneManager->registerNodeForRendering(this);
			updatePatchLODs(SceneManager);
		}

		s32 CTerrainSphereNode::getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u,
		                                 s32 v) const
		{
			snapToNeighbours(Terrain.Patches[patchIndex], Terrain.PatchQuads, Terrain.PatchSize, u,
			                 v);
			const s32 last = Terrain.Size - 1;
			const s32 row = core::min_(patchRow * Terrain.PatchQuads + v, last);
			const s32 column = core::min_(patchColumn * Terrain.PatchQuads + u, last);
			return row * Terrain.Size + column;
		}

		template <typename EmitFn>
		u32 CTerrainSphereNode::emitPatch(s32 face, s32 row, s32 column, s32 step,
		                                  EmitFn emit) const
		{
			const s32 count = Terrain.PatchCount;
			const s32 index = (face * count + row) * count + column;
			return emitPatchTriangles(
			    Terrain.PatchQuads, step, mirroredFace(face),
			    [&](s32 u, s32 v) { return getIndex(column, row, index, u, v); }, emit);
		}

		bool CTerrainSphereNode::levelChanged(const SPatchInfo* patch) const
		{
			return patch &&
			       patch->CurrentLOD !=
			           FilledLODs[static_cast<u32>(patch - Terrain.Patches.const_pointer())];
		}

		void CTerrainSphereNode::markFacesToRefill(bool reuse, bool* refill) const
		{
			const u32 perFace = static_cast<u32>(Terrain.PatchCount * Terrain.PatchCount);
			const SPatchInfo* patches = Terrain.Patches.const_pointer();
			for (s32 face = 0; face < FaceCount; ++face)
				refill[face] = !reuse;
			if (!reuse)
				return;
			// A level changed since the last fill: the patch's own, or a neighbour's (whose
			// border the patch snaps to). Neighbours on another face are the cube's edges only:
			// the face of a neighbour is worked out (a division) for those alone.
			const s32* filled = FilledLODs.const_pointer();
			for (s32 face = 0; face < FaceCount; ++face)
			{
				const SPatchInfo* first = patches + face * perFace;
				const SPatchInfo* end = first + perFace;
				for (const SPatchInfo* p = first; p != end; ++p)
				{
					if (p->CurrentLOD == filled[p - patches])
						continue;
					refill[face] = true;
					for (const SPatchInfo* n : {p->Top, p->Bottom, p->Left, p->Right})
						if (n && (n < first || n >= end))
							refill[static_cast<u32>(n - patches) / perFace] = true;
				}
			}
		}

		u32 CTerrainSphereNode::fillPatch(u16* out, s32 face, s32 r, s32 c)
		{
			const s32 count = Terrain.PatchCount;
			const s32 index = (face * count + r) * count + c;
			const s32 lod = Terrain.Patches[index].CurrentLOD;
			const s32 quads = Terrain.PatchQuads, size = Terrain.Size;
			if (lod < 0)
				return 0;
			// Only border samples can snap onto a coarser neighbour's grid or past the last
			// sample: most patches have neither and take every sample straight.
			const s32 base = r * quads * size + c * quads;
			const bool inside = (r + 1) * quads < size && (c + 1) * quads < size;
			// The winding as a constant, so that each loop is compiled for one.
			const auto fill = [&](auto sample) {
				return mirroredFace(face)
				           ? fillPatchTriangles(out, quads, lodStep(lod), true, sample)
				           : fillPatchTriangles(out, quads, lodStep(lod), false, sample);
			};
			const SPatchInfo& patch = Terrain.Patches[index];
			if (hasCoarserNeighbour(patch))
			{
				// snapToNeighbours and getIndex inline, each side's step taken once: a cube
				// edge's patches mostly border a coarser face.
				const auto mask = [lod](const SPatchInfo* n) {
					return n && n->CurrentLOD > lod ? lodStep(n->CurrentLOD) - 1 : 0;
				};
				const s32 top = mask(patch.Top), bottom = mask(patch.Bottom);
				const s32 left = mask(patch.Left), right = mask(patch.Right);
				const s32 last = size - 1, patchSize = Terrain.PatchSize;
				return fill([&](s32 u, s32 v) {
					if (u > 0 && u < quads && v > 0 && v < quads)
						return base + v * size + u;
					if (v == 0)
						u &= ~top;
					else if (v == quads)
						u &= ~bottom;
					if (u == 0)
						v &= ~left;
					else if (u == quads)
						v &= ~right;
					if (v >= patchSize)
						v = quads;
					if (u >= patchSize)
						u = quads;
					return core::min_(r * quads + v, last) * size + core::min_(c * quads + u, last);
				});
			}
			// A step that divides the patch never reaches past its last sample.
			if (inside && quads % lodStep(lod) == 0)
				return fill([&](s32 u, s32 v) { return base + v * size + u; });
			if (inside)
				return fill([&](s32 u, s32 v) {
					return u <= quads && v <= quads ? base + v * size + u
					                                : getIndex(c, r, index, u, v);
				});
			return fill([&](s32 u, s32 v) {
				const s32 last = size - 1;
				return u <= quads && v <= quads ? core::min_(r * quads + v, last) * size +
				                                      core::min_(c * quads + u, last)
				                                : getIndex(c, r, index, u, v);
			});
		}

		void CTerrainSphereNode::fillFace(s32 face, bool reuse)
		{
			const s32 count = Terrain.PatchCount;
			u32& drawn = DrawIndexCounts[face];
			const u32 before = drawn;
			core::array<u16>& list = DrawBuffers[face].Indices;
			list.set_used(list.allocated_size());
			u16* indices = list.pointer();
			const SPatchInfo* patches = Terrain.Patches.const_pointer();
			const auto kept = [&](s32 index) {
				const SPatchInfo& p = patches[index];
				return p.CurrentLOD == FilledLODs[index] && !levelChanged(p.Top) &&
				       !levelChanged(p.Bottom) && !levelChanged(p.Left) && !levelChanged(p.Right);
			};
			// A face refilled for a change at its edge keeps most patches: those still where
			// they were stay untouched; the old list from the first change on is kept aside
			// (in Scratch, from saved on) for the patches that move.
			const u32 none = ~0u;
			u32 saved = none;
			drawn = 0;
			for (s32 r = 0; r < count; ++r)
				for (s32 c = 0; c < count; ++c)
				{
					const s32 index = (face * count + r) * count + c;
					u32 written;
					if (reuse && kept(index) && (saved != none || drawn == PatchFirst[index]))
					{
						written = PatchFilled[index];
						if (drawn != PatchFirst[index])
							memcpy(indices + drawn,
							       reinterpret_cast<const u16*>(Scratch.const_pointer()) +
							           (PatchFirst[index] - saved),
							       written * sizeof(u16));
					}
					else
					{
						// Until the first change every patch was in place: the rest of the
						// old list starts here.
						if (reuse && saved == none)
						{
							saved = drawn;
							Scratch.set_used((before - drawn) * sizeof(u16));
							if (Scratch.size())
								memcpy(Scratch.pointer(), indices + drawn, Scratch.size());
						}
						written = fillPatch(indices + drawn, face, r, c);
					}
					PatchFirst[index] = drawn;
					PatchFilled[index] = written;
					drawn += written;
				}
			list.set_used(drawn);
			DrawBuffers[face].setDirty(EBT_INDEX);
		}

		void CTerrainSphereNode::preRenderIndicesCalculations()
		{
			const u32 perFace = static_cast<u32>(Terrain.PatchCount * Terrain.PatchCount);
			const bool reuse = patchRecordFits();
			// A face whose patches and their neighbours kept their levels keeps its list.
			bool refill[FaceCount];
			markFacesToRefill(reuse, refill);
			for (s32 face = 0; face < FaceCount; ++face)
				if (refill[face])
					fillFace(face, reuse);
			// Recorded after the fill, which compares neighbours with their levels before it;
			// faces kept have kept their levels.
			const SPatchInfo* patches = Terrain.Patches.const_pointer();
			for (s32 face = 0; face < FaceCount; ++face)
				if (refill[face])
					for (u32 i = face * perFace; i < (face + 1) * perFace; ++i)
						FilledLODs[i] = patches[i].CurrentLOD;
			indicesFilled();
		}

		void CTerrainSphereNode::getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD) const
		{
			if (!fullBuffer(0))
				return;
			LOD = core::clamp(LOD, 0, core::max_(Terrain.MaxLOD - 1, 0));
			const s32 step = lodStep(LOD);
			const s32 count = Terrain.PatchCount;
			IVertexBuffer& vertices = mb.getVertexBuffer();
			IIndexBuffer& indices = mb.getIndexBuffer();
			const u32 first = vertices.size();
			const u32 perFace = static_cast<u32>(Terrain.Size * Terrain.Size);
			// Six faces of up to 256² samples outgrow 16-bit indices.
			if (first + perFace * FaceCount > 65536 && indices.getType() == video::EIT_16BIT)
				indices.setType(video::EIT_32BIT);
			for (s32 face = 0; face < FaceCount; ++face)
			{
				appendVertices(vertices, fullBuffer(face)->Vertices);
				const u32 base = first + face * perFace;
				for (s32 r = 0; r < count; ++r)
					for (s32 c = 0; c < count; ++c)
						emitPatch(face, r, c, step, [&](u32 i) { indices.push_back(base + i); });
			}
		}

		s32 CTerrainSphereNode::getIndicesForPatch(core::array<u32>& indices, s32 patchX,
		                                           s32 patchZ, s32 face, s32 LOD)
		{
			const s32 count = Terrain.PatchCount;
			if (patchX < 0 || patchX >= count || patchZ < 0 || patchZ >= count || face < 0 ||
			    face >= FaceCount || LOD < -1 || LOD > Terrain.MaxLOD - 1)
				return -1;

			return indicesForPatch(
			    indices, (face * count + patchX) * count + patchZ, LOD, [&](s32 step, u32* out) {
				    u32 n = 0;
				    emitPatch(face, patchX, patchZ, step, [&](u32 i) { out[n++] = i; });
				    return n;
			    });
		}

		void CTerrainSphereNode::setLODOfPatch(s32 patchX, s32 patchZ, s32 face, s32 LOD)
		{
			const s32 count = Terrain.PatchCount;
			setPatchLOD((face * count + patchX) * count + patchZ, LOD);
		}

		// ---- queries ----------------------------------------------------------------------

		void CTerrainSphereNode::getSurfacePosition(s32 face, f32 x, f32 z,
		                                            core::vector3df& out) const
		{
			const CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer(face);
			if (!mb || face >= FaceCount)
			{
				out.set(0, 0, 0);
				return;
			}
			const s32 size = Terrain.Size;
			const f32 m = static_cast<f32>(size - 1);
			f32 a, b;
			faceSample(face, x, z, m, a, b);
			f32 A, fa, B, fb;
			cell(a, size, A, fa);
			cell(b, size, B, fb);
			if (!(A >= 0 && A <= size - 2 && B >= 0 && B <= size - 2))
				return;
			const s32 i = static_cast<s32>(A) * size + static_cast<s32>(B);
			const video::S3DVertex2TCoords* v = mb->Vertices.const_pointer();
			const core::vector3df& p00 = v[i].Pos;
			const core::vector3df& p10 = v[i + size].Pos;
			const core::vector3df& p01 = v[i + 1].Pos;
			const core::vector3df& p11 = v[i + size + 1].Pos;
			const core::vector3df p = fa > fb ? p00 + (p10 - p00) * fa + (p11 - p10) * fb
			                                  : p00 + (p01 - p00) * fb + (p11 - p01) * fa;
			out = p * Terrain.Scale + Terrain.Position;
		}

		void CTerrainSphereNode::getSurfacePositionAndAngle(s32 face, f32 x, f32 z,
		                                                    core::vector3df& position,
		                                                    core::vector3df& angles) const
		{
			getSurfacePosition(face, x, z, position);
			// Measured from the terrain's centre, so that it holds wherever the planet stands.
			core::vector3df up = position - Terrain.Position;
			up.normalize();
			angles = up.getHorizontalAngle();
			angles.Z = 0;
		}

		void CTerrainSphereNode::getLogicalSurfacePosition(const core::vector3df& point, s32& face,
		                                                   f32& u, f32& v) const
		{
			const core::vector3df d = point - Terrain.Position;
			const f32 ax = fabsf(d.X), ay = fabsf(d.Y), az = fabsf(d.Z);
			// Ties go to X before Y and Z, and to Y before Z.
			if (ax == 0 && ay == 0 && az == 0)
			{
				// The centre has no direction: the middle of the face the ties pick.
				face = 4;
				u = v = 0.5f;
				return;
			}
			if (ax >= ay && ax >= az)
				face = d.X > 0 ? 3 : 4;
			else if (ay > ax && ay >= az)
				face = d.Y > 0 ? 0 : 5;
			else
				face = d.Z > 0 ? 1 : 2;
			// Central projection onto the face, as fractions of its sample axes, then onto its
			// image like any sample.
			const SCubeFace& f = CubeFaces[face];
			const f32 radial = fabsf(axis(d, f.Up));
			const f32 a = (axis(d, f.A) / radial + 1) / 2, b = (axis(d, f.B) / radial + 1) / 2;
			facePixel(face, a, b, 1.0f, u, v);
		}

		const core::aabbox3d<f32>& CTerrainSphereNode::getBoundingBox() const
		{
			return Terrain.Box;
		}

		const core::aabbox3d<f32>& CTerrainSphereNode::getBoundingBox(s32 patchX, s32 patchZ,
		                                                              s32 face) const
		{
			const s32 count = Terrain.PatchCount;
			return Terrain.Patches[(face * count + patchX) * count + patchZ].Box;
		}

		u32 CTerrainSphereNode::getIndexCount(s32 face) const
		{
			return face >= 0 && face < FaceCount ? DrawIndexCounts[face] : 0;
		}

		IMeshBuffer* CTerrainSphereNode::getRenderBuffer(s32 face)
		{
			return face >= 0 && face < FaceCount ? &DrawBuffers[face] : 0;
		}

		IMesh* CTerrainSphereNode::getMesh()
		{
			return &Mesh;
		}

		const core::vector3df& CTerrainSphereNode::getTerrainCenter() const
		{
			return Terrain.Center;
		}

		video::SMaterial& CTerrainSphereNode::getMaterial(u32 i)
		{
			video::SMaterial* material = bufferMaterial(i);
			return material ? *material : ISceneNode::getMaterial(i);
		}

		u32 CTerrainSphereNode::getMaterialCount() const
		{
			return Mesh.getMeshBufferCount();
		}

		f32 CTerrainSphereNode::getHeight(f32 x, f32 z) const
		{
			const CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer(0);
			if (!mb)
				return 0;
			return planarHeight(Terrain, mb->Vertices.const_pointer(), x, z, PlacementPivot);
		}

		void CTerrainSphereNode::scaleTexture(f32 scale, f32 scale2)
		{
			TextureScale1 = scale;
			TextureScale2 = scale2;
			if (!fullBuffer(0))
				return;
			const s32 size = Terrain.Size;
			const f32 k1 = scale / (size - 1);
			const f32 k2 = scale2 / (size - 1);
			for (s32 face = 0; face < FaceCount; ++face)
				for (s32 a = 0; a < size; ++a)
					for (s32 b = 0; b < size; ++b)
					{
						video::S3DVertex2TCoords& v = DrawBuffers[face].Vertices[a * size + b];
						v.TCoords = faceTexture(face, a, b, k1);
						v.TCoords2 = scale2 == 0.0f ? v.TCoords : faceTexture(face, a, b, k2);
					}
			for (s32 face = 0; face < FaceCount; ++face)
				DrawBuffers[face].setDirty(EBT_VERTEX);
		}

		// ---- frame ------------------------------------------------------------------------

		void CTerrainSphereNode::OnRegisterSceneNode()
		{
			if (!IsVisible || !SceneManager->getActiveCamera())
				return;
			preRenderLODCalculations();
			// Indices follow the levels: unless one changed, last frame's lists still hold.
			if (indicesOutdated())
				preRenderIndicesCalculations();
			ISceneNode::OnRegisterSceneNode();
			ForceLODUpdate = false;
		}

		void CTerrainSphereNode::render()
		{
			if (!IsVisible || !SceneManager->getActiveCamera() || !fullBuffer(0))
				return;
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			for (s32 face = 0; face < FaceCount; ++face)
			{
				const CMeshBuffer<video::S3DVertex2TCoords>& drawn = DrawBuffers[face];
				driver->setMaterial(Mesh.getMeshBuffer(face)->getMaterial());
				driver->drawMeshBuffer(&drawn);
			}
			if (!DebugDataVisible)
				return;

			drawDebugBoxes(driver, DebugDataVisible);
		}

		// ---- attributes and clone ---------------------------------------------------------

		void CTerrainSphereNode::serializeAttributes(io::IAttributes* out,
		                                             io::SAttributeReadWriteOptions* options) const
		{
			if (!out)
				return;
			ISceneNode::serializeAttributes(out, options);
			writeAttributes(out);
		}

		void CTerrainSphereNode::deserializeAttributes(io::IAttributes* in,
		                                               io::SAttributeReadWriteOptions* options)
		{
			if (!in)
				return;
			f32 scale1, scale2;
			if (readTextureScales(in, scale1, scale2))
				scaleTexture(scale1, scale2);
			ISceneNode::deserializeAttributes(in, options);
		}

		ISceneNode* CTerrainSphereNode::clone(ISceneNode* newParent, ISceneManager* newManager)
		{
			if (!newParent)
				newParent = Parent;
			if (!newManager)
				newManager = SceneManager;
			CTerrainSphereNode* copy =
			    new CTerrainSphereNode(newParent, newManager, FileSystem, ID, 4, ETPS_17,
			                           getPosition(), getRotation(), getScale());
			copy->cloneMembers(this, newManager);
			copy->scaleTexture(TextureScale1, TextureScale2);
			for (u32 i = 0; i < Mesh.getMeshBufferCount() && i < copy->Mesh.getMeshBufferCount();
			     ++i)
				copy->Mesh.getMeshBuffer(i)->getMaterial() = Mesh.getMeshBuffer(i)->getMaterial();
			for (s32 face = 0; face < FaceCount; ++face)
				copy->DrawBuffers[face].Material = DrawBuffers[face].Material;
			// The sphere always hangs under a root node, which keeps it.
			if (copy->getParent())
				copy->drop();
			return copy;
		}
	} // namespace scene
} // namespace irr
