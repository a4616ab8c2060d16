/*
 * Plays music through a short queue of OpenAL buffers on a source that the caller supplies. The
 * constructor fills the queue and starts a worker, whose run calls service about every 10 ms to
 * take back played buffers and have fill decode more into them. Lock guards the file, the queue
 * and the state between the worker and the public calls; the private helpers expect it to be held,
 * or the worker not to be running. Queued mirrors the source's queue, so a playing offset can be
 * turned back into a file position.
 */
#include "sound/CMusicStream.h"

#include "core/qelglue.h"

#include <chrono>

namespace irr
{
	namespace scene
	{
		CMusicStream::CMusicStream(ALuint source, std::vector<unsigned char>&& bytes,
		                           const char* name, f32 volume, bool loop)
		    : Bytes(std::move(bytes)), Source(source), Loop(loop)
		{
			Stream.Data = Bytes.data();
			Stream.Size = static_cast<sf_count_t>(Bytes.size());
			File = qel::sound::open(Stream, Info, name);
			alGetError();
			alGenBuffers(BufferCount, Buffers);
			if (alGetError() != AL_NO_ERROR)
			{
				// A constructor that throws gets no destructor call, so what it has opened is
				// released by hand.
				sf_close(File);
				qel::refuse("OpenAL has no buffer left for the music");
			}
			Free.assign(Buffers, Buffers + BufferCount);
			alSourcei(Source, AL_BUFFER, 0);
			// Looping by the source would repeat the queued buffers and never report them as
			// processed; fill loops by rewinding the file instead.
			alSourcei(Source, AL_LOOPING, AL_FALSE);
			alSourcef(Source, AL_GAIN, volume);
			while (!Free.empty() && fill(Free.back()))
				Free.pop_back();
			if (Queued.empty())
			{
				alDeleteBuffers(BufferCount, Buffers);
				sf_close(File);
				qel::refuse("\"%s\" holds no sound", name);
			}
			alSourcePlay(Source);
			Worker = std::thread([this] { run(); });
		}

		CMusicStream::~CMusicStream()
		{
			{
				// Set under the lock, Quit cannot slip in between the worker's test and its wait,
				// where the notification would be missed.
				std::lock_guard<std::mutex> hold(Lock);
				Quit = true;
			}
			Wake.notify_all();
			Worker.join();
			// The worker must be gone before the queue is emptied, and the buffers must leave the
			// source before they can be deleted.
			unqueueAll();
			alDeleteBuffers(BufferCount, Buffers);
			sf_close(File);
		}

		void CMusicStream::run()
		{
			std::unique_lock<std::mutex> hold(Lock);
			while (!Quit)
			{
				if (State == PLAYING)
					service();
				// A chunk lasts about 90 ms and six are queued: waking every 10 ms keeps the
				// queue nearly full whatever the frame loop does.
				Wake.wait_for(hold, std::chrono::milliseconds(10));
			}
		}

		void CMusicStream::service()
		{
			ALint processed = 0;
			alGetSourcei(Source, AL_BUFFERS_PROCESSED, &processed);
			for (; processed > 0; --processed)
			{
				ALuint buffer = 0;
				alSourceUnqueueBuffers(Source, 1, &buffer);
				// Buffers come off in the order they were queued, so the front entry is the one
				// just played.
				if (!Queued.empty())
					Queued.pop_front();
				Free.push_back(buffer);
			}
			while (!Free.empty() && fill(Free.back()))
				Free.pop_back();
			ALint state = 0;
			alGetSourcei(Source, AL_SOURCE_STATE, &state);
			if (state != AL_PLAYING)
			{
				if (!Queued.empty())
					alSourcePlay(Source); // an underrun, or nothing had been queued yet
				else if (AtEnd)
					State = ENDED;
			}
		}

		bool CMusicStream::fill(ALuint buffer)
		{
			if (AtEnd)
				return false;
			Samples.resize(static_cast<std::size_t>(ChunkFrames * Info.channels));
			sf_count_t got =
			    qel::sound::readShort(File, Info.channels, Samples.data(), ChunkFrames, Scratch);
			// At frame 0 a read without result means there is nothing to repeat, so only a later
			// one rewinds.
			if (got <= 0 && Loop && NextFrame > 0)
			{
				// The loop point joins in the queue: the next buffer starts at frame 0.
				sf_seek(File, 0, SEEK_SET);
				NextFrame = 0;
				got = qel::sound::readShort(File, Info.channels, Samples.data(), ChunkFrames,
				                            Scratch);
			}
			if (got <= 0)
			{
				AtEnd = true;
				return false;
			}
			alBufferData(buffer, Info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
			             Samples.data(), static_cast<ALsizei>(got * Info.channels * sizeof(short)),
			             Info.samplerate);
			alSourceQueueBuffers(Source, 1, &buffer);
			Queued.emplace_back(NextFrame, got);
			NextFrame += got;
			return true;
		}

		void CMusicStream::unqueueAll()
		{
			alSourceStop(Source);
			alSourcei(Source, AL_BUFFER, 0);
			Queued.clear();
			Free.assign(Buffers, Buffers + BufferCount);
		}

		void CMusicStream::pause()
		{
			std::lock_guard<std::mutex> hold(Lock);
			if (State == PLAYING)
			{
				alSourcePause(Source);
				// service skips a paused stream; it would otherwise take the silent source for an
				// underrun and start it again.
				State = PAUSED;
			}
		}

		void CMusicStream::resume()
		{
			std::lock_guard<std::mutex> hold(Lock);
			if (State == PAUSED)
			{
				alSourcePlay(Source);
				State = PLAYING;
			}
			Wake.notify_all();
		}

		void CMusicStream::setVolume(f32 volume)
		{
			std::lock_guard<std::mutex> hold(Lock);
			alSourcef(Source, AL_GAIN, volume);
		}

		int CMusicStream::getState()
		{
			std::lock_guard<std::mutex> hold(Lock);
			return State == PLAYING ? 1 : State == PAUSED ? 2 : 0;
		}

		f32 CMusicStream::getTime()
		{
			std::lock_guard<std::mutex> hold(Lock);
			if (State == ENDED)
				return static_cast<f32>(NextFrame) / static_cast<f32>(Info.samplerate);
			ALint offset = 0;
			alGetSourcei(Source, AL_SAMPLE_OFFSET, &offset);
			// The offset counts from the first queued buffer, across loop points.
			sf_count_t left = offset;
			// With chunks (0, 4096), (4096, 904) and (0, 4096) queued, offset 5100 leaves 1004
			// after the first and 100 after the second, so the music is at frame 100 of its next
			// pass.
			for (const auto& chunk : Queued)
			{
				if (left < chunk.second)
					return static_cast<f32>(chunk.first + left) / static_cast<f32>(Info.samplerate);
				left -= chunk.second;
			}
			return static_cast<f32>(NextFrame) / static_cast<f32>(Info.samplerate);
		}

		void CMusicStream::setTime(f32 seconds)
		{
			std::lock_guard<std::mutex> hold(Lock);
			const f32 length = static_cast<f32>(Info.frames) / static_cast<f32>(Info.samplerate);
			if (!(seconds >= 0.0f) || seconds > length)
				qel::refuse("time %g s is outside the music (0 to %g s)", seconds, length);
			unqueueAll();
			const sf_count_t frame = static_cast<sf_count_t>(seconds * Info.samplerate);
			if (sf_seek(File, frame, SEEK_SET) < 0)
				qel::refuse("the music cannot be moved to %g s", seconds);
			NextFrame = frame;
			AtEnd = false;
			while (!Free.empty() && fill(Free.back()))
				Free.pop_back();
			// A finished stream plays again; a paused one stays paused with its queue refilled, so
			// resume starts at the new time.
			if (State == ENDED)
				State = PLAYING;
			if (State == PLAYING)
				alSourcePlay(Source);
		}
	} // namespace scene
} // namespace irr
