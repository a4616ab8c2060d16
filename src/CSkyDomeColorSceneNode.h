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
			//! The sphere percentage is taken by magnitude and capped at a full sphere (2);
			//! the texture percentage maps that share of the texture height onto the rows.
			CSkyDomeColorSceneNode(video::ITexture* texture, u32 horizontalRes, u32 verticalRes,
			                       f64 texturePercentage, f64 spherePercentage, f64 radius,
			                       ISceneNode* parent, ISceneManager* mgr, s32 id);
			~CSkyDomeColorSceneNode() override;

			void OnRegisterSceneNode() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override;
			video::SMaterial& getMaterial(u32 i) override;
			u32 getMaterialCount() const override;
			ESCENE_NODE_TYPE getType() const override;

			virtual IMeshBuffer* getMeshBuffer();
			virtual u32 getHorizontalRes() const;
			virtual u32 getVerticalRes() const;

			//! Cosine gradient from the zenith colour (row 0) to the horizon colour (row V).
			void paintGradient(video::SColor horizon, video::SColor zenith);
			//! Soft horizontal band centred on a row, fading out V rows away.
			void paintBand(video::SColor color, s32 row, f32 strength, bool additive);
			//! Soft spot around a point in the dome's own coordinates, fading out at radius.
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
