// A build without OpenAL Soft and libsndfile: nothing is ever open, so there is nothing to do.
#include "sound/qelsound.h"

namespace qel
{
	void soundFrame() {}
	void soundStop() {}
} // namespace qel
