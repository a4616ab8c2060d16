// Many camera-facing quads drawn from one mesh buffer in a single call.
#ifndef C_BILLBOARD_GROUP_SCENE_NODE_H_INCLUDED
#define C_BILLBOARD_GROUP_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A group of billboards sharing one material and one buffer. Corner positions are
		//! rebuilt in world space for the active camera at every render; far from the group,
		//! all billboards face one way and the rebuild waits until the camera has moved about
		//! 31.6 units.
		class CBillboardGroupSceneNode : public ISceneNode
		{
		public:
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a billboard group";

			//! One billboard as the caller described it.
			struct SBillboard
			{
				core::vector3df Position; //!< centre in the node's space
				core::dimension2df Size;  //!< width and height
				f32 Roll;                 //!< degrees about the view direction
				core::vector3df Axis;     //!< fixed axis in the node's space, when HasAxis
				bool HasAxis;             //!< turn about Axis only
				video::SColor Color;      //!< colour before vertex shadows
			};

			//! Constructs an empty group.
			/** \param parent Parent node (the group draws none of its own children).
			\param mgr Scene manager whose active camera the billboards face.
			\param id Node id.
			\param position,rotation,scale The node's relative transformation. */
			CBillboardGroupSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id = -1,
			                         const core::vector3df& position = core::vector3df(0, 0, 0),
			                         const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                         const core::vector3df& scale = core::vector3df(1, 1, 1));
			//! Releases the buffer.
			~CBillboardGroupSceneNode() override;

			//! Registers the group (not its children) for the automatic pass while visible.
			void OnRegisterSceneNode() override;
			//! Rebuilds the corners for the active camera and draws every billboard in one call.
			void render() override;
			//! \return The box in the node's space: the unit cube and every billboard, padded by
			//! its larger side.
			const core::aabbox3d<f32>& getBoundingBox() const override { return BoundingBox; }
			//! \param i Ignored: the group has one material. \return The group's material.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return 1.
			u32 getMaterialCount() const override { return 1; }

			//! Appends a billboard facing the camera fully.
			/** \param position Centre in the node's space.
			\param size Width and height in world units.
			\param roll Degrees about the view direction.
			\param color Colour of its four vertices. */
			virtual void addBillboard(const core::vector3df& position,
			                          const core::dimension2df& size, f32 roll = 0,
			                          video::SColor color = video::SColor(255, 255, 255, 255));
			//! Appends a billboard that only turns about an axis.
			/** \param position Centre in the node's space.
			\param size Width (across the axis) and height (along it).
			\param axis Axis in the node's space; its length does not matter.
			\param roll Degrees about the view direction.
			\param color Colour of its four vertices. */
			virtual void
			addBillboardWithAxis(const core::vector3df& position, const core::dimension2df& size,
			                     const core::vector3df& axis, f32 roll = 0,
			                     video::SColor color = video::SColor(255, 255, 255, 255));
			//! \return The number of billboards.
			virtual u32 getBillboardCount() const { return Billboards.size(); }
			//! Rebuilds the corner positions for the active camera (nothing without one).
			virtual void updateBillboards();
			//! Darkens each billboard by its direction from the group's origin; the shading is
			//! kept for billboards added or recoloured later, until resetVertexShadows.
			/** \param lightDirection Direction the light shines in.
			\param intensity Weight of the direction term.
			\param ambient Brightness of a billboard lit side-on. */
			virtual void applyVertexShadows(const core::vector3df& lightDirection, f32 intensity,
			                                f32 ambient);
			//! Gives every vertex its billboard's own colour back and stops the shading.
			virtual void resetVertexShadows();

			//! Removes one billboard; later billboards move down one index.
			/** \param index Index of the billboard.
			\return False when there is no such billboard. */
			bool removeBillboard(u32 index);
			//! Removes every billboard; the box returns to the unit cube.
			void clearBillboards();
			//! Gives a billboard a new colour (shaded, while vertex shadows are on).
			/** \param index Index of the billboard.
			\param color The new colour.
			\return False when there is no such billboard. */
			bool setBillboardColor(u32 index, video::SColor color);
			//! Sets the margin beyond the group's radius from which the camera counts as far.
			/** \param distance World units; far mode faces all billboards one way. */
			void setFarDistance(f32 distance);
			//! \return The far-mode margin.
			f32 getFarDistance() const { return FarDistance; }

			//! \param i Index of the billboard, below getBillboardCount() (not checked).
			//! \return Billboard i as added.
			const SBillboard& getBillboard(u32 i) const { return Billboards[i]; }
			//! \return The buffer drawn: four vertices in world space and six indices each.
			const IMeshBuffer& getMeshBuffer() const { return *Buffer; }
			//! \return Half the diagonal of the bounding box, 0 for a new group.
			f32 getRadius() const { return Radius; }

		private:
			//! What the corner loop reads of one billboard, kept beside it.
			struct SPrepared
			{
				core::vector3df World; //!< centre in world space
				core::vector3df Axis;  //!< unit axis in world space, when HasAxis
				//! Rolled half sizes: corners are World -+ (H HH + V HV) +- (H VH + V VV).
				f32 HH, HV, VH, VV;
				bool HasAxis;
			};

			//! Four billboards' centres and rolled half sizes side by side, for the near loop.
			struct SBlock
			{
				f32 X[4], Y[4], Z[4];
				f32 HH[4], HV[4], VH[4], VV[4];
				u32 Special; //!< lanes of axis billboards
			};

			//! The loop's record of a billboard, placed in world space when the transformation
			//! used last is known.
			SPrepared prepare(const SBillboard& b) const;
			//! Puts a record's centre and axis into world space with PreparedTransform.
			void place(SPrepared& p) const;
			//! Writes one quad's corners from unit directions across and along the view.
			static void writeCorners(const SPrepared& b, const core::vector3df& h,
			                         const core::vector3df& vert, video::S3DVertex* v);
			//! Writes one billboard's corners facing a camera at camPos (near mode).
			static void writeNearCorners(const SPrepared& b, const core::vector3df& camPos,
			                             const core::vector3df& up, const core::vector3df& forward,
			                             video::S3DVertex* v);
			//! Writes every billboard's corners facing a camera at camPos (near mode).
			void writeNearCorners(const core::vector3df& camPos, const core::vector3df& up,
			                      const core::vector3df& forward, video::S3DVertex* v);
			//! Lays Prepared out in blocks of four.
			void buildBlocks();
			//! Writes the corners of a billboard that turns about its axis only.
			static void writeAxisCorners(const SPrepared& b, const core::vector3df& view,
			                             const core::vector3df& up, video::S3DVertex* v);
			//! Writes the colour, shaded when vertex shadows are on, to billboard i's vertices.
			void paintBillboard(u32 i);
			//! The box and radius from the unit cube and every billboard.
			void rebuildBounds();
			//! Grows the box and radius by one billboard.
			void includeInBounds(const SBillboard& b);

			f32 FarDistance;
			f32 Radius;
			core::vector3df LastCamPos;
			core::aabbox3df BoundingBox;
			video::SMaterial Material;
			core::array<SBillboard> Billboards;
			CDynamicMeshBuffer* Buffer;

			bool Shaded;
			core::vector3df ShadowLight;
			f32 ShadowIntensity;
			f32 ShadowAmbient;
			//! Billboards came, went or the far margin changed since the last rebuild.
			bool Changed;

			core::array<SPrepared> Prepared;
			core::matrix4 PreparedTransform;
			bool PreparedValid;
			core::array<SBlock> Blocks;
			bool BlocksValid;
			//! One run's 16-bit indices, for drivers without 32-bit ones.
			core::array<u16> RunIndices;
			//! The camera of the last rebuild.
			core::vector3df LastViewPos, LastViewUp, LastViewForward;
		};
	} // namespace scene
} // namespace irr

#endif
