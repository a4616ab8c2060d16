#include "qelbind/CCloudSceneNode.h"

#include "nodes/qelrandom.h"

#include <cstdlib>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! Buffers are built for this many billboards, and no more are drawn.
			const u32 MaxDrawn = 2000;

			//! The cloud shapes are tuned for a 15-bit rand(); the library's generator is 31 bits
			//! wide, so keep the low 15 bits (its range is a multiple of 32768, the draws stay
			//! uniform).
			s32 draw()
			{
				return qel::random() % 32768;
			}

			//! Distance key: the low 32 bits of distance × 10000, truncated toward zero.
			s32 distanceKey(f32 distance)
			{
				const f32 scaled = distance * 10000.0f;
				if (!(scaled < 9.0e18f) || !(scaled > -9.0e18f))
					return -1; // Out of any integer's range (or NaN): as far as a key can be.
				return static_cast<s32>(static_cast<u32>(static_cast<s64>(scaled)));
			}

			//! The far plane as a key. A far value beyond the key range saturates, so that a
			//! large far plane never culls (wrapping would cull near clouds).
			u32 farPlaneKey(f32 farValue)
			{
				const f32 scaled = farValue * 10000.0f;
				if (!(scaled < 4294967295.0f))
					return 0xffffffffu;
				if (scaled <= 0.0f)
					return 0;
				return static_cast<u32>(scaled);
			}

			//! The particle arrays only ever grow.
			void ensure(core::array<SCloudParticle>& list, s32 entries)
			{
				if (entries > 0 && list.size() < static_cast<u32>(entries))
					list.set_used(static_cast<u32>(entries));
			}
		} // namespace

		CCloudSceneNode::CCloudSceneNode(ISceneNode* parent, ISceneManager* mgr, ITimer* timer,
		                                 s32 id, const core::vector3df& position,
		                                 const core::vector3df& rotation,
		                                 const core::vector3df& scale)
		    : ISceneNode(parent, mgr, id, position, rotation, scale), RootCloudCount(0),
		      ParticleCount(0), CurrentDepth(0), ZOrdering(true), SkyClouds(false),
		      SkyCloudFactor(1.0f), IgnoreChildColor(false), MaxDepth(2), LOD(10.0f), Timer(timer),
		      MaxTimePerFrame(0), Box(-1, -1, -1, 1, 1, 1)
		{
#ifdef _DEBUG
			setDebugName("CCloudSceneNode");
#endif
			// The field spans far beyond any box worth culling by.
			setAutomaticCulling(EAC_OFF);

			Particles.set_used(MaxDrawn);
			ParticleCount = MaxDrawn;
			reallocateBuffers();
			ParticleCount = 0;

			Material.MaterialTypeParam = 0.01f;
			Material.ZWriteEnable = false;
		}

		CCloudSceneNode::~CCloudSceneNode()
		{
			removeAllAffectors();
		}

		void CCloudSceneNode::OnRegisterSceneNode()
		{
			if (!IsVisible)
				return;

			SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
			makeParticles();
			if (ZOrdering)
				sortParticles();

			ISceneNode::OnRegisterSceneNode();
		}

		void CCloudSceneNode::render()
		{
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!driver || !camera)
				return;

			const core::vector3df campos = camera->getAbsolutePosition();
			core::vector3df view = camera->getTarget() - campos;
			view.normalize(); // leaves a zero vector alone
			core::vector3df horizontal = camera->getUpVector().crossProduct(view);
			horizontal.normalize();
			core::vector3df vertical = horizontal.crossProduct(view);
			vertical.normalize();
			view = -view;

			reallocateBuffers();

			// After sorting the nearest particles come last: those are the ones drawn.
			const u32 first = ParticleCount > MaxDrawn ? ParticleCount - MaxDrawn : 0;
			const u32 drawn = ParticleCount - first;
			for (u32 i = first; i < ParticleCount; ++i)
			{
				const SCloudParticle& p = Particles[i];
				const core::vector3df h = horizontal * (0.5f * p.size.Width);
				const core::vector3df v = vertical * (0.5f * p.size.Height);
				video::S3DVertex* quad = &Vertices[4 * (i - first)];
				quad[0].Pos = p.pos + h + v;
				quad[1].Pos = p.pos + h - v;
				quad[2].Pos = p.pos - h - v;
				quad[3].Pos = p.pos - h + v;
				for (u32 k = 0; k < 4; ++k)
				{
					quad[k].Normal = view;
					quad[k].Color = p.color;
				}
			}

			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			driver->setMaterial(Material);
			if (drawn)
				driver->drawVertexPrimitiveList(
				    Vertices.const_pointer(), 4 * drawn, Indices.const_pointer(), 2 * drawn,
				    video::EVT_STANDARD, EPT_TRIANGLES, video::EIT_16BIT);

			if (DebugDataVisible)
			{
				driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
				video::SMaterial debug;
				debug.Lighting = false;
				driver->setMaterial(debug);
				driver->draw3DBox(Box, video::SColor(0, 255, 255, 255));
			}
		}

		const core::aabbox3d<f32>& CCloudSceneNode::getBoundingBox() const
		{
			return Box;
		}

		video::SMaterial& CCloudSceneNode::getMaterial(u32)
		{
			return Material;
		}

		u32 CCloudSceneNode::getMaterialCount() const
		{
			return 1;
		}

		void CCloudSceneNode::addAffector(IParticleAffector* affector)
		{
			affector->grab();
			AffectorList.push_back(affector);
		}

		void CCloudSceneNode::removeAllAffectors()
		{
			core::list<IParticleAffector*>::Iterator it = AffectorList.begin();
			for (; it != AffectorList.end(); ++it)
				(*it)->drop();
			AffectorList.clear();
		}

		s16 CCloudSceneNode::getCurrentCloudCount()
		{
			return static_cast<s16>(ParticleCount);
		}

		void CCloudSceneNode::makeRandomCloud(s16 count)
		{
			const s32 n = count;
			RootCloudCount = n;
			ensure(CloudTemplates, n + 50);

			for (s32 j = 0; j < n + 25; ++j)
			{
				SCloudParticle& t = CloudTemplates[j];
				const f64 a = j < n ? 1.5 : 10.0;
				const f64 b = j < n ? 50.0 : 10.0;
				// Each pair is first draw minus second draw, in the order x, z, y.
				s32 first = draw();
				t.pos.X = static_cast<f32>(first / a - draw() / a);
				first = draw();
				t.pos.Z = static_cast<f32>(first / a - draw() / a);
				first = draw();
				t.pos.Y = static_cast<f32>(first / b - draw() / b);

				const f32 s = static_cast<f32>(draw() / 50 + 2000);
				t.size = core::dimension2d<f32>(s, s);

				const u32 grey = static_cast<u8>(254 - draw() % 190);
				t.color = video::SColor(255, grey, grey, grey);

				t.childCount = 0;
				if (draw() / 500 > 20)
					t.childCount = static_cast<s16>(draw() % 5);
				t.firstChild = static_cast<s16>(n + draw() % 10);
				t.childScale = 0.5f;
			}
		}

		void CCloudSceneNode::setZOrdering(bool zOrdering)
		{
			ZOrdering = zOrdering;
		}

		void CCloudSceneNode::setIgnoreChildColor(bool ignore)
		{
			IgnoreChildColor = ignore;
		}

		void CCloudSceneNode::setMaxDepth(s16 maxDepth)
		{
			MaxDepth = maxDepth;
		}

		void CCloudSceneNode::setLOD(f32 lod)
		{
			LOD = lod;
		}

		void CCloudSceneNode::setSkyClouds(bool sky, f32 factor)
		{
			SkyClouds = sky;
			SkyCloudFactor = factor;
		}

		void CCloudSceneNode::setMaxTimePerFrame(u32 ms)
		{
			MaxTimePerFrame = ms;
		}

		void CCloudSceneNode::reallocateBuffers()
		{
			const u32 n = ParticleCount;
			if (Vertices.size() >= 4 * n && Indices.size() >= 6 * n)
				return;

			const u32 oldVertices = Vertices.size();
			if (oldVertices < 4 * n)
			{
				Vertices.set_used(4 * n);
				for (u32 v = oldVertices; v + 3 < 4 * n; v += 4)
				{
					Vertices[v].TCoords.set(0.0f, 0.0f);
					Vertices[v + 1].TCoords.set(0.0f, 1.0f);
					Vertices[v + 2].TCoords.set(1.0f, 1.0f);
					Vertices[v + 3].TCoords.set(1.0f, 0.0f);
				}
			}

			const u32 oldIndices = Indices.size();
			if (oldIndices < 6 * n)
			{
				Indices.set_used(6 * n);
				u32 b = oldVertices;
				for (u32 i = oldIndices; i + 5 < 6 * n; i += 6, b += 4)
				{
					Indices[i] = static_cast<u16>(b);
					Indices[i + 1] = static_cast<u16>(b + 2);
					Indices[i + 2] = static_cast<u16>(b + 1);
					Indices[i + 3] = static_cast<u16>(b);
					Indices[i + 4] = static_cast<u16>(b + 3);
					Indices[i + 5] = static_cast<u16>(b + 2);
				}
			}
		}

		void CCloudSceneNode::makeParticles()
		{
			const core::vector3df rot = getRotation();
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!camera)
				return; // Nothing to measure against: last frame's particles stay.
			const core::vector3df camPos = camera->getAbsolutePosition();
			const u32 farKey = farPlaneKey(camera->getFarValue());

			core::vector3df offset = getAbsolutePosition();
			if (SkyClouds)
				offset += camPos - camPos * SkyCloudFactor;

			core::matrix4 m;
			m.setRotationDegrees(rot);

			Box.reset(getPosition());

			// A wider index than the particles' own, so that thousands of roots cannot wrap it.
			s32 idx = 0;
			for (s32 i = 0; i < RootCloudCount; ++i)
			{
				const SCloudParticle& root = CloudTemplates[i];
				core::vector3df p;
				m.transformVect(p, root.pos);
				p += offset;

				const f32 d = (camPos - p).getLength();
				const s32 key = distanceKey(d);
				const f32 widths = d / root.size.Width;
				if (!(widths < 5.0f * LOD) || static_cast<u32>(key) > farKey)
					continue;

				ensure(Particles, idx + 1);
				SCloudParticle& out = Particles[idx];
				out = root;
				out.sortKey = key;
				out.pos = p;
				Box.addInternalPoint(p);

				if (widths < LOD && out.childCount > 0 && idx <= 1999)
				{
					CurrentDepth = 0;
					idx += makeChildClouds(out, static_cast<s16>(idx + 1), m, camPos);
				}
				if (static_cast<s32>(Particles.size()) < idx + 10)
					Particles.set_used(Particles.size() + 50);
				++idx;
			}
			ParticleCount = static_cast<u32>(idx);

			// Corners only, then repair: the engine's cheap box transformation.
			core::matrix4 toNode = AbsoluteTransformation;
			if (!toNode.isIdentity() && toNode.makeInverse())
			{
				toNode.transformVect(Box.MinEdge);
				toNode.transformVect(Box.MaxEdge);
				Box.repair();
			}
		}

		s16 CCloudSceneNode::makeChildClouds(SCloudParticle parent, s16 start,
		                                     const core::matrix4& rotation,
		                                     const core::vector3df& camPos)
		{
			++CurrentDepth;
			// A negative depth means no generations, not an unlimited number of them.
			if (static_cast<s32>(CurrentDepth) > static_cast<s32>(MaxDepth))
				return 0;

			const s32 c = parent.childCount;
			if (static_cast<s32>(Particles.size()) < start + c)
			{
				Particles.set_used(Particles.size() + 50);
				if (start + c > static_cast<s32>(MaxDrawn))
					return 0;
			}
			if (c <= 0)
				return 0;

			// Template indices past 32767 wrap the signed field; they are never negative.
			const u32 firstTemplate = static_cast<u16>(parent.firstChild);
			const f32 p = parent.childScale;
			s32 e = start;
			for (s32 i = 0; i < c; ++i)
			{
				ensure(Particles, e + 1);
				SCloudParticle& child = Particles[e];
				child = CloudTemplates[firstTemplate + i];
				child.pos *= p * 0.25f;
				child.size.Width *= p;
				child.size.Height *= p;
				child.childScale *= p;
				if (IgnoreChildColor)
					child.color = parent.color;

				core::vector3df placed;
				rotation.transformVect(placed, child.pos);
				child.pos = placed + parent.pos;
				Box.addInternalPoint(child.pos);

				const f32 d = (camPos - child.pos).getLength();
				child.sortKey = distanceKey(d);

				if (d / child.size.Width < LOD && child.childCount > 0)
				{
					const s16 k = makeChildClouds(child, static_cast<s16>(e + 1), rotation, camPos);
					--CurrentDepth;
					e += k;
					ensure(Particles, e + Particles[e].childCount);
					if (e > static_cast<s32>(MaxDrawn))
						return 0;
				}
				++e;
			}
			return static_cast<s16>(e - start);
		}

		void CCloudSceneNode::sortParticles()
		{
			// The order is that of a shell sort with the gaps 3 and 1 (farthest, the largest
			// unsigned key, first), reached in O(n): its gap-3 pass leaves each third of the
			// list (the elements i, i + 3, i + 6, ...) stably sorted in its own slots, and the
			// gap-1 pass, an insertion sort, is stable, so equal keys end in the order of those
			// slots. Each third is sorted here on its own, then the three are merged, ties
			// going to the lower slot.
			const u32 n = ParticleCount;
			SortPointers.set_used(n);
			SortBuffer.set_used(n);
			SortKeys.set_used(n);
			SortScratch.set_used(n);
			u64* keys = SortKeys.pointer();

			// Each entry: the inverted key above (ascending order puts the farthest first) and
			// the particle's index below, which breaks ties by position as a stable sort would.
			u32 begin[4] = {0, 0, 0, 0};
			for (u32 third = 0; third < 3; ++third)
			{
				begin[third + 1] = begin[third];
				for (u32 i = third; i < n; i += 3)
					keys[begin[third + 1]++] =
					    static_cast<u64>(~static_cast<u32>(Particles[i].sortKey)) << 32 | i;
				sortKeys(keys + begin[third], SortScratch.pointer(),
				         begin[third + 1] - begin[third]);
			}

			// Merge: the k-th of third r sits in slot 3k + r after the gap-3 pass.
			u32 next[3] = {begin[0], begin[1], begin[2]};
			for (u32 out = 0; out < n; ++out)
			{
				u32 best = 3;
				u32 bestKey = 0;
				u32 bestSlot = 0;
				for (u32 r = 0; r < 3; ++r)
				{
					if (next[r] == begin[r + 1])
						continue;
					const u32 key = ~static_cast<u32>(keys[next[r]] >> 32);
					const u32 slot = 3 * (next[r] - begin[r]) + r;
					if (best == 3 || key > bestKey || (key == bestKey && slot < bestSlot))
					{
						best = r;
						bestKey = key;
						bestSlot = slot;
					}
				}
				SortPointers[out] = &Particles[static_cast<u32>(keys[next[best]])];
				++next[best];
			}

			for (u32 i = 0; i < n; ++i)
				SortBuffer[i] = *SortPointers[i];
			for (u32 i = 0; i < n; ++i)
				Particles[i] = SortBuffer[i];
		}

		void CCloudSceneNode::sortKeys(u64* keys, u64* scratch, u32 count)
		{
			if (count < 64)
			{
				for (u32 i = 1; i < count; ++i)
				{
					const u64 moving = keys[i];
					u32 j = i;
					for (; j > 0 && keys[j - 1] > moving; --j)
						keys[j] = keys[j - 1];
					keys[j] = moving;
				}
				return;
			}
			// Least significant digit first over the upper 32 bits, 11 bits a pass; each pass is
			// stable, and the lower bits are already in order within equal keys.
			u32 counts[3][2048] = {};
			for (u32 i = 0; i < count; ++i)
			{
				const u32 key = static_cast<u32>(keys[i] >> 32);
				++counts[0][key & 2047];
				++counts[1][(key >> 11) & 2047];
				++counts[2][key >> 22];
			}
			u64* from = keys;
			u64* to = scratch;
			for (u32 pass = 0; pass < 3; ++pass)
			{
				const u32 shift = 32 + 11 * pass;
				u32* bucket = counts[pass];
				if (bucket[(from[0] >> shift) & 2047] == count)
					continue; // one digit for all: nothing moves
				u32 sum = 0;
				for (u32 b = 0; b < 2048; ++b)
				{
					const u32 c = bucket[b];
					bucket[b] = sum;
					sum += c;
				}
				for (u32 i = 0; i < count; ++i)
					to[bucket[(from[i] >> shift) & 2047]++] = from[i];
				u64* swap = from;
				from = to;
				to = swap;
			}
			if (from != keys)
				for (u32 i = 0; i < count; ++i)
					keys[i] = from[i];
		}
	} // namespace scene
} // namespace irr
