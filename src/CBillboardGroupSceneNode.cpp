/*
 * Keeps one quad per billboard in a single vertex buffer and turns the quads towards the active
 * camera in world space. Quad i is the record Billboards[i], vertices 4i to 4i+3 and six indices,
 * so adding, removing and clearing must change all three together. Positions and colours travel
 * separately: edits set Changed and leave the corners to updateBillboards, which render calls
 * before drawing, while paintBillboard writes colours into the vertices at once. The bounds follow
 * the list and give the distance at which all quads start to share one direction.
 */
#include "CBillboardGroupSceneNode.h"

#include <cmath>
#include <algorithm>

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
			//! Squared sine of the angle below which two unit directions count as parallel.
			const f32 ParallelSineSq = 1e-12f;

			//! Unit direction of a view ray; a camera standing on the point looks ahead.
			core::vector3df viewTo(core::vector3df ray, const core::vector3df& forward)
			{
				// The zero test matters because a zero vector has no direction and would yield a
				// degenerate quad.
				return ray.getLengthSQ() > 0.f ? ray.normalize() : forward;
			}

			//! Unit direction a x view. When a runs along the view, a is tipped towards a
			//! horizontal direction first, as the engine's camera tips its up vector, so that
			//! the quad stays whole.
			core::vector3df across(const core::vector3df& a, const core::vector3df& view,
			                       const core::vector3df& up)
			{
				// Two tips are needed because one may lie along the view itself. With a and view
				// both (1,0,0), adding (0.5,0,0) still gives a zero product, but (0,0,0.5) gives
				// (0,0.5,0).
				const core::vector3df tips[3] = {core::vector3df(0, 0, 0),
				                                 core::vector3df(0.5f, 0, 0),
				                                 core::vector3df(0, 0, 0.5f)};
				for (const core::vector3df& tip : tips)
				{
					// With a and view both of unit length, the untipped product's squared length
					// is the squared sine of the angle between them, which is what ParallelSineSq
					// is compared with.
					core::vector3df h = (a + tip).crossProduct(view);
					if (h.getLengthSQ() > ParallelSineSq)
						return h.normalize();
				}
				// Only reached for a degenerate axis: fall back to the camera's up.
				return up.crossProduct(view).normalize();
			}
		} // namespace

		CBillboardGroupSceneNode::CBillboardGroupSceneNode(ISceneNode* parent, ISceneManager* mgr,
		                                                   s32 id, const core::vector3df& position,
		                                                   const core::vector3df& rotation,
		                                                   const core::vector3df& scale)
		    : ISceneNode(parent, mgr, id, position, rotation, scale), FarDistance(256.f),
		      Radius(0.f), LastCamPos(0, 0, 0), BoundingBox(-1, -1, -1, 1, 1, 1),
		      Buffer(new CDynamicMeshBuffer(video::EVT_STANDARD, video::EIT_16BIT)), Shaded(false),
		      ShadowLight(0, 0, 0), ShadowIntensity(0.f), ShadowAmbient(0.f), Changed(true)
		{
#ifdef _DEBUG
			setDebugName("CBillboardGroupSceneNode");
#endif
		}

		CBillboardGroupSceneNode::~CBillboardGroupSceneNode()
		{
			// Gives back the reference the constructor got from new.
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
			// The corners are already in world space, so the node's own transformation must not be
			// applied a second time.
			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			driver->setMaterial(Material);
			driver->drawMeshBuffer(Buffer);
		}

		video::SMaterial& CBillboardGroupSceneNode::getMaterial(u32)
		{
			return Material;
		}

		// The four vertices all start on the centre; updateBillboards spreads them at the next
		// render. Their order there must match the texture corners here: top left, top right,
		// bottom right, bottom left.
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
			const u32 first = vertices.size();
			// 16-bit indices reach 16,384 billboards; past that the whole list widens.
			if (first + 4 > 65536 && indices.getType() == video::EIT_16BIT)
				indices.setType(video::EIT_32BIT);

			Billboards.push_back(b);
			const f32 tcoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
			for (u32 k = 0; k < 4; ++k)
				vertices.push_back(video::S3DVertex(position, core::vector3df(0, 1, 0), color,
				                                    core::vector2df(tcoords[k][0], tcoords[k][1])));
			const u32 corners[6] = {0, 1, 2, 2, 3, 0};
			for (u32 k = 0; k < 6; ++k)
				indices.push_back(first + corners[k]);
			// Vertices start with the plain colour, so a billboard added while shading is on has
			// to be painted to match the others.
			if (Shaded)
				paintBillboard(Billboards.size() - 1);

			includeInBounds(b);
			Changed = true;
		}

		void CBillboardGroupSceneNode::includeInBounds(const SBillboard& b)
		{
			// The full longer side is used as reach in each direction. A rolled corner lies at
			// most about 0.71 of it from the centre, so any roll or facing fits.
			const f32 g = core::max_(b.Size.Width, b.Size.Height);
			BoundingBox.addInternalPoint(b.Position + core::vector3df(g, g, g));
			BoundingBox.addInternalPoint(b.Position - core::vector3df(g, g, g));
			// Half the box diagonal. A 4 x 2 billboard at (10,0,0) stretches the initial unit box
			// to (-1,-4,-4)..(14,4,4), with edges 15, 8 and 8, so Radius is about 9.4.
			Radius = (BoundingBox.MaxEdge - BoundingBox.MinEdge).getLength() * 0.5f;
		}

		// A box can only grow by adding points, so after a removal it is built again from the same
		// unit box the constructor uses.
		void CBillboardGroupSceneNode::rebuildBounds()
		{
			BoundingBox.reset(core::aabbox3df(-1, -1, -1, 1, 1, 1));
			Radius = 0.f;
			for (u32 i = 0; i < Billboards.size(); ++i)
				includeInBounds(Billboards[i]);
		}

		// Later billboards move down by one, so indices held by a caller change meaning. An index
		// past the end changes nothing and returns false.
		bool CBillboardGroupSceneNode::removeBillboard(u32 index)
		{
			if (index >= Billboards.size())
				return false;
			Billboards.erase(index);
			// The index pattern repeats every quad, so only the vertices shift; the last six
			// indices go.
			IVertexBuffer& vertices = Buffer->getVertexBuffer();
			video::S3DVertex* v = static_cast<video::S3DVertex*>(vertices.getData());
			const u32 count = vertices.size();
			// Removing index 1 of 3 copies vertices 8..11 onto 4..7 and leaves 8 vertices and 12
			// indices. The ranges may overlap, which a forward copy to a lower address allows.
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
			Buffer->getVertexBuffer().set_used(0);
			Buffer->getIndexBuffer().set_used(0);
			// Narrowing is possible only here, once no index is left; removeBillboard keeps the
			// wide type.
			Buffer->getIndexBuffer().setType(video::EIT_16BIT);
			rebuildBounds();
			Changed = true;
		}

		bool CBillboardGroupSceneNode::setBillboardColor(u32 index, video::SColor color)
		{
			if (index >= Billboards.size())
				return false;
			// The record keeps the unshaded colour, and Changed stays untouched because no corner
			// moves.
			Billboards[index].Color = color;
			paintBillboard(index);
			return true;
		}

		void CBillboardGroupSceneNode::setFarDistance(f32 distance)
		{
			FarDistance = distance;
			// The new limit may switch the mode, so the next update must not be skipped.
			Changed = true;
		}

		void CBillboardGroupSceneNode::addBillboardWithAxis(const core::vector3df& position,
		                                                    const core::dimension2df& size,
		                                                    const core::vector3df& axis, f32 roll,
		                                                    video::SColor color)
		{
			addBillboard(position, size, roll, color);
			// addBillboard has just appended this record and set Changed, so the axis is in place
			// before the corners are next built.
			SBillboard& b = Billboards.getLast();
			b.Axis = axis;
			b.HasAxis = true;
		}

		void CBillboardGroupSceneNode::updateBillboards()
		{
			const ICameraSceneNode* camera = SceneManager->getActiveCamera();
			// Without a camera the corners stay as they are and Changed remains set for a later
			// call.
			if (!camera)
				return;

			const core::matrix4& m = AbsoluteTransformation;
			const core::vector3df camPos = camera->getAbsolutePosition();
			core::vector3df up(0, 1, 0);
			camera->getAbsoluteTransformation().rotateVect(up);
			up.normalize();
			core::vector3df forward = camera->getTarget() - camPos;
			forward.normalize();

			core::vector3df center = BoundingBox.getCenter();
			m.transformVect(center);
			const core::vector3df offset = camPos - center;

			// Measured from the box centre: with Radius 9.4 and the initial FarDistance of 256,
			// far mode begins at 265.4 units. Squares are compared to avoid a root.
			const f32 farLimit = Radius + FarDistance;
			const bool farMode = offset.getLengthSQ() >= farLimit * farLimit;
			core::vector3df farW, farH, farV;
			if (farMode)
			{
				farW = viewTo(center - camPos, forward);
				farH = across(up, farW, up);
				farV = farW.crossProduct(farH);
			}

			// The camera offset in the node's own axes, so that a group turning with its parent
			// counts as the camera moving.
			core::vector3df local = offset;
			m.inverseRotateVect(local);
			// A changed group cannot wait: its new corners would sit on their centres.
			if (farMode && !Changed && (local - LastCamPos).getLengthSQ() < FarUpdateDistanceSq)
				return;
			// Near mode records the camera too, so on entering far mode the last individually
			// turned corners stay until the camera has moved far enough.
			LastCamPos = local;
			Changed = false;

			video::S3DVertex* v =
			    static_cast<video::S3DVertex*>(Buffer->getVertexBuffer().getData());
			for (u32 i = 0; i < Billboards.size(); ++i, v += 4)
			{
				const SBillboard& b = Billboards[i];
				core::vector3df pos = b.Position;
				m.transformVect(pos);

				const core::vector3df view = farMode ? farW : viewTo(pos - camPos, forward);

				core::vector3df h, vert;
				if (b.HasAxis)
				{
					// The axis is stored in the node's space and must turn with the node before it
					// meets the world-space view.
					core::vector3df axis = b.Axis;
					m.rotateVect(axis);
					axis.normalize();
					// Seen along its axis, the billboard shows its edge; any side will do.
					h = across(axis, view, up);
					vert = axis;
				}
				else if (farMode)
				{
					h = farH;
					vert = farV;
				}
				else
				{
					h = across(up, view, up);
					vert = view.crossProduct(h);
				}

				const f32 r = b.Roll * DegToRad;
				const f32 c = cosf(r);
				const f32 s = sinf(r);
				// Rolls the quad in its own plane. At 90 degrees rolledH becomes vert and rolledV
				// becomes -h, a quarter turn counterclockwise as seen by the camera.
				core::vector3df rolledH = h * c + vert * s;
				core::vector3df rolledV = h * -s + vert * c;
				// Sizes are applied after the transformation, so the node's scale spreads the
				// centres but does not enlarge the quads.
				rolledH *= b.Size.Width * 0.5f;
				rolledV *= b.Size.Height * 0.5f;

				v[0].Pos = pos - rolledH + rolledV;
				v[1].Pos = pos + rolledH + rolledV;
				v[2].Pos = pos + rolledH - rolledV;
				v[3].Pos = pos - rolledH - rolledV;
			}
		}

		void CBillboardGroupSceneNode::applyVertexShadows(const core::vector3df& lightDirection,
		                                                  f32 intensity, f32 ambient)
		{
			// The settings are kept so that billboards added or recoloured later are shaded alike.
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

		// Starts from the record's own colour, so repeated calls do not darken further.
		void CBillboardGroupSceneNode::paintBillboard(u32 i)
		{
			const SBillboard& b = Billboards[i];
			video::SColor color = b.Color;
			if (Shaded)
			{
				core::vector3df n = b.Position;
				if (n.getLengthSQ() > 0.f)
					n.normalize();
				// With ambient and intensity 0.5 and light (0,-1,0), a billboard straight above
				// the origin gets 1, one straight below 0, and one beside it 0.5, turning red 201
				// into 100. One at the origin gets the ambient alone. Alpha is not scaled.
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
