// A textured dome around the camera whose vertex colours can be painted.
#ifndef C_SKY_DOME_COLOR_SCENE_NODE_H_INCLUDED
#define C_SKY_DOME_COLOR_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A dome of HorizontalRes columns by VerticalRes rings, drawn in the sky pass centred on
		//! the active camera. Vertices are stored column by column, V + 1 per column with row 0 at
		//! the zenith; the last column repeats the first at u = 1. Vertex colours modulate the
		//! texture and are painted by the caller (gradient, band, point).
		class CSkyDomeColorSceneNode : public ISceneNode
		{
		public:
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a coloured sky dome";

			//! Builds the dome with white vertices.
			/** \param texture Texture of the dome (may be null).
			\param horizontalRes Columns, at least 1.
			\param verticalRes Rings, at least 1; (H + 1)(V + 1) must fit 16-bit indices.
			\param texturePercentage Share of the texture height mapped onto the rings.
			\param spherePercentage Share of a half sphere, by magnitude, at most 2 (a full one).
			\param radius Radius in world units.
			\param parent,mgr,id As for any scene node. */
			CSkyDomeColorSceneNode(video::ITexture* texture, u32 horizontalRes, u32 verticalRes,
			                       f64 texturePercentage, f64 spherePercentage, f64 radius,
			                       ISceneNode* parent, ISceneManager* mgr, s32 id);
			//! Frees the dome and its buffer.
			~CSkyDomeColorSceneNode() override;

			//! Registers the dome for the sky pass while visible.
			void OnRegisterSceneNode() override;
			//! Draws the dome centred on the active camera.
			void render() override;
			//! \return The dome's box in node space.
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i Ignored: the dome has one material. \return The dome's material.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return 1.
			u32 getMaterialCount() const override;
			//! \return ESNT_SKY_BOX: drawn with the sky.
			ESCENE_NODE_TYPE getType() const override;

			//! \return The buffer holding the dome's vertices, column by column.
			virtual IMeshBuffer* getMeshBuffer();
			//! \return The number of columns.
			virtual u32 getHorizontalRes() const;
			//! \return The number of rings.
			virtual u32 getVerticalRes() const;

			//! Paints a cosine gradient over the rings.
			/** \param horizon Colour of the last ring (row V).
			\param zenith Colour of the top ring (row 0). */
			void paintGradient(video::SColor horizon, video::SColor zenith);
			//! Paints a soft horizontal band.
			/** \param color Colour of the band.
			\param row Ring at its centre (0 = zenith); it fades out V rings away.
			\param strength Weight at the centre ring, at most 1.
			\param additive Add the colour (up to 255) instead of blending towards it. */
			void paintBand(video::SColor color, s32 row, f32 strength, bool additive);
			//! Paints a soft spot.
			/** \param color Colour of the spot.
			\param point Its centre in the dome's own coordinates.
			\param radius Distance at which it has faded out.
			\param strength Weight at the centre, at most 1.
			\param additive Add the colour (up to 255) instead of blending towards it. */
			void paintPoint(video::SColor color, const core::vector3df& point, f32 radius,
			                f32 strength, bool additive);

		private:
			CMeshBuffer<video::S3DVertex> Buffer;
			u32 HorizontalRes;
			u32 VerticalRes;
			f64 Radius;
		};
	} // namespace scene
} // namespace irr

#endif
