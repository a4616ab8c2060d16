/*
 * Puts decoded samples into OpenAL buffers, adding a mono mix when the sound is stereo. The
 * constructor sends both through upload, which either returns a filled buffer or refuses and
 * leaves none behind. release frees the buffers and may come before the destructor, so it zeroes
 * the names to make a second run harmless.
 */
#include "sound/CSound.h"

#include "core/qelglue.h"

namespace irr
{
	namespace scene
	{
		namespace
		{
			ALuint upload(const short* samples, long long frames, int channels, int rate)
			{
				alGetError();
				ALuint buffer = 0;
				alGenBuffers(1, &buffer);
				if (alGetError() != AL_NO_ERROR)
					qel::refuse("OpenAL has no buffer left");
				alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples,
				             static_cast<ALsizei>(frames * channels * sizeof(short)), rate);
				const ALenum error = alGetError();
				if (error != AL_NO_ERROR)
				{
					alDeleteBuffers(1, &buffer);
					qel::refuse("OpenAL refused the samples (%s)", alGetString(error));
				}
				return buffer;
			}
		} // namespace

		CSound::CSound(const std::string& name, const qel::sound::SDecodedSound& decoded, u32 id)
		    : Name(name), Channels(decoded.Channels), Rate(decoded.Rate),
		      Length(static_cast<f32>(decoded.Frames) / static_cast<f32>(decoded.Rate)), Id(id)
		{
			Buffer = upload(decoded.Samples.data(), decoded.Frames, Channels, Rate);
			if (Channels == 2)
			{
				std::vector<short> mono(static_cast<std::size_t>(decoded.Frames));
				// The sum is taken as int because two samples can exceed a short: 30000 and 20000
				// give 50000, halved to 25000.
				for (std::size_t i = 0; i < mono.size(); ++i)
					mono[i] = static_cast<short>(
					    (static_cast<int>(decoded.Samples[2 * i]) + decoded.Samples[2 * i + 1]) /
					    2);
				try
				{
					MonoBuffer = upload(mono.data(), decoded.Frames, 1, Rate);
				}
				catch (...)
				{
					// No destructor runs after a throwing constructor, so the stereo buffer is
					// freed here.
					release();
					throw;
				}
			}
		}

		CSound::~CSound()
		{
			release();
		}

		void CSound::release()
		{
			if (Buffer)
				alDeleteBuffers(1, &Buffer);
			if (MonoBuffer)
				alDeleteBuffers(1, &MonoBuffer);
			Buffer = MonoBuffer = 0;
		}
	} // namespace scene
} // namespace irr
