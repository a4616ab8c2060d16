/*
 * Drives one OpenAL source for one playing of a sound, holding references on the sound and on any
 * node it follows. State and time are read back from the source, while the volume is also kept
 * here. World-only settings pass needPlaced first, so a flat voice is refused before anything
 * changes.
 */
#include "sound/CSoundVoice.h"

#include "core/qelglue.h"

namespace irr
{
	namespace scene
	{
		CSoundVoice::CSoundVoice(CSound* sound, ALuint source, bool flat, bool looping, f32 volume,
		                         u32 serial)
		    : Sound(sound), Source(source), Flat(flat), Looping(looping), Volume(volume),
		      Serial(serial)
		{
			Sound->grab();
		}

		CSoundVoice::~CSoundVoice()
		{
			release();
		}

		void CSoundVoice::release()
		{
			// Null skips the flat check, so flat voices can be released too.
			attach(nullptr);
			// Already null after an earlier release, so the destructor doesn't drop the sound
			// twice.
			if (Sound)
				Sound->drop();
			Sound = nullptr;
			Source = 0;
		}

		void CSoundVoice::attach(ISceneNode* node)
		{
			if (node)
				needPlaced();
			// Grabbed before the old one is dropped: attaching the same node again could otherwise
			// free it.
			if (node)
				node->grab();
			if (Node)
				Node->drop();
			Node = node;
			// Keeps the next velocity from being measured from the former node's position.
			HasLastPosition = false;
		}

		void CSoundVoice::needPlaced() const
		{
			if (Flat)
				qel::refuse("voice %u is flat (QelPlaySound3D places voices)", Serial);
		}

		void CSoundVoice::pause()
		{
			alSourcePause(Source);
		}

		void CSoundVoice::resume()
		{
			// OpenAL would restart a source that is already playing from its beginning.
			if (isPaused())
				alSourcePlay(Source);
		}

		bool CSoundVoice::isPaused() const
		{
			ALint state = 0;
			alGetSourcei(Source, AL_SOURCE_STATE, &state);
			return state == AL_PAUSED;
		}

		f32 CSoundVoice::getTime() const
		{
			ALfloat seconds = 0;
			alGetSourcef(Source, AL_SEC_OFFSET, &seconds);
			return seconds;
		}

		void CSoundVoice::setTime(f32 seconds)
		{
			const f32 length = Sound->getLength();
			// Negated so that NaN is refused too; the length itself counts as outside.
			if (!(seconds >= 0.0f && seconds < length))
				qel::refuse("time %g s is outside the sound (0 to %g s)", seconds, length);
			alSourcef(Source, AL_SEC_OFFSET, seconds);
		}

		void CSoundVoice::setVolume(f32 volume)
		{
			Volume = volume;
			alSourcef(Source, AL_GAIN, volume);
		}

		void CSoundVoice::setPitch(f32 pitch)
		{
			alSourcef(Source, AL_PITCH, pitch);
		}

		void CSoundVoice::place(const core::vector3df& position)
		{
			needPlaced();
			attach(nullptr);
			const core::vector3df p = toAL(position);
			alSource3f(Source, AL_POSITION, p.X, p.Y, p.Z);
			alSource3f(Source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
		}

		void CSoundVoice::setDistance(f32 reference, f32 maximum)
		{
			needPlaced();
			if (maximum < reference)
				qel::refuse("maximum distance %g is below the reference distance %g", maximum,
				            reference);
			alSourcef(Source, AL_REFERENCE_DISTANCE, reference);
			alSourcef(Source, AL_MAX_DISTANCE, maximum);
		}

		void CSoundVoice::setRolloff(f32 rolloff)
		{
			needPlaced();
			alSourcef(Source, AL_ROLLOFF_FACTOR, rolloff);
		}
	} // namespace scene
} // namespace irr
