// Sound: sounds, voices, the listener and the music, on the sound layer (src/sound/). Each
// function is one step inside QEL_WITH_SOUND(...): in a build without OpenAL Soft and libsndfile
// that step is not compiled, and every function refuses with one line instead.
#include "core/qelglue.h"

#if QEL_SOUND
#include "sound/CSoundSystem.h"

// Pastes the step in unchanged, several statements included. It is variadic so that a comma
// outside parentheses does not break the step into separate arguments.
#define QEL_WITH_SOUND(...) __VA_ARGS__
#else
// The step vanishes before the compiler sees it, so it may name types that exist only with the
// sound layer. The parameters are then unused, hence the silenced warning below. Lambdas that
// promise a value have no return after this, so refuse must not come back.
#define QEL_WITH_SOUND(...) qel::refuse("sound is not available in this build")
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#endif

#if QEL_SOUND
namespace
{
	using qel::sound::music;
	using qel::sound::place;
	using qel::sound::voice;

	//! The sound system, opened by the first call that needs it.
	irr::scene::CSoundSystem& sys(const char* function)
	{
		// The name of the exported function is handed on with each request, as this helper cannot
		// know who called it.
		return qel::sound::system(function);
	}

	irr::scene::CSound* sound(QEL_HANDLE h)
	{
		return qel::sound::sound(h);
	}

	float pan(float value)
	{
		// Written as a negated range so that NaN is refused as well: its comparisons are false,
		// and the negation turns that into a refusal. The ends -1 and 1 are allowed.
		if (!(value >= -1.0f && value <= 1.0f))
			qel::refuse("pan %g is outside -1 to 1", value);
		return value;
	}

	float speed(float value)
	{
		// The negated comparison catches 0, negative values and NaN; infinity passes it and needs
		// the second test.
		if (!(value > 0.0f) || !std::isfinite(value))
			qel::refuse("speed of sound %g is not above 0", value);
		return value;
	}

	irr::core::vector3df up(float x, float y, float z)
	{
		const irr::core::vector3df u = place(x, y, z);
		// A zero vector has no direction. One so short that its square underflows, such as a
		// length of 1e-30, counts as zero too.
		if (u.getLengthSQ() == 0.0f)
			qel::refuse("the up vector is 0");
		return u;
	}
} // namespace

using qel::sound::amount;
using qel::sound::pitch;
using qel::sound::volume;
#endif

extern "C" {
QEL_API int QEL_CALL QelStartSound(const char* deviceName)
{
	// The name is captured out here because __func__ inside a lambda names the lambda's own call
	// operator. The functions below that call sys do the same.
	return qel::guard(__func__, [&, function = __func__]() -> int {
		QEL_WITH_SOUND(return qel::sound::start(function, deviceName));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelLoadSound(const char* file)
{
	return qel::guard(__func__, [&, function = __func__]() -> QEL_HANDLE {
		// The file name is checked before sys is called, so a refused name does not open the sound
		// system.
		QEL_WITH_SOUND(const char* name = qel::file(file);
		               return qel::sound::issue(sys(function).load(name)));
	});
}

QEL_API float QEL_CALL QelGetSoundLength(QEL_HANDLE sound)
{
	// The parameter hides the helper of the same name; the leading :: reaches the helper. The same
	// holds for voice, volume, pitch, pan and speed below.
	return qel::guard(__func__,
	                  [&]() -> float { QEL_WITH_SOUND(return ::sound(sound)->getLength()); });
}

QEL_API int QEL_CALL QelGetSoundChannels(QEL_HANDLE sound)
{
	return qel::guard(__func__,
	                  [&]() -> int { QEL_WITH_SOUND(return ::sound(sound)->getChannels()); });
}

QEL_API int QEL_CALL QelGetSoundRate(QEL_HANDLE sound)
{
	return qel::guard(__func__, [&]() -> int { QEL_WITH_SOUND(return ::sound(sound)->getRate()); });
}

QEL_API void QEL_CALL QelRemoveSound(QEL_HANDLE sound)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(qel::sound::remove(sound)); });
}

QEL_API QEL_HANDLE QEL_CALL QelPlaySound(QEL_HANDLE sound, float volume, float pitch, float pan,
                                         int loop)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		// The sound handle is resolved first. opened() is enough here, without sys, because a
		// sound comes from QelLoadSound, which has opened the system. The order in which the
		// arguments are checked is up to the compiler, so with two bad values either may be the
		// one reported.
		QEL_WITH_SOUND(irr::scene::CSound* s = ::sound(sound); return qel::sound::issue(
		                   qel::sound::opened()->play(s, true, {}, ::volume(volume), ::pitch(pitch),
		                                              ::pan(pan), qel::flag(loop))));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelPlaySound3D(QEL_HANDLE sound, float x, float y, float z,
                                           float volume, float pitch, int loop)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		// Differs from QelPlaySound in passing false and a position where that passes true and an
		// empty one; there is no pan to choose, so it is 0.
		QEL_WITH_SOUND(irr::scene::CSound* s = ::sound(sound); return qel::sound::issue(
		                   qel::sound::opened()->play(s, false, place(x, y, z), ::volume(volume),
		                                              ::pitch(pitch), 0.0f, qel::flag(loop))));
	});
}

QEL_API void QEL_CALL QelStopVoice(QEL_HANDLE voice)
{
	// Works on the handle itself, whereas pausing and resuming first resolve it to the voice
	// object.
	qel::guard(__func__, [&] { QEL_WITH_SOUND(qel::sound::stop(voice)); });
}

QEL_API void QEL_CALL QelPauseVoice(QEL_HANDLE voice)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->pause()); });
}

QEL_API void QEL_CALL QelResumeVoice(QEL_HANDLE voice)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->resume()); });
}

QEL_API int QEL_CALL QelGetVoiceState(QEL_HANDLE voice)
{
	return qel::guard(__func__, [&]() -> int {
		// Only two answers are possible here: whatever is not paused is reported as playing.
		QEL_WITH_SOUND(return ::voice(voice)->isPaused() ? QEL_VOICE_PAUSED : QEL_VOICE_PLAYING);
	});
}

QEL_API float QEL_CALL QelGetVoiceTime(QEL_HANDLE voice)
{
	return qel::guard(__func__,
	                  [&]() -> float { QEL_WITH_SOUND(return ::voice(voice)->getTime()); });
}

QEL_API void QEL_CALL QelSetVoiceTime(QEL_HANDLE voice, float seconds)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->setTime(seconds)); });
}

QEL_API void QEL_CALL QelSetVoiceVolume(QEL_HANDLE voice, float volume)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->setVolume(::volume(volume))); });
}

QEL_API void QEL_CALL QelSetVoicePitch(QEL_HANDLE voice, float pitch)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->setPitch(::pitch(pitch))); });
}

QEL_API void QEL_CALL QelSetVoicePosition(QEL_HANDLE voice, float x, float y, float z)
{
	// Two different functions share a name: the inner place makes a vector of the three numbers,
	// the outer one is the voice's own method.
	qel::guard(__func__, [&] { QEL_WITH_SOUND(::voice(voice)->place(place(x, y, z))); });
}

QEL_API void QEL_CALL QelSetVoiceDistance(QEL_HANDLE voice, float reference, float maximum)
{
	qel::guard(__func__, [&] {
		// The text goes along so that a message can say which of the two distances was wrong. The
		// two are not compared with each other here.
		QEL_WITH_SOUND(::voice(voice)->setDistance(amount(reference, "reference distance"),
		                                           amount(maximum, "maximum distance")));
	});
}

QEL_API void QEL_CALL QelSetVoiceRolloff(QEL_HANDLE voice, float rolloff)
{
	qel::guard(__func__,
	           [&] { QEL_WITH_SOUND(::voice(voice)->setRolloff(amount(rolloff, "rolloff"))); });
}

QEL_API void QEL_CALL QelAttachVoice(QEL_HANDLE voice, QEL_HANDLE node)
{
	// A node handle of 0 is allowed and reaches the voice as a null node.
	qel::guard(__func__,
	           [&] { QEL_WITH_SOUND(::voice(voice)->attach(qel::node(node, qel::OPTIONAL))); });
}

QEL_API void QEL_CALL QelSetListenerNode(QEL_HANDLE node)
{
	qel::guard(__func__, [&, function = __func__] {
		// The node is resolved before sys, so a bad handle does not open the sound system; 0 is
		// allowed and passes a null node.
		QEL_WITH_SOUND(irr::scene::ISceneNode* n = qel::node(node, qel::OPTIONAL);
		               sys(function).setListenerNode(n));
	});
}

QEL_API void QEL_CALL QelSetListenerPosition(float x, float y, float z, float targetX,
                                             float targetY, float targetZ, float upX, float upY,
                                             float upZ)
{
	qel::guard(__func__, [&, function = __func__] {
		// The listener looks from position to target, so equal points would give no direction and
		// are refused before the system is asked for.
		QEL_WITH_SOUND(const irr::core::vector3df position = place(x, y, z);
		               const irr::core::vector3df target = place(targetX, targetY, targetZ);
		               if (target == position)
		                   qel::refuse("the target is the listener's own position");
		               sys(function).setListenerFixed(position, target, ::up(upX, upY, upZ)));
	});
}

QEL_API void QEL_CALL QelSetMasterVolume(float volume)
{
	qel::guard(__func__, [&, function = __func__] {
		// The value is checked in a statement of its own, ahead of sys, so a refused volume does
		// not open the sound system. The Doppler factor, the speed of sound and the music follow
		// the same order.
		QEL_WITH_SOUND(const float v = ::volume(volume); sys(function).setMasterVolume(v));
	});
}

QEL_API void QEL_CALL QelSetDistanceModel(int model)
{
	qel::guard(__func__,
	           [&, function = __func__] { QEL_WITH_SOUND(sys(function).setDistanceModel(model)); });
}

QEL_API void QEL_CALL QelSetDopplerFactor(float factor)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_WITH_SOUND(const float f = amount(factor, "Doppler factor");
		               sys(function).setDopplerFactor(f));
	});
}

QEL_API void QEL_CALL QelSetSpeedOfSound(float speed)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_WITH_SOUND(const float s = ::speed(speed); sys(function).setSpeedOfSound(s));
	});
}

QEL_API int QEL_CALL QelPlayMusic(const char* file, float volume, int loop)
{
	return qel::guard(__func__, [&, function = __func__]() -> int {
		// Both the name and the volume are checked before the system is opened; 1 is returned once
		// playMusic has come back.
		QEL_WITH_SOUND(const char* name = qel::file(file); const float v = ::volume(volume);
		               sys(function).playMusic(name, v, qel::flag(loop)); return 1);
	});
}

QEL_API void QEL_CALL QelStopMusic(void)
{
	// The result of music() is not used. It is called first so that stopping without music ends
	// the same way as the other music calls; the stop itself is a matter for the system, not the
	// music object.
	qel::guard(__func__, [&] { QEL_WITH_SOUND(music(); qel::sound::opened()->stopMusic()); });
}

QEL_API void QEL_CALL QelPauseMusic(void)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(music().pause()); });
}

QEL_API void QEL_CALL QelResumeMusic(void)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(music().resume()); });
}

QEL_API int QEL_CALL QelGetMusicState(void)
{
	// Asks the sound layer directly and not through music(), unlike the calls that act on the
	// music.
	return qel::guard(__func__, [&]() -> int { QEL_WITH_SOUND(return qel::sound::musicState()); });
}

QEL_API void QEL_CALL QelSetMusicVolume(float volume)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(music().setVolume(::volume(volume))); });
}

QEL_API float QEL_CALL QelGetMusicTime(void)
{
	return qel::guard(__func__, [&]() -> float { QEL_WITH_SOUND(return music().getTime()); });
}

QEL_API void QEL_CALL QelSetMusicTime(float seconds)
{
	qel::guard(__func__, [&] { QEL_WITH_SOUND(music().setTime(seconds)); });
}
}
