// 64 3D voices on moving nodes: the library's work per frame (listener and voices following
// their nodes) beside OpenAL Soft's own mixing of a 60 fps frame (735 samples) for the same
// voices, and beside the same updates written as a program driving OpenAL directly writes them
// (every position and velocity, every frame).
#include "qelbind.h"
#include "core/qelglobals.h"
#include "sound/qelsound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace irr;

namespace
{
	using Clock = std::chrono::steady_clock;
	constexpr int Rate = 44100;
	constexpr int FrameSamples = Rate / 60;

	std::vector<short> tone()
	{
		std::vector<short> samples(Rate);
		for (size_t i = 0; i < samples.size(); ++i)
			samples[i] = static_cast<short>(8000 * std::sin(2 * 3.14159265 * 440 * i / Rate));
		return samples;
	}

	core::vector3df orbit(int i, int frame)
	{
		const float a = 0.01f * frame + i;
		return {20 * std::sin(a), 0.1f * i, 20 * std::cos(a)};
	}

	// The library: voices attached to nodes that move every frame; the library's frame update.
	void BM_SoundUpdate_Qel(benchmark::State& state)
	{
		setenv("ALSOFT_DRIVERS", "null", 1);
		QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
		QelAddCamera(0, 0, 0, 0, 0, 10);
		const std::vector<short> samples = tone();
		{
			// A WAV through libsndfile would do as well; a minimal header is enough here.
			FILE* f = std::fopen("/tmp/qel_sound_bench.wav", "wb");
			const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
			const uint32_t riffSize = 36 + dataSize, fmtSize = 16, rate = Rate, bytes = Rate * 2;
			const uint16_t pcm = 1, mono = 1, align = 2, bits = 16;
			std::fwrite("RIFF", 1, 4, f);
			std::fwrite(&riffSize, 4, 1, f);
			std::fwrite("WAVEfmt ", 1, 8, f);
			std::fwrite(&fmtSize, 4, 1, f);
			std::fwrite(&pcm, 2, 1, f);
			std::fwrite(&mono, 2, 1, f);
			std::fwrite(&rate, 4, 1, f);
			std::fwrite(&bytes, 4, 1, f);
			std::fwrite(&align, 2, 1, f);
			std::fwrite(&bits, 2, 1, f);
			std::fwrite("data", 1, 4, f);
			std::fwrite(&dataSize, 4, 1, f);
			std::fwrite(samples.data(), 2, samples.size(), f);
			std::fclose(f);
		}
		const QEL_HANDLE sound = QelLoadSound("/tmp/qel_sound_bench.wav");
		const int voices = static_cast<int>(state.range(0));
		std::vector<scene::ISceneNode*> nodes;
		for (int i = 0; i < voices; ++i)
		{
			scene::ISceneNode* node = qel::engine.smgr->addEmptySceneNode();
			nodes.push_back(node);
			const QEL_HANDLE voice = QelPlaySound3D(sound, 0, 0, 0, 1, 1, 1);
			QelAttachVoice(voice, reinterpret_cast<QEL_HANDLE>(node));
		}
		int frame = 0;
		for (auto _ : state)
		{
			// The caller's work (the scene moving its nodes) is not the library's: only the
			// frame's sound update is timed.
			++frame;
			for (int i = 0; i < voices; ++i)
			{
				nodes[i]->setPosition(orbit(i, frame));
				nodes[i]->updateAbsolutePosition();
			}
			qel::engine.device->getTimer()->setTime(frame * 16);
			const auto begin = Clock::now();
			qel::soundFrame();
			state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
		}
		state.SetItemsProcessed(state.iterations());
		QelStop();
	}

	struct SLoopback
	{
		ALCdevice* Device = nullptr;
		ALCcontext* Context = nullptr;
		ALuint Buffer = 0;
		std::vector<ALuint> Sources;
		LPALCRENDERSAMPLESSOFT Render = nullptr;

		explicit SLoopback(int voices)
		{
			auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
			    alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
			Render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
			    alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
			Device = open(nullptr);
			const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
			                             ALC_STEREO_SOFT,
			                             ALC_FORMAT_TYPE_SOFT,
			                             ALC_FLOAT_SOFT,
			                             ALC_FREQUENCY,
			                             Rate,
			                             ALC_HRTF_SOFT,
			                             ALC_FALSE,
			                             0};
			Context = alcCreateContext(Device, attributes);
			alcMakeContextCurrent(Context);
			const std::vector<short> samples = tone();
			alGenBuffers(1, &Buffer);
			alBufferData(Buffer, AL_FORMAT_MONO16, samples.data(),
			             static_cast<ALsizei>(samples.size() * 2), Rate);
			Sources.resize(voices);
			alGenSources(voices, Sources.data());
			for (ALuint s : Sources)
			{
				alSourcei(s, AL_BUFFER, static_cast<ALint>(Buffer));
				alSourcei(s, AL_LOOPING, AL_TRUE);
				alSourcePlay(s);
			}
		}

		~SLoopback()
		{
			alDeleteSources(static_cast<ALsizei>(Sources.size()), Sources.data());
			alDeleteBuffers(1, &Buffer);
			alcMakeContextCurrent(nullptr);
			alcDestroyContext(Context);
			alcCloseDevice(Device);
		}

		void move(int frame)
		{
			for (size_t i = 0; i < Sources.size(); ++i)
			{
				const core::vector3df p = orbit(static_cast<int>(i), frame);
				const core::vector3df q = orbit(static_cast<int>(i), frame - 1);
				const core::vector3df v = (p - q) * 60.0f;
				alSource3f(Sources[i], AL_POSITION, p.X, p.Y, -p.Z);
				alSource3f(Sources[i], AL_VELOCITY, v.X, v.Y, -v.Z);
			}
		}
	};

	// The same per-frame updates as a program driving OpenAL directly makes them.
	void BM_SoundUpdate_Engine(benchmark::State& state)
	{
		SLoopback al(static_cast<int>(state.range(0)));
		int frame = 0;
		for (auto _ : state)
		{
			const auto begin = Clock::now();
			al.move(++frame);
			state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
		}
		state.SetItemsProcessed(state.iterations());
	}

	// OpenAL Soft mixing one 60 fps frame of the same voices (positions moving as above).
	void BM_SoundMix_OpenAL(benchmark::State& state)
	{
		SLoopback al(static_cast<int>(state.range(0)));
		std::vector<float> out(FrameSamples * 2);
		int frame = 0;
		for (auto _ : state)
		{
			al.move(++frame);
			const auto begin = Clock::now();
			al.Render(al.Device, out.data(), FrameSamples);
			state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
		}
		state.SetItemsProcessed(state.iterations());
	}
} // namespace

// Each times only its own part of the frame, by the steady clock.
BENCHMARK(BM_SoundUpdate_Qel)->Arg(64)->UseManualTime();
BENCHMARK(BM_SoundUpdate_Engine)->Arg(64)->UseManualTime();
BENCHMARK(BM_SoundMix_OpenAL)->Arg(64)->UseManualTime();
