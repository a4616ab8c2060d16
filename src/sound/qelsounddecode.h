// Sound files read from memory by libsndfile: the bytes are read once through the engine's file
// system (archives included), then decoded here, whole for a sound or in chunks for music.
#ifndef QEL_SOUND_DECODE_H_INCLUDED
#define QEL_SOUND_DECODE_H_INCLUDED

#include <sndfile.h>

#include <cstddef>
#include <vector>

namespace qel
{
	namespace sound
	{
		//! Bytes libsndfile reads through its virtual interface.
		struct SMemoryStream
		{
			const unsigned char* Data = nullptr;
			sf_count_t Size = 0;
			sf_count_t Position = 0;
		};

		//! A decoded sound: interleaved 16-bit samples.
		struct SDecodedSound
		{
			std::vector<short> Samples;
			int Channels = 0;
			int Rate = 0;
			long long Frames = 0;
		};

		//! The longest sound decoded into memory; longer files are streamed as music.
		constexpr int LongestSound = 600;

		//! The whole file through the engine's file system; refuses missing and empty files.
		std::vector<unsigned char> readFile(const char* name);

		//! Opens the bytes for decoding; refuses what libsndfile cannot read and what the mixer
		//! cannot play (more than two channels, absurd rates).
		SNDFILE* open(SMemoryStream& stream, SF_INFO& info, const char* name);

		//! Decodes a whole sound; refuses files without a sample or longer than LongestSound.
		SDecodedSound decode(const void* data, std::size_t size, const char* name);

		//! Reads up to frames frames as 16-bit samples; the number of frames read.
		sf_count_t readShort(SNDFILE* file, int channels, short* out, sf_count_t frames,
		                     std::vector<float>& scratch);
	} // namespace sound
} // namespace qel

#endif
