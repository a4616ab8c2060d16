// The hello-world demo, run as a user would: its window, what it shows, closing it.
#include "qeltest.h"

using qeltest::near;

TEST(DemoHelloGui, ShowsHelloWorldOnWhiteAndClosesCleanly)
{
	const qeltest::DemoRun run =
	    qeltest::runDemo("demo_hello_gui", "Example 01: Hello World - The GUI", 1.5);
	ASSERT_TRUE(run.windowSeen) << run.output;
	ASSERT_EQ(640, run.shot.width);
	ASSERT_EQ(480, run.shot.height);
	int dark = 0, darkOutside = 0;
	for (int y = 0; y < run.shot.height; ++y)
		for (int x = 0; x < run.shot.width; ++x)
			if (!near(run.shot.at(x, y), 0xffffff, 60))
				(x >= 4 && x < 200 && y < 16 ? dark : darkOutside)++;
	EXPECT_GT(dark, 30) << "no text at the top left";
	EXPECT_EQ(0, darkOutside);
	EXPECT_TRUE(near(run.shot.at(320, 240), 0xffffff));
	EXPECT_TRUE(run.closedByUs);
	EXPECT_EQ(0, run.exitCode) << run.output;
	// Direct3D 9 does not exist here: the frame says which driver it fell back to.
	EXPECT_NE(std::string::npos, run.output.find("demo: using the OpenGL driver")) << run.output;
}
