#ifndef C_MUSIC_STREAM_H_INCLUDED
#define C_MUSIC_STREAM_H_INCLUDED

#include "sound/qelsounddecode.h"

#include <AL/al.h>
#include <irrlicht.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace irr
{
	namespace scene
	{
		//! A music file streamed through a queue of OpenAL buffers that a worker thread keeps
		//! filled, so a slow frame loop never starves it. The file's bytes stay in memory (read
		//! once through the engine's file system); only the decoding is spread out.
		class CMusicStream
		{
		public:
			//! Opens the bytes and starts playing; refuses what cannot be decoded.
			CMusicStream(ALuint source, std::vector<unsigned char>&& bytes, const char* name,
			             f32 volume, bool loop);
			//! Stops the worker, empties the queue, closes the file.
			~CMusicStream();
			CMusicStream(const CMusicStream&) = delete;
			CMusicStream& operator=(const CMusicStream&) = delete;

			void pause();
			void resume();
			void setVolume(f32 volume);

			//! \return 1 playing, 2 paused, 0 played out.
			int getState();

			//! \return Where the listener hears the music, in seconds into the file.
			f32 getTime();

			//! Moves to the time (seconds); refuses one beyond the file's end.
			void setTime(f32 seconds);

		private:
			enum EState
			{
				ENDED,
				PLAYING,
				PAUSED
			};

			void run();
			//! Unqueues what has been played and refills it; restarts after an underrun.
			void service();
			//! Decodes the next chunk into the buffer and queues it; false at the end.
			bool fill(ALuint buffer);
			void unqueueAll();

			static constexpr int BufferCount = 6;
			static constexpr int ChunkFrames = 4096;

			std::mutex Lock;
			std::condition_variable Wake;
			std::thread Worker;
			bool Quit = false;

			std::vector<unsigned char> Bytes;
			qel::sound::SMemoryStream Stream;
			SF_INFO Info;
			SNDFILE* File = nullptr;
			ALuint Source;
			ALuint Buffers[BufferCount] = {};
			std::vector<ALuint> Free;
			//! The file frame each queued buffer starts at, and its length.
			std::deque<std::pair<sf_count_t, sf_count_t>> Queued;
			sf_count_t NextFrame = 0;
			bool Loop;
			bool AtEnd = false;
			EState State = PLAYING;
			std::vector<short> Samples;
			std::vector<float> Scratch;
		};
	} // namespace scene
} // namespace irr

#endif
