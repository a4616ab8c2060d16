// A minute of streamed music from one long file through a 10 fps frame loop, as heard (labelled
// slow: the recording is made in real time).
#include "qelsoundtest.h"

#if QEL_SOUND
TEST(MusicStream, MinuteThroughASlowFrameLoopHasNoDropout)
{
	qeltest::expectUnbrokenMusic(60, 62);
}
#endif
