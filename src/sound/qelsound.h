// What the rest of the library asks of the sound layer: the frame's update and the release at
// QelStop. Both do nothing while no audio device is open (and in a build without sound).
#ifndef QEL_SOUND_H_INCLUDED
#define QEL_SOUND_H_INCLUDED

namespace qel
{
	//! Once a frame: voices follow their nodes, the listener its camera or node, and voices
	//! that have played out end.
	void soundFrame();

	//! QelStop, while the engine still lives: every voice, sound and the music end, the audio
	//! device closes.
	void soundStop();
} // namespace qel

#endif
