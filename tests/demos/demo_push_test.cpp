// The mushroom-cloud demo, run as a user would: the cloud it shows, its own end after thirty
// seconds of engine time, and closing its window early.
#include "qeltest.h"

#include <chrono>

namespace
{
	const char* const Caption = "Example 74: Mushroom cloud with the Push Affector";

	bool grey(uint32_t pixel)
	{
		const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
		return r > 30 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
	}

	TEST(DemoPushAffector, ShowsAGreyCloudRisingAboveTheCubeAndEndsByItsOwnClock)
	{
		const auto start = std::chrono::steady_clock::now();
		const qeltest::DemoRun run = qeltest::runDemo("demo_push_affector", Caption, 8, false, 45);
		const double seconds =
		    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		ASSERT_TRUE(run.windowSeen) << run.output;
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(480, run.shot.height);

		// The camera looks level at height 40 from 100 units away: the cube at the origin sits
		// about 130 rows below the middle, the rising cloud above it.
		int above = 0, below = 0;
		for (int y = 0; y < run.shot.height; ++y)
			for (int x = 0; x < run.shot.width; ++x)
			{
				const uint32_t p = run.shot.at(x, y);
				if (grey(p))
					(y < 340 ? above : below)++;
			}
		EXPECT_GT(above, 3000) << "a grey cloud above the cube; below: " << below;
		EXPECT_GT(above, below) << "it has risen: " << above << " above";
		EXPECT_TRUE(qeltest::near(run.shot.at(5, 5), 0x000000, 8)) << "black sky";

		EXPECT_FALSE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
		EXPECT_GT(seconds, 28.0) << "it runs until its clock passes 30 s";
	}

	TEST(DemoPushAffector, ClosesCleanlyWhenItsWindowIsClosedEarly)
	{
		const qeltest::DemoRun run = qeltest::runDemo("demo_push_affector", Caption, 2);
		ASSERT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
	}
} // namespace
