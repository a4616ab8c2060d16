// The sound demo's media: a humming loop, a bell-like one-shot and a short piece of music,
// synthesised here and written as 16-bit PCM WAV (the plainest file every decoder reads).
#include "mediagen.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
	constexpr double Pi = 3.14159265358979323846;

	bool writeWav(const mediagen::Context& context, const char* name,
	              const std::vector<float>& samples, int channels, int rate)
	{
		FILE* f = std::fopen((context.dir + name).c_str(), "wb");
		if (!f)
			return false;
		auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
		auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
		const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
		std::fwrite("RIFF", 1, 4, f);
		u32(36 + bytes);
		std::fwrite("WAVEfmt ", 1, 8, f);
		u32(16);
		u16(1); // PCM
		u16(static_cast<std::uint16_t>(channels));
		u32(static_cast<std::uint32_t>(rate));
		u32(static_cast<std::uint32_t>(rate * channels * 2));
		u16(static_cast<std::uint16_t>(channels * 2));
		u16(16);
		std::fwrite("data", 1, 4, f);
		u32(bytes);
		for (float s : samples)
		{
			const float c = s > 1 ? 1 : s < -1 ? -1 : s;
			u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767))));
		}
		return std::fclose(f) == 0;
	}

	// One second that loops without a seam: every partial and the tremolo complete whole cycles.
	bool writeHum(const mediagen::Context& context)
	{
		const int rate = 44100;
		std::vector<float> s(rate);
		for (int i = 0; i < rate; ++i)
		{
			const double t = double(i) / rate;
			const double tremolo = 0.75 + 0.25 * std::sin(2 * Pi * 4 * t);
			s[i] = static_cast<float>(
			    tremolo * (0.35 * std::sin(2 * Pi * 110 * t) + 0.2 * std::sin(2 * Pi * 220 * t) +
			               0.1 * std::sin(2 * Pi * 330 * t) + 0.05 * std::sin(2 * Pi * 550 * t)));
		}
		return writeWav(context, "sound_hum_loop.wav", s, 1, rate);
	}

	// A struck bell: inharmonic partials that die away in under a second.
	bool writeBell(const mediagen::Context& context)
	{
		const int rate = 44100;
		std::vector<float> s(rate * 8 / 10);
		const double partials[][3] = {{880, 0.5, 3}, {1760 * 1.19, 0.25, 5}, {880 * 2.76, 0.15, 7}};
		for (size_t i = 0; i < s.size(); ++i)
		{
			const double t = double(i) / rate;
			double v = 0;
			for (const auto& p : partials)
				v += p[1] * std::exp(-p[2] * t) * std::sin(2 * Pi * p[0] * t);
			s[i] = static_cast<float>(v * std::min(1.0, t * 400)); // no click at the strike
		}
		return writeWav(context, "sound_bell.wav", s, 1, rate);
	}

	// Twenty seconds of music in stereo: an arpeggio over a bass line, four chords round.
	bool writeMusic(const mediagen::Context& context)
	{
		const int rate = 22050;
		const double beat = 0.25;
		const int beats = 80;
		const double chords[4][4] = {{220.0, 261.63, 329.63, 440.0},
		                             {174.61, 220.0, 261.63, 349.23},
		                             {196.0, 246.94, 293.66, 392.0},
		                             {164.81, 207.65, 246.94, 329.63}};
		std::vector<float> s(static_cast<size_t>(beats * beat * rate) * 2, 0.0f);
		for (int b = 0; b < beats; ++b)
		{
			const double* chord = chords[(b / 20) % 4];
			const double note = chord[b % 4] * 2;
			const double bass = chord[0] / 2;
			const size_t start = static_cast<size_t>(b * beat * rate);
			for (size_t i = 0; i < static_cast<size_t>(beat * rate * 2); ++i)
			{
				const size_t at = start + i;
				if (at * 2 + 1 >= s.size())
					break;
				const double t = double(i) / rate;
				const double env = std::exp(-6 * t) * std::min(1.0, t * 200);
				const double lead = 0.25 * env * std::sin(2 * Pi * note * t);
				const double low = b % 4 == 0 ? 0.3 * std::exp(-2 * t) * std::min(1.0, t * 200) *
				                                    std::sin(2 * Pi * bass * t)
				                              : 0.0;
				// The lead leans right on even beats and left on odd ones; the bass is centred.
				const double pan = b % 2 ? 0.35 : 0.65;
				s[at * 2] += static_cast<float>(lead * (1 - pan) + low * 0.5);
				s[at * 2 + 1] += static_cast<float>(lead * pan + low * 0.5);
			}
		}
		return writeWav(context, "sound_music.wav", s, 2, rate);
	}
} // namespace

QEL_MEDIA_WRITER(writeHum);
QEL_MEDIA_WRITER(writeBell);
QEL_MEDIA_WRITER(writeMusic);
