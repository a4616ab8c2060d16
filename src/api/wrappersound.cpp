// Sound: sounds, voices, the listener and the music, on the sound layer (src/sound/). A build
// without OpenAL Soft and libsndfile keeps every function, each refusing with one line.
#include "core/qelglue.h"

#if QEL_SOUND
#include "sound/CSoundSystem.h"

#include <AL/al.h>
#include <cmath>
#define QEL_SOUND_BODY(...) __VA_ARGS__
#else
#define QEL_SOUND_BODY(...) qel::refuse("sound is not available in this build")
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#endif

using namespace irr;

#if QEL_SOUND
namespace
{
	scene::CSoundSystem& sys(const char* function)
	{
		return qel::sound::system(function);
	}

	scene::CSoundVoice* placed(QEL_HANDLE voice)
	{
		scene::CSoundVoice* v = qel::sound::voice(voice);
		if (v->isFlat())
			qel::refuse("voice %#llx is flat (QelPlaySound3D places voices)",
			            static_cast<unsigned long long>(voice));
		return v;
	}

	scene::CMusicStream& music()
	{
		scene::CSoundSystem* s = qel::sound::opened();
		if (!s || !s->getMusic())
			qel::refuse("no music is playing");
		return *s->getMusic();
	}

	float coordinate(float value)
	{
		if (!std::isfinite(value))
			qel::refuse("position %g is not a number", value);
		return value;
	}

	core::vector3df place(float x, float y, float z)
	{
		return {coordinate(x), coordinate(y), coordinate(z)};
	}
} // namespace
#endif

extern "C" {
QEL_API int QEL_CALL QelStartSound(const char* deviceName)
{
	return qel::guard(__func__, [&, function = __func__]() -> int {
		QEL_SOUND_BODY(scene::CSoundSystem* open = qel::sound::opened();
		               if (open && deviceName && open->getDeviceName() != deviceName)
		                   qel::refuse("the audio device \"%s\" is open (QelStop closes it)",
		                               open->getDeviceName().c_str());
		               qel::sound::system(function, deviceName); return 1;);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelLoadSound(const char* file)
{
	return qel::guard(__func__, [&, function = __func__]() -> QEL_HANDLE {
		QEL_SOUND_BODY(const char* name = qel::file(file);
		               return qel::sound::issue(sys(function).load(name)););
	});
}

QEL_API float QEL_CALL QelGetSoundLength(QEL_HANDLE sound)
{
	return qel::guard(__func__, [&]() -> float {
		QEL_SOUND_BODY(return qel::sound::sound(sound)->getLength(););
	});
}

QEL_API int QEL_CALL QelGetSoundChannels(QEL_HANDLE sound)
{
	return qel::guard(__func__, [&]() -> int {
		QEL_SOUND_BODY(return qel::sound::sound(sound)->getChannels(););
	});
}

QEL_API int QEL_CALL QelGetSoundRate(QEL_HANDLE sound)
{
	return qel::guard(
	    __func__, [&]() -> int { QEL_SOUND_BODY(return qel::sound::sound(sound)->getRate();); });
}

QEL_API void QEL_CALL QelRemoveSound(QEL_HANDLE sound)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSound* s = qel::sound::sound(sound); qel::sound::opened()->remove(s);
		               if (qel::checkHandles) qel::forget(sound););
	});
}

QEL_API QEL_HANDLE QEL_CALL QelPlaySound(QEL_HANDLE sound, float volume, float pitch, float pan,
                                         int loop)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		QEL_SOUND_BODY(scene::CSound* s = qel::sound::sound(sound);
		               if (!(pan >= -1.0f && pan <= 1.0f))
		                   qel::refuse("pan %g is outside -1 to 1", pan);
		               return qel::sound::issue(qel::sound::opened()->play(
		                   s, true, {}, qel::sound::volume(volume), qel::sound::pitch(pitch), pan,
		                   qel::flag(loop))););
	});
}

QEL_API QEL_HANDLE QEL_CALL QelPlaySound3D(QEL_HANDLE sound, float x, float y, float z,
                                           float volume, float pitch, int loop)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		QEL_SOUND_BODY(
		    scene::CSound* s = qel::sound::sound(sound); return qel::sound::issue(
		        qel::sound::opened()->play(s, false, place(x, y, z), qel::sound::volume(volume),
		                                   qel::sound::pitch(pitch), 0.0f, qel::flag(loop))););
	});
}

QEL_API void QEL_CALL QelStopVoice(QEL_HANDLE voice)
{
	qel::guard(__func__,
	           [&] { QEL_SOUND_BODY(qel::sound::opened()->end(qel::sound::voice(voice));); });
}

QEL_API void QEL_CALL QelPauseVoice(QEL_HANDLE voice)
{
	qel::guard(__func__,
	           [&] { QEL_SOUND_BODY(alSourcePause(qel::sound::voice(voice)->getSource());); });
}

QEL_API void QEL_CALL QelResumeVoice(QEL_HANDLE voice)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(const ALuint source = qel::sound::voice(voice)->getSource(); ALint state = 0;
		               alGetSourcei(source, AL_SOURCE_STATE, &state);
		               if (state == AL_PAUSED) alSourcePlay(source););
	});
}

QEL_API int QEL_CALL QelGetVoiceState(QEL_HANDLE voice)
{
	return qel::guard(__func__, [&]() -> int {
		QEL_SOUND_BODY(ALint state = 0;
		               alGetSourcei(qel::sound::voice(voice)->getSource(), AL_SOURCE_STATE, &state);
		               return state == AL_PAUSED ? QEL_VOICE_PAUSED : QEL_VOICE_PLAYING;);
	});
}

QEL_API float QEL_CALL QelGetVoiceTime(QEL_HANDLE voice)
{
	return qel::guard(__func__, [&]() -> float {
		QEL_SOUND_BODY(ALfloat seconds = 0;
		               alGetSourcef(qel::sound::voice(voice)->getSource(), AL_SEC_OFFSET, &seconds);
		               return seconds;);
	});
}

QEL_API void QEL_CALL QelSetVoiceTime(QEL_HANDLE voice, float seconds)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = qel::sound::voice(voice);
		               const float length = v->getSound()->getLength();
		               if (!(seconds >= 0.0f && seconds < length)) qel::refuse(
		                   "time %g s is outside the sound (0 to %g s)", seconds, length);
		               alSourcef(v->getSource(), AL_SEC_OFFSET, seconds););
	});
}

QEL_API void QEL_CALL QelSetVoiceVolume(QEL_HANDLE voice, float volume)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = qel::sound::voice(voice);
		               v->setVolume(qel::sound::volume(volume));
		               alSourcef(v->getSource(), AL_GAIN, volume););
	});
}

QEL_API void QEL_CALL QelSetVoicePitch(QEL_HANDLE voice, float pitch)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = qel::sound::voice(voice);
		               alSourcef(v->getSource(), AL_PITCH, qel::sound::pitch(pitch)););
	});
}

QEL_API void QEL_CALL QelSetVoicePosition(QEL_HANDLE voice, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = placed(voice);
		               const core::vector3df p = scene::CSoundSystem::toAL(place(x, y, z));
		               v->attach(nullptr); alSource3f(v->getSource(), AL_POSITION, p.X, p.Y, p.Z);
		               alSource3f(v->getSource(), AL_VELOCITY, 0.0f, 0.0f, 0.0f););
	});
}

QEL_API void QEL_CALL QelSetVoiceDistance(QEL_HANDLE voice, float reference, float maximum)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = placed(voice);
		               qel::sound::amount(reference, "reference distance");
		               qel::sound::amount(maximum, "maximum distance"); if (maximum < reference)
		                   qel::refuse("maximum distance %g is below the reference distance %g",
		                               maximum, reference);
		               alSourcef(v->getSource(), AL_REFERENCE_DISTANCE, reference);
		               alSourcef(v->getSource(), AL_MAX_DISTANCE, maximum););
	});
}

QEL_API void QEL_CALL QelSetVoiceRolloff(QEL_HANDLE voice, float rolloff)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(
		    scene::CSoundVoice* v = placed(voice);
		    alSourcef(v->getSource(), AL_ROLLOFF_FACTOR, qel::sound::amount(rolloff, "rolloff")););
	});
}

QEL_API void QEL_CALL QelAttachVoice(QEL_HANDLE voice, QEL_HANDLE node)
{
	qel::guard(__func__, [&] {
		QEL_SOUND_BODY(scene::CSoundVoice* v = placed(voice);
		               v->attach(qel::node(node, qel::OPTIONAL)););
	});
}

QEL_API void QEL_CALL QelSetListenerNode(QEL_HANDLE node)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(scene::ISceneNode* n = qel::node(node, qel::OPTIONAL);
		               sys(function).setListenerNode(n););
	});
}

QEL_API void QEL_CALL QelSetListenerPosition(float x, float y, float z, float targetX,
                                             float targetY, float targetZ, float upX, float upY,
                                             float upZ)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(const core::vector3df position = place(x, y, z);
		               const core::vector3df target = place(targetX, targetY, targetZ);
		               const core::vector3df up = place(upX, upY, upZ); if (target == position)
		                   qel::refuse("the target is the listener's own position");
		               if (up.getLengthSQ() == 0.0f) qel::refuse("the up vector is 0");
		               sys(function).setListenerFixed(position, target, up););
	});
}

QEL_API void QEL_CALL QelSetMasterVolume(float volume)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(qel::sound::volume(volume); sys(function); alListenerf(AL_GAIN, volume););
	});
}

QEL_API void QEL_CALL QelSetDistanceModel(int model)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(static const ALenum models[] =
		                   {
		                       AL_NONE,
		                       AL_INVERSE_DISTANCE,
		                       AL_INVERSE_DISTANCE_CLAMPED,
		                       AL_LINEAR_DISTANCE,
		                       AL_LINEAR_DISTANCE_CLAMPED,
		                       AL_EXPONENT_DISTANCE,
		                       AL_EXPONENT_DISTANCE_CLAMPED,
		                   };
		               if (model < 0 || model > 6)
		                   qel::refuse("%d is not a distance model (0 to 6)", model);
		               sys(function); alDistanceModel(models[model]););
	});
}

QEL_API void QEL_CALL QelSetDopplerFactor(float factor)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(qel::sound::amount(factor, "Doppler factor"); sys(function);
		               alDopplerFactor(factor););
	});
}

QEL_API void QEL_CALL QelSetSpeedOfSound(float speed)
{
	qel::guard(__func__, [&, function = __func__] {
		QEL_SOUND_BODY(if (!(speed > 0.0f) || !std::isfinite(speed))
		                   qel::refuse("speed of sound %g is not above 0", speed);
		               sys(function).setSpeedOfSound(speed););
	});
}

QEL_API int QEL_CALL QelPlayMusic(const char* file, float volume, int loop)
{
	return qel::guard(__func__, [&, function = __func__]() -> int {
		QEL_SOUND_BODY(const char* name = qel::file(file); qel::sound::volume(volume);
		               sys(function).playMusic(name, volume, qel::flag(loop)); return 1;);
	});
}

QEL_API void QEL_CALL QelStopMusic(void)
{
	qel::guard(__func__, [&] { QEL_SOUND_BODY(music(); qel::sound::opened()->stopMusic();); });
}

QEL_API void QEL_CALL QelPauseMusic(void)
{
	qel::guard(__func__, [&] { QEL_SOUND_BODY(music().pause();); });
}

QEL_API void QEL_CALL QelResumeMusic(void)
{
	qel::guard(__func__, [&] { QEL_SOUND_BODY(music().resume();); });
}

QEL_API int QEL_CALL QelGetMusicState(void)
{
	return qel::guard(__func__, [&]() -> int {
		QEL_SOUND_BODY(scene::CSoundSystem* s = qel::sound::opened();
		               return s && s->getMusic() ? s->getMusic()->getState() : 0;);
	});
}

QEL_API void QEL_CALL QelSetMusicVolume(float volume)
{
	qel::guard(__func__, [&] { QEL_SOUND_BODY(music().setVolume(qel::sound::volume(volume));); });
}

QEL_API float QEL_CALL QelGetMusicTime(void)
{
	return qel::guard(__func__, [&]() -> float { QEL_SOUND_BODY(return music().getTime();); });
}

QEL_API void QEL_CALL QelSetMusicTime(float seconds)
{
	qel::guard(__func__, [&] { QEL_SOUND_BODY(music().setTime(seconds);); });
}
}
