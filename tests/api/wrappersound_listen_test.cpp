// What the library plays, as heard: OpenAL Soft records the mix to a wave file (in real time from
// the moment the device opens), and the recording is measured after QelStop has closed it.
#include "qelsoundtest.h"

#include "core/qelglobals.h"

#include <cmath>

#if QEL_SOUND
namespace
{
	using qeltest::now;

	constexpr int Left = 0;
	constexpr int Right = 1;

	//! A null-driver device, a camera at the origin looking down +z, the mix recorded.
	class Listening : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			Wav = qeltest::recordTo("mix");
			qeltest::NullDeviceTest::SetUp();
			Camera = QelAddCamera(0, 0, 0, 0, 0, 10);
			ASSERT_EQ(1, QelStartSound(nullptr));
			Opened = now();
		}

		//! Stops the device (which closes the file) and reads it.
		qeltest::SRecording stop()
		{
			QelStop();
			Started = false;
			qeltest::SRecording r = qeltest::readRecording(Wav);
			EXPECT_EQ(44100, r.Rate);
			EXPECT_EQ(2, r.Channels);
			return r;
		}

		//! A time of the steady clock as a time in the recording.
		double at(double wall) const { return wall - Opened; }

		QEL_HANDLE load(const std::string& name, const std::vector<float>& samples,
		                int channels = 1)
		{
			const std::string path =
			    qeltest::writeSound(qeltest::scratchPath(name), samples, channels, 44100);
			return QelLoadSound(path.c_str());
		}

		std::string Wav;
		QEL_HANDLE Camera = 0;
		double Opened = 0;
	};

	TEST_F(Listening, ToneStartsAndStopsWithTheCalls)
	{
		const QEL_HANDLE tone = load("tone.wav", qeltest::sine(440, 2));
		ASSERT_NE(0u, tone);
		double played = 0, stopped = 0;
		QEL_HANDLE voice = 0;
		qeltest::runFrames(1.0, 60, [&](double t) {
			if (!voice && t >= 0.3)
			{
				voice = QelPlaySound(tone, 1, 1, 0, 0);
				played = now();
			}
			if (voice && !stopped && t >= 0.7)
			{
				QelStopVoice(voice);
				stopped = now();
			}
		});
		const qeltest::SRecording r = stop();
		const double onset = r.firstAbove(0.05), end = r.lastAbove(0.05);
		// One frame of a 60 fps loop.
		const double frame = 1.0 / 60;
		EXPECT_NEAR(at(played), onset, frame);
		EXPECT_NEAR(at(stopped), end, frame);
		EXPECT_NEAR(440.0, r.frequency(onset + 0.05, end - 0.05), 0.5);
	}

	// The engine is left-handed, OpenAL right-handed: with the camera looking down +z, +x is on
	// its right and must be heard there.
	TEST_F(Listening, SidesFollowThePosition)
	{
		const QEL_HANDLE tone = load("tone.wav", qeltest::sine(440, 0.4));
		struct
		{
			float X;
			int Louder;
			double Start = 0;
		} cases[] = {{5, Right}, {-5, Left}, {0, -1}};
		size_t next = 0;
		qeltest::runFrames(1.6, 60, [&](double t) {
			if (next < 3 && t >= 0.1 + 0.5 * next)
			{
				ASSERT_NE(0u, QelPlaySound3D(tone, cases[next].X, 0, 3, 1, 1, 0));
				cases[next++].Start = at(now());
			}
		});
		const qeltest::SRecording r = stop();
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.X);
			const double left = r.rms(c.Start + 0.05, c.Start + 0.35, Left);
			const double right = r.rms(c.Start + 0.05, c.Start + 0.35, Right);
			ASSERT_GT(left + right, 0.01);
			if (c.Louder == Right)
				EXPECT_GT(right, 2 * left);
			else if (c.Louder == Left)
				EXPECT_GT(left, 2 * right);
			else
				EXPECT_NEAR(1.0, left / right, 0.05);
		}
	}

	// Inverse distance, clamped: reference / (reference + rolloff (d - reference)), so twice the
	// reference distance halves the amplitude; within the reference nothing changes.
	TEST_F(Listening, GainFollowsTheInverseClampedModel)
	{
		const QEL_HANDLE tone = load("tone.wav", qeltest::sine(440, 0.4));
		const float reference = 4;
		const float distances[] = {reference, 2 * reference, reference / 2};
		double starts[3] = {};
		size_t next = 0;
		qeltest::runFrames(1.6, 60, [&](double t) {
			if (next < 3 && t >= 0.1 + 0.5 * next)
			{
				const QEL_HANDLE v = QelPlaySound3D(tone, 0, 0, distances[next], 1, 1, 0);
				QelSetVoiceDistance(v, reference, 1000);
				starts[next++] = at(now());
			}
		});
		const qeltest::SRecording r = stop();
		const double near = r.tone(440, starts[0] + 0.05, starts[0] + 0.35);
		ASSERT_GT(near, 0.01);
		EXPECT_NEAR(0.5, r.tone(440, starts[1] + 0.05, starts[1] + 0.35) / near, 0.02);
		EXPECT_NEAR(1.0, r.tone(440, starts[2] + 0.05, starts[2] + 0.35) / near, 0.02);
	}

	// A node coming straight at the camera at 34 units a second, sound at 343.3: the pitch rises
	// by 343.3 / (343.3 - 34). The velocity is the library's own, from frame to frame.
	TEST_F(Listening, ApproachingNodeRisesByTheDopplerRatio)
	{
		const QEL_HANDLE tone = load("tone.wav", qeltest::sine(440, 3));
		const QEL_HANDLE node = QelAddCubeSceneNode(1);
		QelSetSpeedOfSound(343.3f);
		const float speed = 34, start = 60;
		QelSetNodePosition(node, 0, 0, start);
		const QEL_HANDLE voice = QelPlaySound3D(tone, 0, 0, start, 1, 1, 1);
		QelSetVoiceRolloff(voice, 0);
		QelAttachVoice(voice, node);
		double still = 0, moving = 0;
		unsigned begun = 0;
		qeltest::runFrames(1.6, 60, [&](double t) {
			// Moves by the engine's own clock, which the library's velocity reads too.
			const unsigned ms = QelGetTime();
			if (t >= 0.6)
			{
				if (!begun)
				{
					begun = ms;
					moving = at(now());
				}
				QelSetNodePosition(node, 0, 0, start - speed * (ms - begun) / 1000.0f);
			}
			else if (!still)
				still = at(now());
		});
		// Then it stops: the pitch falls back.
		double stopped = 0;
		qeltest::runFrames(0.6, 60, [&](double) {
			if (!stopped)
				stopped = at(now());
		});
		const qeltest::SRecording r = stop();
		const double heard = r.frequency(still + 0.05, moving - 0.05);
		const double shifted = r.frequency(moving + 0.1, moving + 0.9);
		EXPECT_NEAR(440.0, heard, 0.5);
		EXPECT_NEAR(343.3 / (343.3 - 34.0), shifted / heard, 0.01 * 343.3 / (343.3 - 34.0));
		EXPECT_NEAR(440.0, r.frequency(stopped + 0.1, stopped + 0.5), 0.5);
	}

	// A voice on a node that circles the camera is heard on the side the node is on.
	TEST_F(Listening, AttachedVoicePansAsItsNodeOrbits)
	{
		const QEL_HANDLE tone = load("tone.wav", qeltest::sine(440, 1));
		const QEL_HANDLE node = QelAddCubeSceneNode(1);
		QelSetNodePosition(node, 0, 0, 5);
		const QEL_HANDLE voice = QelPlaySound3D(tone, 0, 0, 5, 1, 1, 1);
		QelAttachVoice(voice, node);
		QelSetDopplerFactor(0);
		struct SSample
		{
			double Time;
			float X;
		};
		std::vector<SSample> path;
		qeltest::runFrames(2.1, 60, [&](double t) {
			const float angle = static_cast<float>(2 * qeltest::Pi * t / 2.0);
			QelSetNodePosition(node, 5 * std::sin(angle), 0, 5 * std::cos(angle));
			path.push_back({at(now()), 5 * std::sin(angle)});
		});
		const qeltest::SRecording r = stop();
		int right = 0, left = 0;
		for (const SSample& s : path)
		{
			if (std::fabs(s.X) < 4.5f || s.Time < 0.1)
				continue;
			const double l = r.rms(s.Time + 0.02, s.Time + 0.05, Left);
			const double rr = r.rms(s.Time + 0.02, s.Time + 0.05, Right);
			if (s.X > 0)
			{
				EXPECT_GT(rr, l) << s.Time;
				++right;
			}
			else
			{
				EXPECT_GT(l, rr) << s.Time;
				++left;
			}
		}
		EXPECT_GT(right, 5);
		EXPECT_GT(left, 5);
	}

	// 44 whole cycles of 441 Hz looped: a gap would show as a quiet stretch, a click as a step
	// larger than the sine's own.
	TEST_F(Listening, LoopingIsSeamless)
	{
		const QEL_HANDLE cycle = load("cycle.wav", qeltest::sine(441, 4400.0 / 44100));
		ASSERT_NEAR(4400.0 / 44100, QelGetSoundLength(cycle), 1e-4);
		QelPlaySound(cycle, 1, 1, 0, 1);
		qeltest::runFrames(1.2, 60, {});
		const qeltest::SRecording r = stop();
		const double from = r.firstAbove(0.05) + 0.02, to = from + 1.0;
		ASSERT_GT(from, 0.0);
		const double level = r.rms(from, to, Left);
		for (double t = from; t < to; t += 0.005)
			ASSERT_NEAR(level, r.rms(t, t + 0.005, Left), 0.1 * level) << t;
		const double amplitude = level * std::sqrt(2.0);
		const double steepest = amplitude * 2 * qeltest::Pi * 441 / 44100;
		for (size_t i = static_cast<size_t>(from * 44100); i < to * 44100; ++i)
			ASSERT_LT(std::fabs(r.at(i + 1, Left) - r.at(i, Left)), 1.3 * steepest) << i;
	}

	// A sound of 440 Hz for its first second and 880 Hz for its second, paused 0.6 s in for
	// 0.5 s: silence, then 440 Hz for the 0.4 s that were left, then 880 Hz.
	TEST_F(Listening, PauseAndResumeContinueWhereTheyStopped)
	{
		std::vector<float> steps = qeltest::sine(440, 1);
		const std::vector<float> high = qeltest::sine(880, 1);
		steps.insert(steps.end(), high.begin(), high.end());
		const QEL_HANDLE sound = load("steps.wav", steps);
		double played = 0, paused = 0, resumed = 0;
		float timeAtPause = 0, timeAtResume = 0;
		QEL_HANDLE voice = 0;
		qeltest::runFrames(2.6, 60, [&](double t) {
			if (!voice && t >= 0.1)
			{
				voice = QelPlaySound(sound, 1, 1, 0, 0);
				played = at(now());
			}
			else if (voice && !paused && at(now()) >= played + 0.6)
			{
				QelPauseVoice(voice);
				paused = at(now());
				timeAtPause = QelGetVoiceTime(voice);
				EXPECT_EQ(QEL_VOICE_PAUSED, QelGetVoiceState(voice));
			}
			else if (paused && !resumed && at(now()) >= paused + 0.5)
			{
				timeAtResume = QelGetVoiceTime(voice);
				QelResumeVoice(voice);
				resumed = at(now());
				EXPECT_EQ(QEL_VOICE_PLAYING, QelGetVoiceState(voice));
			}
		});
		EXPECT_NEAR(timeAtPause, timeAtResume, 1e-3);
		EXPECT_NEAR(0.6, timeAtPause, 0.03);
		const qeltest::SRecording r = stop();
		EXPECT_GT(r.tone(440, played + 0.05, paused - 0.05), 0.3);
		EXPECT_LT(r.rms(paused + 0.05, resumed - 0.05), 0.001);
		const double left = 1.0 - (paused - played);
		EXPECT_GT(r.tone(440, resumed + 0.05, resumed + left - 0.05), 0.3);
		EXPECT_LT(r.tone(880, resumed + 0.05, resumed + left - 0.05), 0.05);
		EXPECT_GT(r.tone(880, resumed + left + 0.05, resumed + left + 0.5), 0.3);
	}
} // namespace
#endif
