// The sound demo run headless as a user would run it, its mix recorded by OpenAL Soft's wave
// output: the window shows the scene, and the recording holds the hum circling from one side to
// the other, the bell it rings by itself, and the music. The picture and the recording stay in
// the test output (demo_sound_3d.png, demo_sound_3d.wav) for the gallery.
#include "qelsoundtest.h"

#include <algorithm>

#if QEL_SOUND
TEST(DemoSound3D, ShowsTheSceneAndPlaysAroundTheCamera)
{
	const std::string wav = qeltest::outputPath("demo_sound_3d.wav");
	const std::string conf = qeltest::scratchPath("demo.conf");
	std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nhrtf = false\n"
	                    << "frequency = 44100\n[wave]\nfile = " << wav << "\n";
	setenv("ALSOFT_CONF", conf.c_str(), 1);
	unsetenv("ALSOFT_DRIVERS");
	const qeltest::DemoRun run = qeltest::runDemo("demo_sound_3d", "Demo: Sound in 3D", 7.0);
	ASSERT_TRUE(run.windowSeen) << run.output;
	EXPECT_EQ(0, run.exitCode) << run.output;
	ASSERT_EQ(640, run.shot.width);
	// The skybox fills the window: no black clear colour left.
	int black = 0;
	for (int y = 0; y < run.shot.height; ++y)
		for (int x = 0; x < run.shot.width; ++x)
			if (run.shot.at(x, y) == 0)
				++black;
	EXPECT_LT(black, 640 * 480 / 20);

	const qeltest::SRecording r = qeltest::readRecording(wav);
	ASSERT_EQ(2, r.Channels);
	const double seconds = double(r.frames()) / r.Rate;
	ASSERT_GT(seconds, 5.0);
	// The hum's 110 Hz is heard throughout, louder on one side, then on the other.
	double mostRight = 0, mostLeft = 0;
	for (double t = 0.5; t + 0.25 < seconds; t += 0.25)
	{
		const double left = r.rms(t, t + 0.25, 0), right = r.rms(t, t + 0.25, 1);
		ASSERT_GT(left + right, 0.005) << t;
		mostRight = std::max(mostRight, right / left);
		mostLeft = std::max(mostLeft, left / right);
	}
	EXPECT_GT(mostRight, 1.5);
	EXPECT_GT(mostLeft, 1.5);
	// The bell (880 Hz) rings once, a while after the sound starts, and then dies away: some
	// stretch of the recording holds it, another none. When exactly depends on how fast the
	// frames run (a loaded machine, the sanitizers), so no moment is fixed.
	const double start = r.firstAbove(0.01);
	double bell = 0, quiet = 1e9;
	for (double t = start; t + 0.1 < seconds; t += 0.05)
	{
		const double tone = r.tone(880, t, t + 0.1);
		bell = std::max(bell, tone);
		quiet = std::min(quiet, tone);
	}
	EXPECT_GT(bell, 4 * quiet);
}
#endif
