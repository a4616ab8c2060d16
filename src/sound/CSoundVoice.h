#ifndef C_SOUND_VOICE_H_INCLUDED
#define C_SOUND_VOICE_H_INCLUDED

#include "sound/CSound.h"

#include <AL/al.h>
#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! One playing of a sound on an OpenAL source, flat or placed in the world, maybe
		//! following a node. Ends (release) when it has played out, is stopped or its node goes.
		class CSoundVoice : public IReferenceCounted
		{
		public:
			//! Holds a reference on the sound until it ends.
			CSoundVoice(CSound* sound, ALuint source, bool flat, bool looping, f32 volume,
			            u32 serial);
			~CSoundVoice() override;

			//! Lets go of the sound and the node; the source goes back to its owner.
			void release();

			//! Follows the node (null: stays where it is); holds a reference on it. Refuses a
			//! flat voice.
			void attach(ISceneNode* node);

			void pause();
			//! Resumes a paused voice where it stopped (a playing one plays on).
			void resume();
			bool isPaused() const;

			//! \return Seconds into the sound.
			f32 getTime() const;
			//! Moves to the time; refuses one outside the sound.
			void setTime(f32 seconds);

			void setVolume(f32 volume);
			void setPitch(f32 pitch);

			//! Places a 3D voice (and lets go of its node); refuses a flat voice.
			void place(const core::vector3df& position);
			//! Refuses a flat voice and a maximum below the reference.
			void setDistance(f32 reference, f32 maximum);
			//! Refuses a flat voice.
			void setRolloff(f32 rolloff);

			CSound* getSound() const { return Sound; }
			ALuint getSource() const { return Source; }
			ISceneNode* getNode() const { return Node; }
			bool isFlat() const { return Flat; }
			bool isLooping() const { return Looping; }
			f32 getVolume() const { return Volume; }
			//! \return The order of starting (lower is older), also the handle's number: never
			//! reused, so an ended voice's handle stays refused.
			u32 getSerial() const { return Serial; }

			//! The node's position at the previous frame, for its velocity.
			core::vector3df LastPosition;
			bool HasLastPosition = false;
			//! The position and velocity OpenAL was last given.
			core::vector3df SentPosition;
			core::vector3df SentVelocity;

			//! OpenAL's coordinates are right-handed: the engine's z goes the other way.
			static core::vector3df toAL(const core::vector3df& v) { return {v.X, v.Y, -v.Z}; }

		private:
			void needPlaced() const;

			CSound* Sound;
			ISceneNode* Node = nullptr;
			ALuint Source;
			bool Flat;
			bool Looping;
			f32 Volume;
			u32 Serial;
		};
	} // namespace scene
} // namespace irr

#endif
