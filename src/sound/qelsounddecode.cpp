/*
 * Reads sound files into memory and turns them into 16-bit samples through libsndfile, which sees
 * the bytes as a file by way of the callbacks below. The open step refuses unsuitable channel
 * counts and rates, and decode then pulls chunks through readShort until the data ends. Failures
 * go to refuse, which is relied on not to return, so files are closed or dropped before it is
 * called.
 */
#include "sound/qelsounddecode.h"

#include "core/qelglue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qel
{
	namespace sound
	{
		namespace
		{
			SMemoryStream& of(void* user)
			{
				return *static_cast<SMemoryStream*>(user);
			}

			sf_count_t length(void* user)
			{
				return of(user).Size;
			}

			sf_count_t seek(sf_count_t offset, int whence, void* user)
			{
				// Any whence but SEEK_CUR and SEEK_END counts from the start. With Size 100 and
				// Position 40, SEEK_CUR by -50 gives -10: the call fails and Position stays 40.
				// Landing exactly on Size is allowed, and the next read then returns 0.
				SMemoryStream& s = of(user);
				sf_count_t base = whence == SEEK_CUR ? s.Position : whence == SEEK_END ? s.Size : 0;
				const sf_count_t to = base + offset;
				if (to < 0 || to > s.Size)
					return -1;
				s.Position = to;
				return to;
			}

			sf_count_t read(void* out, sf_count_t count, void* user)
			{
				SMemoryStream& s = of(user);
				// Cut to what is left: at Position 90 of 100, a request for 16 bytes gives 10.
				const sf_count_t n = std::max<sf_count_t>(0, std::min(count, s.Size - s.Position));
				std::copy(s.Data + s.Position, s.Data + s.Position + n,
				          static_cast<unsigned char*>(out));
				s.Position += n;
				return n;
			}

			sf_count_t write(const void*, sf_count_t, void*)
			{
				// Fills the table's slot; open uses SFM_READ only.
				return 0;
			}

			sf_count_t tell(void* user)
			{
				return of(user).Position;
			}

			SF_VIRTUAL_IO io = {length, seek, read, write, tell};

			// Rates the mixer resamples sensibly; beyond them a header is more likely forged.
			constexpr int LowestRate = 1000;
			constexpr int HighestRate = 384000;
			// Files above this are refused before they are read into memory.
			constexpr long LargestFile = 256L << 20;
		} // namespace

		std::vector<unsigned char> readFile(const char* name)
		{
			irr::io::IReadFile* file = qel::engine.device->getFileSystem()->createAndOpenFile(name);
			if (!file)
				refuse("cannot open \"%s\"", name);
			const long size = file->getSize();
			if (size <= 0 || size > LargestFile)
			{
				// Dropped before either refusal, as nothing after them would run.
				file->drop();
				if (size <= 0)
					refuse("\"%s\" is empty", name);
				refuse("\"%s\" is larger than %ld bytes", name, LargestFile);
			}
			std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
			const irr::s32 got = file->read(bytes.data(), static_cast<irr::u32>(size));
			file->drop();
			// A short read would leave zeros at the end of the buffer, so it counts as a failure.
			if (got != size)
				refuse("\"%s\" could not be read", name);
			return bytes;
		}

		SNDFILE* open(SMemoryStream& stream, SF_INFO& info, const char* name)
		{
			// libsndfile wants the format field zero when opening for reading.
			info = SF_INFO();
			// The stream's address is kept as the callbacks' user pointer, so the stream must
			// outlive the returned handle.
			SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
			if (!file)
				refuse("\"%s\" is not a sound file (%s)", name, sf_strerror(nullptr));
			if (info.channels < 1 || info.channels > 2)
			{
				sf_close(file);
				refuse("\"%s\" has %d channels: only mono and stereo are played", name,
				       info.channels);
			}
			if (info.samplerate < LowestRate || info.samplerate > HighestRate)
			{
				sf_close(file);
				refuse("\"%s\" has a rate of %d Hz (%d to %d are played)", name, info.samplerate,
				       LowestRate, HighestRate);
			}
			return file;
		}

		// Returns frames, not samples; out needs room for frames * channels values. The caller
		// keeps scratch between calls so that its memory is reused.
		sf_count_t readShort(SNDFILE* file, int channels, short* out, sf_count_t frames,
		                     std::vector<float>& scratch)
		{
			scratch.resize(static_cast<std::size_t>(frames * channels));
			const sf_count_t got = sf_readf_float(file, scratch.data(), frames);
			if (got <= 0)
				return 0;
			for (sf_count_t i = 0; i < got * channels; ++i)
			{
				const float v = scratch[static_cast<std::size_t>(i)];
				// NaN from a forged float file becomes silence.
				const float clamped = v == v ? std::max(-1.0f, std::min(1.0f, v)) : 0.0f;
				// Scaling by 32767 keeps both ends in range: 1.5 is clamped and gives 32767, and
				// -1.0 gives -32767.
				out[i] = static_cast<short>(std::lrint(clamped * 32767.0f));
			}
			return got;
		}

		SDecodedSound decode(const void* data, std::size_t size, const char* name)
		{
			SMemoryStream stream;
			stream.Data = static_cast<const unsigned char*>(data);
			stream.Size = static_cast<sf_count_t>(size);
			SF_INFO info;
			SNDFILE* file = open(stream, info, name);
			// libsndfile plays a WAV cut short as far as it goes and notes the cut in its log:
			// "data : <announced> (should be <present>)".
			char log[2048] = "";
			sf_command(file, SFC_GET_LOG_INFO, log, sizeof(log));
			if (const char* data = std::strstr(log, "data : "))
			{
				long long announced = 0, present = 0;
				// Both numbers must parse: "data : 1000 (should be 600)" is refused as 600 of 1000
				// bytes, while a line without the second part passes.
				if (std::sscanf(data, "data : %lld (should be %lld)", &announced, &present) == 2 &&
				    announced > present)
				{
					sf_close(file);
					refuse("\"%s\" is truncated (%lld of %lld bytes of samples)", name, present,
					       announced);
				}
			}
			SDecodedSound sound;
			sound.Channels = info.channels;
			sound.Rate = info.samplerate;
			// Read in chunks up to the limit: the header's frame count may be forged.
			const sf_count_t limit = static_cast<sf_count_t>(LongestSound) * info.samplerate;
			constexpr sf_count_t Chunk = 16384;
			std::vector<float> scratch;
			sf_count_t frames = 0;
			for (;;)
			{
				// Tested before each chunk, so the buffer outgrows the limit by less than one
				// chunk.
				if (frames >= limit)
				{
					sf_close(file);
					refuse("\"%s\" is longer than %d s: stream it with QelPlayMusic", name,
					       LongestSound);
				}
				// Resizing may move the samples, so the write address is worked out afresh below
				// from the frames really read.
				sound.Samples.resize(static_cast<std::size_t>((frames + Chunk) * info.channels));
				const sf_count_t got =
				    readShort(file, info.channels, sound.Samples.data() + frames * info.channels,
				              Chunk, scratch);
				if (got <= 0)
					break;
				frames += got;
			}
			sf_close(file);
			// The header's count is exact for every container but MP3, whose is an estimate.
			const bool exact = (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG;
			if (exact && frames < info.frames)
				refuse("\"%s\" is truncated (%lld of %lld frames)", name,
				       static_cast<long long>(frames), static_cast<long long>(info.frames));
			// Trims the room made for the last, empty read: 20000 stereo frames leave 72768
			// values, cut here to 40000.
			sound.Samples.resize(static_cast<std::size_t>(frames * info.channels));
			sound.Samples.shrink_to_fit();
			sound.Frames = frames;
			if (frames == 0)
				refuse("\"%s\" holds no sound", name);
			return sound;
		}
	} // namespace sound
} // namespace qel
