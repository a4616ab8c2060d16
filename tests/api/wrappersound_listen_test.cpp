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
		printf("onset %f expected %f end %f expected %f\n", onset, at(played), end, at(stopped));
	}
} // namespace
#endif
