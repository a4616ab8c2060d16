#ifndef C_SOUND_H_INCLUDED
#define C_SOUND_H_INCLUDED

#include "sound/qelsounddecode.h"

#include <AL/al.h>
#include <irrlicht.h>

#include <string>

namespace irr
{
	namespace scene
	{
		//! A sound decoded into OpenAL buffers: as it is, and mixed to mono for 3D voices
		//! (OpenAL places only mono sources).
		class CSound : public IReferenceCounted
		{
		public:
			//! Uploads the samples; refuses when OpenAL cannot hold them.
			CSound(const std::string& name, const qel::sound::SDecodedSound& decoded, u32 id);
			~CSound() override;

			//! Deletes the buffers now (QelStop, while the context lives).
			void release();

			//! \return The buffer as decoded.
			ALuint getBuffer() const { return Buffer; }

			//! \return The mono buffer (the same as getBuffer for a mono sound).
			ALuint getMonoBuffer() const { return MonoBuffer ? MonoBuffer : Buffer; }

			const std::string& getName() const { return Name; }
			//! \return The handle's number: never reused, so a removed sound's stays refused.
			u32 getId() const { return Id; }
			int getChannels() const { return Channels; }
			int getRate() const { return Rate; }
			//! \return The length in seconds.
			f32 getLength() const { return Length; }

		private:
			std::string Name;
			ALuint Buffer = 0;
			ALuint MonoBuffer = 0;
			int Channels;
			int Rate;
			f32 Length;
			u32 Id;
		};
	} // namespace scene
} // namespace irr

#endif
