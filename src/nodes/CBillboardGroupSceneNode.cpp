#include "qelbind/CBillboardGroupSceneNode.h"

#include <cfloat>
#include <cmath>
#include <algorithm>

#if defined(__SSE2__)
#include <xmmintrin.h>
#include <emmintrin.h>
#endif

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! Squared camera movement (in the node's space) below which far mode keeps its
			//! corners.
			const f32 FarUpdateDistanceSq = 1000.f;
			const f32 DegToRad = 0.017453292f;
			//! Quads that 16-bit indices reach.
			const u32 QuadsPerRun = 65536 / 4;
			//! Squared sine of the angle below which two unit directions count as parallel.
			const f32 ParallelSineSq = 1e-12f;

			//! Unit direction of a view ray; a camera standing on the point looks ahead.
			core::vector3df viewTo(core::vector3df ray, const core::vector3df& forward)
			{
				return ray.getLengthSQ() > 0.f ? ray.normalize() : forward;
			}

			//! Unit direction a x view. When a runs along the view, a is tipped towards a
			//! horizontal direction first, as the engine's camera tips its up vector, so that
			//! the quad stays whole.
			core::vector3df across(const core::vector3df& a, const core::vector3df& view,
			                       const core::vector3df& up)
			{
				const core::vector3df tips[3] = {core::vector3df(0, 0, 0),
				                                 core::vector3df(0.5f, 0, 0),
				                                 core::vector3df(0, 0, 0.5f)};
				for (const core::vector3df& tip : tips)
				{
					core::vector3df h = (a + tip).crossProduct(view);
					if (h.getLengthSQ() > ParallelSineSq)
						return h.normalize();
				}
				// Only reached for a degenerate axis: fall back to the camera's up.
				return up.crossProduct(view).normalize();
			}

#if defined(__SSE2__)
			//! 1 / sqrt(x) to about 1e-7: the estimate refined by one Newton step.
			inline __m128 inverseRoot(__m128 x)
			{
				const __m128 r = _mm_rsqrt_ps(x);
				const __m128 rrx = _mm_mul_ps(_mm_mul_ps(r, r), x);
				return _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(0.5f), r),
				                  _mm_sub_ps(_mm_set1_ps(3.f), rrx));
			}
#endif
		} // namespace

		CBillboardGroupSceneNode::CBillboardGroupSceneNode(ISceneNode* parent, ISceneManager* mgr,
		                                                   s32 id, const core::vector3df& position,
		                                                   const core::vector3df& rotation,
		                                                   const core::vector3df& scale)
		    : ISceneNode(parent, mgr, id, position, rotation, scale), FarDistance(256.f),
		      Radius(0.f), LastCamPos(0, 0, 0), BoundingBox(-1, -1, -1, 1, 1, 1),
		      Buffer(new CDynamicMeshBuffer(video::EVT_STANDARD, video::EIT_16BIT)), Shaded(false),
		      ShadowLight(0, 0, 0), ShadowIntensity(0.f), ShadowAmbient(0.f), Changed(true),
		      PreparedValid(false), BlocksValid(false), LastViewPos(0, 0, 0), LastViewUp(0, 0, 0),
		      LastViewForward(0, 0, 0)
		{
#ifdef _DEBUG
			setDebugName("CBillboardGroupSceneNode");
#endif
		}

		CBillboardGroupSceneNode::~CBillboardGroupSceneNode()
		{
			Buffer->drop();
		}

		void CBillboardGroupSceneNode::OnRegisterSceneNode()
		{
			// Children are deliberately not registered: the group draws only its billboards.
			if (IsVisible)
				SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
		}

		void CBillboardGroupSceneNode::render()
		{
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			updateBillboards();
			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			driver->setMaterial(Material);
			// The engine's software driver refuses 32-bit indices: it gets the quads in runs
			// that 16-bit ones reach, all sharing one run's indices (the pattern repeats).
			if (Buffer->getIndexType() == video::EIT_32BIT &&
			    driver->getDriverType() == video::EDT_SOFTWARE)
			{
				if (RunIndices.empty())
				{
					const u16 pattern[6] = {0, 1, 2, 2, 3, 0};
					RunIndices.reallocate(6 * QuadsPerRun);
					for (u32 q = 0; q < QuadsPerRun; ++q)
						for (u32 k = 0; k < 6; ++k)
							RunIndices.push_back(static_cast<u16>(4 * q + pattern[k]));
				}
				const video::S3DVertex* v =
				    static_cast<const video::S3DVertex*>(Buffer->getVertexBuffer().getData());
				const u32 count = Billboards.size();
				for (u32 first = 0; first < count; first += QuadsPerRun)
				{
					const u32 n = core::min_(QuadsPerRun, count - first);
					driver->drawVertexPrimitiveList(
					    v + 4 * first, 4 * n, RunIndices.const_pointer(), 2 * n,
					    video::EVT_STANDARD, EPT_TRIANGLES, video::EIT_16BIT);
				}
				return;
			}
			driver->drawMeshBuffer(Buffer);
		}

		video::SMaterial& CBillboardGroupSceneNode::getMaterial(u32)
		{
			return Material;
		}

		void CBillboardGroupSceneNode::addBillboard(const core::vector3df& position,
		                                            const core::dimension2df& size, f32 roll,
		                                            video::SColor color)
		{
			SBillboard b;
			b.Position = position;
			b.Size = size;
			b.Roll = roll;
			b.Axis = core::vector3df(0, 0, 0);
			b.HasAxis = false;
			b.Color = color;

			IVertexBuffer& vertices = Buffer->getVertexBuffer();
			IIndexBuffer& indices = Buffer->getIndexBuffer();
			const u32 count = Billboards.size();
			const u32 first = vertices.size();
			try
			{
				// 16-bit indices reach 16,384 billboards; past that the whole list widens.
				if (first + 4 > 65536 && indices.getType() == video::EIT_16BIT)
					indices.setType(video::EIT_32BIT);
				const f32 tcoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
				for (u32 k = 0; k < 4; ++k)
					vertices.push_back(
					    video::S3DVertex(position, core::vector3df(0, 1, 0), color,
					                     core::vector2df(tcoords[k][0], tcoords[k][1])));
				const u32 corners[6] = {0, 1, 2, 2, 3, 0};
				for (u32 k = 0; k < 6; ++k)
					indices.push_back(first + corners[k]);
				Billboards.push_back(b);
				Prepared.push_back(prepare(b));
				BlocksValid = false;
			}
			catch (...)
			{
				// Out of memory part way: the group stays as it was.
				vertices.set_used(first);
				indices.set_used(6 * count);
				Billboards.set_used(count);
				Prepared.set_used(count);
				throw;
			}
			if (Shaded)
				paintBillboard(count);

			includeInBounds(b);
			Changed = true;
		}

		CBillboardGroupSceneNode::SPrepared
		CBillboardGroupSceneNode::prepare(const SBillboard& b) const
		{
			SPrepared p;
			p.World = b.Position;
			p.Axis = b.Axis;
			p.HasAxis = b.HasAxis;
			if (PreparedValid)
				place(p);
			// The roll turns the unit directions H and V; the corners are then centre +-
			// (H * HH + V * HV) +- (H * VH + V * VV).
			const f32 r = b.Roll * DegToRad;
			const f32 c = b.Roll == 0.f ? 1.f : cosf(r);
			const f32 s = b.Roll == 0.f ? 0.f : sinf(r);
			p.HH = c * b.Size.Width * 0.5f;
			p.HV = s * b.Size.Width * 0.5f;
			p.VH = -s * b.Size.Height * 0.5f;
			p.VV = c * b.Size.Height * 0.5f;
			return p;
		}

		void CBillboardGroupSceneNode::place(SPrepared& p) const
		{
			PreparedTransform.transformVect(p.World);
			if (p.HasAxis)
			{
				PreparedTransform.rotateVect(p.Axis);
				p.Axis.normalize();
			}
		}

		void CBillboardGroupSceneNode::includeInBounds(const SBillboard& b)
		{
			const f32 g = core::max_(b.Size.Width, b.Size.Height);
			BoundingBox.addInternalPoint(b.Position + core::vector3df(g, g, g));
			BoundingBox.addInternalPoint(b.Position - core::vector3df(g, g, g));
			Radius = (BoundingBox.MaxEdge - BoundingBox.MinEdge).getLength() * 0.5f;
		}

		void CBillboardGroupSceneNode::rebuildBounds()
		{
			BoundingBox.reset(core::aabbox3df(-1, -1, -1, 1, 1, 1));
			Radius = 0.f;
			for (u32 i = 0; i < Billboards.size(); ++i)
				includeInBounds(Billboards[i]);
		}

		bool CBillboardGroupSceneNode::removeBillboard(u32 index)
		{
			if (index >= Billboards.size())
				return false;
			Billboards.erase(index);
			Prepared.erase(index);
			BlocksValid = false;
			// The index pattern repeats every quad, so only the vertices shift; the last six
			// indices go.
			IVertexBuffer& vertices = Buffer->getVertexBuffer();
			video::S3DVertex* v = static_cast<video::S3DVertex*>(vertices.getData());
			const u32 count = vertices.size();
			std::copy(v + 4 * index + 4, v + count, v + 4 * index);
			vertices.set_used(count - 4);
			Buffer->getIndexBuffer().set_used(Buffer->getIndexBuffer().size() - 6);
			rebuildBounds();
			Changed = true;
			return true;
		}

		void CBillboardGroupSceneNode::clearBillboards()
		{
			Billboards.clear();
			Prepared.clear();
			BlocksValid = false;
			Buffer->getVertexBuffer().set_used(0);
			Buffer->getIndexBuffer().set_used(0);
			Buffer->getIndexBuffer().setType(video::EIT_16BIT);
			rebuildBounds();
			Changed = true;
		}

		bool CBillboardGroupSceneNode::setBillboardColor(u32 index, video::SColor color)
		{
			if (index >= Billboards.size())
				return false;
			Billboards[index].Color = color;
			paintBillboard(index);
			return true;
		}

		void CBillboardGroupSceneNode::setFarDistance(f32 distance)
		{
			FarDistance = distance;
			Changed = true;
		}

		void CBillboardGroupSceneNode::addBillboardWithAxis(const core::vector3df& position,
		                                                    const core::dimension2df& size,
		                                                    const core::vector3df& axis, f32 roll,
		                                                    video::SColor color)
		{
			addBillboard(position, size, roll, color);
			SBillboard& b = Billboards.getLast();
			b.Axis = axis;
			b.HasAxis = true;
			Prepared.getLast() = prepare(b);
			BlocksValid = false;
		}

		void CBillboardGroupSceneNode::updateBillboards()
		{
			const ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!camera)
				return;

			const core::matrix4& m = AbsoluteTransformation;
			const core::vector3df camPos = camera->getAbsolutePosition();
			core::vector3df up(0, 1, 0);
			camera->getAbsoluteTransformation().rotateVect(up);
			up.normalize();
			core::vector3df forward = camera->getTarget() - camPos;
			forward.normalize();

			// Centres and axes in world space follow the node's transformation only.
			const bool moved = !PreparedValid || !(m == PreparedTransform);
			if (moved)
			{
				PreparedTransform = m;
				PreparedValid = true;
				BlocksValid = false;
				for (u32 i = 0; i < Billboards.size(); ++i)
				{
					SPrepared& p = Prepared[i];
					p.World = Billboards[i].Position;
					p.Axis = Billboards[i].Axis;
					place(p);
				}
			}
			// Nothing that shapes a corner changed: the buffer already holds this view.
			if (!moved && !Changed && camPos == LastViewPos && up == LastViewUp &&
			    forward == LastViewForward)
				return;

			core::vector3df center = BoundingBox.getCenter();
			m.transformVect(center);
			const core::vector3df offset = camPos - center;

			const f32 farLimit = Radius + FarDistance;
			const bool farMode = offset.getLengthSQ() >= farLimit * farLimit;

			// The camera offset in the node's own axes, so that a group turning with its parent
			// counts as the camera moving.
			core::vector3df local = offset;
			m.inverseRotateVect(local);
			// A changed or moved group cannot wait: new corners would sit on their centres,
			// moved ones at the old place.
			if (farMode && !Changed && !moved &&
			    (local - LastCamPos).getLengthSQ() < FarUpdateDistanceSq)
				return;
			LastCamPos = local;
			LastViewPos = camPos;
			LastViewUp = up;
			LastViewForward = forward;
			Changed = false;

			video::S3DVertex* v =
			    static_cast<video::S3DVertex*>(Buffer->getVertexBuffer().getData());
			const SPrepared* p = Prepared.const_pointer();
			const u32 count = Prepared.size();
			if (farMode)
			{
				const core::vector3df w = viewTo(center - camPos, forward);
				const core::vector3df h = across(up, w, up);
				const core::vector3df vert = w.crossProduct(h);
				for (u32 i = 0; i < count; ++i, v += 4)
				{
					if (p[i].HasAxis)
						writeAxisCorners(p[i], w, up, v);
					else
						writeCorners(p[i], h, vert, v);
				}
				return;
			}

			if (!BlocksValid)
				buildBlocks();
			writeNearCorners(camPos, up, forward, v);
		}

		void CBillboardGroupSceneNode::writeNearCorners(const SPrepared& b,
		                                                const core::vector3df& camPos,
		                                                const core::vector3df& up,
		                                                const core::vector3df& forward,
		                                                video::S3DVertex* v)
		{
			core::vector3df w = viewTo(b.World - camPos, forward);
			if (b.HasAxis)
			{
				writeAxisCorners(b, w, up, v);
				return;
			}
			const core::vector3df h = across(up, w, up);
			writeCorners(b, h, w.crossProduct(h), v);
		}

		void CBillboardGroupSceneNode::buildBlocks()
		{
			const u32 count = Prepared.size();
			Blocks.set_used((count + 3) / 4);
			for (u32 i = 0; i < count; ++i)
			{
				SBlock& k = Blocks[i / 4];
				const u32 lane = i % 4;
				const SPrepared& b = Prepared[i];
				if (lane == 0)
					k.Special = 0;
				k.X[lane] = b.World.X;
				k.Y[lane] = b.World.Y;
				k.Z[lane] = b.World.Z;
				k.HH[lane] = b.HH;
				k.HV[lane] = b.HV;
				k.VH[lane] = b.VH;
				k.VV[lane] = b.VV;
				if (b.HasAxis)
					k.Special |= 1u << lane;
			}
			// Lanes past the end repeat the block's first billboard: harmless numbers, never
			// stored.
			if (count % 4)
			{
				SBlock& k = Blocks.getLast();
				for (u32 lane = count % 4; lane < 4; ++lane)
				{
					k.X[lane] = k.X[0];
					k.Y[lane] = k.Y[0];
					k.Z[lane] = k.Z[0];
					k.HH[lane] = k.HH[0];
					k.HV[lane] = k.HV[0];
					k.VH[lane] = k.VH[0];
					k.VV[lane] = k.VV[0];
				}
			}
			BlocksValid = true;
		}

		void CBillboardGroupSceneNode::writeNearCorners(const core::vector3df& camPos,
		                                                const core::vector3df& up,
		                                                const core::vector3df& forward,
		                                                video::S3DVertex* v)
		{
			const u32 count = Prepared.size();
#if defined(__SSE2__)
			// Four billboards at a time. Lanes whose view runs along the up vector, a camera
			// standing on a centre and axis billboards are redone one by one.
			const __m128 px = _mm_set1_ps(camPos.X), py = _mm_set1_ps(camPos.Y),
			             pz = _mm_set1_ps(camPos.Z);
			const __m128 ux = _mm_set1_ps(up.X), uy = _mm_set1_ps(up.Y), uz = _mm_set1_ps(up.Z);
			const __m128 zero = _mm_setzero_ps();
			const __m128 parallel = _mm_set1_ps(ParallelSineSq);
			const __m128 tiny = _mm_set1_ps(FLT_MIN);
			for (u32 first = 0; first < count; first += 4)
			{
				const SBlock& k = Blocks[first / 4];
				const __m128 cx = _mm_loadu_ps(k.X), cy = _mm_loadu_ps(k.Y), cz = _mm_loadu_ps(k.Z);
				const __m128 wx = _mm_sub_ps(cx, px), wy = _mm_sub_ps(cy, py),
				             wz = _mm_sub_ps(cz, pz);
				// H = up x W over its length needs no unit W, so both lengths are taken side by
				// side: V = W x H / |W|.
				__m128 hx = _mm_sub_ps(_mm_mul_ps(uy, wz), _mm_mul_ps(uz, wy));
				__m128 hy = _mm_sub_ps(_mm_mul_ps(uz, wx), _mm_mul_ps(ux, wz));
				__m128 hz = _mm_sub_ps(_mm_mul_ps(ux, wy), _mm_mul_ps(uy, wx));
				const __m128 w2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(wx, wx), _mm_mul_ps(wy, wy)),
				                             _mm_mul_ps(wz, wz));
				const __m128 h2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(hx, hx), _mm_mul_ps(hy, hy)),
				                             _mm_mul_ps(hz, hz));
				// Parallel means a sine below 1e-6: |h|^2 <= 1e-12 |w|^2.
				u32 redo = _mm_movemask_ps(
				    _mm_or_ps(_mm_cmple_ps(w2, zero), _mm_cmple_ps(h2, _mm_mul_ps(w2, parallel))));
				// max(): no division by zero in lanes that are redone anyway.
				const __m128 iw = inverseRoot(_mm_max_ps(w2, tiny));
				const __m128 ih = inverseRoot(_mm_max_ps(h2, tiny));
				hx = _mm_mul_ps(hx, ih);
				hy = _mm_mul_ps(hy, ih);
				hz = _mm_mul_ps(hz, ih);
				const __m128 vx =
				    _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(wy, hz), _mm_mul_ps(wz, hy)), iw);
				const __m128 vy =
				    _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(wz, hx), _mm_mul_ps(wx, hz)), iw);
				const __m128 vz =
				    _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(wx, hy), _mm_mul_ps(wy, hx)), iw);
				const __m128 hh = _mm_loadu_ps(k.HH), hv = _mm_loadu_ps(k.HV),
				             vh = _mm_loadu_ps(k.VH), vv = _mm_loadu_ps(k.VV);
				const __m128 rhx = _mm_add_ps(_mm_mul_ps(hx, hh), _mm_mul_ps(vx, hv));
				const __m128 rhy = _mm_add_ps(_mm_mul_ps(hy, hh), _mm_mul_ps(vy, hv));
				const __m128 rhz = _mm_add_ps(_mm_mul_ps(hz, hh), _mm_mul_ps(vz, hv));
				const __m128 rvx = _mm_add_ps(_mm_mul_ps(hx, vh), _mm_mul_ps(vx, vv));
				const __m128 rvy = _mm_add_ps(_mm_mul_ps(hy, vh), _mm_mul_ps(vy, vv));
				const __m128 rvz = _mm_add_ps(_mm_mul_ps(hz, vh), _mm_mul_ps(vz, vv));
				redo |= k.Special;
				const u32 lanes = core::min_(4u, count - first);
				video::S3DVertex* q = v + 4 * first;
				// Corners 0 to 3: c - rh + rv, c + rh + rv, c + rh - rv, c - rh - rv; the signs
				// of rh and rv per corner.
				const f32 sign[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
				for (u32 c = 0; c < 4; ++c)
				{
					const __m128 sh = _mm_set1_ps(sign[c][0]), sv = _mm_set1_ps(sign[c][1]);
					__m128 x = _mm_add_ps(_mm_add_ps(cx, _mm_mul_ps(sh, rhx)), _mm_mul_ps(sv, rvx));
					__m128 y = _mm_add_ps(_mm_add_ps(cy, _mm_mul_ps(sh, rhy)), _mm_mul_ps(sv, rvy));
					__m128 z = _mm_add_ps(_mm_add_ps(cz, _mm_mul_ps(sh, rhz)), _mm_mul_ps(sv, rvz));
					__m128 w = zero;
					// Each row becomes one billboard's (x, y, z, 0).
					_MM_TRANSPOSE4_PS(x, y, z, w);
					const __m128 rows[4] = {x, y, z, w};
					if (lanes == 4)
					{
						// One 16-byte store a vertex: the fourth float lands on Normal.X,
						// which is 0 in every vertex of the group.
						_mm_storeu_ps(&q[c].Pos.X, x);
						_mm_storeu_ps(&q[4 + c].Pos.X, y);
						_mm_storeu_ps(&q[8 + c].Pos.X, z);
						_mm_storeu_ps(&q[12 + c].Pos.X, w);
					}
					else
						for (u32 lane = 0; lane < lanes; ++lane)
						{
							alignas(16) f32 row[4];
							_mm_store_ps(row, rows[lane]);
							q[4 * lane + c].Pos.set(row[0], row[1], row[2]);
						}
				}
				for (u32 lane = 0; redo && lane < lanes; ++lane)
					if (redo & (1u << lane))
						writeNearCorners(Prepared[first + lane], camPos, up, forward, q + 4 * lane);
			}
#else
			for (u32 i = 0; i < count; ++i, v += 4)
				writeNearCorners(Prepared[i], camPos, up, forward, v);
#endif
		}

		void CBillboardGroupSceneNode::writeCorners(const SPrepared& b, const core::vector3df& h,
		                                            const core::vector3df& vert,
		                                            video::S3DVertex* v)
		{
			const core::vector3df rh = h * b.HH + vert * b.HV;
			const core::vector3df rv = h * b.VH + vert * b.VV;
			v[0].Pos = b.World - rh + rv;
			v[1].Pos = b.World + rh + rv;
			v[2].Pos = b.World + rh - rv;
			v[3].Pos = b.World - rh - rv;
		}

		void CBillboardGroupSceneNode::writeAxisCorners(const SPrepared& b,
		                                                const core::vector3df& view,
		                                                const core::vector3df& up,
		                                                video::S3DVertex* v)
		{
			// Seen along its axis, the billboard shows its edge; any side will do.
			writeCorners(b, across(b.Axis, view, up), b.Axis, v);
		}

		void CBillboardGroupSceneNode::applyVertexShadows(const core::vector3df& lightDirection,
		                                                  f32 intensity, f32 ambient)
		{
			Shaded = true;
			ShadowLight = lightDirection;
			ShadowIntensity = intensity;
			ShadowAmbient = ambient;
			for (u32 i = 0; i < Billboards.size(); ++i)
				paintBillboard(i);
		}

		void CBillboardGroupSceneNode::resetVertexShadows()
		{
			Shaded = false;
			for (u32 i = 0; i < Billboards.size(); ++i)
				paintBillboard(i);
		}

		void CBillboardGroupSceneNode::paintBillboard(u32 i)
		{
			const SBillboard& b = Billboards[i];
			video::SColor color = b.Color;
			if (Shaded)
			{
				core::vector3df n = b.Position;
				if (n.getLengthSQ() > 0.f)
					n.normalize();
				const f32 s = core::clamp(
				    ShadowAmbient - n.dotProduct(ShadowLight) * ShadowIntensity, 0.f, 1.f);
				color = video::SColor(b.Color.getAlpha(), static_cast<u32>(b.Color.getRed() * s),
				                      static_cast<u32>(b.Color.getGreen() * s),
				                      static_cast<u32>(b.Color.getBlue() * s));
			}
			video::S3DVertex* v =
			    static_cast<video::S3DVertex*>(Buffer->getVertexBuffer().getData()) + 4 * i;
			for (u32 k = 0; k < 4; ++k)
				v[k].Color = color;
		}
	} // namespace scene
} // namespace irr
