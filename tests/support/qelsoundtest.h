// Listening to what the library plays: OpenAL Soft's wave output records the mix into a file
// (in real time, from the moment the device opens), read back here as float samples; tones are
// written with libsndfile for the library to load.
#ifndef QEL_SOUND_TEST_H_INCLUDED
#define QEL_SOUND_TEST_H_INCLUDED

#include "qeltest.h"

// A build without sound has neither libsndfile nor anything to listen to.
#if QEL_SOUND
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace qeltest
{
	constexpr double Pi = 3.14159265358979323846;

	//! The mix as recorded: interleaved stereo.
	struct SRecording
	{
		std::vector<float> Samples;
		int Rate = 0;
		int Channels = 0;

		size_t frames() const { return Channels ? Samples.size() / Channels : 0; }
		float at(size_t frame, int channel) const { return Samples[frame * Channels + channel]; }

		//! Root mean square of a channel (-1: both) between two times in seconds.
		double rms(double from, double to, int channel = -1) const
		{
			size_t a = static_cast<size_t>(std::max(0.0, from) * Rate);
			size_t b = std::min(frames(), static_cast<size_t>(to * Rate));
			double sum = 0;
			size_t n = 0;
			for (size_t i = a; i < b; ++i)
				for (int c = 0; c < Channels; ++c)
					if (channel < 0 || channel == c)
					{
						sum += double(at(i, c)) * at(i, c);
						++n;
					}
			return n ? std::sqrt(sum / n) : 0.0;
		}

		//! Amplitude of one frequency (Goertzel) in both channels' sum between two times.
		double tone(double frequency, double from, double to) const
		{
			size_t a = static_cast<size_t>(std::max(0.0, from) * Rate);
			size_t b = std::min(frames(), static_cast<size_t>(to * Rate));
			const double w = 2 * Pi * frequency / Rate, k = 2 * std::cos(w);
			double s1 = 0, s2 = 0;
			for (size_t i = a; i < b; ++i)
			{
				const double x = at(i, 0) + (Channels > 1 ? at(i, 1) : 0.0f);
				const double s = x + k * s1 - s2;
				s2 = s1;
				s1 = s;
			}
			const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
			return b > a ? 2 * std::sqrt(std::max(0.0, power)) / double(b - a) : 0.0;
		}

		//! Frequency from the rising zero crossings of the left channel between two times,
		//! interpolated within the sample.
		double frequency(double from, double to) const
		{
			size_t a = static_cast<size_t>(std::max(0.0, from) * Rate);
			size_t b = std::min(frames(), static_cast<size_t>(to * Rate));
			double first = -1, last = -1;
			int crossings = 0;
			for (size_t i = a + 1; i < b; ++i)
			{
				const float p = at(i - 1, 0), q = at(i, 0);
				if (p < 0 && q >= 0)
				{
					const double t = (i - 1) + p / (p - q);
					if (first < 0)
						first = t;
					last = t;
					++crossings;
				}
			}
			return crossings > 1 ? (crossings - 1) * Rate / (last - first) : 0.0;
		}

		//! The first time (seconds) from which the sum's absolute value exceeds the level.
		double firstAbove(double level, double from = 0) const
		{
			for (size_t i = static_cast<size_t>(from * Rate); i < frames(); ++i)
				if (std::fabs(at(i, 0)) + std::fabs(at(i, 1)) > level)
					return double(i) / Rate;
			return -1;
		}

		//! The last time (seconds) at which the sum's absolute value exceeds the level.
		double lastAbove(double level) const
		{
			for (size_t i = frames(); i-- > 0;)
				if (std::fabs(at(i, 0)) + std::fabs(at(i, 1)) > level)
					return double(i) / Rate;
			return -1;
		}
	};

	//! Reads OpenAL Soft's wave file: RIFF with an extensible (or plain float) format chunk,
	//! 32-bit float samples.
	inline SRecording readRecording(const std::string& path)
	{
		SRecording r;
		std::ifstream in(path, std::ios::binary);
		std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
		                        std::istreambuf_iterator<char>());
		auto u32 = [&](size_t at) {
			uint32_t v = 0;
			std::memcpy(&v, bytes.data() + at, 4);
			return v;
		};
		auto u16 = [&](size_t at) {
			uint16_t v = 0;
			std::memcpy(&v, bytes.data() + at, 2);
			return v;
		};
		if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0)
			return r;
		int bits = 0;
		for (size_t at = 12; at + 8 <= bytes.size();)
		{
			const uint32_t size = u32(at + 4);
			if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0)
			{
				r.Channels = u16(at + 10);
				r.Rate = static_cast<int>(u32(at + 12));
				bits = u16(at + 22);
			}
			else if (std::memcmp(bytes.data() + at, "data", 4) == 0)
			{
				const size_t n = std::min<size_t>(size, bytes.size() - at - 8) / 4;
				if (bits == 32)
				{
					r.Samples.resize(n);
					std::memcpy(r.Samples.data(), bytes.data() + at + 8, n * 4);
				}
				break;
			}
			at += 8 + size + (size & 1);
		}
		return r;
	}

	//! Writes a sound file through libsndfile (format: SF_FORMAT_*), samples interleaved.
	inline std::string writeSound(const std::string& path, const std::vector<float>& samples,
	                              int channels, int rate,
	                              int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
	{
		SF_INFO info{};
		info.channels = channels;
		info.samplerate = rate;
		info.format = format;
		SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
		if (!f)
			return "";
		sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
		sf_close(f);
		return path;
	}

	//! A sine of the frequency, mono.
	inline std::vector<float> sine(double frequency, double seconds, int rate = 44100,
	                               float amplitude = 0.5f)
	{
		std::vector<float> s(static_cast<size_t>(seconds * rate));
		for (size_t i = 0; i < s.size(); ++i)
			s[i] = amplitude * static_cast<float>(std::sin(2 * Pi * frequency * i / rate));
		return s;
	}

	//! Points OpenAL Soft at its wave output for this process (before the first sound call):
	//! stereo, no HRTF, the file under the test's scratch folder. Returns the file's path.
	inline std::string recordTo(const std::string& name, int sources = 0)
	{
		const std::string wav = scratchPath(name + ".wav");
		const std::string conf = scratchPath(name + ".conf");
		std::ofstream out(conf);
		out << "[general]\ndrivers = wave\nchannels = stereo\nhrtf = false\nfrequency = 44100\n"
		    << "period_size = 512\n";
		if (sources)
			out << "sources = " << sources << "\n";
		out << "[wave]\nfile = " << wav << "\n";
		out.close();
		setenv("ALSOFT_CONF", conf.c_str(), 1);
		unsetenv("ALSOFT_DRIVERS");
		return wav;
	}

	//! Seconds on a steady clock.
	inline double now()
	{
		using namespace std::chrono;
		return duration<double>(steady_clock::now().time_since_epoch()).count();
	}

	//! Runs frames at the rate for the time, each: QelRunning, perFrame(t since start),
	//! QelBeginScene, QelDrawScene, QelEndScene, then waits for the next frame.
	inline void runFrames(double seconds, double fps, const std::function<void(double)>& perFrame)
	{
		const double start = now();
		for (int i = 0;; ++i)
		{
			const double t = now() - start;
			if (t >= seconds)
				break;
			QelRunning();
			if (perFrame)
				perFrame(t);
			QelBeginScene(0, 0, 0);
			QelDrawScene();
			QelEndScene();
			const double next = start + (i + 1) / fps;
			const double wait = next - now();
			if (wait > 0)
				std::this_thread::sleep_for(std::chrono::duration<double>(wait));
		}
	}
} // namespace qeltest

namespace qeltest
{
	//! Streams seconds of a 441 Hz sine from a file of fileSeconds (looped when shorter) through
	//! a 10 fps frame loop with one long hitch, records it and expects no dropout: every 10 ms
	//! of the recording between the music's start and stop keeps its level.
	inline void expectUnbrokenMusic(double seconds, double fileSeconds)
	{
		const std::string wav = recordTo("music");
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		QelAddCamera(0, 0, 0, 0, 0, 10);
		const std::string file =
		    writeSound(scratchPath("music.flac"), sine(441, fileSeconds, 44100, 0.5f), 1, 44100,
		               SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
		ASSERT_EQ(1, QelStartSound(nullptr));
		const double opened = now();
		ASSERT_EQ(1, QelPlayMusic(file.c_str(), 1, fileSeconds < seconds ? 1 : 0));
		const double started = now() - opened;
		bool hitch = false;
		runFrames(seconds, 10, [&](double t) {
			// A frame that takes half a second: loading, a slow disk.
			if (!hitch && t > seconds / 2)
			{
				hitch = true;
				std::this_thread::sleep_for(std::chrono::milliseconds(500));
			}
		});
		EXPECT_EQ(QEL_VOICE_PLAYING, QelGetMusicState());
		QelStopMusic();
		const double stopped = now() - opened;
		QelStop();
		const SRecording r = readRecording(wav);
		ASSERT_EQ(2, r.Channels);
		const double level = r.rms(started + 0.2, stopped - 0.2);
		ASSERT_GT(level, 0.1);
		int broken = 0;
		for (double t = started + 0.2; t < stopped - 0.2; t += 0.01)
			if (r.rms(t, t + 0.01) < 0.7 * level)
			{
				if (broken++ < 5)
					ADD_FAILURE() << "dropout at " << t << " s";
			}
		EXPECT_EQ(0, broken);
		EXPECT_NEAR(441.0, r.frequency(started + 0.2, stopped - 0.2), 0.5);
	}
} // namespace qeltest
#endif // QEL_SOUND

#endif
