// Streamed music through a slow frame loop, as heard: a short file looped, a few seconds.
// wrappersound_music_slow_test.cpp streams a minute of one long file.
#include "qelsoundtest.h"

#if QEL_SOUND
TEST(MusicStream, ShortLoopThroughASlowFrameLoopHasNoDropout)
{
	qeltest::expectUnbrokenMusic(4, 1.5);
}
#endif
