#include "sound/CSoundVoice.h"

namespace irr
{
	namespace scene
	{
		CSoundVoice::CSoundVoice(CSound* sound, ALuint source, bool flat, bool looping, f32 volume,
		                         u32 serial)
		    : Sound(sound), Source(source), Flat(flat), Looping(looping), Volume(volume),
		      Serial(serial)
		{
			Sound->grab();
		}

		CSoundVoice::~CSoundVoice()
		{
			release();
		}

		void CSoundVoice::release()
		{
			attach(nullptr);
			if (Sound)
				Sound->drop();
			Sound = nullptr;
			Source = 0;
		}

		void CSoundVoice::attach(ISceneNode* node)
		{
			if (node)
				node->grab();
			if (Node)
				Node->drop();
			Node = node;
			HasLastPosition = false;
		}
	} // namespace scene
} // namespace irr
